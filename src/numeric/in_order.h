// Arithmetic that keeps its operands where the formula puts them.
//
// Of two NaN operands the processor hands on the first, quieted. Compilers take addition and
// multiplication as commutative and swap the operands, to fold a load or to spare a copy, and so
// they would choose which NaN comes out. Each operation here is one instruction with the first
// operand in the destination register, which no compiler may exchange with the other.
#pragma once

#include <type_traits>

#include "numeric/bits.h"

namespace qzm {

namespace detail {

// a = a op b, in the instruction for the type of a: ss, sd, ps or pd. The x87 unit chooses between
// two NaNs by their significands, not by their places, so a long double takes the operator.
#define QZM_IN_ORDER(Name, instruction, op)                            \
    struct Name {                                                      \
        template <class R>                                             \
        R operator()(R a, R b) const {                                 \
            if constexpr (std::is_same_v<R, long double>) {            \
                return a op b;                                         \
            } else if constexpr (std::is_same_v<R, float>) {           \
                asm(instruction "ss %1, %0" : "+x"(a) : "x"(b));       \
            } else if constexpr (std::is_same_v<R, double>) {          \
                asm(instruction "sd %1, %0" : "+x"(a) : "x"(b));       \
            } else if constexpr (std::is_same_v<R, Register<float>>) { \
                asm(instruction "ps %1, %0" : "+x"(a) : "x"(b));       \
            } else {                                                   \
                static_assert(std::is_same_v<R, Register<double>>);    \
                asm(instruction "pd %1, %0" : "+x"(a) : "x"(b));       \
            }                                                          \
            return a;                                                  \
        }                                                              \
    };
QZM_IN_ORDER(AddInOrder, "add", +)
QZM_IN_ORDER(SubtractInOrder, "sub", -)
QZM_IN_ORDER(MultiplyInOrder, "mul", *)
QZM_IN_ORDER(DivideInOrder, "div", /)
#undef QZM_IN_ORDER

template <class Operation, class V>
V inOrder(V a, V b) {
    if constexpr (Scalar<V>) {
        return Operation{}(a, b);
    } else {
        return V::perRegister(Operation{}, a, b);
    }
}

}  // namespace detail

// A number, or a vector of numbers, whose operators keep the order in which a formula is written:
// a + b, a - b, a b and a / b with a as the first operand.
template <class V>
struct InOrder {
    V value;

    InOrder(V x) : value(x) {}

    friend InOrder operator+(InOrder a, InOrder b) {
        return detail::inOrder<detail::AddInOrder>(a.value, b.value);
    }
    friend InOrder operator-(InOrder a, InOrder b) {
        return detail::inOrder<detail::SubtractInOrder>(a.value, b.value);
    }
    friend InOrder operator*(InOrder a, InOrder b) {
        return detail::inOrder<detail::MultiplyInOrder>(a.value, b.value);
    }
    friend InOrder operator/(InOrder a, InOrder b) {
        return detail::inOrder<detail::DivideInOrder>(a.value, b.value);
    }

    // The sign bit flipped, exactly, NaNs included.
    friend InOrder operator-(InOrder a) { return flipSign(a.value, V(-LaneOf<V>{0})); }
};

}  // namespace qzm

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

// a = a op b, in the instruction for the type of a: ss, sd, ps or pd.
#define QZM_IN_ORDER(Name, op)                                         \
    struct Name {                                                      \
        template <class R>                                             \
        R operator()(R a, R b) const {                                 \
            if constexpr (std::is_same_v<R, float>) {                  \
                asm(op "ss %1, %0" : "+x"(a) : "x"(b));                \
            } else if constexpr (std::is_same_v<R, double>) {          \
                asm(op "sd %1, %0" : "+x"(a) : "x"(b));                \
            } else if constexpr (std::is_same_v<R, Register<float>>) { \
                asm(op "ps %1, %0" : "+x"(a) : "x"(b));                \
            } else {                                                   \
                static_assert(std::is_same_v<R, Register<double>>);    \
                asm(op "pd %1, %0" : "+x"(a) : "x"(b));                \
            }                                                          \
            return a;                                                  \
        }                                                              \
    };
QZM_IN_ORDER(AddInOrder, "add")
QZM_IN_ORDER(SubtractInOrder, "sub")
QZM_IN_ORDER(MultiplyInOrder, "mul")
QZM_IN_ORDER(DivideInOrder, "div")
#undef QZM_IN_ORDER

// The x87 unit chooses between two NaNs by their significands, not by their places, so for a
// long double the operators serve as they are.
template <class Operation, class V>
V inOrder(V a, V b) {
    if constexpr (std::is_same_v<V, long double>) {
        if constexpr (std::is_same_v<Operation, AddInOrder>) return a + b;
        if constexpr (std::is_same_v<Operation, SubtractInOrder>) return a - b;
        if constexpr (std::is_same_v<Operation, MultiplyInOrder>) return a * b;
        if constexpr (std::is_same_v<Operation, DivideInOrder>) return a / b;
    } else if constexpr (Scalar<V>) {
        return Operation{}(a, b);
    } else {
        return V::perRegister(Operation{}, a, b);
    }
}

}  // namespace detail

// a + b, a - b, a b and a / b, with a as the first operand.
template <class V>
V sumInOrder(V a, Same<V> b) {
    return detail::inOrder<detail::AddInOrder>(a, b);
}
template <class V>
V differenceInOrder(V a, Same<V> b) {
    return detail::inOrder<detail::SubtractInOrder>(a, b);
}
template <class V>
V productInOrder(V a, Same<V> b) {
    return detail::inOrder<detail::MultiplyInOrder>(a, b);
}
template <class V>
V quotientInOrder(V a, Same<V> b) {
    return detail::inOrder<detail::DivideInOrder>(a, b);
}

// A number, or a vector of numbers, whose operators are the operations above, so that a formula
// keeps the order in which it is written.
template <class V>
struct InOrder {
    V value;

    InOrder(V x) : value(x) {}

    friend InOrder operator+(InOrder a, InOrder b) { return sumInOrder(a.value, b.value); }
    friend InOrder operator-(InOrder a, InOrder b) { return differenceInOrder(a.value, b.value); }
    friend InOrder operator*(InOrder a, InOrder b) { return productInOrder(a.value, b.value); }
    friend InOrder operator/(InOrder a, InOrder b) { return quotientInOrder(a.value, b.value); }

    // The sign bit flipped, exactly, NaNs included.
    friend InOrder operator-(InOrder a) { return flipSign(a.value, V(-LaneOf<V>{0})); }
};

}  // namespace qzm

// What every kernel does around its arithmetic: check the arguments, apply the guard, and report
// the warning of the last element that raised one.
#pragma once

#include "kernel/fp_state_guard.h"
#include "kernel/operands.h"
#include "qzmel.h"

namespace qzm {

// The order shows only when a null pointer and a bad length come together.
enum class CheckOrder { LengthFirst, PointersFirst };

struct Rules {
    CheckOrder checkOrder;
    Guard guard;
    Rounding rounding = Rounding::Callers;
    X87 x87 = X87::Callers;
};

// A result and the warning that goes with it.
template <class R>
struct Outcome {
    R value;
    StatusCode status;

    constexpr Outcome(R result, StatusCode warning = NoError) : value(result), status(warning) {}
};

// The outcome of a routine on doubles, for a caller with floats.
inline Outcome<float> narrowed(Outcome<double> y) {
    return {static_cast<float>(y.value), y.status};
}

constexpr StatusCode lastWarning(StatusCode earlier, StatusCode later) {
    return later != NoError ? later : earlier;
}

// Gives a loop over operands the four signatures of the library's functions. Loop::run is never
// inlined, which keeps the compiler from moving any of its arithmetic out of the guard.
template <class Kernel, class Loop>
struct Driver {
    template <class In, class Out>
    StatusCode operator()(const In* src, Out* dst, int32_t len) const {
        return call(len, Destination<Out>{dst}, source(src));
    }
    template <class T>
    StatusCode operator()(const T* src1, const T* src2, T* dst, int32_t len) const {
        return call(len, Destination<T>{dst}, source(src1), source(src2));
    }
    template <class T>
    StatusCode operator()(const T* src, T exponent, T* dst, int32_t len) const {
        return call(len, Destination<T>{dst}, source(src), Uniform<T>{exponent});
    }
    template <class T>
    StatusCode operator()(const T* src, T* dst1, T* dst2, int32_t len) const {
        return call(len, TwoDestinations<T>{{dst1}, {dst2}}, source(src));
    }

private:
    template <class T>
    static auto source(const T* array) {
        if constexpr (requires { requires Kernel::interleaved; }) {
            return InterleavedSource<T>{{array}};
        } else {
            return Source<T>{array};
        }
    }

    template <class D, class... S>
    static StatusCode call(int32_t len, D dst, S... src) {
        constexpr Rules rules = Kernel::rules;
        if (rules.checkOrder == CheckOrder::LengthFirst && len < 1) return ErrBadLength;
        if (dst.isNull() || (src.isNull() || ...)) return ErrNullPtr;
        if (len < 1) return ErrBadLength;

        const FpStateGuard guard(rules.guard, rules.rounding, rules.x87);
        return Loop::run(len, dst, src...);
    }
};

}  // namespace qzm

// The kernels of the complex functions that have no vector formula: every element goes to a scalar
// routine, and one kernel serves all three accuracy levels.
#pragma once

#include "complex/elementary/scalar.h"
#include "kernel/drivers.h"

namespace qzm {

template <auto routine>
struct ByRoutine {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::FlagsOnly, Rounding::Callers,
                                 X87::Extended};

    static Complex<double> element(std::same_as<Complex<double>> auto... z) {
        return routine(z...);
    }
    static Complex<float> element(std::same_as<Complex<float>> auto... z) {
        return throughDouble<routine>(z...);
    }
};

// The test sees the parts as they are stored: a double beyond the range of float is an overflow.
template <auto routine>
struct ByRoutineWithOverflow : ByRoutine<routine> {
    static auto element(auto... z) {
        const auto result = ByRoutine<routine>::element(z...);
        return Outcome(result, overflowTestFiniteNonzero(result, z...));
    }
};

// Quarter turns, which make the circular functions of the hyperbolic ones. A NaN keeps its sign.

inline double negatedUnlessNaN(double x) { return isNaN(x) ? x : -x; }

inline Complex<double> timesI(Complex<double> z) { return {negatedUnlessNaN(z.im), z.re}; }
inline Complex<double> overI(Complex<double> z) { return {z.im, negatedUnlessNaN(z.re)}; }

}  // namespace qzm

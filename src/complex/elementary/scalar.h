// The complex elementary functions of one element. They compute in Float80, whose exponent range
// holds the square of any double, and round each part to double once. Special arguments get the
// results of C99's Annex G.
//
// Unless its comment says otherwise, a routine needs a kernel whose rules name X87::Extended.
#pragma once

#include "complex/elementary/extended/functions.h"
#include "complex/overflow.h"
#include "kernel/contract.h"
#include "numeric/arithmetic.h"

namespace qzm {

Complex<double> expScalar64fc(Complex<double> z);
Complex<double> lnScalar64fc(Complex<double> z);
Complex<double> sqrtScalar64fc(Complex<double> z);

// e^z and its overflow warning, under any x87 control word.
Outcome<Complex<double>> expScalarStatus64fc(Complex<double> z);

// For the functions that go on from e^z or ln z, or come to it, without a rounding in between.
Complex<double> expOfExtended(Complex<Float80> z);
// Within `nearBound` of 1, |z|^2 is carried with its rounding errors.
Complex<Float80> lnExtended(Complex<double> z, double nearBound = 0.03);

// The x87 unit traps nothing here, so a caller that has unmasked underflow hears of it this way.
template <class T>
void raiseUnderflow() {
    opaque(opaque(smallestNormal<T>) * smallestNormal<T>);
}

// The last step of every routine: rounds to T, and raises underflow if a part is then subnormal.
template <class T, class Wide>
Complex<T> roundedParts(Wide re, Same<Wide> im) {
    // A double narrows in the caller's mode, on the processor; a Float80 by the x87 unit's setting.
    const auto rounded = [](Wide part) {
        if constexpr (std::is_same_v<T, float> && std::is_same_v<Wide, double>) {
            return toFloat(part);
        } else {
            return static_cast<T>(part);
        }
    };
    const Complex<T> z{rounded(re), rounded(im)};
    const auto isSubnormal = [](T part) { return exponentField(part) == 0 && !isZero(part); };
    if (isSubnormal(z.re) || isSubnormal(z.im)) [[unlikely]]
        raiseUnderflow<T>();
    return z;
}

inline Complex<double> toDoubleParts(Float80 re, Float80 im) {
    return roundedParts<double>(re, im);
}

// A routine on single-precision arguments, through double.
template <auto routine>
Complex<float> throughDouble(std::same_as<Complex<float>> auto... z) {
    const Complex<double> result = routine(Complex<double>{toDouble(z.re), toDouble(z.im)}...);
    return roundedParts<float>(result.re, result.im);
}

// |z| where a part is not finite: infinity prevails over a NaN.
inline double nonFiniteModulus(Complex<double> z) {
    return hasInfinitePart(z) ? infinity<double> : firstNaN(z.re, z.im);
}

}  // namespace qzm

// What Pow and Powx share across levels and precisions: the special cases, the scalar routines, and
// the small whole exponents.
#pragma once

#include "kernel/drivers.h"
#include "numeric/log_reduction.h"
#include "numeric/rows.h"

namespace qzm {

// x^y for any pair, to little more than half a unit in the last place.
Outcome<float> powScalar32f(float x, float y);
Outcome<double> powScalar64f(double x, double y);

// 1 / ln 2 cut to 23 bits. log2(1 + P / log2Target64f) is P and a small rest.
inline constexpr double log2Target64f = 0x1.715474p0;

// Special cases

enum class Parity { NotInteger, Even, Odd };

template <Scalar T>
Parity parityOf(T y) {
    using F = Format<T>;
    if (!magnitudeWithin(y, T{1}, infinity<T>)) return Parity::NotInteger;
    const int exponent = exponentOf(y);
    if (exponent > F::fractionBits) return Parity::Even;
    // For |y| < 2 the bit of weight 1 is the exponent field's last, which is set.
    const auto aligned = bitsOf(y) << exponent;
    if ((aligned & F::fractionMask) != 0) return Parity::NotInteger;
    return (aligned >> F::fractionBits & 1) != 0 ? Parity::Odd : Parity::Even;
}

// The scalar routines quiet a NaN argument and take a base that compares equal to zero for a zero,
// as their arithmetic does under denormals-are-zero. The element routines hand on a NaN argument as
// it is and read a zero from the bits: there a subnormal base is never a zero, whatever its
// arithmetic then makes of it.
enum class CaseTests { Arithmetic, OnBits };

// Settles zeros, infinities, NaNs and the sign. That leaves to `ordinaryPower` a positive finite
// base other than 1 with a finite exponent.
template <CaseTests tests, Scalar T>
Outcome<T> powByCases(T x, T y, T ordinaryPower(T, T)) {
    constexpr bool onBits = tests == CaseTests::OnBits;
    if (x == 1 || isZero(y)) return T{1};
    if (isNaN(x) || isNaN(y)) {
        const T nan = isNaN(x) ? x : y;
        return onBits ? nan : quieted(nan);
    }

    const Parity parity = parityOf(y);
    const T sign = keepIf(parity == Parity::Odd, signOf(x));
    if (onBits ? isZero(x) : x == 0)
        return isNegative(y) ? Outcome(withSign(infinity<T>, sign), WarnDomain) : sign;
    if (x == -1 && (parity != Parity::NotInteger || isInfinite(y))) return withSign(T{1}, sign);
    if (isInfinite(x) || isInfinite(y)) {
        const bool grows = magnitudeBelow(x, T{1}) == isNegative(y);
        return withSign(keepIf(grows, infinity<T>), sign);
    }
    if (isNegative(x) && parity == Parity::NotInteger) return {defaultNaN<T>, WarnDomain};
    return withSign(ordinaryPower(abs(x), y), sign);
}

// Small whole exponents

// x^n by n - 1 products from left to right, under the rules of Kernel. x^1 is x bit for bit.
template <class Kernel, int n>
struct RepeatedProduct {
    static constexpr Rules rules = Kernel::rules;
    static constexpr int blockSize = 16;

    static auto lanes(auto x) {
        auto product = x;
        for (int k = 1; k < n; ++k) product *= x;
        return product;
    }
};

// Powx by repeated products for the exponents 1 to `highest`, and by Kernel for all others.
template <class Kernel, int highest, class T>
StatusCode powxByProductsUpTo(const T* src, T exponent, T* dst, int32_t len) {
    if constexpr (highest == 0) {
        return patchLanes<Kernel>(src, exponent, dst, len);
    } else {
        // On the bits: outside the guard, comparing a signalling NaN could trap.
        if (bitsOf(exponent) == bitsOf(T{highest})) {
            return mapLanes<RepeatedProduct<Kernel, highest>>(src, dst, len);
        }
        return powxByProductsUpTo<Kernel, highest - 1>(src, exponent, dst, len);
    }
}

}  // namespace qzm

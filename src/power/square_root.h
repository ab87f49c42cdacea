// What the square roots and their relatives share. Each starts from a seed y, the processor's
// estimate of 1/sqrt(x), and refines it without a division: with the excess e = x y^2 - 1,
// 1/sqrt(x) = y (1 + e)^(-1/2), and sqrt(x) is x times that.
#pragma once

#include "kernel/special_values.h"
#include "numeric/arithmetic.h"
#include "numeric/constants.h"
#include "numeric/double_double.h"
#include "numeric/polynomial.h"

namespace qzm {

// Seeds

// The estimate for a positive normal double, cut to 21 bits so that its square is exact. With
// x = f * 4^k and f in [1, 4), it is the estimate for the float f, times 2^-k.
template <class V>
V rsqrtSeed64f(V x) {
    // The exponent field's last bit and 23 fraction bits: an odd field puts f in [1, 2).
    const auto parityAndFraction = lowWord(bitsOf(x) >> 29) & 0x00FFFFFF;
    const auto f = fromBits((parityAndFraction ^ 0x00800000) + bitsOf(1.0f));

    // k + 511, in the place of a high word's exponent field.
    const auto halfExponent = ((highWord(x) - 0x00100000) & 0xFFE00000) >> 1;
    constexpr uint32_t rebias = (Format<double>::bias - Format<float>::bias + 511) << 20;
    return fromHighWord((bitsOf(rsqrtEstimate(f)) >> 3) + rebias - halfExponent);
}

// A seed whose square is exact, in either precision.
template <class V>
V shortRsqrtSeed(V x) {
    if constexpr (std::is_same_v<LaneOf<V>, float>) {
        return leadingBits<9>(rsqrtEstimate(x));
    } else {
        return rsqrtSeed64f(x);
    }
}

// x as a head as short as that seed, so that their product is exact, and a tail.
template <class V>
TwoPart<V> splitLikeSeed(V x) {
    constexpr int seedBits = std::is_same_v<LaneOf<V>, float> ? 9 : 21;
    return splitByMask<seedBits>(x);
}

// The binomial series

template <class V>
V seedExcess(V x, V y) {
    return x * (y * y) - LaneOf<V>{1};
}

// The head's product nearly cancels the 1 before the tail's joins it.
template <class V>
V seedExcess(TwoPart<V> x, V y) {
    return x.low * (y * y) + seedExcess(x.high, y);
}

// What the seed y lacks of 1/sqrt(x): y ((1 + e)^(-1/2) - 1), up to the term in e^degree.
template <size_t degree, class X, class V>
V seedCorrection(X x, V y) {
    static_assert(degree <= inverseRootSeries.size());
    constexpr auto series = [] {
        std::array<LaneOf<V>, degree> leading{};
        for (size_t k = 0; k < degree; ++k)
            leading[k] = static_cast<LaneOf<V>>(inverseRootSeries[k]);
        return leading;
    }();
    const V e = seedExcess(x, y);
    return (horner(e, series) * e) * y;
}

// sqrt(x) for x = parts.high + parts.low, unsummed: the exact product of head and seed, and the
// rest.
template <size_t degree, class V>
TwoPart<V> sqrtOfPartsInTerms(V x, TwoPart<V> parts, V y) {
    return {parts.high * y, seedCorrection<degree>(parts, y) * x + parts.low * y};
}

// The same summed. The exact product is added last, so only that sum rounds noticeably.
template <size_t degree, class V>
V sqrtOfParts(V x, TwoPart<V> parts, V y) {
    const TwoPart<V> root = sqrtOfPartsInTerms<degree>(x, parts, y);
    return root.low + root.high;
}

// Square roots of safe radicands and of zeros, whose infinite estimate gives way to 0

template <class V>
V sqrtByNewtonStep(V x) {
    return sqrtByNewton(x, dropIf(x == 0.0f, rsqrtEstimate(x)));
}

template <class V>
V sqrtByQuartic(V x) {
    const V y = dropIf(x == 0.0, rsqrtSeed64f(x));
    return (seedCorrection<4>(x, y) + y) * x;
}

// Within 1 ulp: the series to the third degree for floats, to the fifth for doubles.
template <class V>
V sqrtBySplitSeries(V x) {
    constexpr size_t degree = std::is_same_v<LaneOf<V>, float> ? 3 : 5;
    const V y = dropIf(x == LaneOf<V>{0}, shortRsqrtSeed(x));
    // A sum of zeros would take its sign from the rounding mode.
    return copySign(sqrtOfParts<degree>(x, splitLikeSeed(x), y), x);
}

// Ranges

// From this x up the square of a seed may be subnormal, and so be flushed to zero.
template <class T>
inline constexpr T hugeRadicand = std::is_same_v<T, float> ? T(0x1p124) : T(0x1p1020);
// Below this x the same may befall its tail.
template <class T>
inline constexpr T tinyRadicand = std::is_same_v<T, float> ? T(0x1p-100) : T(0x1p-960);

template <class V>
MaskOf<V> isSafeRadicand(V x) {
    return positiveWithin(x, tinyRadicand<LaneOf<V>>, hugeRadicand<LaneOf<V>>);
}

// For a positive x that is not safe: times this factor twice, neither its last bit nor the square
// of its seed is subnormal.
template <Scalar T>
T radicandRescaling(T x) {
    return x < 1 ? T(0x1p32) : T(0x1p-32);
}

// The comparison makes a subnormal a zero under denormals-are-zero, as the arithmetic would.
template <Scalar T>
bool isPositiveFinite(T x) {
    return x > 0 && isFinite(x);
}

}  // namespace qzm

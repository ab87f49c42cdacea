// What the arc sine and the arc cosine share. With s = |x|:
//
//   below 1/2     asin(s) = s + s * excess(s^2)
//   from 1/2 on   acos(s) = 2 asin(sqrt(w)) = root + root * excess(w),
//                 where w = (1 - s) / 2 and root = 2 sqrt(w)
//
// One polynomial excess(z), for z up to 1/4, serves both halves.
#pragma once

#include "kernel/special_values.h"
#include "numeric/arithmetic.h"
#include "numeric/double_double.h"
#include "numeric/polynomial.h"

namespace qzm {

template <class V>
struct AsinReduction {
    MaskOf<V> outer;  // the half from 1/2 on
    V s;
    V w;  // exact in the outer half
    V z;  // s^2 or w: the two cross at 1/2
};

template <class V>
AsinReduction<V> reduceForAsin(V x) {
    constexpr LaneOf<V> half = 0.5;
    const V s = abs(x), w = half - half * s;
    return {s >= half, s, w, min(s * s, w)};
}

// The arguments that the formulas serve: all but the ends of the domain, what lies beyond, and
// NaNs.
template <class V>
MaskOf<V> insideAsinDomain(V x) {
    return magnitudeBelow(x, LaneOf<V>{1});
}

// The root without a square root. With y an estimate of 1 / sqrt(w) and e = 2 w y^2 - 2,
// root = 2 w y / sqrt(1 + e / 2) = 2 w y * (1 - e * series(e)), with series(e) = 1/4 - 3 e / 32 +
// ...

// root = estimate - surplus
template <class V>
struct SeededRoot {
    V estimate, surplus;
};

template <class V>
V rootSeed(V w) {
    return convertTo<LaneOf<V>>(rsqrtEstimate(convertTo<float>(w)));
}

// The high levels need exact products with the seed, so it must have no more than the usual 13
// bits. An emulator's estimate may be a whole float.
template <class V>
V shortRootSeed(V w) {
    return convertTo<LaneOf<V>>(leadingBits<13>(rsqrtEstimate(convertTo<float>(w))));
}

template <class V, class Series>
SeededRoot<V> seededRoot(V w, const Series& series) {
    const V y = rootSeed(w), estimate = (w + w) * y;
    const V e = (w + w) * (y * y) - LaneOf<V>{2};
    return {estimate, horner(e, series) * (e * estimate)};
}

// The same for an estimate that is given as high + low. The low part joins the surplus.
template <class V, class Series>
SeededRoot<V> seededRootInParts(TwoPart<V> estimate, V e, const Series& series) {
    return {estimate.high, horner(e, series) * (sumOf(estimate) * e) - estimate.low};
}

// The polynomials are excess(z) / z.
inline constexpr auto asinPoly32fA11 = std::array{0x1.5201ecp-3f, 0x1.82a42ep-4f};
inline constexpr auto asinPoly64fA26 =
    std::array{0x1.5555480c83a45p-3, 0x1.33399ebf85b6ap-4, 0x1.6c8ed2a4cce54p-5,
               0x1.056b4151fa155p-5, 0x1.ce147ea9e9282p-7, 0x1.36c5af645a11ep-5};
inline constexpr auto asinPoly64f = std::array{
    0x1.555555555529cp-3, 0x1.333333337e0dep-4, 0x1.6db6db3b445f8p-5,  0x1.f1c72e13ad8bep-6,
    0x1.6e89cebdefaddp-6, 0x1.1c6dcf538ad2ep-6, 0x1.c6dbbcb88bd57p-7,  0x1.8f8dc2afccad6p-7,
    0x1.a583395d45ed5p-8, 0x1.43f44bfbc3baep-6, -0x1.0fb17f7dbb0edp-6, 0x1.07520c70eb909p-5};

inline constexpr auto rsqrtSeries64f = std::array{0x1.fffffffffff9dp-3, -0x1.7fffffffffe97p-4,
                                                  0x1.400006f70d42dp-5, -0x1.18000993b24c3p-6};
inline constexpr auto rsqrtSeries64fA26 = std::array{rsqrtSeries64f[0], rsqrtSeries64f[1]};

// The terms of asinPoly64f from z^2 on, over z^2.
template <class V>
V asinHigherTerms64f(V z) {
    const auto pair = [z](size_t k) { return asinPoly64f[k + 1] * z + asinPoly64f[k]; };
    const V square = z * z;
    const V upper =
        (pair(10) * square + pair(8)) * (square * square) + (pair(6) * square + pair(4));
    return upper * square + pair(2);
}

// Both functions use the same root and excess at each level of double precision.

struct AsinMethod64fA26 {
    using V = Double4;

    static SeededRoot<V> root(V w) {
        const V y = rootSeed(w), estimate = (w + w) * y;
        const V e = y * estimate - 2.0;
        return {estimate, horner(e, rsqrtSeries64fA26) * (e * estimate)};
    }

    static V excess(V z) { return hornerInPairs(z, asinPoly64fA26) * z; }
};

struct AsinMethod64fA50 {
    using V = Double4;

    static SeededRoot<V> root(V w) { return seededRoot(w, rsqrtSeries64f); }

    static V excess(V z) {
        return (asinHigherTerms64f(z) * (z * z) + (asinPoly64f[1] * z + asinPoly64f[0])) * z;
    }
};

struct AsinMethod64fA53 {
    using V = Double4;

    // The product of 27 bits of 2 w and the seed's square is exact.
    static SeededRoot<V> root(V w) {
        const V y = shortRootSeed(w);
        const auto [high, low] = splitByMask<27>(w + w);
        const TwoPart<V> estimate{high * y, low * y};
        const V e = (y * estimate.high - 2.0) + y * estimate.low;
        return seededRootInParts(estimate, e, rsqrtSeries64f);
    }

    static V excess(V z) {
        return ((asinHigherTerms64f(z) * z + asinPoly64f[1]) * z + asinPoly64f[0]) * z;
    }
};

}  // namespace qzm

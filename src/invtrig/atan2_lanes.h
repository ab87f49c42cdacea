// The angle of the point (x, y), for coordinates that pass inAtanRange. Each formula finds
// atan(|y| / |x|) and then places it in the point's quadrant. Atan2 and the complex argument and
// logarithm are built on these formulas and their steps.
#pragma once

#include "invtrig/atan_lanes.h"
#include "numeric/double_double.h"

namespace qzm {

// The angle itself or, for a negative x, pi less the angle; with the sign of y.
template <class V>
V intoQuadrant(V angle, V y, V x, LaneOf<V> piHigh = pi<LaneOf<V>>) {
    return withSign(flipSign(angle, signOf(x)) + keepIf(x < LaneOf<V>{0}, V(piHigh)), signOf(y));
}

// The lower levels: atan(|y| / |x|) = base + atan(numerator / denominator). Above the diagonal the
// base is pi/2 and the quotient -|x| / |y|, so the quotient is at most 1 in magnitude.

template <class V>
struct Octant {
    V numerator, denominator, base;
};

// To which side the points with |y| = |x| belong.
enum class Diagonal { Shallow, Steep };

template <Diagonal diagonal, class V>
Octant<V> octantOf(V y, V x) {
    using T = LaneOf<V>;
    const V absY = abs(y), absX = abs(x);
    const auto steep = diagonal == Diagonal::Steep ? absX <= absY : absX < absY;
    return {withSign(min(absY, absX), keepIf(steep, V(-T{0}))), max(absY, absX),
            keepIf(steep, V(pi<T> / 2))};
}

// atan(t) / t in powers of t^2, for |t| <= 1.
inline constexpr auto atan2Poly32fA11 =
    std::array{0x1.ffe28ap-1f, -0x1.4d5146p-2f, 0x1.3c9036p-3f, -0x1.64904p-5f};
inline constexpr auto atan2Poly32fA21 = std::array{1.0f,           -0x1.555492p-2f, 0x1.996f3ep-3f,
                                                   -0x1.22c3fp-3f, 0x1.b2c8e8p-4f,  -0x1.30ec52p-4f,
                                                   0x1.578708p-5f, -0x1.fe4c62p-7f, 0x1.64598p-9f};

// The quotient comes from the reciprocal estimate and one Newton step.
template <const auto& polynomial, Diagonal diagonal = Diagonal::Shallow>
Float4 atan2LanesByNewton(Float4 y, Float4 x) {
    const auto [numerator, denominator, base] = octantOf<diagonal>(y, x);
    const Float4 t = numerator * reciprocalByNewton(denominator);
    return intoQuadrant(atanByTwoChains(t, polynomial) + base, y, x);
}

template <class V>
V atan2Lanes64fA26(V y, V x) {
    const auto [numerator, denominator, base] = octantOf<Diagonal::Shallow>(y, x);
    const V t = numerator * reciprocalToThirdOrder(denominator);
    return intoQuadrant(atanByTwoChains(t, atanPoly64fA26) + base, y, x);
}

template <class V>
V atan2Lanes64fA50(V y, V x) {
    const auto [numerator, denominator, base] = octantOf<Diagonal::Steep>(y, x);
    return intoQuadrant(atanByFourChains(numerator / denominator) + base, y, x);
}

// The high levels reduce about one of five pivots, and carry the quotient, the pivot's angle and pi
// in two parts each.

// atan(|y| / |x|) = base + atan(numerator / denominator)
template <class Term, class V>
struct AboutPivot {
    Term numerator, denominator;
    TwoPart<V> base;
};

inline constexpr TwoPart<float> atan2Pi32f{0x1.921fcp1f, -0x1.5777a6p-20f};
alignas(16) inline constexpr Table<float, 5, 4> atan2Pivots32f{{
    {1.0f, 0x1.921fbp0f, 0x1.5110bp-22f, infinitePivot<float>},
    {2.0f, 0x1.1b6e2p0f, -0x1.b451p-22f, finitePivot<float>},
    {1.0f, 0x1.921fbp-1f, 0x1.5110bp-23f, finitePivot<float>},
    {0.5f, 0x1.dac67p-2f, 0x1.586edp-28f, finitePivot<float>},
    {0.0f, 0.0f, 0.0f, finitePivot<float>},
}};

// (atan(t) - t) / t^3 in powers of t^2
inline constexpr auto atan2Poly32fA24 =
    std::array{-0x1.5554d8p-2f, 0x1.995476p-3f, -0x1.1e9c9cp-3f, 0x1.5c2652p-4f};

inline AboutPivot<Float4, Float4> reduceAboutPivot32f(Float4 y, Float4 x) {
    // A small pair is scaled up: its numerator could be subnormal, and be flushed to zero.
    const UInt4 lift = keepIf(max(abs(y), abs(x)) < 1.0f, UInt4(32 << Format<float>::fractionBits));
    const Float4 absY = fromBits(bitsOf(abs(y)) + lift), absX = fromBits(bitsOf(abs(x)) + lift);
    const auto [pivot, high, low, mask] =
        pivotRow(atan2Pivots32f, absY >= 0.375f * absX, absY >= 0.72f * absX, absY >= 1.75f * absX,
                 absY > 2.6875f * absX);
    const auto [numerator, denominator] = aboutPivot(absY, absX, pivot, mask);
    return {numerator, denominator, {high, low}};
}

// The leading 24 bits of a double and the rest, as floats.
inline TwoPart<Float4> splitIntoFloats(Double4 x) {
    const auto [high, low] = splitByMask<24>(x);
    return {toFloat(high), toFloat(low)};
}

// t + rest + base, with the two parts of t and the small rest of the series, summed from the
// smallest term up and placed in the quadrant.
template <class V>
V sumIntoQuadrant(TwoPart<V> t, V rest, TwoPart<V> base, TwoPart<LaneOf<V>> piParts, V y, V x) {
    const V low = (t.low + base.low) + keepIf(x < LaneOf<V>{0}, V(-piParts.low));
    // Rounding downward can take an angle that underflows below zero.
    return copySign(intoQuadrant(((rest + low) + t.high) + base.high, y, x, piParts.high), y);
}

// The quotient is formed in double: the estimate times (1 + e) (1 + e^2), with e its residual.
inline Float4 atan2Lanes32fA24(Float4 y, Float4 x) {
    const auto [numerator, denominator, base] = reduceAboutPivot32f(y, x);
    const Double4 estimate = toDouble(reciprocalEstimate(denominator));
    const Double4 e = 1.0 - toDouble(denominator) * estimate;
    const auto t =
        splitIntoFloats(((e * e + 1.0) * (estimate * e + estimate)) * toDouble(numerator));
    return sumIntoQuadrant(t, atanBeyondLinear(t.high, atan2Poly32fA24), base, atan2Pi32f, y, x);
}

inline constexpr DoubleDouble atan2Pi64f{pi<double>, 0x1.1a64p-53};

// (atan(t) - t) / t^3 in powers of t^2
inline constexpr auto atan2Poly64fA53 = std::array{
    -0x1.5555555555552p-2, 0x1.9999999998f43p-3, -0x1.2492492441a21p-3, 0x1.c71c719f99f96p-4,
    -0x1.745d119677a4fp-4, 0x1.3b132b731e73ap-4, -0x1.1108d326c68edp-4, 0x1.e12f1edf7c393p-5,
    -0x1.a9e755ca13d23p-5, 0x1.6ad5558fe19c9p-5, -0x1.04cd71f92185ep-5, 0x1.be4fbe6733718p-7};

// Halves of 26 bits make the products by the pivot exact. The numerator and the denominator have
// high parts of 26 bits too.
template <class V>
AboutPivot<TwoPart<V>, V> reduceAboutPivot64f(V y, V x) {
    const auto [pivot, high, low, mask] = atanPivots5Row(abs(y), abs(x));
    const auto [yHigh, yLow] = splitByMask<26>(abs(y));
    const auto [xHigh, xLow] = splitByMask<26>(abs(x));
    const Fraction<V> major = aboutPivot(yHigh, xHigh, pivot, mask);
    const Fraction<V> minor = aboutPivot(yLow, xLow, pivot, mask);

    // The difference is meant: the rest then holds the minor term twice, and their sum is right.
    const V difference = major.numerator - minor.numerator;
    const V rest = minor.numerator - (difference - major.numerator);
    return {splitByMask<26>(TwoPart<V>{difference, rest}),
            splitByMask<26>(fastTwoSum(major.denominator, minor.denominator)),
            {high, low}};
}

// Within these magnitudes no low part of the A53 formula that matters is subnormal. They are its
// range when the caller flushes subnormals.
template <class V>
MaskOf<V> inFlushProofAtanRange(V x) {
    return magnitudeWithin(x, 0x1p-480, 0x1p480);
}

// The reciprocal is the seed times 1 - e + e^2 - ... + e^6, with e its relative error. The seed is
// short, so its products with the high parts are exact.
template <class V>
V atan2Lanes64fA53(V y, V x) {
    const auto [n, d, base] = reduceAboutPivot64f(y, x);
    const V seed = reciprocalSeedByWord(d.high);
    const V e = d.low * seed + (d.high * seed - 1.0);
    const V correction = (((((e * e - e) * e + e) * e - e) * e + e) * e - e) * seed;
    const TwoPart<V> t{seed * n.high, n.low * seed + (correction * n.low + correction * n.high)};
    const V rest = atanBeyondLinear(t.low + t.high, atan2Poly64fA53);
    return sumIntoQuadrant(t, rest, base, atan2Pi64f, y, x);
}

}  // namespace qzm

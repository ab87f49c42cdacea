// What the arc tangents of one and of two arguments share.
#pragma once

#include "numeric/arithmetic.h"
#include "numeric/constants.h"
#include "numeric/memory.h"
#include "numeric/polynomial.h"

namespace qzm {

// Where the formulas that start from a reciprocal estimate are safe: the reciprocal of such a
// magnitude, or of a small multiple of it, is a normal number.
template <class V>
MaskOf<V> inAtanRange(V x) {
    if constexpr (std::is_same_v<LaneOf<V>, float>) {
        return magnitudeWithin(x, 0x1p-125f, 0x1p123f);
    } else {
        return magnitudeWithin(x, 0x1p-1020, 0x1p993);
    }
}

// 1 / d to 12 bits, for a positive d in that range: the float estimate for d's significand, under
// the opposite of d's exponent. Its low word is zero.
template <class V>
V reciprocalSeedByWord(V d) {
    // A float has three fraction bits more than the high word of a double.
    constexpr int shift = 3;
    constexpr uint32_t floatOne = bitsOf(1.0f), doubleOne = highWord(1.0);

    const auto word = highWord(d);
    const auto significand = fromBits(((word << shift) & Format<float>::fractionMask) | floatOne);
    const auto estimate = bitsOf(reciprocalEstimate(significand)) >> shift;
    return fromHighWord(estimate + (2 * doubleOne - (floatOne >> shift)) - (word & 0xFFF00000));
}

// 1 / d to 34 bits: the seed times 1 - e + e^2, with e its relative error.
template <class V>
V reciprocalToThirdOrder(V d) {
    const V seed = reciprocalSeedByWord(d);
    const V e = d * seed - 1.0;
    return (e * e - e) * seed + seed;
}

// t * P(t^2)
template <class V, class C, size_t size>
V atanByTwoChains(V t, const std::array<C, size>& polynomial) {
    return inTwoChains(t * t, polynomial) * t;
}

// t^3 * P(t^2)
template <class V, class C, size_t size>
V atanBeyondLinear(V t, const std::array<C, size>& polynomial) {
    const V square = t * t;
    return (inTwoChains(square, polynomial) * square) * t;
}

// atan(t) / t in powers of t^2, for |t| <= 1.
inline constexpr auto atanPoly64fA26 = std::array{
    0x1.ffffffeb5a845p-1, -0x1.55553391ce4c9p-2, 0x1.999069c08617cp-3, -0x1.2414862594647p-3,
    0x1.c0236e7018ba7p-4, -0x1.56fcd7489159ap-4, 0x1.d6ee2dace07afp-5, -0x1.f791909cb44c4p-6,
    0x1.5e36a8ced7474p-7, -0x1.c95b5ab286a02p-10};
inline constexpr auto atanPoly64fA50 = std::array{1.0,
                                                  -0x1.55555555553c5p-2,
                                                  0x1.999999997ee34p-3,
                                                  -0x1.2492491ee55c7p-3,
                                                  0x1.c71c707f7d5b5p-4,
                                                  -0x1.745d009bada94p-4,
                                                  0x1.3b12a49295651p-4,
                                                  -0x1.11084009435ep-4,
                                                  0x1.e1749bd612dcfp-5,
                                                  -0x1.ad261eaa09954p-5,
                                                  0x1.7ec0fbc50683bp-5,
                                                  -0x1.4efa2e563c1bcp-5,
                                                  0x1.169980cb6ad4fp-5,
                                                  -0x1.a5e83b081f69cp-6,
                                                  0x1.14f4c661116a5p-6,
                                                  -0x1.2b2ec618e4badp-7,
                                                  0x1.f5a1dae82afb3p-9,
                                                  -0x1.2e67c93954c23p-10,
                                                  0x1.ced0a36665209p-13,
                                                  -0x1.4fdb537abc7a3p-16};

// The longer polynomial runs in four chains.
template <class V>
V atanByFourChains(V t) {
    const V square = t * t, fourth = square * square, eighth = fourth * fourth;
    const auto& c = atanPoly64fA50;
    const V lower = horner<1, 4>(eighth, c) * square + horner<0, 4>(eighth, c);
    const V upper = horner<3, 4>(eighth, c) * square + horner<2, 4>(eighth, c);
    return (upper * fourth + lower) * t;
}

// Reduction about a pivot p: atan(y / x) = atan(p) + atan((y - p x) / (x + p y)).
//
// A table of pivots has the rows {p, high, low, mask}, with atan(p) = high + low. The mask keeps
// the terms that have no factor p. Without them and with p = 1 the reduced argument is -x / y, so
// such a row stands for an infinite pivot.

template <class T>
inline constexpr T finitePivot = allBitsSet<T>;
template <class T>
inline constexpr T infinitePivot = 0;

template <class V>
struct Fraction {
    V numerator, denominator;
};

template <class V>
Fraction<V> aboutPivot(V y, Same<V> x, V pivot, V mask) {
    const auto masked = [mask](V term) { return fromBits(bitsOf(term) & bitsOf(mask)); };
    return {masked(y) - pivot * x, pivot * y + masked(x)};
}

// The tables run from the largest pivot down: each threshold that is passed leads one row up.
template <size_t rows, int N, class T>
auto pivotRow(const Table<T, rows, 4>& pivots, Mask<N> passed,
              std::same_as<Mask<N>> auto... others) {
    static_assert(rows == 2 + sizeof...(others));
    using Index = Vec<int32_t, N>;
    return gather(pivots, ((Index::fromMask(passed) + (rows - 1)) + ... + Index::fromMask(others)));
}

alignas(16) inline constexpr Table<double, 5, 4> atanPivots5{{
    {1.0, 0x1.921fb54442d18p0, 0x1.1a62633145c07p-54, infinitePivot<double>},
    {1.5, 0x1.f730bd281f69bp-1, 0x1.007887af0cbbdp-56, finitePivot<double>},
    {1.0, 0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55, finitePivot<double>},
    {0.5, 0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56, finitePivot<double>},
    {0.0, 0.0, 0.0, finitePivot<double>},
}};

// The row of atanPivots5 for the ratio y / x of two magnitudes. High words decide.
template <class V, class X>
std::array<V, 4> atanPivots5Row(V y, X x) {
    const auto exceeds = [=](double ratio) {
        return asSigned(highWord(y)) > asSigned(highWord(ratio * x));
    };
    return pivotRow(atanPivots5, exceeds(7.0 / 16), exceeds(11.0 / 16), exceeds(19.0 / 16),
                    exceeds(39.0 / 16));
}

}  // namespace qzm

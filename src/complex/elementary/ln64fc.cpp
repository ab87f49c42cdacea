// The complex logarithm of doubles. Nothing is scaled and nothing divided: the parts keep to a
// range in which their squares are normal, and quotients start from the reciprocal estimate.

#include "complex/elementary/kernels.h"
#include "complex/elementary/ln.h"
#include "explog/logarithm.h"
#include "numeric/constants.h"
#include "numeric/rows.h"
#include "power/hypot.h"
#include "tables/ln_reciprocal_tables.h"
#include "tables/pow_ln_tables.h"

namespace qzm {
namespace {

using Pair = TwoPart<Double4>;

// The real part near the unit circle

// x^2 = leading + rest.high + rest.low, from three pieces of x whose products are exact.
struct LongSquare {
    Double4 leading;
    Pair rest;

    explicit LongSquare(Double4 x) {
        const auto [first, remainder] = splitByMask<26>(x);
        const auto [second, third] = splitByMask<26>(remainder);
        leading = first * first;
        rest = fastTwoSum(2.0 * (first * second), 2.0 * (first * third) + second * second);
        rest.low += 2.0 * (second * third) + third * third;
    }
};

// ln(1 + d) for d = |z|^2 - 1, which is carried to about 2^-130. The 1 comes off the longer leg's
// square first: that is exact, so a far shorter leg is not lost in any rounding mode.
template <const auto& higherTerms>
Double4 lnBySeries(Legs<Double4> legs) {
    const LongSquare longer(legs.longer), shorter(legs.shorter);
    const Pair leading = twoSum(longer.leading - 1.0, shorter.leading);
    const Pair partial = twoSum(leading.high, longer.rest.high);
    const auto [d, error] = twoSum(partial.high, shorter.rest.high);
    const Double4 low =
        (((leading.low + partial.low) + error) + longer.rest.low) + shorter.rest.low;
    return d + (low + horner(d, higherTerms) * (d * d));
}

// (ln(1 + d) - d) / d^2 for |d| <= 1/16
constexpr auto seriesA26 =
    std::array{-0x1.000000065cc63p-1, 0x1.5555025388a5ep-2, -0x1.ffff296d2991fp-3,
               0x1.9b52e67c4d001p-3, -0x1.570ed54c3decep-3};
constexpr auto seriesA50 =
    std::array{-0x1.0000000000007p-1, 0x1.555555554c16cp-2,  -0x1.ffffffffdc885p-3,
               0x1.99999a2d22d18p-3,  -0x1.5555561f1e3e6p-3, 0x1.2490ad3e330cbp-3,
               -0x1.fffc5bb8bc335p-4, 0x1.cac65688071e1p-4,  -0x1.9d43ee94fe2fcp-4};
constexpr auto seriesA53 = std::array{
    -0x1.0000000000008p-1, 0x1.5555555555584p-2, -0x1.ffffffffd7e87p-3, 0x1.9999999955b1dp-3,
    -0x1.555556314a98ep-3, 0x1.24924a446d63p-3,  -0x1.fffc27495ce53p-4, 0x1.c71826ba0ddf7p-4,
    -0x1.9d5cf64c0cd03p-4, 0x1.7820e9766e2bp-4};

// The real part elsewhere, by the tables of the real power and the real logarithm

// ln |z|^2 = k ln 2 + ln p + ln(1 + r), with |z|^2 = 2^k p (1 + r) for the nearest p = 1 + j/256.
Double4 lnByPivot(Legs<Double4> legs) {
    // ln(1 + r) / r
    constexpr auto polynomial =
        std::array{0x1.ffffffffff65dp-1, -0x1.0000180c4e9adp-1, 0x1.5555856df3d52p-2};

    const Double4 s = legs.longer * legs.longer + legs.shorter * legs.shorter;
    const Double4 k = toDouble(binadesAbove(s, 1.0));
    const UInt4 j = nearestRow(s, 8);
    // Made from j, so that it belongs to the table's row in every rounding mode.
    const Double4 pivot = fromHighWord((j << 12) + highWord(1.0));
    const auto [lnOfPivot, reciprocal] = gather(powLnTable, j);
    const Double4 r = (unitSignificand(s) - pivot) * reciprocal;
    return r * horner(r, polynomial) + (lnOfPivot + k * ln2<double>);
}

Pair squaredModulus(Legs<Double4> legs) {
    const Pair longer = splitSquare(legs.longer), shorter = splitSquare(legs.shorter);
    const Pair heads = fastTwoSum(longer.high, shorter.high);
    const Pair partial = fastTwoSum(heads.high, longer.low);
    const Pair sum = fastTwoSum(partial.high, shorter.low);
    return {sum.high, heads.low + (partial.low + sum.low)};
}

// ln |z|^2 = k ln 2 - ln q + ln(1 + r), with |z|^2 = 2^k m in two parts and 1 + r = m q for a short
// reciprocal q from the table. The high parts of the three terms add up exactly.
template <const auto& higherTerms>
Double4 lnByTable(Legs<Double4> legs) {
    const Pair s = squaredModulus(legs);
    const BySixtyFourths reduced(s.high);
    const Double4 unscale = fromHighWord(2 * highWord(1.0) - (highWord(s.high) & 0xFFF00000));
    const auto [q, head, tail] = gather(lnTable32f, reduced.j);
    const Pair m = reduced.split();
    const Double4 rHigh = q * m.high - 1.0, rLow = q * (m.low + s.low * unscale);
    const Double4 r = rHigh + rLow;

    const Double4 high = (reduced.exponent * ln2ForExponents<double>.high + head) + rHigh;
    const Double4 low = (reduced.exponent * ln2ForExponents<double>.low + tail) + rLow;
    return high + (low + horner(r, higherTerms) * (r * r));
}

// (ln(1 + r) - r) / r^2, one term shorter than lnTermsBySixtyFourths
constexpr auto termsA50 =
    std::array{-0x1.ffffffffffffp-2, 0x1.555555554daabp-2,  -0x1.ffffffd84a062p-3,
               0x1.99996a49acec3p-3, -0x1.5538cce361ae5p-3, 0x1.1c14b148dc8dcp-3};

// The series serves where |z|^2 is within 1/16 of 1.
template <const auto& series, auto reduction>
Double4 realPart(Complex<Double4> z) {
    // sqrt(15/32) and sqrt(17/16)
    constexpr double shortest = 0x1.5e8add236a58fp-1, longest = 0x1.07e0f66afed07p0;

    const Legs legs(z.re, z.im);
    const Double4 excess = (legs.longer * legs.longer - 1.0) + legs.shorter * legs.shorter;
    const Mask4 nearCircle =
        legs.longer > shortest && legs.longer <= longest && abs(excess) <= 1.0 / 16;
    return lnOfModulus(
        nearCircle, [=] { return lnBySeries<series>(legs); }, [=] { return reduction(legs); });
}

// The argument

// What a seed with the relative error e lacks of the reciprocal: the seed times -e + e^2 - ...,
// up to the term in e^degree.
template <size_t degree>
Double4 reciprocalCorrection(Double4 seed, Double4 e) {
    constexpr auto alternating = [] {
        std::array<double, degree> signs{};
        for (size_t k = 0; k < degree; ++k) signs[k] = k % 2 == 0 ? -1 : 1;
        return signs;
    }();
    return (horner(e, alternating) * e) * seed;
}

// The seed is short, so its product with a short high part is exact.
Double4 errorOfSeed(Double4 seed, Pair d) { return (d.high * seed - 1.0) + d.low * seed; }

Double4 reciprocalA26(Double4 d) {
    const Double4 seed = reciprocalSeedByWord(d);
    return seed + reciprocalCorrection<2>(seed, d * seed - 1.0);
}

Double4 reciprocalA50(Double4 d) {
    const Double4 seed = reciprocalSeedByWord(d);
    return seed + reciprocalCorrection<4>(seed, errorOfSeed(seed, splitByMask<21>(d)));
}

// atan(t) / t in powers of t^2, for |t| <= 1.
constexpr auto argumentPolyA50 = std::array{1.0,
                                            -0x1.5555555555544p-2,
                                            0x1.99999999983a5p-3,
                                            -0x1.2492492439d2p-3,
                                            0x1.c71c71af6e0eap-4,
                                            -0x1.745d1552c494fp-4,
                                            0x1.3b1395a5f2e27p-4,
                                            -0x1.110ffb64df596p-4,
                                            0x1.e1d1b2d92fe4dp-5,
                                            -0x1.aecc3d206c0fep-5,
                                            0x1.847e55255f2a8p-5,
                                            -0x1.5e82c323dac77p-5,
                                            0x1.3789339b37893p-5,
                                            -0x1.09d5ce4441758p-5,
                                            0x1.a477637b489e4p-6,
                                            -0x1.27d6a3e012d8ap-6,
                                            0x1.62ba3681dfbbdp-7,
                                            -0x1.5a415d6f36c3bp-8,
                                            0x1.04efb91fb5959p-9,
                                            -0x1.1a6d1c4a099adp-11,
                                            0x1.8472e14e48a9cp-14,
                                            -0x1.fbf0a01116e8ep-18};

template <auto reciprocal, const auto& polynomial>
Double4 argumentByOctant(Complex<Double4> z) {
    const auto [numerator, denominator, base] = octantOf<Diagonal::Shallow>(z.im, z.re);
    const Double4 angle = atanByTwoChains(numerator * reciprocal(denominator), polynomial) + base;
    return intoQuadrant(angle, z.im, z.re);
}

// The quotient's high part is the exact product of the seed and the numerator's.
Double4 argumentByPivot(Complex<Double4> z) {
    const auto [n, d, base] = reduceAboutPivot64f(z.im, z.re);
    const Double4 seed = reciprocalSeedByWord(d.high);
    const Double4 correction = reciprocalCorrection<6>(seed, errorOfSeed(seed, d));
    const Pair t{seed * n.high, (correction * n.high + correction * n.low) + seed * n.low};
    return argumentFromQuotient(z, t, sumOf(t), atan2Poly64fA53, base, atan2Pi64f);
}

// The levels

Complex<Double4> lnBody64fcA26(Complex<Double4> z) {
    return {realPart<seriesA26, lnByPivot>(z), argumentByOctant<reciprocalA26, atanPoly64fA26>(z)};
}

Complex<Double4> lnBody64fcA50(Complex<Double4> z) {
    return {realPart<seriesA50, lnByTable<termsA50>>(z),
            argumentByOctant<reciprocalA50, argumentPolyA50>(z)};
}

Complex<Double4> lnBody64fcA53(Complex<Double4> z) {
    return {realPart<seriesA53, lnByTable<lnTermsBySixtyFourths>>(z), argumentByPivot(z)};
}

Mask4 hasNormalSquare(Double4 x) { return magnitudeWithin(x, 0x1p-500, 0x1p500); }

// Toward the ends of that range the low parts of squares and quotients are subnormal, so a caller
// who flushes subnormals gets a narrower one.
template <auto body>
StatusCode lnWith(const Complex64f* src, Complex64f* dst, int32_t len) {
    if (callerFlushesSubnormals()) {
        return patchLanes<ComplexLn<Double4, body, inFlushProofAtanRange>>(src, dst, len);
    }
    return patchLanes<ComplexLn<Double4, body, hasNormalSquare>>(src, dst, len);
}

}  // namespace

StatusCode kernelLn_64fc_A26(const Complex64f* src, Complex64f* dst, int32_t len) {
    return lnWith<lnBody64fcA26>(src, dst, len);
}

StatusCode kernelLn_64fc_A50(const Complex64f* src, Complex64f* dst, int32_t len) {
    return lnWith<lnBody64fcA50>(src, dst, len);
}

StatusCode kernelLn_64fc_A53(const Complex64f* src, Complex64f* dst, int32_t len) {
    return lnWith<lnBody64fcA53>(src, dst, len);
}

}  // namespace qzm

// The complex logarithm of floats. In double the squares of the parts are exact and cannot leave
// the range, so |z|^2 is formed there; its logarithm and the argument are found in float.

#include "complex/elementary/kernels.h"
#include "complex/elementary/ln.h"
#include "numeric/rows.h"
#include "tables/pow_ln_tables.h"

namespace qzm {
namespace {

// ln(1 + d) for |d| up to this bound. The polynomials are ln(1 + d) / d.
constexpr double seriesBound = 0.03;

Float4 seriesA11(Double4 excess) {
    constexpr auto polynomial = std::array{0x1.0009dap0f, -0x1.0013b6p-1f};
    const Float4 d = toFloat(excess);
    return d * horner(d, polynomial);
}

Float4 seriesA21(Double4 excess) {
    constexpr auto polynomial = std::array{1.0f, -0x1.fffffep-2f, 0x1.5584a4p-2f, -0x1.002f5p-2f};
    const Float4 d = toFloat(excess);
    return d * horner(d, polynomial);
}

Float4 seriesA24(Double4 d) {
    constexpr auto polynomial = std::array{0x1.ffffff513801bp-1, -0x1.fffffd7f0886ap-2,
                                           0x1.5584a45eeef6fp-2, -0x1.002f5040e29d7p-2};
    return toFloat(d * horner(d, polynomial));
}

// ln s = k ln 2 + ln(1 + r), with s = 2^k (1 + r) and 1 + r between sqrt(1/2) and sqrt(2). Only the
// high word of s counts.
Float4 lnByExponent(Double4 s) {
    // ln(1 + r) / r
    constexpr auto polynomial =
        std::array{0x1.fffb06p-1f, -0x1.ff59fp-2f, 0x1.589e54p-2f, -0x1.172256p-2f, 0x1.6c478p-3f};
    // The high word just above sqrt(1/2). Taking it away moves the border between exponents there.
    constexpr uint32_t border = 0x3FE6A09F;
    constexpr uint32_t borderAsFloat = 0x3F3504F8;

    const UInt4 offset = highWord(s) - border;
    const Float4 r = fromBits(((offset & 0x000FFFFF) << 3) + borderAsFloat) - 1.0f;
    return r * horner(r, polynomial) + toFloat(asSigned(offset) >> 20) * ln2<float>;
}

// ln s = k ln 2 - ln q + ln(1 + r), with s = 2^k m and 1 + r = m q for a short reciprocal q from
// the real power's table. The high parts of the three terms add up exactly.
Float4 lnByTable(Double4 s) {
    constexpr TwoPart<float> ln2Parts{0x1.628p-1f, 0x1.90bfbep-11f};
    // (ln(1 + r) - r) / r^2
    constexpr auto higherTerms = std::array{-0.5f, 0x1.555556p-2f, -0.25f};

    const Float4 k = toFloat(binadesAbove(s, 1.0));
    // The nearest row: 64 (m - 1), rounded on its first seven bits.
    const UInt4 j = nearestRow(s, 6);
    const auto [head, tail, q, padding] = gather(powLnTable32f, j);
    const auto m = splitByMask<9>(unitSignificand(s));
    const Float4 rHigh = toFloat(m.high) * q - 1.0f, rLow = toFloat(m.low) * q;
    const Float4 r = rHigh + rLow;

    const Float4 low = (horner(r, higherTerms) * (r * r) + (k * ln2Parts.low + tail)) + rLow;
    return low + (k * ln2Parts.high + (head + rHigh));
}

// The series takes |z|^2 - 1 from the exact squares, with the 1 taken off the larger first.
template <auto series, auto reduction>
Float4 realPart(Complex<Float4> z) {
    const Double4 x = toDouble(z.re), y = toDouble(z.im);
    const Double4 xx = x * x, yy = y * y, s = xx + yy;
    return lnOfModulus(
        abs(s - 1.0) <= seriesBound, [=] { return series((max(xx, yy) - 1.0) + min(xx, yy)); },
        [=] { return reduction(s); });
}

Float4 argumentA21(Complex<Float4> z) {
    const auto [numerator, denominator, base] = octantOf<Diagonal::Shallow>(z.im, z.re);
    const Float4 angle = atanByTwoChains(numerator / denominator, atan2Poly32fA21) + base;
    return intoQuadrant(angle, z.im, z.re);
}

// The quotient is formed in double: the estimate times (1 + e^2) (1 + e), where a = 1 - e is its
// product with the denominator.
Float4 argumentA24(Complex<Float4> z) {
    const auto [numerator, denominator, base] = reduceAboutPivot32f(z.im, z.re);
    const Double4 estimate = toDouble(reciprocalEstimate(denominator));
    const Double4 a = toDouble(denominator) * estimate;
    const Double4 reciprocal = ((a * a + ((2.0 - a) - a)) * (2.0 - a)) * estimate;
    const auto t = splitIntoFloats(reciprocal * toDouble(numerator));
    return argumentFromQuotient(z, t, t.high, atan2Poly32fA24, base, atan2Pi32f);
}

Complex<Float4> lnBody32fcA11(Complex<Float4> z) {
    return {realPart<seriesA11, lnByExponent>(z), atan2LanesByNewton<atan2Poly32fA11>(z.im, z.re)};
}

Complex<Float4> lnBody32fcA21(Complex<Float4> z) {
    return {realPart<seriesA21, lnByTable>(z), argumentA21(z)};
}

Complex<Float4> lnBody32fcA24(Complex<Float4> z) {
    return {realPart<seriesA24, lnByTable>(z), argumentA24(z)};
}

}  // namespace

StatusCode kernelLn_32fc_A11(const Complex32f* src, Complex32f* dst, int32_t len) {
    return patchLanes<ComplexLn<Float4, lnBody32fcA11, inAtanRange>>(src, dst, len);
}

StatusCode kernelLn_32fc_A21(const Complex32f* src, Complex32f* dst, int32_t len) {
    return patchLanes<ComplexLn<Float4, lnBody32fcA21, inAtanRange>>(src, dst, len);
}

StatusCode kernelLn_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len) {
    return patchLanes<ComplexLn<Float4, lnBody32fcA24, inAtanRange>>(src, dst, len);
}

}  // namespace qzm

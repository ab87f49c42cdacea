// The logarithms and the square root that the inverse hyperbolic functions share.
#pragma once

#include "hyperbolic/inverse_tables.h"
#include "kernel/drivers.h"
#include "numeric/constants.h"
#include "numeric/double_double.h"
#include "numeric/log_reduction.h"
#include "numeric/rows.h"
#include "tables/inv_sqrt_tables.h"

namespace qzm {

// ln(2^e * (1 + f)) = f * P(f) + e * ln 2, on floats.
template <class V>
V lnByPolynomial(Factored<V> y, const auto& coefficients) {
    const V f = y.significand - 1.0f;
    return horner(f, coefficients) * f + y.exponent * ln2<float>;
}

// ln(1 + f) / f on [0, 1), for Asinh and Atanh.
inline constexpr auto lnCoefficientsA21 =
    std::array{0x1.fffffap-1f, -0x1.fff8dep-2f, 0x1.54b7bep-2f, -0x1.f55c7p-3f,
               0x1.6a7812p-3f, -0x1.b6097cp-4f, 0x1.64728ap-5f, -0x1.1206bap-7f};

// The factors of 2 y, which itself may overflow.
template <class V>
Factored<V> factoredTwice(V y) {
    const auto [exponent, significand] = factored(y);
    return {exponent + LaneOf<V>{1}, significand};
}

// Asinh and Acosh on floats, to 1 ulp: ln(a + sqrt(a^2 + c)), with c = 1 and c = -1

// From here on float arithmetic is accurate enough.
inline constexpr float floatPathBound = 4.0f;

// With the sum written as 2^k * (1 + f), 1 + f within a factor sqrt 2 of 1, and u = f / (2 + f):
// ln(1 + f) = 2 atanh u = f + u * (R(u^2) - f).
inline Float4 lnOfRootSumInFloat(Float4 a, float c) {
    // Above this a^2 may overflow, and the sum is 2 a.
    constexpr float hugeBound = 0x1.158e46p63f;  // 1e19
    constexpr float halfRootTwo = 0x1.6a09ep-1f;
    constexpr float ln2High = 0x1.62p-1f, ln2Low = 0x1.c85fep-10f;
    // (2 atanh u - 2 u) / u^3, in u^2
    constexpr auto series = std::array{0x1.55557ap-1f, 0x1.995edp-2f, 0x1.31e0dep-2f};

    const Mask4 huge = a > hugeBound;
    const auto [k, significand] = factored(select(huge, a, a + sqrt(a * a + c)), halfRootTwo);
    const Float4 f = significand - 1.0f;
    const Float4 estimate = reciprocalEstimate(2.0f + f);
    const Float4 u = (estimate * f) * (2.0f - (2.0f + f) * estimate);
    const Float4 rest = timesTwoChains(u * u, series);
    return (((u * (rest - f) + k * ln2Low) + f) + k * ln2High) + keepIf(huge, Float4(ln2<float>));
}

// In double, by one of 256 cubics in the significand of the sum.
inline Float4 lnOfRootSumInDouble(Float4 a, double c) {
    const Double4 wide = toDouble(a), sum = wide + sqrt(wide * wide + c);
    const auto [exponent, significand] = factored(sum);
    const auto cubic = gather(asinhCubicTable, rowBelow(sum, 8));
    return toFloat(exponent * ln2<double> + horner(significand, cubic));
}

// Each lane by the form that suits it. Here the bound itself belongs to the double one.
inline Float4 lnOfRootSum(Float4 a, float c) {
    return select(a > floatPathBound, lnOfRootSumInFloat(a, c), lnOfRootSumInDouble(a, c));
}

// Doubles

// Above this, sqrt(a^2 + c) is a to well beyond the last place.
inline constexpr double negligibleOneBound = 0x1p28;

// The square root of a positive x, as two parts of which the second may reach 2^-9 of the first.
// With x = 4^g * m and y a short estimate of 1 / sqrt m, it is 2^g * m * y / sqrt(1 + d), where
// d = m * y^2 - 1.
template <class V>
TwoPart<V> sqrtInTwoParts(TwoPart<V> x) {
    // Rounds a significand to a multiple of 2^-8 and leaves 256 * (significand - 1) in nine bits.
    constexpr double shifter = 0x1p44 + 1;

    const auto exponent = exponentField(x.high) - Format<double>::bias;
    const auto g = exponent >> 1;
    const auto step = roundByShifter(unitSignificand(x.high), shifter).bits & 511;
    const V y = gather(invSqrtSeeds512, step + ((exponent & 1) << 8));

    // The head has 31 bits and y has 11, so head * y^2 is exact.
    const V down = powerOfTwo(0 - (g + g)), up = powerOfTwo(g);
    const auto [head, tail] = splitByMask<31>(TwoPart<V>{x.high * down, x.low * down});
    const V d = (y * y) * tail + (head * (y * y) - 1.0);
    const V excess = horner(d, inverseRootSeries) * d;
    return {(head * y) * up, ((excess * y) * (head + tail) + tail * y) * up};
}

// ln(a + root), or ln(2 a) where a is huge. With the sum written as 2^k * m and r a short
// estimate of 1 / m, it is k * ln 2 - ln r + ln(1 + f), where f = m * r - 1.
template <class V>
V lnOfRootSumInTwoParts(V a, TwoPart<V> root, MaskOf<V> huge) {
    // Rounds a significand to a multiple of 2^-6 and leaves 64 * (significand - 1) in seven bits.
    constexpr double shifter = 0x1p46 + 1;

    const auto [rootHigh, rootLow] = fastTwoSum(root.high, root.low);
    const auto sum = twoSum(rootHigh, a);
    const V high = select(huge, a, sum.high), low = dropIf(huge, sum.low + rootLow);

    const auto [exponent, m] = factored(high);
    const V k = exponent + keepIf(huge, V(1.0));
    const V scale = powerOfTwo(Format<double>::bias - exponentField(high));
    const auto [r, lnHigh, lnLow] = gather(asinhLnTableA53, roundByShifter(m, shifter).bits & 127);

    // The head is a multiple of 2^-31, so head * r - 1 is exact.
    const V head = roundByShifter(m, 0x1p21).value;
    const V fHigh = head * r - 1.0, fLow = ((m - head) + low * scale) * r;
    const V f = fLow + fHigh;
    const V small = (k * ln2ForExponents<double>.low + lnLow) + fLow;
    const V large = fHigh + (k * ln2ForExponents<double>.high + lnHigh);
    return ((horner(f, lnTermsBySixtyFourths) * f) * f + small) + large;
}

}  // namespace qzm

// With p a pivot near |y| / |x|, or zero for a small ratio,
// atan(|y| / |x|) = atan(p) + atan((|y| - p |x|) / (|x| + p |y|)). Every step carries two doubles,
// so only the last addition rounds at full weight.

#include "invtrig/atan2_scalar.h"

#include <algorithm>

#include "invtrig/angles.h"
#include "invtrig/atan_tables.h"
#include "numeric/polynomial.h"

namespace qzm {
namespace {

// The ratio from which there are pivots. No reduced argument is larger.
constexpr double firstPivotBinade = 0.125;

// a + pivot * b, with a high part of 26 bits.
DoubleDouble plusMultiple(double a, double pivot, double b) {
    const auto [bHigh, bLow] = splitInHalves(b);
    const DoubleDouble product = fastTwoSum(bHigh * pivot, bLow * pivot);
    const DoubleDouble sum = twoSum(a, product.high);
    return splitInHalves(DoubleDouble{sum.high, sum.low + product.low});
}

// Of such operands: a 26-bit reciprocal, corrected by two terms of 1 / (1 - residual).
DoubleDouble quotient(DoubleDouble n, DoubleDouble d) {
    const double reciprocal = splitInHalves(1.0 / d.high).high;
    const double residual = (1.0 - d.high * reciprocal) - d.low * reciprocal;
    const double correction = ((residual + 1.0) * residual) * reciprocal;
    return fastTwoSum(reciprocal * n.high,
                      (correction * n.low + correction * n.high) + reciprocal * n.low);
}

// atan(t) = t + t * excess. The excess is small, so a rounded t^2 serves for it.
DoubleDouble atanOfReduced(DoubleDouble reduced, double square) {
    // (atan(t) - t) / t^3
    constexpr auto higherTerms = std::array{
        -0x1.5555555555555p-2, 0x1.99999999991bbp-3, -0x1.2492492382a27p-3, 0x1.c71c6f9b157d3p-4,
        -0x1.745be69cca475p-4, 0x1.3ab7c1048afd1p-4, -0x1.029bd34239994p-4};

    const DoubleDouble t = splitInHalves(reduced);
    const DoubleDouble excess = splitInHalves(horner(square, higherTerms) * square);
    const auto [product, cross] = productOfParts(excess, t);
    const DoubleDouble sum = twoSum(product, t.high);
    return {sum.high, (t.low + sum.low) + cross};
}

// atan(y / x) for positive operands whose exponent fields are less than 54 apart.
DoubleDouble atanOfRatio(double y, double x) {
    const double ratio = y / x;

    // Near 1 no split overflows and no low part underflows.
    const double scale = twoTo<double>(-std::clamp(exponentOf(y), -1022, 1022));
    y *= scale;
    x *= scale;

    if (ratio < firstPivotBinade)
        return atanOfReduced(quotient(splitInHalves(y), splitInHalves(x)), ratio * ratio);

    // The middle of the half binade that holds the ratio. Only a subnormal x leads past the table,
    // whose last row then stands for the angle.
    constexpr int halfBinadeShift = 19;
    const uint32_t halfBinade = highWord(ratio) >> halfBinadeShift;
    const double pivot = fromHighWord((2 * halfBinade + 1) << (halfBinadeShift - 1));
    const size_t row = halfBinade - (highWord(firstPivotBinade) >> halfBinadeShift);
    const auto [baseHigh, baseLow] = atanTable114[std::min(row, atanTable114.size() - 1)];

    const DoubleDouble t = quotient(plusMultiple(y, -pivot, x), plusMultiple(x, pivot, y));
    const DoubleDouble angle = atanOfReduced(t, t.high * t.high);
    const DoubleDouble sum = twoSum(angle.high, baseHigh);
    return {sum.high, (angle.low + sum.low) + baseLow};
}

// The arc tangent of a ratio below 2^-53 is the ratio. The term that is added counts only when
// rounding upward; T is the type of the result.
template <class T>
double atanOfTinyRatio(double ratio) {
    const T narrowed = static_cast<T>(ratio);
    if (exponentField(narrowed) != 0) return ratio * (1.0 + ratio);
    return static_cast<double>(narrowed * narrowed) + ratio;
}

// The angle from 0 to pi of the point (x, y), for y >= 0, no NaN, and a result of type T.
template <class T>
double upperAngle(double y, double x) {
    const auto alongAxis = [x] { return isNegative(x) ? quartersOfPi<4>() : 0.0; };
    if (isInfinite(y) && isInfinite(x))
        return isNegative(x) ? quartersOfPi<3>() : quartersOfPi<1>();
    if (isInfinite(x) || isZero(y)) return alongAxis();
    if (isInfinite(y) || isZero(x)) return quartersOfPi<2>();

    // With exponents 54 or more apart, the angle from the nearer axis is the small ratio itself.
    // From 74 on it can no longer move the rounding of pi/2.
    const int64_t gap = asSigned(exponentField(y) - exponentField(x));
    if (gap <= -54) return isNegative(x) ? quartersOfPi<4>() : atanOfTinyRatio<T>(y / x);
    if (gap >= 74) return quartersOfPi<2>();
    if (gap >= 54) return (piRemainder<double> / 2 - x / y) + pi<double> / 2;

    const DoubleDouble angle = atanOfRatio(y, abs(x));
    const DoubleDouble sum =
        twoSum(flipSign(angle.high, signOf(x)), keepIf(isNegative(x), pi<double>));
    return sum.high + ((sum.low + flipSign(angle.low, signOf(x))) +
                       keepIf(isNegative(x), piRemainder<double>));
}

}  // namespace

float atan2Scalar32f(float y, float x) {
    if (isNaN(y) || isNaN(x)) return firstNaN(y, x);
    const double wideY = toDouble(y);
    return toFloat(copySign(upperAngle<float>(abs(wideY), toDouble(x)), wideY));
}

double atan2Scalar64f(double y, double x) {
    if (isNaN(y) || isNaN(x)) return firstNaN(y, x);
    // The products turn a subnormal operand into a zero if the caller flushes subnormals.
    const double one = opaque(1.0);
    return copySign(upperAngle<double>(abs(y * one), x * one), y);
}

}  // namespace qzm

// The upper tail Q(|x|) is a polynomial near 0, and further out a polynomial times exp(-x^2 / 2).
// The result is Q for negative x and 1 - Q for positive x. Every product of two numbers that must
// be exact is one of 26-bit heads.

#include "special/cdf_norm_scalar.h"

#include "numeric/arithmetic.h"
#include "numeric/double_double.h"
#include "numeric/exp_reduction.h"
#include "numeric/polynomial.h"
#include "special/cdf_norm_scalar_tables.h"

namespace qzm {
namespace {

// Horner's scheme, its last six steps in double-double.
DoubleDouble rowPolynomial(size_t row, double a) {
    const auto& c = cdfNormScalarRows[row];
    const auto coefficient = [&c](size_t k) { return DoubleDouble{c[2 * k + 1], c[2 * k + 2]}; };
    const DoubleDouble shifted = twoSum(a, c[0]), l = splitInHalves(shifted);

    DoubleDouble sum = fastTwoSum(coefficient(5).high, shifted.high * horner<13>(shifted.high, c));
    sum.low += coefficient(5).low;
    for (size_t k = 5; k-- > 0;) {
        const auto [product, crossTerms] = productOfParts(splitInHalves(sum), l);
        sum = fastTwoSum(coefficient(k).high, product);
        sum.low = (sum.low + crossTerms) + coefficient(k).low;
    }
    return fastTwoSum(sum.high, sum.low);
}

// significand * 2^exponent
struct Scaled {
    DoubleDouble significand;
    int64_t exponent;

    DoubleDouble timesPowerOfTwo(int64_t k) const {
        const double scale = powerOfTwo(exponent + k);
        return {significand.high * scale, significand.low * scale};
    }
};

// With -x^2 / 2 = (64 k + j) * ln 2 / 64 + r, exp(-x^2 / 2) = 2^k * 2^(j/64) * e^r.
Scaled halfGaussian(double x) {
    const DoubleDouble halves = splitInHalves(x), square = productOfParts(halves, halves);
    const double exponentHigh = -0.5 * square.high, exponentLow = -0.5 * square.low;

    const auto n = nearestLn2Step<6>(exponentHigh);
    const DoubleDouble reduced =
        twoSum(exponentHigh - n.value * ln2Over64.high, -n.value * ln2Over64.low);
    const auto [r, rError] = twoSum(reduced.high, exponentLow);

    const double curvature = horner(r, expHigherTerms64f) * r * r, rise = r + curvature;
    DoubleDouble excess = splitInHalves(DoubleDouble{rise, r + (curvature - rise)});
    excess.low += rError + reduced.low;

    const auto [powerHead, powerTail] = cdfNormExp2Table[n.bits & 63];
    const auto [product, crossTerms] = productOfParts({powerHead, powerTail}, excess);
    DoubleDouble power = splitInHalves(twoSum(powerHead, product));
    power.low += crossTerms;
    power.low += powerTail;
    return {power, asSigned(lowWord(n.bits)) >> 6};
}

Scaled upperTail(double a) {
    constexpr size_t firstRowWithGaussian = 6;

    const double square = (a + 1) * (a + 1);
    const auto row = static_cast<size_t>(exponentOf(square * square));
    const DoubleDouble polynomial = rowPolynomial(row, a);
    if (row < firstRowWithGaussian) return {polynomial, 0};

    const auto [e, exponent] = halfGaussian(a);
    return {productOfParts(splitInHalves(polynomial), e), exponent};
}

// A subnormal Q is summed 200 binades higher. Where it still has more than 40 bits, rounding that
// sum a second time would show, so its head is scaled down by itself, exactly.
double subnormalTail(double x, Scaled tail) {
    constexpr double splitBound = -0x1.2dec104973ddcp5;  // -37.74

    const auto [high, low] = tail.timesPowerOfTwo(200);
    if (x < splitBound) return (high + low) * 0x1p-200;
    const DoubleDouble sum = splitInHalves(fastTwoSum(high, low));
    return sum.high * 0x1p-200 + sum.low * 0x1p-200;
}

double cdfNormByRows(double x) {
    constexpr double subnormalBound = -0x1.2c27b05bf1a0bp5;  // -37.52

    const Scaled tail = upperTail(abs(x));
    if (x < subnormalBound) return subnormalTail(x, tail);
    if (x < 0) return (tail.significand.high + tail.significand.low) * powerOfTwo(tail.exponent);

    const auto [high, low] = tail.timesPowerOfTwo(0);
    const DoubleDouble first = fastTwoSum(1.0, -high), second = twoSum(first.high, -low);
    return second.high + (second.low + first.low);
}

// The greatest argument whose result does not round to 1.
template <class T>
constexpr T upperBound = 0x1.095b059d67c4cp3;  // 8.29
template <>
constexpr float upperBound<float> = 0x1.5ae1p2f;  // 5.42

template <class T>
Outcome<T> cdfNormScalar(T x) {
    if (isNaN(x)) return quieted(x);
    if (magnitudeBelow(x, T(0x1p-70))) return T{0.5};
    if (x > upperBound<T>) return T{1};
    if (x < cdfNormLowerBound<T>) return {T{0}, isInfinite(x) ? NoError : WarnUnderflow};
    return static_cast<T>(cdfNormByRows(x));
}

}  // namespace

Outcome<float> cdfNormScalar32f(float x) { return cdfNormScalar(x); }

Outcome<double> cdfNormScalar64f(double x) { return cdfNormScalar(x); }

}  // namespace qzm

// The upper tail Q(|x|) is a polynomial near 0, and further out a polynomial times exp(-x^2 / 2).
// The result is Q for negative x and 1 - Q for positive x. Every product of two numbers that must
// be exact is one of 26-bit heads.

#include "special/cdf_norm_scalar.h"

#include "numeric/arithmetic.h"
#include "numeric/constants.h"
#include "numeric/double_double.h"
#include "numeric/polynomial.h"
#include "special/cdf_norm_scalar_tables.h"

namespace qzm {
namespace {

// The same sum with a head of 26 bits.
DoubleDouble shortened(DoubleDouble x) {
    const auto [head, rest] = splitByProduct<27>(x.high);
    return {head, rest + x.low};
}

// Horner's scheme, its last six steps in double-double.
DoubleDouble rowPolynomial(size_t row, double a) {
    const auto& c = cdfNormScalarRows[row];
    const auto coefficient = [&c](size_t k) { return DoubleDouble{c[2 * k + 1], c[2 * k + 2]}; };
    const DoubleDouble shifted = twoSum(a, c[0]), l = shortened(shifted);

    DoubleDouble sum = fastTwoSum(coefficient(5).high, shifted.high * horner<13>(shifted.high, c));
    sum.low += coefficient(5).low;
    for (size_t k = 5; k-- > 0;) {
        const DoubleDouble factor = shortened(sum);
        const double crossTerms = l.high * factor.low + (factor.low * l.low + factor.high * l.low);
        sum = fastTwoSum(coefficient(k).high, factor.high * l.high);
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
    // ln 2 / 64; the high part is short enough for n * high to be exact.
    constexpr double stepHigh = 0x1.62e42fefap-7, stepLow = 0x1.cf79abc9e3b3ap-46;
    // (e^r - 1 - r) / r^2
    constexpr std::array higherTerms{0.5, 0x1.55555555548f8p-3, 0x1.5555555558fccp-5,
                                     0x1.111123aaf20d3p-7, 0x1.6c16a1c2a3ffdp-10};

    const auto [head, tail] = splitByProduct<27>(x);
    const double exponentHigh = -0.5 * (head * head);
    const double exponentLow = -0.5 * ((tail * tail + tail * head) + tail * head);

    const auto n = roundByShifter(exponentHigh * (64 * log2e<double>));
    const DoubleDouble reduced = twoSum(exponentHigh - n.value * stepHigh, -n.value * stepLow);
    const auto [r, rError] = twoSum(reduced.high, exponentLow);

    const double curvature = horner(r, higherTerms) * r * r, rise = r + curvature;
    DoubleDouble excess = shortened({rise, r + (curvature - rise)});
    excess.low += rError + reduced.low;

    const auto [powerHead, powerTail] = cdfNormExp2Table[n.bits & 63];
    DoubleDouble power = shortened(twoSum(powerHead, powerHead * excess.high));
    power.low += (powerTail * excess.low + excess.low * powerHead) + excess.high * powerTail;
    power.low += powerTail;
    return {power, asSigned(lowWord(n.bits)) >> 6};
}

Scaled upperTail(double a) {
    constexpr size_t firstRowWithGaussian = 6;

    const double square = (a + 1) * (a + 1);
    const size_t row = exponentField(square * square) - Format<double>::bias;
    const DoubleDouble polynomial = rowPolynomial(row, a);
    if (row < firstRowWithGaussian) return {polynomial, 0};

    const auto [e, exponent] = halfGaussian(a);
    const DoubleDouble p = shortened(polynomial);
    return {{e.high * p.high, e.high * p.low + (p.low * e.low + e.low * p.high)}, exponent};
}

// A subnormal Q is summed 200 binades higher. Where it still has more than 40 bits, rounding that
// sum a second time would show, so its head is scaled down by itself, exactly.
double subnormalTail(double x, Scaled tail) {
    constexpr double splitBound = -0x1.2dec104973ddcp5;  // -37.74

    const auto [high, low] = tail.timesPowerOfTwo(200);
    if (x < splitBound) return (high + low) * 0x1p-200;
    const DoubleDouble sum = shortened(fastTwoSum(high, low));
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

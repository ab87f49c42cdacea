// asinh x on doubles: ln(a + sqrt(a^2 + 1)) for a = |x|, with the sign of x. Near zero that sum
// would lose the low bits of a, and for a huge a the square would overflow.

#include "hyperbolic/kernels.h"
#include "hyperbolic/logarithms.h"

namespace qzm {
namespace {

constexpr Rules asinhRules{CheckOrder::PointersFirst, Guard::MaskAll, Rounding::Nearest};

// A rational function near zero. Elsewhere the sum is written as 2^e * m; with r a short estimate
// of 1 / m and f = m * r - 1, its logarithm is e * ln 2 - ln r + ln(1 + f).
struct Asinh64fA26A50 {
    static constexpr Rules rules = asinhRules;
    static constexpr int width = 4, blockSize = 4;

    static constexpr double rationalBound = 0.5625, hugeBound = 1e154;

    // (a - asinh a) / a^3 = numerator / denominator, in a^2
    static constexpr auto numerator =
        std::array{0x1.cd7e29a3e40cfp-4, 0x1.b4582678959e9p-3, 0x1.0a1391bde5bb6p-3,
                   0x1.ca46d660d7c6ap-6, 0x1.8add257fc31f7p-10};
    static constexpr auto denominator =
        std::array{0x1.5a1e9f3aeb0cap-1, 0x1.95229a47b1877p0,  0x1.4f834a35023a5p0,
                   0x1.d3e498446ac63p-2, 0x1.f68b8b733c2abp-5, 0x1.10652f7833f08p-9};
    // (ln(1 + f) - f) / f^2
    static constexpr auto higherTerms =
        std::array{-0x1.000000000001cp-1, 0x1.55555555555a7p-2,  -0x1.fffffff201e13p-3,
                   0x1.9999998867a53p-3,  -0x1.555c54dd57d75p-3, 0x1.24998090dc555p-3};
    // Leaves 2048 * (m - 1) + 15.5, rounded, in twelve bits; the upper seven number the row.
    static constexpr double shifter = 0x1p41 - 4065 / 4096.0;

    static auto inRange(auto x) { return magnitudeWithin(x, rationalBound, infinity<double>); }

    template <class V>
    static V lanes(V x) {
        const V a = abs(x);
        const auto huge = a >= hugeBound;
        const auto [e, m] = factored(select(huge, a, a + sqrt(a * a + 1.0)));
        const auto [r, lnHigh, lnLow] = gather(asinhLnTableA50, (bitsOf(m + shifter) >> 5) & 127);

        // The head is short enough for head * r - 1 to be exact.
        const auto [head, tail] = splitByMask<32>(m);
        const V fHigh = head * r - 1.0, fLow = tail * r;
        const V f = fHigh + fLow;
        const V higher = inTwoChains(f, higherTerms);
        const V small = ((f * f) * higher + (e * ln2ForExponents<double>.low + lnLow)) + fLow;
        const V large = (e * ln2ForExponents<double>.high + lnHigh) + fHigh;
        return withSign((small + large) + keepIf(huge, V(ln2<double>)), signOf(x));
    }

    static double element(double x) {
        if (inRange(x)) return lanes(x);
        if (!isFinite(x)) return isNaN(x) ? quieted(x) : x;

        const double a = abs(x), square = a * a;
        const double ratio = (horner(square, numerator) * square) / horner(square, denominator);
        return withSign(a - a * ratio, signOf(x));
    }
};

// A series near zero; elsewhere the square, the root and the sum are each carried in two parts.
// Every lane computes every form, and those that it does not need on zero.
struct Asinh64fA53 {
    static constexpr Rules rules = asinhRules;
    static constexpr int width = 4, blockSize = 4;

    static constexpr double seriesBound = 0.125;
    // (asinh a - a) / a^3, in a^2. The last coefficient is positive, so an infinity passes through.
    static constexpr auto series =
        std::array{-0x1.555555555551bp-3, 0x1.333333330facp-4,   -0x1.6db6dafab4472p-5,
                   0x1.f1c671225ed56p-6,  -0x1.6e4b04cd3b907p-6, 0x1.10437f0a10cfbp-6};

    static TwoPart<Double4> squarePlusOne(Double4 a) {
        const auto [head, tail] = splitByMask<26>(a);
        const auto leading = twoSum(head * head, 1.0);
        return fastTwoSum(leading.high, tail * (a + head) + leading.low);
    }

    static Double4 lanes(Double4 x) {
        const Double4 a = abs(x);
        const Mask4 logarithmic = a > seriesBound && isFinite(a), huge = a > negligibleOneBound;
        const Double4 large = keepIf(logarithmic, a), small = dropIf(logarithmic, a);

        const auto root = sqrtInTwoParts(squarePlusOne(dropIf(huge, large)));
        const Double4 logarithm = lnOfRootSumInTwoParts(large, root, huge);
        return withSign(select(logarithmic, logarithm, oddPolynomial(small, series)), signOf(x));
    }
};

}  // namespace

StatusCode kernelAsinh_64f_A26A50(const double* src, double* dst, int32_t len) {
    return redoBlocks<Asinh64fA26A50>(src, dst, len);
}

StatusCode kernelAsinh_64f_A53(const double* src, double* dst, int32_t len) {
    return mapLanes<Asinh64fA53>(src, dst, len);
}

}  // namespace qzm

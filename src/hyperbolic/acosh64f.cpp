// acosh x on doubles: ln(x + sqrt(x^2 - 1)) for x >= 1. Near 1, where that sum would lose the low
// bits of the root, it is sqrt w times a polynomial in w = x - 1; one root serves either form.

#include "hyperbolic/kernels.h"
#include "hyperbolic/logarithms.h"

namespace qzm {
namespace {

constexpr Rules acoshRules{CheckOrder::PointersFirst, Guard::MaskAll, Rounding::Nearest};

// For an x outside [1, infinity).
Outcome<double> acoshScalar64f(double x) {
    if (isNaN(x)) return quieted(x);
    if (x < 1.0) return {defaultNaN<double>, WarnDomain};
    return x;
}

// Plain double arithmetic, with a table for the logarithm.
struct Acosh64fA26A50 {
    static constexpr Rules rules = acoshRules;
    static constexpr int width = 4, blockSize = 4;

    static constexpr double nearBound = 1.13001;
    // From here the square overflows.
    static constexpr double hugeBound = 0x1p512;

    // acosh(1 + w) / sqrt w
    static constexpr auto series = std::array{
        0x1.6a09e667f3bccp0,  -0x1.e2b7dddfed593p-4,  0x1.b27247aa24663p-6,  -0x1.029958a51df0fp-7,
        0x1.5ffa156cdb465p-9, -0x1.03043f3a2aee4p-10, 0x1.8bca1a454c0acp-12, -0x1.05dc692b3eb5p-13};
    // ln(1 + f) / f
    static constexpr auto lnCoefficients = std::array{1.0,
                                                      -0x1.fffffffffffaap-2,
                                                      0x1.55555555178bp-2,
                                                      -0x1.fffffdf59c703p-3,
                                                      0x1.9995b309bee6fp-3,
                                                      -0x1.51e49a83c3738p-3};

    // e * ln 2 + ln c + ln(1 + f), with c the significand cut to eight fraction bits.
    template <class V>
    static V ln(Factored<V> y) {
        const auto [lnHigh, lnLow, recip] = gather(acoshLnTable64f, rowBelow(y.significand, 8));
        const V f = y.significand * recip - 1.0;
        return ((f * horner(f, lnCoefficients) + lnLow) + lnHigh) + y.exponent * ln2<double>;
    }

    static Mask4 inRange(Double4 x) { return positiveWithin(x, 1.0, hugeBound); }

    static Double4 lanes(Double4 x) {
        const Mask4 nearOne = x < nearBound;
        const Double4 w = select(nearOne, x, x * x) - 1.0;
        const Double4 root = sqrt(w);
        return select(nearOne, inTwoChains(w, series) * root, ln(factored(root + x)));
    }

    static Outcome<double> element(double x) {
        return positiveWithin(x, hugeBound, infinity<double>) ? ln(factoredTwice(x))
                                                              : acoshScalar64f(x);
    }
};

// The square, the root and the sum are each carried in two parts.
struct Acosh64fA53 {
    static constexpr Rules rules = acoshRules;
    static constexpr int width = 4, blockSize = 4;
    static constexpr auto element = acoshScalar64f;

    static constexpr double nearBound = 1.0625;
    // (acosh(1 + w) / sqrt(2 w) - 1) / w
    static constexpr auto series =
        std::array{-0x1.5555555555555p-4,  0x1.3333333333147p-6,   -0x1.6db6db6d6156fp-8,
                   0x1.f1c71bfecd52dp-10,  -0x1.6e8b7818c0c1dp-11, 0x1.1c45756012e6ap-12,
                   -0x1.c73d6f559c80fp-14, 0x1.50e16464bfb1bp-15};

    static TwoPart<Double4> squareMinusOne(Double4 x) {
        const auto [head, tail] = splitByMask<26>(x);
        return fastTwoSum(head * head - 1.0, tail * (x + head));
    }

    static Mask4 inRange(Double4 x) { return positiveWithin(x, 1.0, infinity<double>); }

    static Double4 lanes(Double4 x) {
        const Mask4 nearOne = x <= nearBound, huge = x > negligibleOneBound;
        const auto radicand = squareMinusOne(x);
        if (!any(nearOne)) return lnOfRootSumInTwoParts(x, sqrtInTwoParts(radicand), huge);

        const Double4 w = x - 1.0;
        const auto root = sqrtInTwoParts<Double4>(
            {select(nearOne, w + w, radicand.high), dropIf(nearOne, radicand.low)});
        const Double4 excess = horner(w, series) * w;
        const Double4 nearResult = (excess * sumOf(root) + root.low) + root.high;
        // The root of zero is not to be trusted.
        return dropIf(x == 1.0, select(nearOne, nearResult, lnOfRootSumInTwoParts(x, root, huge)));
    }
};

}  // namespace

StatusCode kernelAcosh_64f_A26A50(const double* src, double* dst, int32_t len) {
    return patchLanes<Acosh64fA26A50>(src, dst, len);
}

StatusCode kernelAcosh_64f_A53(const double* src, double* dst, int32_t len) {
    return patchLanes<Acosh64fA53>(src, dst, len);
}

}  // namespace qzm

// atanh x on floats: ln((1 + a) / (1 - a)) / 2 for a = |x|, with the sign of x. Near zero that
// ratio would lose the low bits of a, and an odd polynomial serves. Every lane computes both.

#include "hyperbolic/atanh.h"
#include "hyperbolic/kernels.h"

namespace qzm {
namespace {

// Every `series` here is (atanh a - a) / a^3, in a^2.
template <class V>
V seriesOrLogarithm(V a, V ratio, const auto& series, const auto& lnCoefficients) {
    return select(a < 0.5f, oddPolynomial(a, series),
                  0.5f * lnByPolynomial(factored(ratio), lnCoefficients));
}

// The processor's estimate of the reciprocal, as it is.
struct MethodA11 {
    static constexpr auto series = std::array{0x1.4fd26ap-2f, 0x1.0e451ap-2f};
    // ln(1 + f) / f on [0, 1)
    static constexpr auto lnCoefficients = std::array{
        0x1.fff84ap-1f, -0x1.fcd246p-2f, 0x1.3927fap-2f, -0x1.4094a6p-3f, 0x1.4e9322p-5f};

    static auto ofMagnitude(auto a) {
        return seriesOrLogarithm(a, (1.0f + a) * reciprocalEstimate(1.0f - a), series,
                                 lnCoefficients);
    }
};

struct MethodA21 {
    static constexpr auto series =
        std::array{0x1.555666p-2f, 0x1.99252cp-3f, 0x1.2c8b14p-3f, 0x1.5063d6p-4f, 0x1.755c02p-3f};

    static auto ofMagnitude(auto a) {
        return seriesOrLogarithm(a, (1.0f + a) / (1.0f - a), series, lnCoefficientsA21);
    }
};

// The logarithm starts only where the error of its ratio matters little. Between the two forms,
// atanh a = atanh c + atanh((a - c) / (1 - c a)) brings a back into the range of the series.
struct MethodA24 {
    static constexpr float seriesBound = 0.6f, logarithmBound = 0.75f;
    static constexpr float centre = 0.6875f;
    static constexpr TwoPart<float> atanhOfCentre{0x1.afb7d8p-1f, -0x1.f9a104p-27f};
    static constexpr auto series =
        std::array{0x1.55558p-2f,  0x1.998354p-3f,  0x1.269014p-3f, 0x1.9c7da6p-4f,
                   0x1.3134dap-3f, -0x1.7cc586p-4f, 0x1.2c5a7cp-2f};

    static constexpr TwoPart<float> halfLn2{0x1.62e4p-2f, 0x1.7f7d1cp-21f};
    // ln(1 + f) / (2 f), for 1 + f within a factor sqrt 2 of 1
    static constexpr auto halfLn =
        std::array{0.5f,           -0x1.fffff6p-3f, 0x1.555548p-3f, -0x1.000518p-3f,
                   0x1.99a97cp-4f, -0x1.53fb58p-4f, 0x1.21e816p-4f, -0x1.102bfp-4f,
                   0x1.0c3a2ap-4f, -0x1.3d27e4p-5f};

    template <class V>
    static V bySeries(V a) {
        const auto shifted = a > seriesBound;
        const V u = select(shifted, (centre - a) / (centre * a - 1.0f), a);
        return (oddPolynomial(u, series) + keepIf(shifted, V(atanhOfCentre.low))) +
               keepIf(shifted, V(atanhOfCentre.high));
    }

    template <class V>
    static V byLogarithm(V a) {
        const auto [e, significand] = factored((a + a) / (1.0f - a) + 1.0f, sqrtHalf<float>);
        const V f = significand - 1.0f;
        return (horner(f, halfLn) * f + e * halfLn2.low) + e * halfLn2.high;
    }

    static auto ofMagnitude(auto a) {
        return select(a < logarithmBound, bySeries(a), byLogarithm(a));
    }
};

}  // namespace

StatusCode kernelAtanh_32f_A11(const float* src, float* dst, int32_t len) {
    return redoBlocks<Atanh<float, MethodA11>>(src, dst, len);
}

StatusCode kernelAtanh_32f_A21(const float* src, float* dst, int32_t len) {
    return redoBlocks<Atanh<float, MethodA21>>(src, dst, len);
}

StatusCode kernelAtanh_32f_A24(const float* src, float* dst, int32_t len) {
    return redoBlocks<Atanh<float, MethodA24>>(src, dst, len);
}

}  // namespace qzm

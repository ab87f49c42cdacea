// acosh x on floats: ln(x + sqrt(x^2 - 1)) for x >= 1. Near 1 that sum would lose the low bits of
// the root, and for a huge x the square would overflow.

#include "hyperbolic/kernels.h"
#include "hyperbolic/logarithms.h"

namespace qzm {
namespace {

constexpr Rules acoshRules{CheckOrder::PointersFirst, Guard::MaskAll, Rounding::Nearest};

// Near 1, sqrt w times a quadratic in w = x - 1. One root serves either form: the processor's
// estimate with one Newton step.
struct Acosh32fA11 {
    static constexpr Rules rules = acoshRules;

    static constexpr float nearBound = 1.5f;
    // From here the square overflows.
    static constexpr float hugeBound = 0x1p64f;

    // acosh(1 + w) / sqrt w
    static constexpr auto quadratic = std::array{0x1.6a0862p0f, -0x1.df2bd8p-4f, 0x1.61a53ap-6f};
    // ln(1 + f) / f on [0, 1)
    static constexpr auto lnCoefficients =
        std::array{0x1.ffcaf8p-1f, -0x1.f1cf8p-2f, 0x1.033644p-2f, -0x1.2da294p-4f};

    // 1 is left out: the estimate of 1 / sqrt 0 is infinite.
    static Mask4 inRange(Float4 x) { return positiveWithin(x, 1 + 0x1p-23f, hugeBound); }

    static Float4 lanes(Float4 x) {
        const Mask4 nearOne = x < nearBound;
        const Float4 w = select(nearOne, x, x * x) - 1.0f;
        const Float4 estimate = rsqrtEstimate(w), rough = w * estimate;
        const Float4 root = ((estimate * rough - 3.0f) * rough) * -0.5f;
        return select(nearOne, horner(w, quadratic) * root,
                      lnByPolynomial(factored(root + x), lnCoefficients));
    }

    static Outcome<float> element(float x) {
        if (isNaN(x)) return isNegative(x) ? quieted(x) : x;
        if (x < 1.0f) return {defaultNaN<float>, WarnDomain};
        if (x == 1.0f) return 0.0f;
        return isInfinite(x) ? x : lnByPolynomial(factoredTwice(x), lnCoefficients);
    }
};

// The logarithm throughout: in float from 4 on, and below that in double.
struct Acosh32fA21A24 {
    static constexpr Rules rules = acoshRules;
    static constexpr int blockSize = 8;

    static Mask4 inRange(Float4 x) { return positiveWithin(x, floatPathBound, infinity<float>); }
    static Float4 lanes(Float4 x) { return lnOfRootSumInFloat(x, -1.0f); }

    // Infinity and NaNs come back as they are.
    static Outcome<Float4> acoshLane32f(Float4 x) {
        constexpr float domainNaN = fromBits(0x7FFFFFFFu);

        const Mask4 outside = x < 1.0f;
        const Float4 special = select(outside, domainNaN, x);
        return {select(positiveWithin(x, 1.0f, infinity<float>), lnOfRootSum(x, -1.0f), special),
                any(outside) ? WarnDomain : NoError};
    }

    static constexpr auto fallback = acoshLane32f;
};

}  // namespace

StatusCode kernelAcosh_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<Acosh32fA11>(src, dst, len);
}

StatusCode kernelAcosh_32f_A21A24(const float* src, float* dst, int32_t len) {
    return redoBlocks<Acosh32fA21A24>(src, dst, len);
}

}  // namespace qzm

// sin x and cos x on floats, from two polynomials on [-pi/4, pi/4]. A block with a large or special
// argument goes to the element routine.

#include "kernel/drivers.h"
#include "trig/kernels.h"
#include "trig/rules.h"
#include "trig/scalar.h"
#include "trig/sincos_precise.h"

namespace qzm {
namespace {

// sin r / r and cos r, in powers of r^2.
constexpr auto sineA11 = std::array{1.0f, -0x1.554428p-3f, 0x1.0b7e92p-7f};
constexpr auto cosineA11 = std::array{1.0f, -0x1.ffc13cp-2f, 0x1.4b6f86p-5f};

template <const auto& piParts, const auto& sine, const auto& cosine>
struct InFloats {
    static Mask4 inRange(Float4 x) { return magnitudeAtMost(x, moderateAngleBound32f); }

    static Both<Float4> lanes(Float4 x) {
        const auto n = nearestQuarterTurn(x);
        return byQuadrant(n.bits,
                          oddAndEven(subtractQuarterTurns<piParts>(x, n.value), sine, cosine));
    }
};

template <class Method>
struct SinCos32f : Method {
    static constexpr Rules rules = trigPointersFirst;
    static constexpr int blockSize = 8;

    static Outcome<Both<float>> element(float x) { return sinCosScalar32f(x); }
};

}  // namespace

StatusCode kernelSinCos_32f_A11(const float* src, float* dst1, float* dst2, int32_t len) {
    return redoBlocks<SinCos32f<InFloats<piThreeParts32f, sineA11, cosineA11>>>(src, dst1, dst2,
                                                                                len);
}

StatusCode kernelSinCos_32f_A21(const float* src, float* dst1, float* dst2, int32_t len) {
    return redoBlocks<SinCos32f<InFloats<piFourParts32f, quarterSine32fA21, quarterCosine32fA21>>>(
        src, dst1, dst2, len);
}

StatusCode kernelSinCos_32f_A24(const float* src, float* dst1, float* dst2, int32_t len) {
    return redoBlocks<SinCos32f<PreciseSinCos32f>>(src, dst1, dst2, len);
}

}  // namespace qzm

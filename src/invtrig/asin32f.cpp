// asin(x) on floats. The function is odd. With p = r + r * excess in the terms of asin_lanes.h,
// asin|x| is p for r = s in the inner half, and pi/2 - 2 p for r = sqrt(w) in the outer one.

#include "invtrig/asin_lanes.h"
#include "invtrig/kernels.h"
#include "kernel/drivers.h"
#include "numeric/constants.h"

namespace qzm {
namespace {

template <Float4 (*ofMagnitude)(AsinReduction<Float4>)>
struct Asin32f {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll};

    static Mask4 inRange(Float4 x) { return insideAsinDomain(x); }
    static Float4 lanes(Float4 x) { return withSign(ofMagnitude(reduceForAsin(x)), signOf(x)); }

    static Outcome<float> element(float x) {
        return isNaN(x) ? x : atEndOrBeyond(x, copySign(pi<float> / 2, x));
    }
};

// base - 2 p in the outer half, p in the inner one.
Float4 unfold(Mask4 outer, Float4 p, float base = pi<float> / 2) {
    return p * select(outer, Float4(-2.0f), 1.0f) + keepIf(outer, Float4(base));
}

// excess(z) / z
constexpr auto asinPoly32f =
    std::array{0x1.5555ccp-3f, 0x1.3300f2p-4f, 0x1.749846p-5f, 0x1.8b13b6p-6f, 0x1.5a67dap-5f};

Float4 excess(Float4 z) { return timesTwoChains(z, asinPoly32f); }

// At this level 1/2 itself belongs to the inner half.
Float4 asinA11(AsinReduction<Float4> x) {
    const Mask4 outer = x.s > 0.5f;
    const Float4 r = select(outer, sqrtByNewton(x.w, rsqrtEstimate(x.w)), x.s);
    return unfold(outer, (horner(x.z, asinPoly32fA11) * x.z) * r + r);
}

Float4 asinA21(AsinReduction<Float4> x) {
    const Float4 r = select(x.outer, sqrt(x.w), x.s);
    return unfold(x.outer, excess(x.z) * r + r);
}

// The root is head + tail, with a head of 8 bits and tail = (w - head^2) / (root + head). The
// result is formed as pi/4 - 2 (p - pi/8), since the head's difference from pi/8 is exact.
Float4 asinA24(AsinReduction<Float4> x) {
    constexpr TwoPart<float> quarterPi{0x1.921fb4p-1f, 0x1.4442dp-25f};

    const Float4 r = select(x.outer, sqrtByNewton(x.w, rsqrtEstimate(x.w)), x.s);
    const Float4 head = leadingBitsUnless<8>(!x.outer, r);
    const Float4 sum = r + head, estimate = reciprocalEstimate(sum);
    const Float4 tail = (head * head - x.w) * ((sum * estimate - 2.0f) * estimate);

    const Float4 small = excess(x.z) * r + keepIf(x.outer, tail - quarterPi.low);
    const Float4 large = keepIf(x.outer, Float4(quarterPi.high / 2)) - head;
    return unfold(x.outer, small - large, quarterPi.high);
}

}  // namespace

StatusCode kernelAsin_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<Asin32f<asinA11>>(src, dst, len);
}

StatusCode kernelAsin_32f_A21(const float* src, float* dst, int32_t len) {
    return patchLanes<Asin32f<asinA21>>(src, dst, len);
}

StatusCode kernelAsin_32f_A24(const float* src, float* dst, int32_t len) {
    return patchLanes<Asin32f<asinA24>>(src, dst, len);
}

}  // namespace qzm

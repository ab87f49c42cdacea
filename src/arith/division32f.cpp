// Div and Inv on floats. A24 divides; the other levels multiply by the processor's estimate of the
// reciprocal, which A21 first refines by one Newton step.

#include "arith/kernels.h"
#include "kernel/drivers.h"

namespace qzm {
namespace {

// Here the estimate is valid: its argument and its result are both normal.
template <class V>
MaskOf<V> hasEstimate(V b) {
    return magnitudeWithin(b, 0x1p-126f, 0x1p126f);
}

Outcome<float> exactQuotient(float a, float b) {
    return {a / b, isZero(b) && !isNaN(a) ? WarnSingularity : NoError};
}

Outcome<float> divRecip32f(float a, float b) {
    return hasEstimate(b) ? reciprocalByNewton(b) * a : exactQuotient(a, b);
}

Outcome<float> divRecipFast32f(float a, float b) {
    return hasEstimate(b) ? reciprocalEstimate(b) * a : exactQuotient(a, b);
}

Outcome<float> invRecip32f(float x) {
    return hasEstimate(x) ? reciprocalByNewton(x) : exactQuotient(1.0f, x);
}

Outcome<float> invRecipFast32f(float x) {
    return hasEstimate(x) ? reciprocalEstimate(x) : exactQuotient(1.0f, x);
}

struct ByEstimate {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll};
    static constexpr int blockSize = 16;

    static Mask4 inRange(Float4 x) { return hasEstimate(x); }
    static Mask4 inRange(Float4, Float4 b) { return hasEstimate(b); }
};

struct Div32fA11 : ByEstimate {
    static Float4 lanes(Float4 a, Float4 b) { return reciprocalEstimate(b) * a; }
    static constexpr auto element = divRecipFast32f;
};

struct Div32fA21 : ByEstimate {
    static Float4 lanes(Float4 a, Float4 b) { return reciprocalByNewton(b) * a; }
    static constexpr auto element = divRecip32f;
};

struct Inv32fA11 : ByEstimate {
    static Float4 lanes(Float4 x) { return reciprocalEstimate(x); }
    static constexpr auto element = invRecipFast32f;
};

struct Inv32fA21 : ByEstimate {
    static Float4 lanes(Float4 x) { return reciprocalByNewton(x); }
    static constexpr auto element = invRecip32f;
};

// Any divisor that compares equal to zero warns, whatever the dividend.
struct Div32fA24 {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll};

    static Mask4 inRange(Float4, Float4 b) { return b != 0.0f; }
    static Float4 lanes(Float4 a, Float4 b) { return a / b; }
    static Outcome<float> element(float a, float b) { return {a / b, WarnSingularity}; }
};

// Under denormals-are-zero a subnormal warns in a group of four, but not in the tail.
struct Inv32fA24 {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll};
    static constexpr int blockSize = 4;
    static constexpr Tail tail = Tail::ByElement;

    static Mask4 inRange(Float4 x) { return x != 0.0f; }
    static Float4 lanes(Float4 x) { return 1.0f / x; }
    static Outcome<Float4> fallback(Float4 x) { return {1.0f / x, WarnSingularity}; }
    static Outcome<float> element(float x) { return exactQuotient(1.0f, x); }
};

}  // namespace

StatusCode kernelDiv_32f_A11(const float* src1, const float* src2, float* dst, int32_t len) {
    return redoBlocks<Div32fA11>(src1, src2, dst, len);
}

StatusCode kernelDiv_32f_A21(const float* src1, const float* src2, float* dst, int32_t len) {
    return redoBlocks<Div32fA21>(src1, src2, dst, len);
}

StatusCode kernelDiv_32f_A24(const float* src1, const float* src2, float* dst, int32_t len) {
    return patchLanes<Div32fA24>(src1, src2, dst, len);
}

StatusCode kernelInv_32f_A11(const float* src, float* dst, int32_t len) {
    return redoBlocks<Inv32fA11>(src, dst, len);
}

StatusCode kernelInv_32f_A21(const float* src, float* dst, int32_t len) {
    return redoBlocks<Inv32fA21>(src, dst, len);
}

StatusCode kernelInv_32f_A24(const float* src, float* dst, int32_t len) {
    return redoBlocks<Inv32fA24>(src, dst, len);
}

}  // namespace qzm

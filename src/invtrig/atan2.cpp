// atan2(y, x). Pairs with an operand that is zero, near either end of the range or not finite go to
// the scalar routine; the formulas for all others are in atan2_lanes.h.

#include "invtrig/atan2_lanes.h"
#include "invtrig/atan2_scalar.h"
#include "invtrig/kernels.h"
#include "kernel/drivers.h"

namespace qzm {
namespace {

template <class V, V (*formula)(V, V), MaskOf<V> (*isSafe)(V) = inAtanRange>
struct Atan2 {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll};
    static constexpr int width = V::width;

    static MaskOf<V> inRange(V y, V x) { return isSafe(y) && isSafe(x); }
    static V lanes(V y, V x) { return formula(y, x); }
    static float element(float y, float x) { return atan2Scalar32f(y, x); }
    static double element(double y, double x) { return atan2Scalar64f(y, x); }
};

// One pair out of range takes its whole block to the scalar routine.
struct Atan2_32fA11 {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll};
    static constexpr int blockSize = 8;

    // Unlike the other levels, this one leaves out 2^-125 itself.
    static Mask4 isSafe(Float4 x) { return magnitudeWithin(x, 0x1.000002p-125f, 0x1p123f); }
    static Mask4 inRange(Float4 y, Float4 x) { return isSafe(y) && isSafe(x); }

    static Float4 lanes(Float4 y, Float4 x) {
        return atan2LanesByNewton<atan2Poly32fA11, Diagonal::Steep>(y, x);
    }

    static float element(float y, float x) { return atan2Scalar32f(y, x); }
};

}  // namespace

StatusCode kernelAtan2_32f_A11(const float* src1, const float* src2, float* dst, int32_t len) {
    return redoBlocks<Atan2_32fA11>(src1, src2, dst, len);
}

StatusCode kernelAtan2_32f_A21(const float* src1, const float* src2, float* dst, int32_t len) {
    return patchLanes<Atan2<Float4, atan2LanesByNewton<atan2Poly32fA21>>>(src1, src2, dst, len);
}

StatusCode kernelAtan2_32f_A24(const float* src1, const float* src2, float* dst, int32_t len) {
    return patchLanes<Atan2<Float4, atan2Lanes32fA24>>(src1, src2, dst, len);
}

StatusCode kernelAtan2_64f_A26(const double* src1, const double* src2, double* dst, int32_t len) {
    return patchLanes<Atan2<Double4, atan2Lanes64fA26>>(src1, src2, dst, len);
}

StatusCode kernelAtan2_64f_A50(const double* src1, const double* src2, double* dst, int32_t len) {
    return patchLanes<Atan2<Double4, atan2Lanes64fA50>>(src1, src2, dst, len);
}

StatusCode kernelAtan2_64f_A53(const double* src1, const double* src2, double* dst, int32_t len) {
    if (callerFlushesSubnormals()) {
        return patchLanes<Atan2<Double4, atan2Lanes64fA53, inFlushProofAtanRange>>(src1, src2, dst,
                                                                                   len);
    }
    return patchLanes<Atan2<Double4, atan2Lanes64fA53>>(src1, src2, dst, len);
}

}  // namespace qzm

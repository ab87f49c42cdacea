// The argument of z is atan2(im, re), by the formulas and the scalar routines of the real function.

#include "complex/arith/kernels.h"
#include "invtrig/atan2_lanes.h"
#include "invtrig/atan2_scalar.h"
#include "kernel/drivers.h"

namespace qzm {
namespace {

// The imaginary part goes first, as the y of atan2: for z = i, atan2(1, 0) is pi/2, while swapped
// arguments would give 0.
float argScalar32fc(Complex<float> z) { return atan2Scalar32f(z.im, z.re); }
double argScalar64fc(Complex<double> z) { return atan2Scalar64f(z.im, z.re); }

// Formula and range test are template arguments, so each pair of them makes its own loop and no
// element pays for the choice.
template <class V, V (*formula)(V, V), MaskOf<V> (*isSafe)(V) = inAtanRange>
struct Arg {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll};
    static constexpr int width = V::width;

    // Both parts must pass, since the formula takes them together. One unfit part sends the whole
    // element to the scalar routine.
    static MaskOf<V> inRange(Complex<V> z) { return isSafe(z.im) && isSafe(z.re); }
    static V lanes(Complex<V> z) { return formula(z.im, z.re); }
    // The overloads choose by precision alone, so a patched element gets the same scalar result at
    // every accuracy level.
    static float element(Complex<float> z) { return argScalar32fc(z); }
    static double element(Complex<double> z) { return argScalar64fc(z); }
};

}  // namespace

StatusCode kernelArg_32fc_A11(const Complex32f* src, float* dst, int32_t len) {
    return patchLanes<Arg<Float4, atan2LanesByNewton<atan2Poly32fA11>>>(src, dst, len);
}

StatusCode kernelArg_32fc_A21(const Complex32f* src, float* dst, int32_t len) {
    return patchLanes<Arg<Float4, atan2LanesByNewton<atan2Poly32fA21>>>(src, dst, len);
}

StatusCode kernelArg_32fc_A24(const Complex32f* src, float* dst, int32_t len) {
    return patchLanes<Arg<Float4, atan2Lanes32fA24>>(src, dst, len);
}

StatusCode kernelArg_64fc_A26(const Complex64f* src, double* dst, int32_t len) {
    return patchLanes<Arg<Double4, atan2Lanes64fA26>>(src, dst, len);
}

StatusCode kernelArg_64fc_A50(const Complex64f* src, double* dst, int32_t len) {
    return patchLanes<Arg<Double4, atan2Lanes64fA50>>(src, dst, len);
}

StatusCode kernelArg_64fc_A53(const Complex64f* src, double* dst, int32_t len) {
    // The caller's flush setting is asked once per call. It changes only which elements the lanes
    // may keep: both branches use the same formula and the same scalar routine for the rest.
    if (callerFlushesSubnormals()) {
        return patchLanes<Arg<Double4, atan2Lanes64fA53, inFlushProofAtanRange>>(src, dst, len);
    }
    return patchLanes<Arg<Double4, atan2Lanes64fA53>>(src, dst, len);
}

}  // namespace qzm

// 1/sqrt(x) from the processor's estimate. The levels differ in how far they refine it.

#include "kernel/drivers.h"
#include "power/kernels.h"
#include "power/square_root.h"

namespace qzm {
namespace {

constexpr Rules invSqrtRules{CheckOrder::PointersFirst, Guard::MaskAll};

template <class T>
Outcome<T> invSqrtOfSpecial(T x) {
    return atZeroOrBeyond(x, {copySign(infinity<T>, x), WarnSingularity}, T{0});
}

// The ends of the range are scaled by an even power of two, which changes no digit of the result.
template <class Method, class T>
Outcome<T> invSqrtLane(T x) {
    if (!isPositiveFinite(x)) return invSqrtOfSpecial(x);
    const T factor = radicandRescaling(x);
    return Method::inverseRoot(x * (factor * factor)) * factor;
}

template <class T, class Method>
struct InvSqrt {
    static constexpr Rules rules = invSqrtRules;
    static constexpr int width = 4;
    static constexpr int blockSize = 64 / sizeof(T);

    static Mask4 inRange(Vec<T, 4> x) { return isSafeRadicand(x); }
    static Vec<T, 4> lanes(Vec<T, 4> x) { return Method::inverseRoot(x); }
    static Outcome<T> element(T x) { return invSqrtLane<Method>(x); }
};

struct BareEstimate {
    static auto inverseRoot(auto x) { return rsqrtEstimate(x); }
};

// y (3 - x y^2) / 2
struct NewtonStep {
    static auto inverseRoot(auto x) {
        const auto y = rsqrtEstimate(x);
        return (y * -0.5f) * ((x * y) * y - 3.0f);
    }
};

template <size_t degree>
struct Series {
    static auto inverseRoot(auto x) {
        const auto y = shortRsqrtSeed(x);
        return seedCorrection<degree>(x, y) + y;
    }
};

struct SplitQuintic {
    static auto inverseRoot(auto x) {
        const auto y = rsqrtSeed64f(x);
        return seedCorrection<5>(splitLikeSeed(x), y) + y;
    }
};

// The series to the third degree. A block with an argument out of range is computed wholly in
// double, and reports a negative element rather than a zero whatever their order.
struct InvSqrt32fA24 {
    static constexpr Rules rules = invSqrtRules;
    static constexpr int blockSize = 8;
    static constexpr StatusCode prevailingWarning = WarnDomain;

    // x is not split, so it may be tiny.
    static Mask4 inRange(Float4 x) {
        return positiveWithin(x, smallestNormal<float>, hugeRadicand<float>);
    }
    static Float4 lanes(Float4 x) { return Series<3>::inverseRoot(x); }

    static Outcome<float> element(float x) {
        if (!isPositiveFinite(x)) return invSqrtOfSpecial(x);
        const double wide = toDouble(x);
        return toFloat(sqrt(wide) / wide);
    }
};

}  // namespace

StatusCode kernelInvSqrt_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<InvSqrt<float, BareEstimate>>(src, dst, len);
}

StatusCode kernelInvSqrt_32f_A21(const float* src, float* dst, int32_t len) {
    return patchLanes<InvSqrt<float, NewtonStep>>(src, dst, len);
}

StatusCode kernelInvSqrt_32f_A24(const float* src, float* dst, int32_t len) {
    return redoBlocks<InvSqrt32fA24>(src, dst, len);
}

StatusCode kernelInvSqrt_64f_A26A50(const double* src, double* dst, int32_t len) {
    return patchLanes<InvSqrt<double, Series<4>>>(src, dst, len);
}

StatusCode kernelInvSqrt_64f_A53(const double* src, double* dst, int32_t len) {
    return patchLanes<InvSqrt<double, SplitQuintic>>(src, dst, len);
}

}  // namespace qzm

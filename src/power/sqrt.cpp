// sqrt(x) as x times an estimate of 1/sqrt(x). The levels differ in how far they refine it.

#include "kernel/drivers.h"
#include "power/kernels.h"
#include "power/square_root.h"

namespace qzm {
namespace {

// The ends of the range are scaled by an even power of two, which changes no digit of the root.
template <class Method, class T>
Outcome<T> sqrtLane(T x) {
    // A NaN fails x > 0 too, so zeros, negative numbers, NaNs and infinity all leave here, and the
    // rescaling sees only a positive finite x.
    if (!isPositiveFinite(x)) return atZeroOrBeyond(x, signOf(x), infinity<T>);
    const T factor = radicandRescaling(x);
    // The root of x * factor^2 is factor * sqrt(x), and 1 / factor takes the power of two out
    // again. For a float x = 2^-140 the factor is 2^32: the root of 2^-76 is 2^-38, and 2^-32
    // times that is 2^-70.
    return Method::root(x * (factor * factor)) * (1 / factor);
}

template <class T, class Method>
struct Sqrt {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll};
    static constexpr int width = 4;
    static constexpr int blockSize = Method::blockSize;

    static Mask4 inRange(Vec<T, 4> x) {
        // Zeros lie below the safe range, so they pass only where root itself copes with their
        // infinite estimate. -0 compares equal and passes too.
        return Method::bearsZero ? isSafeRadicand(x) || x == T{0} : isSafeRadicand(x);
    }
    static Vec<T, 4> lanes(Vec<T, 4> x) { return Method::root(x); }
    static Outcome<T> element(T x) { return sqrtLane<Method>(x); }
};

struct BareEstimate {
    static constexpr int blockSize = 16;
    static constexpr bool bearsZero = true;
    // At zero the estimate is infinite, and infinity times 0 would be NaN, so it is dropped before
    // the product.
    static auto root(auto x) { return dropIf(x == 0.0f, rsqrtEstimate(x)) * x; }
};

struct NewtonStep {
    static constexpr int blockSize = 16;
    static constexpr bool bearsZero = true;
    static auto root(auto x) { return sqrtByNewtonStep(x); }
};

struct Quadratic {
    static constexpr int blockSize = 8;
    // root leaves the seed of a zero as it is, so inRange must reject zeros; sqrtLane settles them
    // before any estimate.
    static constexpr bool bearsZero = false;
    static auto root(auto x) {
        const auto y = rsqrtSeed64f(x);
        return (seedCorrection<2>(x, y) + y) * x;
    }
};

struct Quartic {
    static constexpr int blockSize = 8;
    static constexpr bool bearsZero = true;
    static auto root(auto x) { return sqrtByQuartic(x); }
};

struct SplitSeries {
    static constexpr int blockSize = 8;
    static constexpr bool bearsZero = true;
    static auto root(auto x) { return sqrtBySplitSeries(x); }
};

}  // namespace

StatusCode kernelSqrt_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<Sqrt<float, BareEstimate>>(src, dst, len);
}

StatusCode kernelSqrt_32f_A21(const float* src, float* dst, int32_t len) {
    return patchLanes<Sqrt<float, NewtonStep>>(src, dst, len);
}

// The lane type alone sets this apart from the 64f_A53 kernel: floats get the 9-bit seed and the
// shorter series.
StatusCode kernelSqrt_32f_A24(const float* src, float* dst, int32_t len) {
    return patchLanes<Sqrt<float, SplitSeries>>(src, dst, len);
}

StatusCode kernelSqrt_64f_A26(const double* src, double* dst, int32_t len) {
    return patchLanes<Sqrt<double, Quadratic>>(src, dst, len);
}

StatusCode kernelSqrt_64f_A50(const double* src, double* dst, int32_t len) {
    return patchLanes<Sqrt<double, Quartic>>(src, dst, len);
}

StatusCode kernelSqrt_64f_A53(const double* src, double* dst, int32_t len) {
    return patchLanes<Sqrt<double, SplitSeries>>(src, dst, len);
}

}  // namespace qzm

// The inverses of erfc and of the normal distribution function. With t = y or t = 2 p, both are
// t - 1 times a piecewise polynomial in the distance of t from the nearer end of (0, 2). Below the
// last slice the tail routines take over.

#include "kernel/drivers.h"
#include "special/inverse_slices.h"
#include "special/inverse_tail.h"
#include "special/kernels.h"

namespace qzm {
namespace {

// The distance from the end is exact; it is d that may be rounded.
template <class V>
struct FoldedAtOne {
    static constexpr LaneOf<V> one = 1;

    V t, d, w;

    explicit FoldedAtOne(V argument) : t(argument), d(t - one), w(min(t, 2 * one - t)) {}

    V exactOffset(V g) const { return g; }
    V restOfD(V head) const { return t - (head + one); }
};

// A conversion would take a subnormal for 0 under denormals-are-zero.
double widenedByBits(float x) {
    return exponentField(x) == 0 ? toDouble(asSigned(bitsOf(x))) * 0x1p-149 : toDouble(x);
}
double widenedByBits(double x) { return x; }

// The element rules on the domain [0, end], with the sign of the pole at 0. Arguments are told
// apart by their bits. Infinities and NaNs come from real operations, which trap if the caller has
// unmasked them.
template <class T>
Outcome<T> outsideSlices(T x, T end, T signAtZero, double (*tail)(double)) {
    if (isZero(x)) return {signAtZero / opaque(T{0}), WarnSingularity};
    if (bitsOf(x) < bitsOf(end)) return static_cast<T>(tail(widenedByBits(x)));
    if (bitsOf(x) == bitsOf(end)) return {-signAtZero / opaque(T{0}), WarnSingularity};
    if (isNaN(x)) return opaque(x) * x;
    return {opaque(infinity<T>) * T{0}, WarnDomain};
}

// The domain is [0, end].
template <class T, class Slices, int end>
struct FromEnds {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::FlagsOnly};
    static constexpr int width = 4;

    static constexpr T centre = T{end} / 2;
    static constexpr T lowest = centre * std::numeric_limits<T>::epsilon() / 2;

    static auto inRange(auto x) { return positiveWithin(x, lowest, end); }

    template <class V>
    static V lanes(V x) {
        // Other lanes must neither leave the table nor raise an exception.
        const V t = select(inRange(x), x, centre) * (1 / centre);
        // The centre gives +0 whatever the signs of the rows and the rounding mode.
        return dropIf(t == T{1}, Slices::evaluate(FoldedAtOne(t)));
    }
};

Outcome<float> erfcInvScalar32f(float y) { return outsideSlices(y, 2.0f, 1.0f, erfcInvTail); }
Outcome<double> erfcInvScalar64f(double y) { return outsideSlices(y, 2.0, 1.0, erfcInvTail); }

Outcome<float> cdfNormInvScalar32f(float p) {
    return outsideSlices(p, 1.0f, -1.0f, cdfNormInvTail);
}
Outcome<double> cdfNormInvScalar64f(double p) {
    return outsideSlices(p, 1.0, -1.0, cdfNormInvTail);
}

template <class T, class Slices>
struct ErfcInv : FromEnds<T, Slices, 2> {
    static auto element(float y) { return erfcInvScalar32f(y); }
    static auto element(double y) { return erfcInvScalar64f(y); }
};

template <class T, class Slices>
struct CdfNormInv : FromEnds<T, Slices, 1> {
    static auto element(float p) { return cdfNormInvScalar32f(p); }
    static auto element(double p) { return cdfNormInvScalar64f(p); }
};

// erfcinv y = -erfinv(y - 1)
template <const auto& erfInvRows>
alignas(16) constexpr auto erfcInvRows = [] {
    auto rows = erfInvRows;
    for (auto& row : rows) {
        for (auto& coefficient : row) coefficient = -coefficient;
    }
    return rows;
}();

}  // namespace

StatusCode kernelErfcInv_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<ErfcInv<float, SlicesA11<erfcInvRows<erfInvRowsA11>>>>(src, dst, len);
}

StatusCode kernelErfcInv_32f_A21(const float* src, float* dst, int32_t len) {
    return patchLanes<ErfcInv<float, SlicesA21<erfcInvRows<erfInvRowsA21>>>>(src, dst, len);
}

StatusCode kernelErfcInv_32f_A24(const float* src, float* dst, int32_t len) {
    return patchLanes<ErfcInv<float, SlicesA24<erfcInvRows<erfInvRowsA24>>>>(src, dst, len);
}

StatusCode kernelErfcInv_64f_A26(const double* src, double* dst, int32_t len) {
    return patchLanes<ErfcInv<double, SlicesA26<erfcInvRows<erfInvRowsA26>>>>(src, dst, len);
}

StatusCode kernelErfcInv_64f_A50(const double* src, double* dst, int32_t len) {
    return patchLanes<ErfcInv<double, SlicesA50<erfcInvRows<erfInvRowsA50>>>>(src, dst, len);
}

StatusCode kernelErfcInv_64f_A53(const double* src, double* dst, int32_t len) {
    return patchLanes<ErfcInv<double, SlicesA53<erfcInvRows<erfInvRowsA53>>>>(src, dst, len);
}

StatusCode kernelCdfNormInv_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<CdfNormInv<float, SlicesA11<cdfNormInvRowsA11>>>(src, dst, len);
}

StatusCode kernelCdfNormInv_32f_A21(const float* src, float* dst, int32_t len) {
    return patchLanes<CdfNormInv<float, SlicesA21<cdfNormInvRowsA21>>>(src, dst, len);
}

StatusCode kernelCdfNormInv_32f_A24(const float* src, float* dst, int32_t len) {
    return patchLanes<CdfNormInv<float, SlicesA24<cdfNormInvRowsA24>>>(src, dst, len);
}

StatusCode kernelCdfNormInv_64f_A26(const double* src, double* dst, int32_t len) {
    return patchLanes<CdfNormInv<double, SlicesA26<cdfNormInvRowsA26>>>(src, dst, len);
}

StatusCode kernelCdfNormInv_64f_A50(const double* src, double* dst, int32_t len) {
    return patchLanes<CdfNormInv<double, SlicesA50<cdfNormInvRowsA50>>>(src, dst, len);
}

StatusCode kernelCdfNormInv_64f_A53(const double* src, double* dst, int32_t len) {
    return patchLanes<CdfNormInv<double, SlicesA53<cdfNormInvRowsA53>>>(src, dst, len);
}

}  // namespace qzm

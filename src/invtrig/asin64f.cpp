// asin(x) on doubles. The function is odd, and asin|x| = base + r + r * excess in the terms of
// asin_lanes.h. In the inner half r is s and the base 0; in the outer, r is -root and the base
// pi/2.

#include "invtrig/angles.h"
#include "invtrig/asin_lanes.h"
#include "invtrig/kernels.h"
#include "kernel/drivers.h"

namespace qzm {
namespace {

// For |x| >= 1.
Outcome<double> asinScalar64f(double x) { return atEndOrBeyond(x, copySign(quartersOfPi<2>(), x)); }

template <class Method>
struct Asin64f {
    using V = typename Method::V;

    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll};
    static constexpr int width = V::width;

    static MaskOf<V> inRange(V x) { return insideAsinDomain(x); }

    static V lanes(V x) {
        const auto [outer, s, w, z] = reduceForAsin(x);
        const auto [estimate, surplus] = Method::root(w);
        const V r = select(outer, surplus - estimate, s);
        return flipSign((Method::excess(z) * r + r) + keepIf(outer, V(pi<double> / 2)), signOf(x));
    }

    static Outcome<double> element(double x) { return isNaN(x) ? quieted(x) : asinScalar64f(x); }
};

// The leading term pi/2 - estimate is added last; its rounding error joins the small terms.
struct Asin64fA53 : Asin64f<AsinMethod64fA53> {
    static V lanes(V x) {
        const auto [outer, s, w, z] = reduceForAsin(x);
        const auto [estimate, surplus] = AsinMethod64fA53::root(w);
        const V r = select(outer, surplus - estimate, s);
        const V lead = pi<double> / 2 - estimate;
        const V low = (surplus + piRemainder<double> / 2) - (estimate - (pi<double> / 2 - lead));
        const V small = AsinMethod64fA53::excess(z) * r + keepIf(outer, low);
        return flipSign(select(outer, lead, s) + small, signOf(x));
    }

    // A NaN loses the low 26 bits of its payload.
    static Outcome<double> element(double x) {
        return isNaN(x) ? leadingBits<27>(quieted(x)) : asinScalar64f(x);
    }
};

}  // namespace

StatusCode kernelAsin_64f_A26(const double* src, double* dst, int32_t len) {
    return patchLanes<Asin64f<AsinMethod64fA26>>(src, dst, len);
}

StatusCode kernelAsin_64f_A50(const double* src, double* dst, int32_t len) {
    return patchLanes<Asin64f<AsinMethod64fA50>>(src, dst, len);
}

StatusCode kernelAsin_64f_A53(const double* src, double* dst, int32_t len) {
    return patchLanes<Asin64fA53>(src, dst, len);
}

}  // namespace qzm

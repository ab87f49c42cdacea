// ln z = ln(|z|^2) / 2 + i arg z: what the kernels of both precisions share.
#pragma once

#include "complex/elementary/scalar.h"
#include "invtrig/atan2_lanes.h"
#include "kernel/drivers.h"

namespace qzm {

// `body` serves the elements whose parts are both safe. That leaves out the axes.
template <class V, Complex<V> (*body)(Complex<V>), MaskOf<V> (*isSafe)(V)>
struct ComplexLn {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll, Rounding::Callers,
                                 X87::Extended};
    static constexpr int width = V::width;

    static MaskOf<V> inRange(Complex<V> z) { return isSafe(z.re) && isSafe(z.im); }
    static Complex<V> lanes(Complex<V> z) { return body(z); }
    static Complex<float> element(Complex<float> z) { return throughDouble<lnScalar64fc>(z); }
    static Complex<double> element(Complex<double> z) { return lnScalar64fc(z); }
};

// ln |z| from two formulas for ln |z|^2. Near the unit circle a rounded |z|^2 has lost the digits
// that matter, and a series in |z|^2 - 1 takes over. A formula runs only if a lane needs it.
template <class Series, class Reduction>
auto lnOfModulus(Mask4 nearCircle, Series bySeries, Reduction byReduction) {
    constexpr LaneOf<decltype(bySeries())> half = 0.5;
    if (!any(nearCircle)) [[likely]]
        return byReduction() * half;
    const auto series = bySeries();
    return (all(nearCircle) ? series : select(nearCircle, series, byReduction())) * half;
}

// The argument of z from t, the quotient of its reduction about a pivot, whose angle is `base`.
// The polynomial is (atan(t) - t) / t^3 in powers of t^2, and is taken at `rounded`.
template <class V, class Polynomial>
V argumentFromQuotient(Complex<V> z, TwoPart<V> t, V rounded, const Polynomial& polynomial,
                       TwoPart<V> base, TwoPart<LaneOf<V>> piParts) {
    const V rest = rounded * timesTwoChains(rounded * rounded, polynomial);
    return sumIntoQuadrant(t, rest, base, piParts, z.im, z.re);
}

}  // namespace qzm

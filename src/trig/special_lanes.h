// Infinities and NaNs: the only arguments without a sine, cosine or tangent.
#pragma once

#include "kernel/contract.h"
#include "numeric/bits.h"

namespace qzm {

// For an x that is not finite.
template <class V>
Outcome<V> trigSpecialLane(V x) {
    const auto infinite = abs(x) == infinity<LaneOf<V>>;
    return {select(infinite, defaultNaN<LaneOf<V>>, quieted(x)),
            any(infinite) ? WarnDomain : NoError};
}

// CIS never warns.
template <class V>
Complex<V> cisSpecialLane(V x) {
    const V nan = trigSpecialLane(x).value;
    return {nan, nan};
}

// The results y, replaced in the lanes where x is not finite.
template <class V>
Outcome<V> withSpecialLanes(V x, V y) {
    if (all(isFinite(x))) return y;
    const auto [nan, status] = trigSpecialLane(x);
    return {select(isFinite(x), y, nan), status};
}

template <class V>
Complex<V> withSpecialLanes(V x, Complex<V> y) {
    if (all(isFinite(x))) return y;
    const auto [re, im] = cisSpecialLane(x);
    return {select(isFinite(x), y.re, re), select(isFinite(x), y.im, im)};
}

// |x| <= bound, but true for a NaN too: for formulas that a NaN may run through.
template <class V>
MaskOf<V> notBeyond(V x, LaneOf<V> bound) {
    return !(abs(x) > bound);
}

}  // namespace qzm

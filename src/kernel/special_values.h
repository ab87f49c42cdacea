// The results and warnings at the ends of the two domains that many functions have.
#pragma once

#include "kernel/contract.h"
#include "numeric/bits.h"

namespace qzm {

// For a function of the positive numbers, and an x that is not positive and finite. Under
// denormals-are-zero a subnormal is a zero.
template <Scalar T>
Outcome<T> atZeroOrBeyond(T x, Outcome<Same<T>> atZero, Same<T> atInfinity) {
    if (isNaN(x)) return quieted(x);
    if (x == 0) return atZero;
    if (x < 0) return {defaultNaN<T>, WarnDomain};
    return atInfinity;
}

// For a function on [-1, 1], and an x that is neither inside nor a NaN.
template <Scalar T>
Outcome<T> atEndOrBeyond(T x, Outcome<Same<T>> atEnd) {
    return abs(x) == 1 ? atEnd : Outcome{defaultNaN<T>, WarnDomain};
}

// The same for an odd function whose ends are poles.
template <Scalar T>
Outcome<T> atPoleOrBeyond(T x) {
    return atEndOrBeyond(x, {copySign(infinity<T>, x), WarnSingularity});
}

}  // namespace qzm

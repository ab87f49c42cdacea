// When a complex result counts as an overflow: one of its parts is infinite, and the arguments pass
// one of three conditions. A NaN is neither finite nor infinite; a subnormal number is not zero.
#pragma once

#include "numeric/complex.h"
#include "qzmel.h"

namespace qzm {

// No argument part is infinite: a NaN in one part does not hide an overflow in the other.
template <class Z>
constexpr StatusCode overflowTestNoInfinite(Z result, std::same_as<Z> auto... arguments) {
    return hasInfinitePart(result) && !(hasInfinitePart(arguments) || ...) ? WarnOverflow : NoError;
}

// Every argument part is finite.
template <class Z>
constexpr StatusCode overflowTestAllFinite(Z result, std::same_as<Z> auto... arguments) {
    return hasInfinitePart(result) && (hasFiniteParts(arguments) && ...) ? WarnOverflow : NoError;
}

// Every argument part is finite and nonzero.
template <class Z>
constexpr StatusCode overflowTestFiniteNonzero(Z result, std::same_as<Z> auto... arguments) {
    if (!hasInfinitePart(result) || (hasZeroPart(arguments) || ...)) return NoError;
    return overflowTestAllFinite(result, arguments...);
}

}  // namespace qzm

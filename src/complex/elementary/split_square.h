// The square of a double in two parts, from which the logarithm and the square root form |z|^2.
#pragma once

#include "numeric/double_double.h"

namespace qzm {

// The exact square of the leading 26 bits, and the rest.
template <class V>
TwoPart<V> splitSquare(V x) {
    const auto [head, tail] = splitByMask<26>(x);
    return {head * head, head * tail + x * tail};
}

}  // namespace qzm

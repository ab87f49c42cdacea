// What the vector square roots of both precisions share.
#pragma once

#include "kernel/drivers.h"

namespace qzm {

// The root of z from the magnitudes of its parts. In the left half-plane the greater is the
// imaginary one.
template <class V>
Complex<V> principalRoot(Complex<V> z, V greater, V lesser) {
    const auto isLeft = isNegative(z.re);
    return {select(isLeft, lesser, greater),
            withSign(select(isLeft, greater, lesser), signOf(z.im))};
}

}  // namespace qzm

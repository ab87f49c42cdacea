// What the vector kernels of Atanh share: everything but the formula for 0 <= a < 1.
#pragma once

#include "hyperbolic/logarithms.h"
#include "kernel/special_values.h"

namespace qzm {

template <class T, class Method>
struct Atanh {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll};
    static constexpr int width = 4, blockSize = 32 / sizeof(T);
    // Of a block that holds both a pole and an argument beyond one, the pole is reported.
    static constexpr StatusCode prevailingWarning = WarnSingularity;

    static auto inRange(auto x) { return magnitudeBelow(x, 1); }
    static auto lanes(auto x) { return withSign(Method::ofMagnitude(abs(x)), signOf(x)); }

    static Outcome<T> element(T x) {
        if (inRange(x)) return lanes(x);
        return isNaN(x) ? x : atPoleOrBeyond(x);
    }
};

}  // namespace qzm

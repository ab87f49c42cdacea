// The inverse functions near 0, down to the least subnormal, within one unit in the last place.
// Neither routine tests its argument, and neither is affected by the flush settings.
#pragma once

#include "numeric/double_double.h"

namespace qzm {

// For 0 < p < 2^-25.
double cdfNormInvTail(double p);
// For 0 < y < 2^-24.
double erfcInvTail(double y);

// x = high + low, with high rounded to 16 to 18 bits: a product of three such heads is still exact.
inline DoubleDouble splitShortHead(double x) {
    constexpr double factor = 0x1.8p36;
    const double high = x * (factor + 1) - x * factor;
    return {high, x - high};
}

}  // namespace qzm

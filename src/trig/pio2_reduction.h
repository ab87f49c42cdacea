// The reduction of one large angle modulo pi/2.
#pragma once

#include "numeric/double_double.h"

namespace qzm {

// The angle quadrant * pi/2 + remainder.
struct QuadrantAngle {
    unsigned quadrant;
    DoubleDouble remainder;
};

// From this magnitude on, no split of pi/4 into a few doubles has exact multiples.
inline constexpr double longAngleBound = 0x1p30;

// For a finite x with |x| >= 1. The quadrant is 0 to 3, the remainder at most about pi/4 in size.
QuadrantAngle trigReducePio2(double x);

}  // namespace qzm

// The angle of any one point (x, y), special operands included, in double-double arithmetic.
#pragma once

namespace qzm {

float atan2Scalar32f(float y, float x);
double atan2Scalar64f(double y, double x);

}  // namespace qzm

// The normal distribution function of one element, in double-double arithmetic.
#pragma once

#include "kernel/contract.h"

namespace qzm {

// The least argument whose result does not round to 0.
template <class T>
inline constexpr T cdfNormLowerBound = -0x1.33e21dc3f3bd7p5;  // -38.49
template <>
inline constexpr float cdfNormLowerBound<float> = -0x1.c57228p3f;  // -14.17

// For any argument, under rounding to nearest. WarnUnderflow for a finite one below the bound.
Outcome<float> cdfNormScalar32f(float x);
Outcome<double> cdfNormScalar64f(double x);

}  // namespace qzm

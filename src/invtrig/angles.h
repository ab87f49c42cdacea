// Multiples of pi to twice the precision of their type.
#pragma once

#include "numeric/arithmetic.h"
#include "numeric/constants.h"
#include "numeric/double_double.h"

namespace qzm {

// pi - pi<T>
template <class T>
inline constexpr T piRemainder = static_cast<T>(pi<double> - static_cast<double>(pi<T>));
template <>
inline constexpr double piRemainder<double> = 0x1.1a62633145c07p-53;

// quarters * pi / 4, rounded in the caller's mode.
template <int quarters>
double quartersOfPi() {
    static_assert(quarters >= 1 && quarters <= 4, "the high part must be exact");
    return opaque(quarters * pi<double> / 4) + quarters * piRemainder<double> / 4;
}

}  // namespace qzm

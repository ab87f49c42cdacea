// The unit circle, beside which the real part of a logarithm cancels.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "support/catalogue.h"

namespace qzm::test {

// At distances from a rounding error to 1/8.
inline Point nearUnitCircle(Random& random) {
    const double radius = 1 + random.sign() * std::exp2(random.between(-60, -3));
    const std::complex z = std::polar(radius, random.between(-std::numbers::pi, std::numbers::pi));
    return {z.real(), z.imag()};
}

// Close to 1 the numbers lie much nearer to the circle than elsewhere.
inline Point onUnitCircle(Random& random) {
    const double x = 1 - std::exp2(random.between(-53, -1));
    return {x, std::sqrt((1 - x) * (1 + x))};
}

inline bool isBesideUnitCircle(const Point& z) {
    const double x = std::max(std::abs(z[0]), std::abs(z[1]));
    const double y = std::min(std::abs(z[0]), std::abs(z[1]));
    const double errors = std::fma(x, x, -x * x) + std::fma(y, y, -y * y);
    return x != 1 && std::abs((x * x - 1.0L + y * y) + errors) < 0x1p-68L;
}

inline constexpr Exception besideUnitCircle{
    "|z| within 2^-69 of 1: the real part has an absolute error of 2^-130", isBesideUnitCircle,
    inf};

}  // namespace qzm::test

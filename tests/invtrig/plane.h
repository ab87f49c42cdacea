// Points of the plane for Atan2 and Arg. Each sampler treats the two coordinates alike, so it does
// not matter which of them comes first.
#pragma once

#include <algorithm>
#include <cmath>

#include "support/catalogue.h"

namespace qzm::test {

// Coordinates in the given ratio, in any order and quadrant.
inline Point inRatio(Random& random, double ratio, double magnitude) {
    Point point{random.sign() * magnitude * ratio, random.sign() * magnitude};
    if (random.sign() < 0) std::swap(point[0], point[1]);
    return point;
}

// Small, moderate and large magnitudes, each side of both ends of the vector formulas' range.
inline double anyScale(Random& random) {
    using Ranges = std::array<std::array<double, 2>, 3>;
    constexpr Ranges floats{{{0x1p-149, 0x1p-100}, {0x1p-30, 0x1p30}, {0x1p115, 0x1p126}}};
    constexpr Ranges doubles{{{0x1p-1074, 0x1p-960}, {0x1p-30, 0x1p30}, {0x1p985, 0x1p1022}}};
    const auto [low, high] = (random.isSingle() ? floats : doubles)[random.bits() % 3];
    return anyBetween(low, high)(random);
}

inline std::vector<Sampler> planeSamplers() {
    const auto besideAPivotOrThreshold = [](Random& random) {
        static const Draw ratio = around(
            {0.125, 0.375, 0.4375, 0.5, 0.6875, 0.72, 1, 1.1875, 1.5, 1.75, 2, 2.4375, 2.6875});
        const double scale = anyScale(random);
        return inRatio(random, ratio(random), scale);
    };
    const auto anyDirection = [](Random& random) {
        const double scale = anyScale(random);
        return inRatio(random, random.unit(), scale);
    };
    const auto towardAnAxis = [](Random& random) {
        const double scale = anyScale(random);
        return inRatio(random, std::exp2(random.between(-80, 0)), scale);
    };
    const auto angleNearUnderflow = [](Random& random) {
        const double exponent =
            random.isSingle() ? random.between(-152, -100) : random.between(-1077, -960);
        const double x = std::exp2(random.between(20, 100));
        Point point{std::exp2(exponent + 100) * (x * 0x1p-100), x};
        if (random.sign() < 0) std::swap(point[0], point[1]);
        return point;
    };
    // Where the smaller coordinate over the larger switches the lower levels' polynomial from the
    // ratio to its reciprocal, and where the A53 pivots change, with the band at the end of each.
    const auto besideASwitch = [](Random& random) {
        static const Draw ratio = beside({7.0 / 16, 11.0 / 16, 1, 19.0 / 16, 39.0 / 16});
        const double scale = anyScale(random);
        return inRatio(random, ratio(random), scale);
    };
    return {{anyFinite(), anyFinite()},
            aimed(+besideASwitch),
            +besideAPivotOrThreshold,
            +anyDirection,
            +towardAnAxis,
            +angleNearUnderflow};
}

// Where the low parts of the A53 formula are rounded to the subnormal grid.
inline Exception nearUnderflow64fA53() {
    const auto hasTinyRatio = [](const Point& p) {
        const auto [smaller, larger] = std::minmax({std::abs(p[0]), std::abs(p[1])});
        return smaller < larger * 0x1p-1018;
    };
    return {"results below 2^-1018 in magnitude", hasTinyRatio, 2.0};
}

}  // namespace qzm::test

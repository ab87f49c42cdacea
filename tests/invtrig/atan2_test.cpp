/*
 * Pins two edge cases of Atan2: which elements share a zero's detour, and the sign of a vanishing
 * angle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/calling.h"

namespace qzm::test {
namespace {

TEST(Atan2, AtA11AZeroTakesItsBlockOfEightToTheScalarRoutineButNotTheTail) {
    // The fast polynomial makes so small an angle 2^-12 of itself too small.
    constexpr double angle = 0x1p-30;
    // Two blocks of eight and a tail of three; the zeros fall in the second block and in the tail.
    std::vector<Point> points(19, {angle, 1});
    points[10] = points[17] = {0, 1};

    const Evaluation evaluation = evaluate(exportNamed("Atan2_32f_A11").callable, points);
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i][0] == 0) continue;
        EXPECT_EQ(evaluation.results[i][0] == angle, i >= 8 && i < 16) << "element " << i;
    }
}

TEST(Atan2, AnAngleThatUnderflowsKeepsItsSignWhenRoundingDownward) {
    std::vector<Point> points;
    // The quotients are at most 2^-1900, far below 2^-1074.
    for (int k = 0; k < 64; ++k) points.push_back({0x1p-1000, (1 + k / 64.0) * 0x1p900});

    for (const Result& result :
         evaluate(exportNamed("Atan2_64f_A53").callable, points, downward).results) {
        // Comparing with 0 would accept -0.
        EXPECT_FALSE(std::signbit(result[0])) << result[0];
    }
}

}  // namespace
}  // namespace qzm::test

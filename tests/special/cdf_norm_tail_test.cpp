// The single-precision normal distribution function near the end of its range, on every float
// from -14.25 to -13. Above the bound T = -14.170185089111328 Phi is more than half the least
// subnormal, so that no result there may be 0; and Phi rises, which the levels whose error stays
// within an ulp or so keep too. A11, whose error is relative, falls a little at some of its
// nodes' edges. From T to -14.1640625 Phi is 0.500 to 0.546 of 2^-149, so every float there gives
// 2^-149.

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "support/calling.h"

namespace qzm::test {
namespace {

constexpr float bound = -14.170185089111328f;
constexpr float bandEnd = -14.1640625f;

std::vector<Point> everyFloat(float from, float to) {
    std::vector<Point> points;
    for (float x = from; x <= to; x = std::nextafter(x, to + 1)) points.push_back({x});
    return points;
}

TEST(CdfNormTail, StaysAboveZeroAboveTheBoundAndRises) {
    const std::vector<Point> points = everyFloat(-14.25f, -13.0f);
    for (const char* name : {"CdfNorm_32f_A11", "CdfNorm_32f_A21", "CdfNorm_32f_A24"}) {
        const bool rises = !std::string_view(name).ends_with("A11");
        const Evaluation evaluation = evaluate(exportNamed(name).callable, points);
        size_t falls = 0, zeros = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            const double x = points[i][0], result = evaluation.results[i][0];
            if (rises && i > 0 && result < evaluation.results[i - 1][0] && falls++ == 0) {
                ADD_FAILURE() << name << "(" << x << ") = " << result << " falls below "
                              << evaluation.results[i - 1][0];
            }
            if (x >= bound && result == 0 && zeros++ == 0) {
                ADD_FAILURE() << name << "(" << x << ") = 0 above the bound";
            }
        }
        EXPECT_EQ(falls, 0u) << name;
        EXPECT_EQ(zeros, 0u) << name;
    }
}

TEST(CdfNormTail, GivesTheLeastSubnormalFromTheBoundToTheTie) {
    const std::vector<Point> points = everyFloat(bound, bandEnd);
    ASSERT_EQ(points.size(), 6421u);
    for (const char* name : {"CdfNorm_32f_A11", "CdfNorm_32f_A21", "CdfNorm_32f_A24"}) {
        const Evaluation evaluation = evaluate(exportNamed(name).callable, points);
        EXPECT_EQ(evaluation.status, NoError) << name;
        size_t others = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            const double result = evaluation.results[i][0];
            if (result != 0x1p-149 && others++ == 0) {
                ADD_FAILURE() << name << "(" << points[i][0] << ") = " << result << ", not 2^-149";
            }
        }
        EXPECT_EQ(others, 0u) << name;
    }
}

}  // namespace
}  // namespace qzm::test

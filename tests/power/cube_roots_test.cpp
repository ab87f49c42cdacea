/*
 * Feeds 47 equal elements, two of them replaced by zeros, and tells from the exact results which
 * were computed in double.
 */
#include <gtest/gtest.h>

#include "support/calling.h"

namespace qzm::test {
namespace {

TEST(CubeRoots, AtA21AZeroTakesItsBlockOfSixteenToDoublePrecisionButNotTheTail) {
    const struct {
        const char* name;
        float x, inFloat, inDouble;
    } cases[]{{"Cbrt_32f_A21", 3, 1.4422495f, 1.4422497f}, {"Pow2o3_32f_A21", 27, 8.999999f, 9}};

    for (const auto& [name, x, inFloat, inDouble] : cases) {
        // Two full blocks and a tail of 15: 31 ends the second block and 33 lies in the tail, so
        // only 16 to 30 should give inDouble.
        std::vector<Point> points(16 * 2 + 15, {x});
        points[31] = points[33] = {0};

        const Evaluation evaluation = evaluate(exportNamed(name).callable, points);
        for (size_t i = 0; i < points.size(); ++i) {
            if (points[i][0] == 0) continue;
            EXPECT_EQ(evaluation.results[i][0], i / 16 == 1 ? inDouble : inFloat)
                << name << ", element " << i;
        }
    }
}

}  // namespace
}  // namespace qzm::test

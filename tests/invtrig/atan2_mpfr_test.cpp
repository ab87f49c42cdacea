#include <gtest/gtest.h>

#include "invtrig/plane.h"
#include "support/calling.h"
#include "support/reference.h"

namespace qzm::test {
namespace {

// The exports' bounds are too wide to notice a low part that the scalar routine loses.
TEST(Atan2, PairsOutOfRangeAreAlmostCorrectlyRounded) {
    const Export& subject = exportNamed("Atan2_64f_A53");
    Random random(1, false);
    std::vector<Point> points(5000);
    for (Point& point : points) {
        const double exponent = random.between(random.sign() < 0 ? -80 : -5, 0);
        point = inRatio(random, std::exp2(exponent), anyBetween(0x1p993, inf)(random));
    }

    const Evaluation evaluation = evaluate(subject.callable, points);
    for (size_t i = 0; i < points.size(); ++i) {
        const Result& result = evaluation.results[i];
        ASSERT_LE(errorOf(subject, result, exactly(mpfr_atan2, points[i])), 0.53)
            << describe(subject, points[i], result);
    }
}

}  // namespace
}  // namespace qzm::test

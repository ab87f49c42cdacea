// The element routines, most of which the kernels call only for some arguments or round to floats.

#include <gtest/gtest.h>

#include "support/reference.h"
#include "trig/scalar.h"

namespace qzm::test {
namespace {

double worstUlps(Outcome<double> (*routine)(double), RealOfOne* truth) {
    const Draw angles[]{eitherSign(anyBetween(0x1p-300, 1)), uniform(-4, 4),
                        eitherSign(anyBetween(1, 0x1p40))};
    Random random(1, false);
    double worst = 0;
    for (int k = 0; k < 15000; ++k) {
        const double x = angles[k % 3](random);
        const long double exact = exactly(truth, {x})[0];
        const auto error = static_cast<double>(std::abs(routine(x).value - exact));
        worst = std::max(worst, std::ldexp(error, 52 - std::ilogb(exact)));
    }
    return worst;
}

TEST(TrigElementRoutines, KeepTheirBoundsAtEveryMagnitude) {
    EXPECT_LT(worstUlps(tanScalar64f, mpfr_tan), 0.62);
    EXPECT_LT(worstUlps(sinScalar64f, mpfr_sin), 2.7);
    EXPECT_LT(worstUlps(cosScalar64f, mpfr_cos), 2.7);
}

}  // namespace
}  // namespace qzm::test

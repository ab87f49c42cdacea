// The exports hand these routines only the far end of the lower tail; here they get everything.

#include "special/cdf_norm_scalar.h"

#include <gtest/gtest.h>

#include "support/reference.h"

namespace qzm::test {
namespace {

struct Routine {
    const char* level;  // the export whose unit of error and reference apply
    Outcome<double> (*call)(double);
    double lowerBound, upperBound;
    double bound;  // in units of the last place
};

// Fits the float routine to the double signature of Routine::call, so that one loop serves both
// precisions.
Outcome<double> widenedScalar32f(double x) {
    const auto [value, status] = cdfNormScalar32f(narrow(x));
    return {widen(value), status};
}

// Correct rounding would stay within 0.5, so these bounds leave 0.0001 and 0.02 for the error made
// before the last rounding.
const Routine routines[]{
    {"CdfNorm_32f_A24", widenedScalar32f, -14.170185089111328, 5.41998291015625, 0.5001},
    {"CdfNorm_64f_A53", cdfNormScalar64f, -38.485408335567335, 8.292361075813595, 0.52},
};

TEST(CdfNormScalar, IsAlmostCorrectlyRoundedOverTheWholeRange) {
    for (const Routine& routine : routines) {
        const Export& level = exportNamed(routine.level);
        const bool single = level.shape().single;
        const int digits = single ? 24 : 53, leastExponent = single ? -126 : -1022;
        // The whole range, the middle, the lowest 1.5, where results become subnormal, and tiny
        // arguments of either sign, where Phi is close to 0.5.
        const Sampler samplers[]{uniform(routine.lowerBound, routine.upperBound), uniform(-3, 3),
                                 uniform(routine.lowerBound, routine.lowerBound + 1.5),
                                 eitherSign(anyBetween(0x1p-80, 1))};
        Random random(1, single);
        // The four samplers take turns, 1500 points each.
        for (int k = 0; k < 6000; ++k) {
            const Point x = samplers[k % 4](random);
            const auto [value, status] = routine.call(x[0]);
            const long double truth = Reference::of(*level.function).exact(x)[0];
            // The exponent of the result's last place: for 0.5 as a float, -1 - 23 = -24. The
            // clamp at leastExponent keeps to the fixed spacing of subnormals, 2^-149 or 2^-1074.
            const int lastPlace = std::max(std::ilogb(truth), leastExponent) - (digits - 1);
            ASSERT_LE(std::ldexp(std::abs(value - truth), -lastPlace), routine.bound)
                << routine.level << " at " << describe(x.data(), 1);
            ASSERT_EQ(status, NoError);
        }
    }
}

// Each upper bound is the last argument whose result is below 1: there the largest value under 1
// is due, and at the next float or double 1 itself.
TEST(CdfNormScalar, SaturatesJustBeyondItsBounds) {
    EXPECT_EQ(cdfNormScalar32f(5.41998291015625f).value, 1 - 0x1p-24f);
    EXPECT_EQ(cdfNormScalar64f(8.292361075813595).value, 1 - 0x1p-53);
    EXPECT_EQ(cdfNormScalar32f(5.419983386993408f).value, 1.0f);
    EXPECT_EQ(cdfNormScalar64f(8.292361075813597).value, 1.0);
    for (const Routine& routine : routines) {
        EXPECT_EQ(routine.call(inf).value, 1.0);
        EXPECT_EQ(routine.call(-0.0).value, 0.5);
    }
}

}  // namespace
}  // namespace qzm::test

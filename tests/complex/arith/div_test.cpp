// The accurate quotient of doubles is rounded in one way in a pair of moderate elements and in the
// tail, and in another beside an element that is not moderate.

#include <gtest/gtest.h>

#include "support/calling.h"

namespace qzm::test {
namespace {

TEST(ComplexDiv, TheLastBitDependsOnThePairAlone) {
    const Point probe{bits64(0xC04E75727F978F1F), bits64(0xC0C49FA0A6EE1A4E),
                      bits64(0x40F3431523E452BB), bits64(0xBF581727B0D3AB88)};
    const Result paired{bits64(0xBF494CEC37896D96), bits64(0xBFC12184C3DDCEF5)};
    const Result unpaired{paired[0], bits64(0xBFC12184C3DDCEF6)};

    const auto with = [](double part) { return Point{1, 2, part, 4}; };
    const auto lastOf = [](const std::vector<Point>& points) {
        return evaluate(exportNamed("Div_64fc_A53").callable, points).results.back();
    };

    for (const double moderate : {3.0, 0x1p-484, -0x1.00000ffffffffp511}) {
        EXPECT_EQ(lastOf({with(0), with(0), with(moderate), probe}), paired) << moderate;
    }
    for (const double extreme : {0.0, 0x1.fffffffffffffp-485, 0x1.00001p511}) {
        EXPECT_EQ(lastOf({with(3), with(3), with(extreme), probe}), unpaired) << extreme;
    }
    EXPECT_EQ(lastOf({with(0), probe}), paired);
}

}  // namespace
}  // namespace qzm::test

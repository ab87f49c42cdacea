// What one special element does to the others of its block.

#include <gtest/gtest.h>

#include <cmath>

#include "support/calling.h"

namespace qzm::test {
namespace {

// A block is eight elements: 0 and 7 share one, 7 and 8 do not, and 16 to 18 are the tail. Where
// the two do not share a block, the later zero's status is the one expected.
TEST(InvSqrtBlocks, AtA24ANegativeElementPrevailsOverTheZerosOfItsOwnBlock) {
    const struct {
        size_t negative, zero;
        StatusCode status;
    } cases[]{
        {0, 7, WarnDomain}, {7, 0, WarnDomain}, {7, 8, WarnSingularity}, {16, 17, WarnSingularity}};

    for (const auto& [negative, zero, status] : cases) {
        std::vector<Point> points(19, {2});
        points[negative] = {-1};
        points[zero] = {0};
        EXPECT_EQ(evaluate(qzmsInvSqrt_32f_A24, points).status, status) << negative << ", " << zero;
    }
}

TEST(InvSqrtBlocks, AtA24ABlockWithASpecialElementIsComputedInDouble) {
    const Export& subject = exportNamed("InvSqrt_32f_A24");
    std::vector<Point> points = subject.function->everyday(400);
    // 400 elements are 50 blocks of eight, so each block gets an infinity and no tail is left.
    for (size_t i = 0; i < points.size(); i += 8) points[i] = {inf};

    const std::vector<Result> results = evaluate(subject.callable, points).results;
    for (size_t i = 0; i < points.size(); ++i) {
        // Exact equality asks for a single rounding, from double to float. The infinities pass
        // too, as 1 / inf is 0.
        ASSERT_EQ(results[i][0], static_cast<float>(1 / std::sqrt(points[i][0]))) << i;
    }
}

TEST(HypotBlocks, ASpecialElementLeavesOrdinaryNeighboursTheirBits) {
    for (const char* name : {"Hypot_32f_A24", "Hypot_64f_A53"}) {
        const Export& subject = exportNamed(name);
        std::vector<Point> points = subject.function->everyday(2000);
        // The run without infinities supplies what the neighbours must give; only the replaced
        // elements are then overwritten by hand.
        Evaluation expected = evaluate(subject.callable, points);
        for (size_t i = 0; i < points.size(); i += 4) {
            points[i] = {inf, 1};
            expected.results[i][0] = inf;
        }
        EXPECT_TRUE(evaluate(subject.callable, points) == expected) << name;
    }
}

}  // namespace
}  // namespace qzm::test

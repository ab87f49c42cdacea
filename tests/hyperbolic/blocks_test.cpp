// Where a result or a status depends on the elements that share a block.

#include <gtest/gtest.h>

#include "support/calling.h"

namespace qzm::test {
namespace {

// In place, where a kernel that looked at its source again would see results.
StatusCode statusInPlace(const char* name, const std::vector<Point>& points) {
    const Export& subject = exportNamed(name);
    Buffers buffers(subject.shape(), points);
    buffers.arrays.dst1 = const_cast<void*>(buffers.arrays.src1);
    return subject.callable.call(buffers.arrays);
}

TEST(AtanhBlocks, APolePrevailsWithinItsBlockOnly) {
    const std::pair<const char*, size_t> blockSizes[]{{"Atanh_32f_A11", 8},
                                                      {"Atanh_32f_A21", 8},
                                                      {"Atanh_32f_A24", 8},
                                                      {"Atanh_64f_A26", 4},
                                                      {"Atanh_64f_A50", 4}};
    for (const auto& [name, block] : blockSizes) {
        const auto status = [name = name](size_t len, size_t pole, size_t beyond) {
            std::vector<Point> points(len);
            points[pole] = {1};
            points[beyond] = {2};
            return statusInPlace(name, points);
        };
        SCOPED_TRACE(name);
        EXPECT_EQ(status(block, 0, block - 1), WarnSingularity);
        EXPECT_EQ(status(block, block - 1, 0), WarnSingularity);
        EXPECT_EQ(status(2 * block, block - 1, block), WarnDomain);
        EXPECT_EQ(status(block + 1, 0, block), WarnDomain);
        EXPECT_EQ(status(block - 1, 0, 1), WarnDomain);
    }
}

// Beside a larger element this argument is 1.5 ulp off; the series rounds it correctly.
TEST(SinhPairs, SmallElementsTakeTheSeriesTogetherOrInTheTail) {
    constexpr double x = 0x1.71afeba3e6d3p-8, nearest = 0.005641008757809714;
    const auto first = [](std::vector<Point> points) {
        return evaluate(exportNamed("Sinh_64f_A53").callable, points).results[0][0];
    };
    EXPECT_EQ(first({{x}, {-0.034}, {1}, {1}}), nearest);
    EXPECT_EQ(first({{x}, {-0.034}, {1}, {709}}), nearest);
    EXPECT_EQ(first({{x}, {1}, {1}}), nearest);
    EXPECT_EQ(first({{x}, {709}, {1}, {1}}), first({{x}, {1}, {1}, {1}}));
}

}  // namespace
}  // namespace qzm::test

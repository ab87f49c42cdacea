// The scalar routines that serve kernels which leave the x87 control word to the caller.

#include <gtest/gtest.h>

#include "complex/elementary/scalar.h"
#include "support/calling.h"

namespace qzm::test {
namespace {

StatusCode expOfOne(const Complex64f* src, Complex64f* dst, int32_t) {
    const auto [result, status] = expScalarStatus64fc({src->re, src->im});
    *dst = {result.re, result.im};
    return status;
}

TEST(ExpScalarStatus, NeitherTrapsNorRoundsByTheCallersControlWord) {
    const std::tuple<Point, Result, StatusCode> cases[]{
        {{3000, 1}, {inf, inf}, WarnOverflow},
        {{710, 1.5}, {1.5802653829857376e+307, inf}, WarnOverflow},
        {{1000, 0}, {inf, 0}, NoError},
        {{-720, 1e300}, {-1.16931738e-313, -1.66212481454e-313}, NoError},
        {{signallingNaN, 0}, {qnan, 0}, NoError}};

    // 53 bits; and 24 bits, toward zero, with every exception unmasked.
    for (const uint16_t word : {0x027F, 0x0C40}) {
        for (const auto& [argument, result, status] : cases) {
            const Evaluation actual = evaluate(expOfOne, {&argument, 1}, {.x87Control = word});
            EXPECT_TRUE(same(actual.results[0], result) && actual.status == status)
                << describe(argument.data(), 2) << " gives "
                << describe(actual.results[0].data(), 2) << " with status " << actual.status
                << " under " << std::hex << word;
        }
    }
}

}  // namespace
}  // namespace qzm::test

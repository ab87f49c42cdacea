// Some arithmetic gives the results of the plain forward loop however its arrays overlap.

#include <gtest/gtest.h>

#include <vector>

#include "qzmel.h"

namespace {

// `call` and `step` get a source that overlaps the destination, and one that does not.
template <class T, class Call, class Step>
void expectForwardLoop(Call call, Step step) {
    constexpr int len = 70, reach = 40;
    const std::vector<T> other(len, T{1.25});
    for (int shift = -reach; shift <= reach; ++shift) {
        std::vector<T> actual(len + 2 * reach);
        for (size_t i = 0; i < actual.size(); ++i) actual[i] = 1 + static_cast<T>(i) / 4096;
        std::vector<T> expected = actual;

        for (int i = reach; i < reach + len; ++i) expected[i + shift] = step(expected[i], other[0]);
        ASSERT_EQ(call(&actual[reach], other.data(), &actual[reach + shift], len), NoError);
        ASSERT_EQ(actual, expected) << "dst = src + " << shift;
    }
}

TEST(Overlap, DoubleArithmeticAndSquaresRunForward) {
    expectForwardLoop<double>(qzmsAdd_64f_A53, std::plus{});
    expectForwardLoop<double>(qzmsMul_64f_A53, std::multiplies{});
    expectForwardLoop<double>(
        [](auto a, auto b, auto dst, int len) { return qzmsSub_64f_A53(b, a, dst, len); },
        [](double a, double b) { return b - a; });

    const auto square = [](auto x, auto) { return x * x; };
    expectForwardLoop<float>(
        [](auto x, auto, auto dst, int len) { return qzmsSqr_32f_A24(x, dst, len); }, square);
    expectForwardLoop<double>(
        [](auto x, auto, auto dst, int len) { return qzmsSqr_64f_A53(x, dst, len); }, square);
}

}  // namespace

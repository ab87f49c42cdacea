// The reductions of large angles, which carry more bits than any export shows.

#include <gtest/gtest.h>

#include "support/reference.h"
#include "trig/pio2_reduction.h"
#include "trig/turns.h"

namespace qzm::test {
namespace {

// How far 2 pi index / steps + high + low is from x, modulo 2 pi, relative to high.
double reductionError(double x, unsigned steps, uint64_t index, double high, double low) {
    Real turn(0, 1400), rest(0, 1400);
    mpfr_const_pi(turn, MPFR_RNDN);
    mpfr_mul_2ui(turn, turn, 1, MPFR_RNDN);
    mpfr_mul_d(rest, turn, static_cast<double>(index % steps) / steps, MPFR_RNDN);
    mpfr_d_sub(rest, x, rest, MPFR_RNDN);
    mpfr_remainder(rest, rest, turn, MPFR_RNDN);
    mpfr_sub_d(rest, rest, high, MPFR_RNDN);
    mpfr_sub_d(rest, rest, low, MPFR_RNDN);
    return std::abs(static_cast<double>(rest.value()) / high);
}

// A few numbers of either sign from every binade, since each exponent has its own bits of 1/pi.
template <class T>
std::vector<T> fromEveryBinade(int lowestExponent) {
    Random random(5, sizeof(T) == 4);
    std::vector<T> angles;
    for (int e = lowestExponent; e < std::numeric_limits<T>::max_exponent; ++e) {
        for (int k = 0; k < 6; ++k) {
            angles.push_back(
                static_cast<T>(std::ldexp(random.sign() * random.between(1, 1.999), e)));
        }
    }
    return angles;
}

TEST(Reduction, ModuloHalfPiKeepsSpareBitsInEveryBinade) {
    const auto expectWithin = [](double bound, double x) {
        const auto [quadrant, rest] = trigReducePio2(x);
        EXPECT_LT(quadrant, 4u) << x;
        EXPECT_LT(std::abs(rest.high), 0.7854) << x;
        EXPECT_LT(reductionError(x, 4, quadrant, rest.high, rest.low), bound) << x;
    };
    for (const double x : fromEveryBinade<double>(0)) expectWithin(0x1p-72, x);
    // The doubles nearest a multiple of pi/2 in each branch lose 60 bits to cancellation.
    for (const double x : {0x1.6c6cbc45dc8dep5, 0x1.b951f1572eba5p23, 0x1.6ac5b262ca1ffp849}) {
        expectWithin(0x1p-58, x);
    }
}

TEST(Reduction, ToAFractionOfATurnKeepsSpareBitsInEveryBinade) {
    for (const float x : fromEveryBinade<float>(-126)) {
        const auto [index, offset] = trigReduceTurn256(Float4(x));
        ASSERT_LT(std::abs(offset.high[0]), 0.0123f) << x;
        ASSERT_LT(reductionError(x, 256, index[0], offset.high[0], offset.low[0]), 0x1p-32) << x;
    }
    for (const double x : fromEveryBinade<double>(-1022)) {
        const auto [index, offset] = trigReduceTurn512(Double2(x));
        ASSERT_LT(std::abs(offset.high[0]), 0.00614) << x;
        ASSERT_LT(reductionError(x, 512, index[0], offset.high[0], offset.low[0]), 0x1p-74) << x;
    }
}

}  // namespace
}  // namespace qzm::test

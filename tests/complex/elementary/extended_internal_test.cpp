// The Float80 routines against MPFR. No export shows their last eleven bits.

#include <gtest/gtest.h>

#include "complex/elementary/extended/functions.h"
#include "support/reference.h"

namespace qzm::test {
namespace {

constexpr Float80 largest = std::numeric_limits<Float80>::max();
constexpr Float80 least = std::numeric_limits<Float80>::denorm_min();
constexpr Float80 halfPi = 0x1.921fb54442d1846ap0L;

// Any sign and significand, and an exponent from low to high.
Float80 draw(Random& random, int low, int high) {
    const int exponent = low + static_cast<int>(random.bits() % (high - low + 1));
    return random.sign() * std::ldexp(Float80(random.bits() | uint64_t{1} << 63), exponent - 63);
}

// Both signs of: every tier, the whole range, the surroundings of 1 and of the multiples of pi/2,
// the overflow points of the exponentials, and the special values.
std::vector<Float80> arguments() {
    std::vector<Float80> all;
    for (const Float80 x :
         {0.0L, least, 0.5L, 1.0L, 4.0L, 11356.523L, 11356.524L, 11357.216L, 11357.217L, 11390.0L,
          11401.0L, largest, Float80(inf), Float80(qnan),
          6381956970095103 * 0x1p797L}) {  // the double nearest a multiple of pi/2
        all.insert(all.end(), {x, -x});
    }
    Random random(0, false);
    for (int k = 0; k < 3000; ++k) {
        all.insert(all.end(), {draw(random, -80, 80), draw(random, -20, 20), draw(random, -6, 5),
                               draw(random, -2, 0), random.sign() * (1 + draw(random, -40, -2))});
        if (k % 8 == 0) all.push_back(std::round(draw(random, 0, 40)) * halfPi);
    }
    // Steps this short let every bit of 4/pi take its turn in the reduction of an angle.
    for (int exponent = -16445; exponent < 16368; exponent += 16) {
        all.push_back(draw(random, exponent, exponent + 15));
    }
    return all;
}

// In units of the 64th bit. Zeros, infinities and NaNs must be the very same.
double unitsOff(Float80 result, Real& truth) {
    const Float80 nearest = truth.value();
    if (std::isnan(nearest)) return std::isnan(result) ? 0 : inf;
    if (nearest == 0 || std::isinf(nearest) || !std::isfinite(result)) {
        return result == nearest && std::signbit(result) == std::signbit(nearest) ? 0 : inf;
    }
    mpfr_sub(truth, truth, Real(result), MPFR_RNDN);
    mpfr_mul_2si(truth, truth, 63 - std::max(std::ilogb(nearest), -16382), MPFR_RNDN);
    return std::abs(static_cast<double>(truth.value()));
}

struct Routine {
    const char* name;
    Float80 (*function)(Float80);
    RealOfOne* truth;
    double bound;
};

const Routine routines[]{
    {"sqrt", sqrtExt, mpfr_sqrt, 0.51},
    {"exp", expExt, mpfr_exp, 0.52},
    {"sinh", sinhExt, mpfr_sinh, 1.05},
    {"cosh", coshExt, mpfr_cosh, 0.8},
    // Just below 1, the rounding of ln 2 counts several times.
    {"log", logExt, mpfr_log, 4.0},
    {"log1p", log1pExt, mpfr_log1p, 2.3},
    {"sin", sinExt, mpfr_sin, 0.52},
    {"cos", cosExt, mpfr_cos, 0.52},
    {"sine of the pair", [](Float80 x) { return sinCosExt(x).sine; }, mpfr_sin, 0.52},
    {"cosine of the pair", [](Float80 x) { return sinCosExt(x).cosine; }, mpfr_cos, 0.52},
    {"tan", tanExt, mpfr_tan, 0.52},
    {"asin", asinExt, mpfr_asin, 1.05},
    {"acos", acosExt, mpfr_acos, 1.05},
    {"atan", atanExt, mpfr_atan, 0.52},
    {"asinh", asinhExt, mpfr_asinh, 1.4},
    {"acosh", acoshExt, mpfr_acosh, 1.4},
    {"atanh", atanhExt, mpfr_atanh, 1.4},
};

TEST(Float80Routines, KeepTheirBoundsAndSpecialValues) {
    const std::vector<Float80> all = arguments();
    for (const Routine& routine : routines) {
        std::pair<double, Float80> worst{};
        for (const Float80 x : all) {
            Real truth;
            routine.truth(truth, Real(x), MPFR_RNDN);
            worst = std::max(worst, {unitsOff(routine.function(x), truth), x});
        }
        EXPECT_LE(worst.first, routine.bound)
            << routine.name << " at " << std::hexfloat << worst.second;
    }
}

TEST(Float80Routines, Atan2KeepsItsBoundAndSpecialValues) {
    std::tuple<double, Float80, Float80> worst{};
    const auto measure = [&](Float80 y, Float80 x) {
        Real truth;
        mpfr_atan2(truth, Real(y), Real(x), MPFR_RNDN);
        worst = std::max(worst, {unitsOff(atan2Ext(y, x), truth), y, x});
    };

    const Float80 special[]{0.0L, -0.0L, least, 1, -1, -largest, inf, -inf, qnan};
    for (const Float80 y : special) {
        for (const Float80 x : special) measure(y, x);
    }
    Random random(0, false);
    for (const auto& [low, high] :
         {std::pair{-2, 2}, {-9, 9}, {-60, 60}, {-16445, -16370}, {16370, 16383}}) {
        for (int k = 0; k < 3000; ++k) measure(draw(random, low, high), draw(random, low, high));
    }
    const auto [error, y, x] = worst;
    EXPECT_LE(error, 1.05) << std::hexfloat << y << ", " << x;
}

}  // namespace
}  // namespace qzm::test

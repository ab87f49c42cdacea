// The tangent of one element, by a Taylor series about the nearest multiple of pi/32. Within a
// distance u < 7.5 pi/32 of a pole the series is that of tan x + 1/u, and 1/u is taken off again to
// twice the precision. A large angle is first reduced modulo pi/2.

#include "numeric/polynomial.h"
#include "trig/reduction.h"
#include "trig/scalar.h"
#include "trig/special_lanes.h"
#include "trig/tan_scalar_tables.h"

namespace qzm {
namespace {

constexpr double largeAngleBound = 12800;

// c[0] r^2 + c[1] r^3 + ... + c[13] r^15
double higherTerms(double r, const double* c) {
    const double r2 = r * r, r4 = r2 * r2, r5 = r * r4;
    const auto pair = [=](int k) { return c[k + 1] * r + c[k]; };
    const double lower = (pair(0) * r2 + c[2] * r4) + (pair(3) + c[5] * r2) * r5;
    const double upper = ((pair(6) + pair(8) * r2) + c[10] * r4) + r5 * (pair(11) + c[13] * r2);
    return lower + (r4 * r4) * upper;
}

// 1/u for the distance u from x to the nearest multiple of pi/2. The high part has 18 bits.
DoubleDouble reciprocalOfDistance(DoubleDouble x) {
    constexpr auto step = std::array{0x1.921fb54444p-4, -0x1.2e7b967674p-44, 0x1.8a2e03707344ap-85};
    constexpr double excessOfFirstPart = 0x1.2e7b9676733afp-44;

    const double n =
        roundByShifter(x.high * (32 * inversePi<double>), 16 * integerShifter<double>).value;
    const auto [high, low] = twoPartRemainder(x.high, n, step);
    // Known sooner than u itself, and short enough for the product with 18 bits to be exact.
    const double head = leadingBits<35>((x.high - n * step[0]) + n * excessOfFirstPart);
    const double tail = (high - head) + (low + x.low);

    const double reciprocal = 1 / head, leading = leadingBits<18>(reciprocal);
    return {leading, reciprocal * ((1 - leading * head) - reciprocal * tail)};
}

double tangentOf(QuadrantAngle angle) {
    constexpr auto step = std::array{0x1.921fb5444p-4, 0x1.68c234c4cp-43, 0x1.98a2e03707345p-81};

    const auto [quadrant, x] = angle;
    const auto n = roundByShifter(x.high * (32 * inversePi<double>));
    const auto [r, rLow] = twoPartRemainder(x.high, n.value, step);
    const auto interval = (n.bits + 16 * quadrant) % 32;
    const auto& row = tanIntervalTable[interval];
    const DoubleDouble c0{row[0], row[1]}, c1{row[2], row[3]};

    const bool nearPole = interval >= 9 && interval <= 23;
    const DoubleDouble pole = nearPole ? reciprocalOfDistance(x) : DoubleDouble{};
    const auto linear = fastTwoSum(r * c1.high, r * c1.low);
    const auto head = fastTwoSum(c0.high - pole.high, linear.high);
    const double low = (linear.low + sumOf(c1) * (rLow + x.low)) + c0.low;
    return head.high + (((higherTerms(r, &row[4]) + low) + head.low) - pole.low);
}

}  // namespace

Outcome<double> tanScalar64f(double x) {
    if (!isFinite(x)) return trigSpecialLane(x);
    return isTinyAngle(x) ? nearlyItself(x) : tangentOf(reduceFrom(largeAngleBound, x));
}

Outcome<float> tanScalar32f(float x) { return narrowed(tanScalar64f(toDouble(x))); }

}  // namespace qzm

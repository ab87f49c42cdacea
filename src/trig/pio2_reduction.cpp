// The angle is counted in octants, and the count rounded up to an even number. Below 2^30 that many
// times pi/4 is subtracted in parts; beyond, the angle is multiplied by the bits of 4/pi.

#include "trig/pio2_reduction.h"

#include "trig/pio2_reduction_tables.h"
#include "trig/reduction.h"

namespace qzm {
namespace {

DoubleDouble remainderByFourParts(double x, double octants) {
    constexpr auto part =
        std::array{0x1.921fb54p-1, 0x1.10b4612p-31, -0x1.676733cp-61, 0x1.1701b839a252p-89};

    const auto second = fastTwoDifference(x - part[0] * octants, part[1] * octants);
    const auto third = fastTwoDifference(second.high, part[2] * octants);
    return {third.high, (second.low + third.low) - part[3] * octants};
}

DoubleDouble remainderByFiveParts(double x, double octants) {
    constexpr auto part = std::array{0x1.921fap-1, 0x1.54443p-21, -0x1.73dcap-44, -0x1.3b39ap-64,
                                     0x1.45c06e0e68948p-87};

    const auto second = fastTwoDifference(x - part[0] * octants, part[1] * octants);
    const auto third = fastTwoDifference(second.high, part[2] * octants);
    const auto gathered = fastTwoSum(third.high, second.low + third.low);
    const auto fourth = fastTwoDifference(gathered.high, part[3] * octants);
    return {fourth.high, (gathered.low + fourth.low) - part[4] * octants};
}

QuadrantAngle reduceShort(double x) {
    const unsigned quadrants = (static_cast<unsigned>(x * (4 * inversePi<double>)) + 1) / 2;
    const double octants = 2 * quadrants;
    const auto [high, low] =
        x < 0x1p23 ? remainderByFourParts(x, octants) : remainderByFiveParts(x, octants);
    return {quadrants, fastTwoSum(high, low)};
}

// x * 4/pi as a series of exact products, each a half of x times a chunk of 4/pi. It starts where
// the products cease to be multiples of 8, which are whole turns.
class OctantSeries {
public:
    explicit OctantSeries(double x)
        : excess_(static_cast<unsigned>(exponentField(x) - exponentField(longAngleBound))),
          halves_(splitByMask<26>(x * 0x1p-200)) {}

    double high(unsigned k) const { return chunk(k) * halves_.high; }
    double low(unsigned k) const { return chunk(k) * halves_.low; }
    double pair(unsigned k) const { return low(k) + high(k + 1); }

    // The leading bits of the first pair's sum, which are whole turns too.
    double wholeTurnsIn(double sum) const {
        return keepBits(sum, ~uint64_t{0} << (37 - excess_ % chunkBits));
    }

private:
    static constexpr unsigned chunkBits = 25;

    double chunk(unsigned k) const { return fourOverPiChunks[excess_ / chunkBits + k]; }

    unsigned excess_;
    DoubleDouble halves_;
};

// Adds a term to the high part, and the rounding error to the low part.
void accumulate(DoubleDouble& sum, double term) {
    const auto [high, error] = fastTwoSum(sum.high, term);
    sum = {high, error + sum.low};
}

// (fraction + lastTerm) * pi/4
DoubleDouble octantsToRadians(DoubleDouble fraction, double lastTerm) {
    constexpr double octantHigh = 0x1.921fb4p-1, octantLow = 0x1.4442d18469899p-25;

    // 27 bits, so that the product with octantHigh is exact.
    const double whole = fraction.high + lastTerm, scaled = whole * 0x1.8p26;
    const double head = (whole + scaled) - scaled;
    const double tail = ((fraction.high - head) + lastTerm) + fraction.low;
    return fastTwoSum(head * octantHigh, octantHigh * tail + (tail + head) * octantLow);
}

QuadrantAngle reduceLong(double x) {
    const OctantSeries series(x);
    DoubleDouble sum = fastTwoSum(series.low(0), series.high(1));
    sum.high -= series.wholeTurnsIn(sumOf(sum));
    accumulate(sum, series.low(1));
    accumulate(sum, series.high(2));

    const auto octants = static_cast<uint32_t>((sumOf(sum) + series.low(2)) + series.high(3));
    DoubleDouble fraction = fastTwoSum(sum.high - octants, sum.low);
    fraction.high -= octants % 2;

    for (unsigned k = 2; k <= 4; ++k) {
        accumulate(fraction, series.low(k));
        accumulate(fraction, series.high(k + 1));
    }
    accumulate(fraction, series.pair(5));
    accumulate(fraction, series.pair(6));
    return {(octants + 1) / 2, octantsToRadians(fraction, series.pair(7))};
}

}  // namespace

QuadrantAngle trigReducePio2(double x) {
    const auto [quadrants, remainder] =
        abs(x) < longAngleBound ? reduceShort(abs(x)) : reduceLong(abs(x));
    if (x > 0) return {quadrants % 4, remainder};
    return {(0 - quadrants) % 4, {-remainder.high, -remainder.low}};
}

}  // namespace qzm

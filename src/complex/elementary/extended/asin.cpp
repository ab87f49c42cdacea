// The arc sine and arc cosine: a series up to 1/2, and from there on
// acos x = 2 asin(sqrt((1 - x) / 2)).

#include "complex/elementary/extended/series.h"

namespace qzm {
namespace {

// The head has 32 bits, so its sums with the other heads are exact.
constexpr TwoPartExt halfPi{0x1.921fb544p0L, 0x1.0b4611a62633145ap-34L};

// (asin x - x) / x^3
constexpr SeriesTier<4> asinTiers[]{{0x1p-18, {0x1.555555555f155556p-3L}},
                                    {0x1p-12, {0x1.5555555555551f36p-3L, 0x1.33333449c57d3ep-4L}},
                                    {0x1p-7,
                                     {0x1.555555555555555p-3L, 0x1.333333333346a246p-4L,
                                      0x1.6db6db53a44cb9fep-5L, 0x1.f1d5a7783ab912fap-6L}}};

// asin x / x - 1, for |x| < 1/4 and for |x| <= 1/2
constexpr SplitSeries<12> shortSeries{
    0x1.554p-3,
    0,
    {0x1.555555555555548ap-15L, 0x1.3333333333333388p-4L, 0x1.6db6db6db6da8982p-5L,
     0x1.f1c71c71c85d7318p-6L, 0x1.6e8ba2e8336ed38cp-6L, 0x1.1c4ec510a47b36c6p-6L,
     0x1.c9998c7a30b76bdp-7L, 0x1.7a8925f992cd42ccp-7L, 0x1.3fbb56b43dabade4p-7L,
     0x1.14ea16be9bdf52f6p-7L, 0x1.bab457d7cf22fe76p-8L, 0x1.32214da789438512p-7L}};
constexpr SplitSeries<18> longSeries{
    0x1.554p-3,
    0x1.334p-4,
    {0x1.5555555555554d86p-15L, -0x1.99999999996021bap-17L, 0x1.6db6db6db6d8ccbcp-5L,
     0x1.f1c71c71c9251a46p-6L, 0x1.6e8ba2e83f62a8b2p-6L, 0x1.1c4ec4ff863c182cp-6L,
     0x1.c9999562bed8a7ecp-7L, 0x1.7a87dd814261ac5cp-7L, 0x1.3fd9364a0ba25006p-7L,
     0x1.1329f09967af91d2p-7L, 0x1.db34c89732edd7e2p-8L, 0x1.c1975e4f1fc30b54p-8L,
     0x1.db409a12cbd665a8p-9L, 0x1.b36fb1274490ae98p-7L, -0x1.2b87299636fc74c4p-6L,
     0x1.95ae7c45e051e23cp-5L, -0x1.b4c5f776b4586894p-5L, 0x1.4e135756b82a88b6p-5L}};

TwoPartExt asinBySeries(SplitExt x) {
    return abs(x.whole) < 0.25L ? oddSplitSeries(x, shortSeries) : oddSplitSeries(x, longSeries);
}

// asin x for |x| < 1/2.
TwoPartExt asinOfSmall(Float80 x) {
    if (abs(x) < reachOf(asinTiers)) return {x * 0, oddSeries(x, asinTiers)};
    return asinBySeries(splitExt<12>(x));
}

// acos x for x >= 1/2.
TwoPartExt acosOfLarge(Float80 x) {
    if (x >= 1) return {x == 1 ? 0 : invalidExt, 0};
    const TwoPartExt half = asinBySeries(sqrtInParts(unsplit((1 - x) * 0.5L)));
    return {2 * half.high, 2 * half.low};
}

// count * pi/2 - angle
Float80 rightAnglesMinus(int count, TwoPartExt angle) {
    return (count * halfPi.high - angle.high) + (count * halfPi.low - angle.low);
}

}  // namespace

[[gnu::flatten]] Float80 asinExt(Float80 x) {
    if (abs(x) < 0.5L) return sumOf(asinOfSmall(x));
    return rightAnglesMinus(1, acosOfLarge(abs(x))) * minusOneIf(isNegative(x));
}

[[gnu::flatten]] Float80 acosExt(Float80 x) {
    if (abs(x) < 0.5L) return rightAnglesMinus(1, asinOfSmall(x));
    const TwoPartExt acute = acosOfLarge(abs(x));
    return x > 0 ? sumOf(acute) : rightAnglesMinus(2, acute);
}

}  // namespace qzm

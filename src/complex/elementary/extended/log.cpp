// The logarithms, and the inverse hyperbolic functions, which are logarithms of arguments that are
// formed in two parts. Near each function's zero a series takes over.

#include "complex/elementary/extended/log_tables.h"
#include "complex/elementary/extended/series.h"
#include "numeric/constants.h"

namespace qzm {
namespace {

// The column of logTableExt at which each split of -ln q begins.
enum TableSplit { LongHead = 1, ShortHead = 3 };

// ln(2^shift x) for a positive normal x that is not near 1. With x = 2^k m and a short q near 1/m,
// ln x = k ln 2 - ln q + ln(1 + t), where t = m q - 1 is below 2^-8.
Float80 logByTable(SplitExt x, int shift = 0, TableSplit split = LongHead) {
    // (ln(1 + t) - t) / t^2
    static constexpr auto higherTerms =
        std::array{-0x1.0000000000000082p-1L, 0x1.55555555555557d4p-2L,  -0x1.ffffffffdfcdca5cp-3L,
                   0x1.9999999968f2c292p-3L,  -0x1.5555f7bcd787bdbap-3L, 0x1.2492fd977e254448p-3L};

    const int k = exponentOf(x.whole);
    const auto& row = logTableExt[bitsOf(x.whole).significand >> 55 & 255];

    const Float80 scale = 0.5L * powerOfTwoExt(1 - k);  // 2^-k may be subnormal
    const Float80 t = (x.whole * row[0]) * scale - 1;
    const Float80 m = x.high * scale, head = nearestMultiple(m, 0x1p-31L).value;
    const Float80 tHigh = head * row[0] - 1, tLow = ((m - head) + x.low * scale) * row[0];
    // Just below 1 the leading terms cancel, exactly; the small ones come after that.
    const Float80 leading = (k + shift) * ln2<Float80> + (tHigh + row[split]);
    return leading + ((tLow + row[split + 1]) + (t * t) * estrin(t, higherTerms));
}

// (ln(1 + r) - r) / r^2
constexpr SeriesTier<4> logTiers[]{
    {0x1p-15,
     {-0.5L, 0x1.5555555555582aa4p-2L, -0x1.ffffffff80095d14p-3L, 0x1.999599a4befdf354p-3L}}};
constexpr SeriesTier<4> log1pTiers[]{{0x1p-38, {-0.5L}},
                                     {0x1p-25, {-0x1.0000000000002p-1L, 0x1.555555555555a222p-2L}},
                                     {0x1p-14,
                                      {-0x1.ffffffffffffffcap-2L, 0x1.55555555555554dep-2L,
                                       -0x1.0000000d5555554p-2L, 0x1.999999b99a71dbaap-3L}}};

// ln(1 + r) / r - 1, on [-1/32, 1/16] and on [-1/16, 1/16]
constexpr SplitSeries<14> logSeries{
    -0.5,
    0x1.554p-2,
    {-0x1.3e51d45a5befcc8ap-75L, 0x1.5555555555555b8ep-14L, -0x1.ffffffffffffffd4p-3L,
     0x1.9999999999998472p-3L, -0x1.5555555555571ea8p-3L, 0x1.2492492493494186p-3L,
     -0x1.fffffffffe146e28p-4L, 0x1.c71c71bb782ea9ecp-4L, -0x1.9999990207afc0dep-4L,
     0x1.745d3439d023a60cp-4L, -0x1.5558579c2467163p-4L, 0x1.3b0c445af4c9158ap-4L,
     -0x1.20668a14a313ac5ep-4L, 0x1.b47d6e7e4a137b7p-5L}};
constexpr SplitSeries<14> log1pSeries{
    -0.5,
    0x1.554p-2,
    {-0x1.e6aad7dbe68e7038p-71L, 0x1.5555555555555b8ep-14L, -0x1.fffffffffffffb9p-3L,
     0x1.99999999999989bp-3L, -0x1.555555555585355p-3L, 0x1.2492492492bc7b0ap-3L,
     -0x1.fffffffe3849dcd6p-4L, 0x1.c71c71c3ddee51bap-4L, -0x1.99999df2af3dc35ap-4L,
     0x1.745d1daa7ba836f8p-4L, -0x1.554fa61d6f1e8654p-4L, 0x1.3b0cab2c5d37f06ap-4L,
     -0x1.2859e38e0d431cdp-4L, 0x1.151a2f107dd7ff5cp-4L}};

Float80 log1pBySeries(Float80 r, const SplitSeries<14>& series) {
    const SplitExt parts = splitExt<12>(r);
    return sumOf(timesOnePlus(parts, series(parts)));
}

// 1 + x for -1 < x < 2^74, exactly: the 1 joins whichever part of x has room for it.
SplitExt onePlus(Float80 x) {
    if (x <= -0.5L) return unsplit(1 + x);
    if (x < 0x1p32L) {
        const SplitExt parts = splitExt<16>(x);
        return {1 + parts.high, parts.low, 1 + x};
    }
    const SplitExt parts = splitExt<40>(x);
    return {parts.high, parts.low + 1, 1 + x};
}

// (asinh x - x) / x^3 and (atanh x - x) / x^3
constexpr SeriesTier<4> asinhTiers[]{
    {0x1p-18, {-0x1.5555555549d0369ep-3L}},
    {0x1p-12, {-0x1.55555555555503e8p-3L, 0x1.333331f333344c48p-4L}},
    {0x1p-7,
     {-0x1.5555555555555544p-3L, 0x1.33333333330e6e7ep-4L, -0x1.6db6db493a22537ep-5L,
      0x1.f1b66874c6e631d4p-6L}}};
constexpr SeriesTier<4> atanhTiers[]{
    {0x1p-18, {0x1.555555556225555ap-2L}},
    {0x1p-12, {0x1.55555555555502c8p-2L, 0x1.99999b50e2bfc8d8p-3L}},
    {0x1p-7,
     {0x1.555555555555554cp-2L, 0x1.9999999999be2914p-3L, 0x1.2492490b0cca518cp-3L,
      0x1.c72b015f85cec542p-4L}}};

// asinh x / x - 1 for |x| < 1/2, and atanh x / x - 1 for |x| < 1/4
constexpr SplitSeries<20> asinhSeries{
    -0x1.554p-3,
    0x1.334p-4,
    {-0x1.55555555555549eap-15L, -0x1.9999999999b42332p-17L, -0x1.6db6db6db6daf9bcp-5L,
     0x1.f1c71c71c6f4cc14p-6L,   -0x1.6e8ba2e8b56cacf2p-6L,  0x1.1c4ec4ebe1b162a4p-6L,
     -0x1.c999998a7656db5p-7L,   0x1.7a8786b216729988p-7L,   -0x1.3fde475bf9ab7364p-7L,
     0x1.12eee505f6414bb8p-7L,   -0x1.df3699588d4bad18p-8L,  0x1.a6657e77ee18414cp-8L,
     -0x1.7784e24eaebe67e8p-8L,  0x1.4eeda6ff40e572fep-8L,   -0x1.27b2c644dd3a8e02p-8L,
     0x1.f529353dcfa21706p-9L,   -0x1.80a1d58b6ec2374p-9L,   0x1.e6b48dd2b789033cp-10L,
     -0x1.b478f143dc215dd4p-11L, 0x1.93fadf5f940cb2bp-13L}};
constexpr SplitSeries<12> atanhSeries{
    0x1.554p-2,
    0x1.998p-3,
    {0x1.55555555555550bap-14L, 0x1.9999999999b22258p-15L, 0x1.2492492492474d1p-3L,
     0x1.c71c71c71ede57bap-4L, 0x1.745d1744d821f7a4p-4L, 0x1.3b13b17c40263672p-4L,
     0x1.111105913ece7944p-4L, 0x1.e1e4ab3c384f58b8p-5L, 0x1.aeed16dde4f26766p-5L,
     0x1.8969b16fb15806b6p-5L, 0x1.45e6066d068e95e4p-5L, 0x1.e33f82604a0b935p-5L}};

// acosh(1 + t) / sqrt(2 t) - 1, for t < 2^-9 and for t < 1/4
constexpr SplitSeries<6> acoshShortSeries{
    0,
    0,
    {-0x1.5555555555555558p-4L, 0x1.33333333333323fcp-6L, -0x1.6db6db6db5469134p-8L,
     0x1.f1c71c59d37a7b8p-10L, -0x1.6e8b3b15602da3bep-11L, 0x1.1b5f02c83fb77a18p-12L}};
constexpr SplitSeries<14> acoshLongSeries{
    -0x1.556p-4,
    0x1.334p-6,
    {0x1.55555555555577bep-17L, -0x1.9999999999dca37ap-19L, -0x1.6db6db6db6d92cfep-8L,
     0x1.f1c71c71c5996f94p-10L, -0x1.6e8ba2e86360dbbp-11L, 0x1.1c4ec4deb6c02cd2p-12L,
     -0x1.c999968abfe24ccp-14L, 0x1.7a87472cf722fa58p-15L, -0x1.3fda6a96c1647f12p-16L,
     0x1.12c2a56164f31d9ap-17L, -0x1.dc52b82b394ee8c4p-19L, 0x1.951e6fb285bb8ffp-20L,
     -0x1.305bb1fe615e327cp-21L, 0x1.22aa9c589ab510f6p-23L}};

// x + sqrt(x^2 + one) for x >= 1/2, where `one` is 1 for asinh and -1 for acosh.
SplitExt plusRoot(Float80 x, Float80 one) {
    if (x < 32) {
        const SplitExt parts = withHead(x, nearestMultiple(x, 0x1p-11L).value);
        const SplitExt square = squareInParts(parts);
        const SplitExt root = sqrtInParts({square.high + one, square.low, square.whole + one});
        return {parts.high + root.high, parts.low + root.low, x + root.whole};
    }
    // 2x + one / (x + root), where ever less of the root matters.
    const Float80 twice = 2 * x;
    const Float80 divisor = x < 0x1p11L   ? x + sqrtExt(x * x + one)
                            : x < 0x1p18L ? twice + one / twice
                                          : twice;
    return joined(twice, one / divisor);
}

Float80 asinhOfMagnitude(Float80 x) {
    if (x < reachOf(asinhTiers)) return oddSeries(x, asinhTiers);
    if (x < 0.5L) return sumOf(oddSplitSeries(splitExt<11>(x), asinhSeries));
    if (x < 0x1p38L) return logByTable(plusRoot(x, 1), 0, ShortHead);
    return isFinite(x) ? logByTable(unsplit(x), 1, ShortHead) : x;
}

Float80 atanhOfMagnitude(Float80 x) {
    if (x < reachOf(atanhTiers)) return oddSeries(x, atanhTiers);
    if (x < 0.25L) return sumOf(oddSplitSeries(splitExt<12>(x), atanhSeries));
    if (x < 1)
        return 0.5L * logByTable(quotientInParts(joined(1, x), splitExt<16>(fastTwoSum(1.0L, -x))));
    return x > 1 ? invalidExt : x * infinity<Float80>;
}

}  // namespace

[[gnu::flatten]] Float80 logExt(Float80 x) {
    if (x >= 1 - 0x1p-5L && x < 1 + 0x1p-4L + 0x1p-15L) {
        const Float80 r = x - 1;
        return r >= -0x1p-16L && r < reachOf(logTiers) ? fullSeries(r, logTiers)
                                                       : log1pBySeries(r, logSeries);
    }
    if (isPositiveNormal(x)) return logByTable(unsplit(x));
    if (x > 0 && isFinite(x)) return logByTable(unsplit(x * 0x1p75L), -75);
    if (x < 0) return invalidExt;
    return x == 0 ? -infinity<Float80> : x;
}

[[gnu::flatten]] Float80 log1pExt(Float80 x) {
    if (abs(x) < reachOf(log1pTiers)) return fullSeries(x, log1pTiers);
    if (abs(x) < 0x1p-4L) return log1pBySeries(x, log1pSeries);
    return x > -1 && x < 0x1p74L ? logByTable(onePlus(x)) : logExt(1 + x);
}

Float80 asinhExt(Float80 x) { return asinhOfMagnitude(abs(x)) * minusOneIf(isNegative(x)); }

Float80 atanhExt(Float80 x) { return atanhOfMagnitude(abs(x)) * minusOneIf(isNegative(x)); }

Float80 acoshExt(Float80 x) {
    if (x <= 1) return x == 1 ? 0 : invalidExt;
    if (x < 1.25L) {
        const Float80 t = x - 1;
        const SplitExt parts = splitExt<12>(t);
        const TwoPartExt series = t < 0x1p-9L ? acoshShortSeries(parts) : acoshLongSeries(parts);
        return sumOf(timesOnePlus(sqrtInParts(unsplit(2 * t)), series));
    }
    if (x < 0x1p34L) return logByTable(plusRoot(x, -1));
    return isFinite(x) ? logByTable(unsplit(x), 1) : x;
}

}  // namespace qzm

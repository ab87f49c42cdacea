// Sine, cosine and tangent. With n the even integer nearest |x| * 4/pi, |x| = n pi/4 + r and
// |r| <= pi/4; the quadrant n/2 tells which function of r is wanted, and its sign.

#include "complex/elementary/extended/series.h"
#include "complex/elementary/extended/trig_tables.h"
#include "numeric/constants.h"

namespace qzm {
namespace {

// (sin x - x) / x^3, (cos x - 1) / x^2 and (tan x - x) / x^3
constexpr SeriesTier<4> sinTiers[]{{0x1p-19, {-0x1.5555555555108888p-3L}},
                                   {0x1p-11, {-0x1.5555555555555194p-3L, 0x1.111110e9c09c0c66p-7L}},
                                   {0x1p-5,
                                    {-0x1.5555555555555554p-3L, 0x1.11111111111061ccp-7L,
                                     -0x1.a01a019e39c950ap-13L, 0x1.71dc1c257bd5b426p-19L}}};
constexpr SeriesTier<4> cosTiers[]{{0x1p-19, {-0x1.ffffffffff54p-2L}},
                                   {0x1p-11, {-0x1.fffffffffffff2dep-2L, 0x1.5555551088888e7cp-5L}},
                                   {0x1p-5,
                                    {-0x1.fffffffffffffffep-2L, 0x1.555555555553735ap-5L,
                                     -0x1.6c16c16982746e66p-10L, 0x1.a017181e8cbb222cp-16L}}};
constexpr SeriesTier<4> tanTiers[]{{0x1p-19, {0x1.5555555556666888p-2L}},
                                   {0x1p-12, {0x1.5555555555554e6cp-2L, 0x1.1111117f98d6ba34p-3L}},
                                   {0x1p-10,
                                    {0x1.5555555555555556p-2L, 0x1.1111111111111112p-3L,
                                     0x1.ba1ba1ba1b46f5a8p-5L, 0x1.664f5aa9c95c82bap-6L}}};

// sin r / r - 1 and cos r - 1, for |r| <= pi/4
constexpr SplitSeries<9> sinSeries{
    -0x1.554p-3,
    0x1.1p-7,
    {-0x1.5555555555555556p-15L, 0x1.1111111111111108p-15L, -0x1.a01a01a01a019ff6p-13L,
     0x1.71de3a556c72eee2p-19L, -0x1.ae64567f53905bep-26L, 0x1.6124613951c16f3p-33L,
     -0x1.ae7f3bf16f439deep-41L, 0x1.95293fda749f14d2p-49L, -0x1.2cf78c767fd20a78p-57L}};
constexpr SplitSeries<9> cosSeries{
    -0.5,
    0x1.5p-5,
    {0x1.57d880e280a1935ep-77L, 0x1.555555555555554ap-11L, -0x1.6c16c16c16c16bbap-10L,
     0x1.a01a01a01a00ddb8p-16L, -0x1.27e4fb7788fcba1p-22L, 0x1.1eed8efdf81f8594p-29L,
     -0x1.939747421c6dfc4p-37L, 0x1.ae7b068e586a6c14p-45L, -0x1.651bf7374b0d3e0ap-53L}};

// (tan s - s) / s^3 and (1/s - cot s) / s, for |s| <= pi/64
constexpr auto tanTerms =
    std::array{0x1.5555555555555556p-2L, 0x1.1111111111111378p-3L, 0x1.ba1ba1ba1aebd04ep-5L,
               0x1.664f488c94b7db0ap-6L, 0x1.226df7f28a070184p-7L, 0x1.d8359bf46ef903ecp-9L};
constexpr auto cotTerms =
    std::array{0x1.5555555555555556p-2L,  0x1.6c16c16c16c16c18p-6L,  0x1.1566abc01155fac2p-9L,
               0x1.bbd779337f55246cp-13L, 0x1.66a8ee053de8e12ap-16L, 0x1.22b6d9d5bd83c6ecp-19L};

// pi/4 in pieces whose products with n are exact, but for the last: for |x| below 2^17 and 2^30.
constexpr auto threePieces =
    std::array{0x1.921fb54442dp-1, 0x1.8469898cc518p-49, -0x1.fc8f8cbb5bf6cp-98};
constexpr auto fivePieces = std::array{0x1.921fb544p-1, 0x1.0b4611a6p-35, 0x1.3198a2ep-70,
                                       0x1.b839a252p-105, 0x1.27044533e63ap-143};
constexpr DoubleDouble quarterPi{fivePieces[0], 0x1.0b4611a626331p-35};

struct Reduced {
    int quadrant;  // n/2; only its two low bits count
    TwoPartExt r;
};

// Cody and Waite's reduction. Each partial remainder is a multiple of the next product's last
// place, so the fast two-sum is exact even where the remainder is the smaller of the two.
template <size_t count>
Reduced reduceByPieces(Float80 x, const std::array<double, count>& pieces) {
    const auto [n, quadrant] = nearestMultiple(x * (4 * inversePi<double>), 2);
    TwoPartExt r = fastTwoSum(x - n * pieces[0], n * -pieces[1]);
    for (size_t k = 2; k < count; ++k) {
        const TwoPartExt next = fastTwoSum(r.high, n * -pieces[k]);
        r = {next.high, r.low + next.low};
    }
    return {quadrant, r};
}

// Payne and Hanek's reduction, for x >= 2^30: x * 4/pi modulo 8, from the exact products of the two
// halves of x with eight chunks of 4/pi. Earlier chunks give only multiples of 8, and later ones
// less than 2^-150.
[[gnu::noinline]] Reduced trigReduceExt(Float80 x) {
    Float80Bits upperHalf = bitsOf(x * 0x1p-217L);
    upperHalf.significand &= 0xFFFFFFFF00000000;
    const Float80 head = fromBits(upperHalf), tail = x * 0x1p-217L - head;
    const Float80* chunk = &fourOverPiChunksExt[(exponentOf(x) - 34) / 31];

    TwoPartExt sum{};
    const auto addProducts = [&](int first, int end) {
        for (int k = first; k < end; ++k) {
            for (const Float80 product : {tail * chunk[k], head * chunk[k + 1]}) {
                const Float80 eights = (product + 0x1p66L) - 0x1p66L;
                const TwoPartExt next = twoSum(sum.high, product - eights);
                sum = {next.high, sum.low + next.low};
            }
        }
    };

    // The integer part goes before the small products come, so that they lose nothing beside it.
    addProducts(0, 3);
    const auto [n, quadrant] = nearestMultiple(sum.high, 2);
    sum = twoSum(sum.high - n, sum.low);
    addProducts(3, 7);

    const SplitExt fraction = splitExt<32>(twoSum(sum.high, sum.low));
    return {quadrant, fastTwoSum(fraction.high * quarterPi.high,
                                 fraction.low * quarterPi.high + fraction.whole * quarterPi.low)};
}

// For a finite x >= 0.
Reduced reduce(Float80 x) {
    if (x < 0x1p17L) [[likely]]
        return reduceByPieces(x, threePieces);
    return x < 0x1p30L ? reduceByPieces(x, fivePieces) : trigReduceExt(x);
}

Float80 sineOfRemainder(TwoPartExt r) { return sumOf(oddSplitSeries(splitExt<12>(r), sinSeries)); }
Float80 cosineOfRemainder(TwoPartExt r) { return evenSplitSeries(splitExt<12>(r), cosSeries); }

// sin(x + quarterTurns * pi/2) for x >= 1/32.
Float80 turnedSine(Float80 x, int quarterTurns) {
    if (!isFinite(x)) return x - x;
    const auto [reducedQuadrant, r] = reduce(x);
    const int quadrant = reducedQuadrant + quarterTurns;
    return (quadrant & 1 ? cosineOfRemainder(r) : sineOfRemainder(r)) * minusOneIf(quadrant & 2);
}

// tan s, for |s| <= pi/64.
SplitExt tanOfSmall(SplitExt s) {
    const Float80 square = s.whole * s.whole;
    return joined(s.high, s.low + (s.whole * square) * horner(square, tanTerms));
}

// -cot s, likewise.
Float80 negatedCotOfSmall(SplitExt s) {
    const SplitExt pole = quotientInParts(unsplit(-1), s);
    return pole.high + (pole.low + s.whole * horner(s.whole * s.whole, cotTerms));
}

// tan r, or -cot r in an odd quadrant. With r = k pi/64 + s, T and C the tangent and cotangent of
// k pi/64, and t = tan s:  tan r = T - (T + C) t / (t - C),  -cot r = -C + (T + C) t / (t + T).
Float80 tanOfRemainder(TwoPartExt remainder, bool odd) {
    constexpr DoubleDouble step{0x1.921fb544p-5, 0x1.0b4611a626331p-39};  // pi/64

    const SplitExt r = splitExt<16>(remainder);
    const int k = static_cast<int>(r.whole * 0x1.45f306dc9c882a54p4L);
    if (k == 0) return odd ? negatedCotOfSmall(r) : tanOfSmall(r).whole;

    const Float80 steps = k;
    const SplitExt t = tanOfSmall(joined(r.high - steps * step.high, r.low - steps * step.low));
    const auto [baseHead, baseTail] = gather(odd ? negatedCotTableExt : tanTableExt, 17 + k);
    const auto [otherHead, otherTail] = gather(odd ? tanTableExt : negatedCotTableExt, 17 + k);
    const auto [sumHead, sumTail] = gather(tanPlusCotTableExt, 17 + k);
    const SplitExt change =
        quotientInParts(joined(sumHead * t.high, sumHead * t.low + sumTail * t.whole),
                        joined(t.high + otherHead, t.low + otherTail));
    const Float80 sign = minusOneIf(!odd);
    return (baseHead + sign * change.high) + (baseTail + sign * change.low);
}

}  // namespace

Float80 sinExt(Float80 x) {
    if (abs(x) < reachOf(sinTiers)) return oddSeries(x, sinTiers);
    return turnedSine(abs(x), isNegative(x) ? 2 : 0);
}

Float80 cosExt(Float80 x) {
    return abs(x) < reachOf(cosTiers) ? evenSeries(x, cosTiers) : turnedSine(abs(x), 1);
}

[[gnu::flatten]] SineCosineExt sinCosExt(Float80 x) {
    if (abs(x) < reachOf(sinTiers)) return {oddSeries(x, sinTiers), evenSeries(x, cosTiers)};
    if (!isFinite(x)) return {x - x, x - x};
    const auto [quadrant, r] = reduce(abs(x));
    const Float80 sine = sineOfRemainder(r), cosine = cosineOfRemainder(r);
    return {selectWithoutBranch(quadrant & 1, cosine, sine) *
                minusOneIf(((quadrant & 2) != 0) != isNegative(x)),
            selectWithoutBranch(quadrant & 1, sine, cosine) * minusOneIf((quadrant + 1) & 2)};
}

Float80 tanExt(Float80 x) {
    if (abs(x) < reachOf(tanTiers)) return oddSeries(x, tanTiers);
    if (!isFinite(x)) return x - x;
    const auto [quadrant, r] = reduce(abs(x));
    return tanOfRemainder(r, quadrant & 1) * minusOneIf(isNegative(x));
}

}  // namespace qzm

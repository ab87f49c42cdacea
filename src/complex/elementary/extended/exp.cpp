// The exponential and the hyperbolic sine and cosine. With n = 256 k + j the integer nearest
// x * 256 / ln 2, |j| <= 128, and r what is left of x, e^x = 2^k * 2^(j/256) * e^r.

#include "complex/elementary/extended/exp_tables.h"
#include "complex/elementary/extended/series.h"
#include "numeric/constants.h"

namespace qzm {
namespace {

// (e^x - 1 - x) / x^2
constexpr SeriesTier<8> expTiers[]{
    {0x1p-67, {}},
    {0x1p-26, {0x1.0000000000000002p-1L}},
    {0x1p-18, {0x1.0000000000aaaaaap-1L, 0x1.5555555556666666p-3L}},
    {0x1p-11,
     {0x1.fffffffffffffd28p-2L, 0x1.5555555555555216p-3L, 0x1.55555582d82d85dcp-5L,
      0x1.111111381381385p-7L}},
    {0x1p-5,
     {0.5L, 0x1.5555555555555556p-3L, 0x1.555555555555e948p-5L, 0x1.111111111111a504p-7L,
      0x1.6c16c16aa4e1e462p-10L, 0x1.a01a019e50b4aa42p-13L, 0x1.a01c516ba2868cd6p-16L,
      0x1.71e05454b977a8f4p-19L}}};

// (sinh x - x) / x^3 and (cosh x - 1) / x^2
constexpr SeriesTier<4> sinhTiers[]{{0x1p-18, {0x1.555555555aaaaaaap-3L}},
                                    {0x1p-11, {0x1.555555555554e666p-3L, 0x1.111111d41d420e5cp-7L}},
                                    {0x1p-5,
                                     {0x1.5555555555555556p-3L, 0x1.111111111111b93p-7L,
                                      0x1.a01a019e4342328cp-13L, 0x1.71e05454478f9274p-19L}}};
constexpr SeriesTier<4> coshTiers[]{{0x1p-18, {0x1.0000000001aaaaaap-1L}},
                                    {0x1p-11, {0x1.ffffffffffffe7bcp-2L, 0x1.555555aaaaaab2dcp-5L}},
                                    {0x1p-5,
                                     {0x1.fffffffffffffff6p-2L, 0x1.55555555555a371cp-5L,
                                      0x1.6c16c167c6e8c374p-10L, 0x1.a01d9e4f17b1c068p-16L}}};

// sinh x / x - 1 and cosh x - 1, for |x| < 1/2
constexpr SplitSeries<8> sinhSeries{
    0x1.5554p-3,
    0,
    {0x1.55555555555554c8p-19L, 0x1.1111111111111112p-7L, 0x1.a01a01a01a019942p-13L,
     0x1.71de3a556c855cf2p-19L, 0x1.ae64567f18cc7a78p-26L, 0x1.612461b6b4a2515cp-33L,
     0x1.ae7dfc79472f22bcp-41L, 0x1.970696db49480d7p-49L}};
constexpr SplitSeries<8> coshSeries{
    0.5,
    0x1.5554p-5,
    {0, 0x1.5555555555567f5ap-21L, 0x1.6c16c16c16c16856p-10L, 0x1.a01a01a01a0eea1cp-16L,
     0x1.27e4fb776d3fad4cp-22L, 0x1.1eed8f4cc95ef01ep-29L, 0x1.93964d920385858p-37L,
     0x1.b04d22a3610e15bp-45L}};

struct Reduced {
    int k, j;
    TwoPartExt r;       // the head is a multiple of 2^-31
    Float80 even, odd;  // e^r - 1 - r, by the parity of its terms

    Reduced operator-() const { return {-k, -j, {-r.high, -r.low}, even, -odd}; }
};

Reduced reduce(Float80 x) {
    // ln 2 / 256; the high part is short enough for n * high to be exact.
    constexpr Float80 stepHigh = 0x1.62e42ffp-9L, stepLow = -0x1.718432a1b0e26p-43L;
    // (e^r - 1 - r) / r^2
    static constexpr auto higherTerms =
        std::array{0.5L, 0x1.555555555540527cp-3L, 0x1.555555555541d22p-5L,
                   0x1.111116887cd7b904p-7L, 0x1.6c16c87372663782p-10L};

    const MultipleExt n = nearestMultiple(x * (256 * log2e<double>), 1);
    const Float80 rough = x - n.value * stepHigh, correction = n.value * stepLow;
    const Float80 r = rough - correction, square = r * r;
    const Float80 head = nearestMultiple(r, 0x1p-31L).value;
    const int j = static_cast<int8_t>(n.count);
    return {(n.count - j) / 256,
            j,
            {head, (rough - head) - correction},
            square * evenTerms(square, higherTerms),
            (r * square) * oddTerms(square, higherTerms)};
}

// 2^(j/256) * e^r. Both heads are multiples of 2^-32, so the high part is exact.
TwoPartExt unscaled(const Reduced& x) {
    const auto [head, tail] = gather(twoPowTableExt, 128 + x.j);
    const Float80 small = x.r.low + (x.even + x.odd);
    return {head + head * x.r.high, (tail + tail * x.r.high) + (Float80(head) + tail) * small};
}

// 2^k for |k| < 127.
Float80 moderatePower(int32_t k) { return powerOfTwo(k); }

// e^x * 2^shift. Beyond |x| = 64 the power of two comes as two factors, since at the ends of the
// range it is not a normal number itself.
Float80 scaledExp(Float80 x, int shift) {
    const Reduced reduced = reduce(x);
    const Float80 significand = sumOf(unscaled(reduced));
    if (abs(x) < 64) return significand * moderatePower(reduced.k + shift);
    const int half = x > 0 ? 8192 : -8192;
    return (significand * powerOfTwoExt(reduced.k + shift - half)) * powerOfTwoExt(half);
}

// (e^x -+ e^-x) / 2 from one reduction, for x >= 1/2.
SineCosineExt fromBothExponentials(Float80 x) {
    const Reduced reduced = reduce(x);
    const TwoPartExt up = unscaled(reduced), down = unscaled(-reduced);
    const Float80 upScale = moderatePower(reduced.k - 1);
    const Float80 lesser = sumOf(down) * moderatePower(-reduced.k - 1);
    const Float80 head = up.high * upScale, tail = up.low * upScale;
    return {head + (tail - lesser), head + (tail + lesser)};
}

SineCosineExt sinhCoshOfMagnitude(Float80 x) {
    constexpr Float80 oneSidedBound = 0x1.a2a8p4L;               // 26.17: e^-2x < 2^-75
    constexpr Float80 overflowBound = 0x1.62e9bb80635d81d2p13L;  // 11357.2

    if (x < reachOf(sinhTiers)) return {oddSeries(x, sinhTiers), evenSeries(x, coshTiers)};
    if (x < 0.5L) {
        const SplitExt parts = splitExt<12>(x);
        return {sumOf(oddSplitSeries(parts, sinhSeries)), evenSplitSeries(parts, coshSeries)};
    }
    if (x < oneSidedBound) return fromBothExponentials(x);
    const Float80 half = x <= overflowBound ? scaledExp(x, -1) : x * infinity<Float80>;
    return {half, half};
}

}  // namespace

[[gnu::flatten]] Float80 expExt(Float80 x) {
    constexpr Float80 overflowBound = 0x1.62e42fefa39ef358p13L;  // 11356.5
    constexpr Float80 zeroBound = -0x1.6441888ed38403dp13L;      // -11400.2

    if (abs(x) < reachOf(expTiers)) return 1 + fullSeries(x, expTiers);
    if (x <= zeroBound) return 0;
    return x < overflowBound ? scaledExp(x, 0) : x * infinity<Float80>;
}

[[gnu::flatten]] SineCosineExt sinhCoshExt(Float80 x) {
    const auto [sine, cosine] = sinhCoshOfMagnitude(abs(x));
    return {sine * minusOneIf(isNegative(x)), cosine};
}

Float80 sinhExt(Float80 x) { return sinhCoshExt(x).sine; }
Float80 coshExt(Float80 x) { return sinhCoshExt(x).cosine; }

}  // namespace qzm

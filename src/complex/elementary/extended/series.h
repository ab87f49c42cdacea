// Power series in Float80: short ones for small arguments, and long ones whose leading terms are
// formed exactly.
#pragma once

#include "complex/elementary/extended/parts.h"
#include "numeric/polynomial.h"

namespace qzm {

// Below this magnitude no term but the first shows in a result.
inline constexpr Float80 tinyBoundExt = 0x1p-75L;

// The coefficients that serve magnitudes below a bound. Lower tiers leave the last ones zero.
template <size_t terms>
struct SeriesTier {
    double bound;
    std::array<Float80, terms> coefficients;
};

template <size_t terms, size_t count>
constexpr Float80 reachOf(const SeriesTier<terms> (&tiers)[count]) {
    return tiers[count - 1].bound;
}

// The coefficients of the first tier that holds x.
template <size_t terms, size_t count>
const auto& coefficientsFor(Float80 x, const SeriesTier<terms> (&tiers)[count]) {
    size_t k = 0;
    while (k + 1 < count && abs(x) >= tiers[k].bound) ++k;
    return tiers[k].coefficients;
}

// x + x^2 P(x)
Float80 fullSeries(Float80 x, const auto& tiers) {
    if (abs(x) < tinyBoundExt) return x;
    return x + (x * x) * horner(x, coefficientsFor(x, tiers));
}

// x + x^3 P(x^2)
Float80 oddSeries(Float80 x, const auto& tiers) {
    if (abs(x) < tinyBoundExt) return x;
    const Float80 square = x * x;
    return x + (square * horner(square, coefficientsFor(x, tiers))) * x;
}

// 1 + x^2 P(x^2)
Float80 evenSeries(Float80 x, const auto& tiers) {
    if (abs(x) < tinyBoundExt) return 1;
    const Float80 square = x * x;
    return 1 + square * horner(square, coefficientsFor(x, tiers));
}

// S(z) = firstHead z + secondHead z^2 + z rest(z). The heads are short, so `rest` begins with what
// they lack of the first two coefficients.
template <size_t terms>
struct SplitSeries {
    double firstHead, secondHead;
    std::array<Float80, terms> rest;

    // For a z with a head of at most 24 bits. The high part is that of the two exact products.
    TwoPartExt operator()(SplitExt z) const {
        const SplitExt square = squareInParts(z);
        return {
            firstHead * z.high + secondHead * square.high,
            (firstHead * z.low + secondHead * square.low) + z.whole * inTwoChains(z.whole, rest)};
    }
};

// x (1 + s), for a short head of x and |s| < 1.
inline TwoPartExt timesOnePlus(SplitExt x, TwoPartExt s) {
    const Float80 head = headOf<11>(s.high), tail = (s.high - head) + s.low;
    const TwoPartExt leading = fastTwoSum(x.high, head * x.high);
    return {leading.high, (leading.low + (x.low * head + x.low)) + tail * x.whole};
}

// x (1 + S(x^2)), for a head of at most 12 bits.
template <size_t terms>
TwoPartExt oddSplitSeries(SplitExt x, const SplitSeries<terms>& series) {
    return timesOnePlus(x, series(squareInParts(x)));
}

// 1 + S(x^2), likewise.
template <size_t terms>
Float80 evenSplitSeries(SplitExt x, const SplitSeries<terms>& series) {
    const TwoPartExt s = series(squareInParts(x));
    const TwoPartExt leading = fastTwoSum(1.0L, s.high);
    return leading.high + (leading.low + s.low);
}

}  // namespace qzm

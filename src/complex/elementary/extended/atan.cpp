// The arc tangents. With g = j/128 nearest the ratio t <= 1 of the two coordinates,
// atan t = atan g + atan u, u = (t - g) / (1 + g t). The table has atan g in each of four octants.

#include "complex/elementary/extended/atan_tables.h"
#include "complex/elementary/extended/series.h"

namespace qzm {
namespace {

// (atan x - x) / x^3
constexpr std::array<Float80, 4> oneTerm{-0x1.5555555545555556p-2L};
constexpr std::array<Float80, 4> twoTerms{-0x1.555555555554b956p-2L, 0x1.999997750752b25cp-3L};
constexpr std::array<Float80, 4> fourTerms{-0x1.555555555555552p-2L, 0x1.99999999993751c6p-3L,
                                           -0x1.249248f92b0dd0e6p-3L, 0x1.c70a43b3b2644758p-4L};
constexpr SeriesTier<4> atanTiers[]{{0x1p-18, oneTerm}, {0x1p-12, twoTerms}, {0x1p-7, fourTerms}};
// Beside pi/2 only the absolute error counts, so fewer terms reach further.
constexpr SeriesTier<4> reciprocalTiers[]{{0x1p-25, {}}, {0x1p-15, oneTerm}, {0x1p-11, twoTerms}};

// Rows of the table
constexpr int rightAngle = 256, straightAngle = 512;

Float80 tableAnglePlus(int row, TwoPartExt offset) {
    const auto [head, tail] = gather(atanTableExt, row);
    return (head + offset.high) + (tail + offset.low);
}

struct ReducedRatio {
    int j;
    SplitExt u;
};

ReducedRatio reduceRatio(Float80 lesser, Float80 greater) {
    const int gap = exponentOf(greater) - exponentOf(lesser);
    if (gap > 75) return {0, unsplit(lesser / greater)};
    if (gap > 12) return {0, quotientInParts(unsplit(lesser), splitExt<32>(greater))};

    const auto [g, j] = nearestMultiple(lesser / greater, 1.0L / 128);
    const SplitExt a = splitExt<16>(lesser), b = splitExt<16>(greater);
    return {j, quotientInParts(joined(a.high - g * b.high, a.low - g * b.low),
                               {b.high + g * a.high, b.low + g * a.low, greater + g * lesser})};
}

// The angle of the point (x, y), or of (-x, y) if `mirrored`, for positive finite coordinates.
Float80 upperAngle(Float80 y, Float80 x, bool mirrored) {
    const bool steep = y >= x;
    const auto [j, u] =
        reduceRatio(selectWithoutBranch(steep, x, y), selectWithoutBranch(steep, y, x));
    const Float80 square = u.whole * u.whole;
    const Float80 small = u.low + (u.whole * square) * estrin(square, fourTerms);

    // The angle is measured from the nearest axis, forward or backward.
    const int axis = steep ? rightAngle : mirrored * straightAngle;
    const bool backward = steep != mirrored;
    const Float80 sign = minusOneIf(backward);
    return tableAnglePlus(axis + (backward ? -j : j), {sign * u.high, sign * small});
}

// The same for any coordinates but NaNs.
[[gnu::noinline]] Float80 anyUpperAngle(Float80 y, Float80 x, bool mirrored) {
    const auto tableAngle = [=](int row) {
        return tableAnglePlus(mirrored ? straightAngle - row : row, {});
    };
    if (y == 0) return tableAngle(0);
    if (!isFinite(x)) return tableAngle(isFinite(y) ? 0 : rightAngle / 2);
    if (x == 0 || !isFinite(y)) return tableAngle(rightAngle);

    // The splits must neither overflow nor lose their tails.
    if (x < 0x1p-8191L && y < 0x1p-8191L) return upperAngle(y * 0x1p8192L, x * 0x1p8192L, mirrored);
    if (x >= 0x1p8192L && y >= 0x1p8192L)
        return upperAngle(y * 0x1p-8192L, x * 0x1p-8192L, mirrored);
    return upperAngle(y, x, mirrored);
}

Float80 atanOfMagnitude(Float80 x) {
    if (x < reachOf(atanTiers)) return oddSeries(x, atanTiers);
    if (x < 0x1p11L) return upperAngle(x, 1, false);
    return tableAnglePlus(rightAngle, {0, -oddSeries(1 / x, reciprocalTiers)});
}

}  // namespace

// A NaN comes back as it came, sign and payload kept. Through the magnitude it would lose its sign,
// and then take one by the sum beside pi/2, whose negated term the optimiser may or may not fold
// into a subtraction.
Float80 atanExt(Float80 x) {
    if (isNaN(x)) return x + x;
    return atanOfMagnitude(abs(x)) * minusOneIf(isNegative(x));
}

[[gnu::flatten]] Float80 atan2Ext(Float80 y, Float80 x) {
    const auto isModerate = [](Float80 v) { return exponentOf(v) > -8192 && exponentOf(v) < 8192; };
    const Float80 sign = minusOneIf(isNegative(y));
    if (isModerate(x) && isModerate(y)) [[likely]]
        return upperAngle(abs(y), abs(x), isNegative(x)) * sign;
    return isNaN(x) || isNaN(y) ? x * y : anyUpperAngle(abs(y), abs(x), isNegative(x)) * sign;
}

}  // namespace qzm

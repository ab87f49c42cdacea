// x^y on doubles, for Pow and Powx. The lanes serve a positive normal base and a product of y and
// the logarithm that keeps the result normal; an infinite or NaN exponent fails the product's test.

#include "numeric/constants.h"
#include "numeric/double_double.h"
#include "numeric/exp_reduction.h"
#include "power/kernels.h"
#include "power/pow64f_tables.h"
#include "power/pow_parts.h"
#include "power/pow_scalar_tables.h"
#include "tables/ln_reciprocal_tables.h"

namespace qzm {
namespace {

struct Pow64f {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll, Rounding::Nearest};
    static constexpr int width = 4;
    static constexpr int blockSize = 8;

    static Mask4 inRange(Double4 x, Double4) { return isPositiveNormal(x); }
    static Outcome<double> element(double x, double y) { return powScalar64f(x, y); }
};

// e^(y ln x) in plain doubles. The reciprocal estimate picks the logarithm's table entry, and the
// exponential interpolates linearly between the powers 2^(j/2048).
struct Pow64fA26 : Pow64f {
    // (ln(1 + u) - u) / u^2. Near x = 1 a large y magnifies the series' error, hence the last term.
    static constexpr auto logTerms = std::array{-0x1.ffffffffff81fp-2, 0x1.55555555543c5p-2, -0.25};
    static constexpr auto& powLnTable64fA26 = log1pRcpTable64f;
    // 2^(1/2048) - 1
    static constexpr double slope = 0x1.62f3904051fa1p-12;

    // With m the significand over 1024 and R an integer near 1/m, m * R = 1 + u.
    static Double4 ln(Double4 x) {
        const Double4 m = significandTimes(x, 0x1p-10);
        const IntegerReciprocal<512> reciprocal(reciprocalEstimate(toFloat(m)));
        const Double4 u = m * toDouble(reciprocal.value) - 1.0;

        const Int4 k = binadesAbove(x, 1.0) + oneAboveRootTwo(reciprocal);
        const Double4 series = u + (u * u) * horner(u, logTerms);
        return (series + gather(powLnTable64fA26, reciprocal.row)) + toDouble(k) * ln2<double>;
    }

    static Checked<Double4> lanes(Double4 x, Double4 y) {
        const Double4 t = ln(x) * y, steps = t * (2048 * log2e<double>);
        const auto below = roundByShifter(steps - 0.5);
        const Double4 entry = gather(exp2Table2048, lowWord(below.bits) & 2047);
        const Double4 power = entry + ((steps - below.value) * slope) * entry;
        // The table is lowered to centre the error, but 1^y and x^0 must be 1.
        return {select(t == 0.0, 1.0, addToExponent(power, below.bits >> 11)),
                magnitudeBelow(t, normalExpBound64f)};
    }
};

// x = 2^k * m, and a 23-bit factor r takes m to L + P, where L is log2Target64f. Then log2 x is the
// sum of k, the table's log2(L / r), P, and a small series in P.
TwoPart<Double4> log2InTwoParts(Double4 x) {
    // Half the significand from which the table's logarithms are lowered by 1.
    constexpr double lowestReduced = 0x1.7fep-1;
    // (log2(1 + P / L) - P) / P
    constexpr auto logTerms =
        std::array{0x1.9c3a6966457eep-24, -0x1.62e4346694107p-2, 0x1.47fd462b3b816p-3,
                   -0x1.550472a8bb463p-4, 0x1.7a334ddfc9f86p-5,  -0x1.b4ea0e9419f52p-6};

    const UInt4 row = nearestRow(x, 10);
    const Double4 m = unitSignificand(x), r = gather(powLog2Recip64f, row);
    const auto halves = splitByMask<26>(m);
    const Double4 reduced = m * r, offset = reduced - log2Target64f;
    const Double4 offsetError = halves.low * r + (halves.high * r - reduced);
    const Double4 p = offset + offsetError;

    const auto [head, tail] = gather(powLog2Table64f, row);
    const auto leading = fastTwoSum(toDouble(binadesAbove(x, lowestReduced)) + head, offset);
    const auto corrected = fastTwoSum(leading.high, offsetError);
    const Double4 rest = p * horner(p, logTerms) + ((corrected.low + leading.low) + tail);
    return fastTwoSum(corrected.high, rest);
}

// 2^(y log2 x) = 2^k * 2^(j/128) * 2^f, with the product's head exact and |f| <= 1/256. The levels
// differ in how they multiply these out.
template <class Level>
struct ByTwoPartLog2 : Pow64f {
    static Checked<Double4> lanes(Double4 x, Double4 y) {
        const auto logarithm = log2InTwoParts(x);
        const auto [product, cross] =
            productOfParts(splitByMask<26>(y), splitByMask<26>(logarithm.high));
        const Double4 rest = cross + logarithm.low * y;

        const auto n = roundByShifter(product, integerShifter<double> / 128);
        const Double4 f = rest + (product - n.value);
        const auto [head, tail] = gather(exp2Table128, lowWord(n.bits) & 127);
        return {Level::rebuild(powerOfTwo(n.bits >> 7), {head, tail}, f),
                magnitudeBelow(product, Level::productBound)};
    }
};

// (2^f - 1) / f
constexpr auto expTerms =
    std::array{0x1.62e42fefa39efp-1, 0x1.ebfbdff82c58ep-3, 0x1.c6b08d704a0bfp-5,
               0x1.3b2ab6fba4e77p-7, 0x1.5d87fe78a6731p-10};

// The table's head alone, scaled first.
struct LevelA50 {
    // Nearer the subnormal range, flush-to-zero could take f * scaled while it still matters.
    static constexpr double productBound = 960;

    static Double4 rebuild(Double4 scale, TwoPart<Double4> table, Double4 f) {
        const Double4 scaled = scale * table.high;
        return scaled + horner(f, expTerms) * (f * scaled);
    }
};

// Head and tail. The terms are summed from the smallest, so only the last sum rounds noticeably.
struct LevelA53 {
    static constexpr double productBound = 0x1.f3fffp9;  // 999.9995

    static Double4 rebuild(Double4 scale, TwoPart<Double4> table, Double4 f) {
        const auto [head, tail] = table;
        const Double4 square = f * f;
        const Double4 smallest = head * ((expTerms[4] * f + expTerms[3]) * (square * square));
        const Double4 middle = head * ((expTerms[2] * f + expTerms[1]) * square);
        return scale * ((((smallest + tail) + middle) + head * (expTerms[0] * f)) + head);
    }
};

struct PowxLevelA53 : LevelA53 {
    static constexpr double productBound = 0x1.fefffp9;  // 1021.9995
};

}  // namespace

StatusCode kernelPow_64f_A26(const double* src1, const double* src2, double* dst, int32_t len) {
    return patchLanes<Pow64fA26>(src1, src2, dst, len);
}

StatusCode kernelPow_64f_A50(const double* src1, const double* src2, double* dst, int32_t len) {
    return patchLanes<ByTwoPartLog2<LevelA50>>(src1, src2, dst, len);
}

StatusCode kernelPow_64f_A53(const double* src1, const double* src2, double* dst, int32_t len) {
    return patchLanes<ByTwoPartLog2<LevelA53>>(src1, src2, dst, len);
}

StatusCode kernelPowx_64f_A26(const double* src, double exponent, double* dst, int32_t len) {
    return powxByProductsUpTo<Pow64fA26, 4>(src, exponent, dst, len);
}

StatusCode kernelPowx_64f_A50(const double* src, double exponent, double* dst, int32_t len) {
    return powxByProductsUpTo<ByTwoPartLog2<LevelA50>, 4>(src, exponent, dst, len);
}

// Only a single product is correctly rounded.
StatusCode kernelPowx_64f_A53(const double* src, double exponent, double* dst, int32_t len) {
    return powxByProductsUpTo<ByTwoPartLog2<PowxLevelA53>, 2>(src, exponent, dst, len);
}

}  // namespace qzm

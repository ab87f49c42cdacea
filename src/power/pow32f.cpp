// x^y = e^(y ln x) on floats, for Pow and Powx. The lanes serve a positive normal base and a
// product that keeps the result normal; an infinite or NaN exponent fails the product's test.

#include "numeric/constants.h"
#include "numeric/double_double.h"
#include "numeric/exp_reduction.h"
#include "power/kernels.h"
#include "power/pow_parts.h"
#include "tables/exp2_tables.h"
#include "tables/pow_ln_tables.h"

namespace qzm {
namespace {

// The levels that compute in floats throughout.
struct InFloats {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll, Rounding::Nearest};
    static constexpr int blockSize = 16;

    static Mask4 inRange(Float4 x, Float4) {
        return positiveWithin(x, smallestNormal<float>, largestFinite<float>);
    }

    static Outcome<float> element(float x, float y) { return powScalar32f(x, y); }
};

// No table: x = 2^k * (1 + f) with 1 + f in [2/3, 4/3), a polynomial for ln(1 + f), and a cubic for
// what is left of the product after a multiple of ln 2.
struct Pow32fA11 : InFloats {
    static constexpr float productBound = 0x1.5d34p6f;  // 87.3
    // (ln(1 + f) - f) / f^2
    static constexpr auto logTerms = std::array{-0.5f,         0x1.555a06p-2f,  -0x1.fe1e1ep-3f,
                                                0x1.96c58p-3f, -0x1.84968cp-3f, 0x1.566a18p-3f};
    // e^r; the leading 1 makes 1^y and x^0 exact.
    static constexpr auto cubic = std::array{1.0f, 0x1.0007bcp0f, 0x1.01e5acp-1f, 0x1.52c758p-3f};

    static Checked<Float4> power(Float4 x, Float4 y, const std::array<float, 4>& expOfRemainder) {
        const Float4 t = lnWithTwoPartLn2(x, logTerms) * y;
        const auto [n, r] = reduceForExp<0>(t);
        return {addToExponent(horner(r, expOfRemainder), n), magnitudeAtMost(t, productBound)};
    }

    static Checked<Float4> lanes(Float4 x, Float4 y) { return power(x, y, cubic); }
};

// The double-precision routine, rounded. Both conversions keep a NaN's sign and payload.
Outcome<float> powxScalar32f(float x, float y) {
    return narrowed(powScalar64f(toDouble(x), toDouble(y)));
}

struct Powx32fA11 : Pow32fA11 {
    // The constant term is fitted too: the worst error is smaller, but 1^y and x^0 are 0.9999245.
    static constexpr auto cubic =
        std::array{0x1.fff61ap-1f, 0x1.fff816p-1f, 0x1.02926ap-1f, 0x1.586b3ep-3f};

    static Checked<Float4> lanes(Float4 x, Float4 y) { return power(x, y, cubic); }
    static Outcome<float> element(float x, float y) { return powxScalar32f(x, y); }
};

// ln x and y are each split into a 12-bit head and a tail, so that the product's head is exact.
struct Pow32fA21 : InFloats {
    static constexpr float productBound = 0x1.033ep6f;  // 64.81
    // (ln(1 + u) - u) / u^2
    static constexpr auto logTerms = std::array{-0.5f, 0x1.555556p-2f, -0.25f};
    // e^r
    static constexpr auto quintic = std::array{1.0f,           0x1.fffffcp-1f, 0x1.fffe68p-2f,
                                               0x1.555958p-3f, 0x1.570724p-5f, 0x1.0fb3fcp-7f};

    // x = 2^k * m and m * r = 1 + u with an 8-bit r, so ln x = k ln 2 - ln r + ln(1 + u).
    static TwoPart<Float4> ln(Float4 x) {
        // Split as in the table's last row, which it cancels just below 1.
        constexpr float ln2Head = 0x1.62ep-1f, ln2Tail = 0x1.0bfbe8p-15f;

        const Float4 k = toFloat(binadesAbove(x, 1.0f));
        const auto m = splitByMask<10>(unitSignificand(x));
        const auto [head, tail, r, padding] = gather(powLnTable32f, nearestRow(x, 6));
        const Float4 uHigh = m.high * r - 1.0f, uLow = m.low * r, u = uHigh + uLow;

        // Near 1, uLow may be all of the logarithm, and the large part has room for it.
        const Mask4 nearOne = positiveWithin(x, 0x1.fc0002p-1f, 0x1.04p0f);
        const Float4 large = (k * ln2Head + (head + uHigh)) + keepIf(nearOne, uLow);
        const Float4 small =
            (horner(u, logTerms) * (u * u) + (k * ln2Tail + tail)) + dropIf(nearOne, uLow);

        // Adding 2^12 + 1 times the sum and taking it away again leaves a head of about 12 bits.
        const Float4 sum = large + small, coarse = sum * 4097.0f;
        const Float4 high = (sum + coarse) - coarse;
        return {high, small + (large - high)};
    }

    static Checked<Float4> lanes(Float4 x, Float4 y) {
        const auto [product, rest] = productOfParts(ln(x), splitInHalves(y));
        const auto [n, r] = reduceForExp(product, wholeLn2);
        return {addToExponent(horner(r + rest, quintic), n),
                magnitudeAtMost(product, productBound)};
    }
};

// x = 2^k * c * (1 + u) with c the nearest of 1 + j/256. ln x is the sum of these three doubles.
template <class V>
struct LnTerms {
    Like<double, V> ofPowerOfTwo, ofCentre, series;

    explicit LnTerms(V x) {
        // (ln(1 + u) - u) / u^2
        constexpr auto logTerms = std::array{-0x1.fffffffffcaaep-2, 0x1.55555555512c8p-2};
        constexpr auto halfStep = (FormatOf<V>::fractionMask + 1) >> 9;

        const V m = unitSignificand(x), centre = leadingBits<9>(fromBits(bitsOf(m) + halfStep));
        const auto [logarithm, reciprocal] = gather(powLnTable, nearestRow(x, 8));
        const auto u = convertTo<double>(m - centre) * reciprocal;

        ofPowerOfTwo = toDouble(binadesAbove(x, 1)) * ln2<double>;
        ofCentre = logarithm;
        series = plusHigherTerms(u, logTerms);
    }
};

// All in double, so that overflow and underflow are the final rounding's.
float powInDouble(float x, float y) {
    // Scales a subnormal base, whose logarithm is then 23 too large.
    constexpr double eToThe23 = 0x1.226af33b1fdc1p33;

    const bool subnormal = !isPositiveNormal(x);
    const LnTerms ln(toDouble(x) * (subnormal ? eToThe23 : 1.0));
    const double t =
        toDouble(y) * (((ln.series - keepIf(subnormal, 23.0)) + ln.ofPowerOfTwo) + ln.ofCentre);
    if (!magnitudeAtMost(t, normalExpBound64f)) return t < 0 ? 0.0f : infinity<float>;

    const auto [n, r] = reduceForExp<7>(t);
    const double scale = fromBits(bitsOf(powerOfTwo(n >> 7)) | exp2MantTable64f[n & 127]);
    return toFloat(scale + plusHigherTerms(r, std::array{0.5, 1.0 / 6}) * scale);
}

Outcome<float> powElem32f(float x, float y) {
    return powByCases<CaseTests::OnBits>(x, y, powInDouble);
}

// The logarithm, the product and its reduction in double; the exponential in floats, with
// 2^(j/128) = head * (1 + excess). Powx runs it at A21 too. A block with one lane out of range goes
// whole to the element routine, whose last bit may differ.
struct Pow32fA24 {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll, Rounding::Nearest};
    static constexpr int blockSize = 8;

    static constexpr double productBound = 0x1.5d55cp6;  // 87.33

    static Mask4 inRange(Float4 x, Float4) { return isPositiveNormal(x); }

    static Checked<Float4> lanes(Float4 x, Float4 y) {
        const LnTerms ln(x);
        const Double4 t = toDouble(y) * (ln.series + (ln.ofPowerOfTwo + ln.ofCentre));

        const auto [n, r] = reduceForExp<7>(t);
        return {expByHeadAndExcess<Float4>({lowWord(n), toFloat(r)}, exp2HiLoTable32f),
                magnitudeAtMost(t, productBound)};
    }

    static Outcome<float> element(float x, float y) { return powElem32f(x, y); }
};

// x^4 in two products.
struct SquareOfSquare : RepeatedProduct<Pow32fA24, 2> {
    static Float4 lanes(Float4 x) { return (x * x) * (x * x); }
};

}  // namespace

StatusCode kernelPow_32f_A11(const float* src1, const float* src2, float* dst, int32_t len) {
    return patchLanes<Pow32fA11>(src1, src2, dst, len);
}

StatusCode kernelPow_32f_A21(const float* src1, const float* src2, float* dst, int32_t len) {
    return patchLanes<Pow32fA21>(src1, src2, dst, len);
}

StatusCode kernelPow_32f_A24(const float* src1, const float* src2, float* dst, int32_t len) {
    return redoBlocks<Pow32fA24>(src1, src2, dst, len);
}

StatusCode kernelPowx_32f_A11(const float* src, float exponent, float* dst, int32_t len) {
    return powxByProductsUpTo<Powx32fA11, 4>(src, exponent, dst, len);
}

StatusCode kernelPowx_32f_A21(const float* src, float exponent, float* dst, int32_t len) {
    switch (bitsOf(exponent)) {
        case bitsOf(2.0f):
            return mapLanes<RepeatedProduct<Pow32fA24, 2>>(src, dst, len);
        case bitsOf(3.0f):
            return mapLanes<RepeatedProduct<Pow32fA24, 3>>(src, dst, len);
        case bitsOf(4.0f):
            return mapLanes<SquareOfSquare>(src, dst, len);
        default:
            return redoBlocks<Pow32fA24>(src, exponent, dst, len);
    }
}

// Only a single product is correctly rounded.
StatusCode kernelPowx_32f_A24(const float* src, float exponent, float* dst, int32_t len) {
    if (bitsOf(exponent) == bitsOf(2.0f)) {
        return mapLanes<RepeatedProduct<Pow32fA24, 2>>(src, dst, len);
    }
    return redoBlocks<Pow32fA24>(src, exponent, dst, len);
}

}  // namespace qzm

// log10 x on floats. The lower levels write x = 2^e * (1 + r) with |r| <= 1/3 and add a polynomial
// in r to e log10 2; the highest takes the significand close to 1 by a short reciprocal.

#include "explog/kernels.h"
#include "explog/log10_32f_tables.h"
#include "explog/logarithm.h"
#include "numeric/constants.h"

namespace qzm {
namespace {

// A subnormal is scaled up first. The table's reciprocals take the significand to 1 + u and carry a
// factor near 256 log10 e, so that the remainder comes out as s = factor * u.
Outcome<float> log10Scalar32f(float x) {
    constexpr int lift = 40;
    constexpr float factor = 111.1796875f;
    // log10 2; the high part is short enough for its product with e, plus a head, to be exact.
    constexpr float ofTwoHigh = 0x1.34p-2f, ofTwoLow = 0x1.04d428p-12f;
    // log10(1 + u) / s - 1
    constexpr auto excessTerms =
        std::array{-0x1.fep-1f,     -0x1.26bab4p-16f, 0x1.c46cccp-24f, -0x1.86a772p-31f,
                   0x1.67ce02p-38f, -0x1.593316p-45f, 0x1.54b7fap-52f, -0x1.56bb5cp-59f};

    const float lifted = x * powerOfTwo(lift);
    if (!isPositiveNormal(lifted)) return logarithmOfSpecial(x);

    const BySixtyFourths reduced(lifted);
    const float e = reduced.exponent - lift;
    const auto [reciprocal, head, tail] = gather(log10Table32f, reduced.j);
    const auto significand = reduced.split();
    const float sHigh = significand.high * reciprocal - factor, sLow = significand.low * reciprocal;
    const float excess = horner(sHigh + sLow, excessTerms);

    const float high = (e * ofTwoHigh + head) + sHigh;
    const float low = ((e * ofTwoLow + tail) + excess * sLow) + sLow;
    return high + (sHigh * excess + low);
}

struct Log10_32f {
    static constexpr Rules rules = logarithmRules;
    static constexpr int blockSize = 16;

    // log10 2; the high part is short enough for e * high to be exact.
    static constexpr float ofTwoHigh = 0x1.3442p-2f, ofTwoLow = -0x1.95ecp-19f;

    static Mask4 inRange(Float4 x) { return isPositiveNormal(x); }
    static Outcome<float> element(float x) { return log10Scalar32f(x); }
};

struct Log10_32fA11 : Log10_32f {
    // log10 2 in one part
    static constexpr float ofTwo = 0x1.344136p-2f;
    // log10(1 + r) / r
    static constexpr auto quartic = std::array{0x1.bcb95cp-2f, -0x1.bc1244p-3f, 0x1.26fb7cp-3f,
                                               -0x1.e9dae2p-4f, 0x1.9b824ep-4f};

    static Float4 lanes(Float4 x) {
        const auto [e, r] = CentredOnOne(x);
        return r * horner(r, quartic) + toFloat(e) * ofTwo;
    }
};

struct Log10_32fA21 : Log10_32f {
    // (log10(1 + r) - r log10 e) / r^2
    static constexpr auto higherTerms =
        std::array{-0x1.bcb78ap-3f, 0x1.2879cap-3f, -0x1.bcdc4p-4f,  0x1.64172cp-4f,
                   -0x1.23f64ep-4f, 0x1.eea62ep-5f, -0x1.1200e6p-4f, 0x1.00c768p-4f};

    static Float4 lanes(Float4 x) {
        const auto [e, r] = CentredOnOne(x);
        const Float4 ofSignificand = r * (hornerInPairs(r, higherTerms) * r + log10e<float>);
        return toFloat(e) * ofTwoHigh + (ofSignificand + toFloat(e) * ofTwoLow);
    }
};

// With m the significand times 2^-9, an integer R makes R m = slope + u with u small. Then
// log10 x = e log10 2 + log10(slope / R) + log10(1 + u / slope). The slope is so near log10 e that
// the last term is u, which is added without error, and a small excess.
struct Log10_32fA24 : Log10_32f {
    static constexpr float slope = 111.0f / 256;
    // log10(1 + u / slope) / u - 1
    static constexpr auto excessTerms = std::array{0x1.a7a6ccp-10f, -0x1.27afc8p0f, 0x1.c6a206p0f};

    static Float4 lanes(Float4 x) {
        const Float4 m = significandTimes(x, 0x1p-9f);
        const IntegerReciprocal<111> reciprocal(slope * reciprocalEstimate(m));
        // R has eight bits, so both products are exact.
        const auto [mHigh, mLow] = splitByMask<16>(m);
        const Float4 u = (mHigh * reciprocal.value - slope) + mLow * reciprocal.value;

        // The table takes the bias out again.
        const Float4 biasedExponent = toFloat(asSigned(bitsOf(x) >> Format<float>::fractionBits));
        const auto [head, tail] = gather(log10RcpTable32f, reciprocal.row);
        const auto sum = fastTwoSum(biasedExponent * ofTwoHigh + head, u);
        const Float4 low = biasedExponent * ofTwoLow + tail;
        return ((horner(u, excessTerms) * u + low) + sum.low) + sum.high;
    }
};

}  // namespace

StatusCode kernelLog10_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<Log10_32fA11>(src, dst, len);
}

StatusCode kernelLog10_32f_A21(const float* src, float* dst, int32_t len) {
    return patchLanes<Log10_32fA21>(src, dst, len);
}

StatusCode kernelLog10_32f_A24(const float* src, float* dst, int32_t len) {
    return patchLanes<Log10_32fA24>(src, dst, len);
}

}  // namespace qzm

// ln(1 + x). Every level forms 1 + x as a leading part and its exact remainder, and carries the
// remainder into the reduced argument, so small arguments need no path of their own.

#include "explog/kernels.h"
#include "explog/log1p_tables.h"
#include "explog/logarithm.h"
#include "numeric/constants.h"
#include "tables/ln_reciprocal_tables.h"

namespace qzm {
namespace {

// What `leading`, which is 1 + x rounded or cut short, leaves of that sum.
template <class V>
V restOfOnePlus(V x, V leading) {
    const V one = LaneOf<V>(1);
    return (max(one, x) - leading) + min(one, x);
}

// Special and huge arguments. A reciprocal from the table takes the significand to 1 + u.
template <class T, size_t size>
Outcome<T> log1pScalar(T x, const Table<T, 65, 3>& table, const std::array<T, size>& higherTerms) {
    const T sum = x + 1;
    if (!isPositiveNormal(sum)) return logarithmOfSpecial(sum);

    const BySixtyFourths reduced(sum);
    const auto [reciprocal, head, tail] = gather(table, reduced.j);
    const auto significand = reduced.split();
    const T uHigh = significand.high * reciprocal - 1, uLow = significand.low * reciprocal;
    const T high = (reduced.exponent * ln2ForExponents<T>.high + head) + uHigh;
    const T low = (reduced.exponent * ln2ForExponents<T>.low + tail) + uLow;
    const T u = uHigh + uLow;
    return high + ((u * u) * horner(u, higherTerms) + low);
}

Outcome<float> log1pScalar32f(float x) {
    constexpr auto higherTerms =
        std::array{-0.5f,           0x1.555556p-2f, -0.25f,        0x1.99999ap-3f,
                   -0x1.555556p-3f, 0x1.249c02p-3f, -0x1.000b4p-3f};
    return log1pScalar(x, log1pTable32f, higherTerms);
}

Outcome<double> log1pScalar64f(double x) {
    return log1pScalar(x, lnTable32f, lnTermsBySixtyFourths);
}

struct Log1p {
    static constexpr Rules rules = logarithmRules;
    static constexpr int width = 4;

    static Outcome<float> element(float x) { return log1pScalar32f(x); }
    static Outcome<double> element(double x) { return log1pScalar64f(x); }
};

// By a polynomial alone

// 1 + x = 2^e * (1 + r) with |r| <= 1/3. The higherTerms are (ln(1 + r) - r) / r^2.
template <const auto& higherTerms>
struct Log1pByPolynomial : Log1p {
    static constexpr int blockSize = 16;

    static Mask4 inRange(Float4 x) {
        return positiveWithin(1.0f + x, smallestNormal<float>, 0x1p127f);
    }

    static Float4 lanes(Float4 x) {
        const Float4 leading = 1.0f + x;
        const auto [e, rOfLeading] = CentredOnOne(leading);
        const Float4 r = rOfLeading + restOfOnePlus(x, leading) * powerOfTwo(-e);
        return withSign(toFloat(e) * ln2<float> + plusHigherTerms(r, higherTerms), signOf(x));
    }
};

constexpr auto termsA11 = std::array{-0.5f, 0x1.54e2cp-2f, -0x1.11d1fcp-2f, 0x1.c25266p-3f};
constexpr auto termsA21 =
    std::array{-0.5f,           0x1.555528p-2f, -0x1.000b1cp-2f, 0x1.99c32p-3f,
               -0x1.515a6ep-3f, 0x1.1f9624p-3f, -0x1.35b3c6p-3f, 0x1.1b09dap-3f};

// By a short reciprocal and a table of its logarithms

// With leading = 2^e * significand, m the significand times 2^-bits and R an integer near 1 / m,
// 1 + x = 2^e * (2^bits / R) * (1 + u), where u = uHigh + uLow is about 2^-bits.
template <int bits, class V>
struct ByReciprocal {
    using T = LaneOf<V>;
    using F = Format<T>;

    V m;
    IntegerReciprocal<1 << (bits - 1)> reciprocal;
    Int4 biasedExponent;
    V uHigh, uLow;

    ByReciprocal(V x, V leading)
        : m(significandTimes(leading, T(1) / (1 << bits))),
          reciprocal(reciprocalEstimate(convertTo<float>(m))),
          biasedExponent(asSigned(topWord(leading) >> fractionBitsOfTopWord<V>)) {
        // 2^(-bits - e), by a subtraction of exponent fields
        constexpr auto topScale = typename F::Bits{2 * F::bias - bits} << F::fractionBits;
        const V scale = fromBits(topScale - (bitsOf(leading) & F::exponentMask));
        const V integer = convertTo<T>(reciprocal.value);
        uHigh = m * integer - T(1);
        uLow = restOfOnePlus(x, leading) * (integer * scale);
    }
};

// Cuts 1 + x short by as many bits as R has, which makes uHigh exact. For a tiny x, R is a power of
// two anyway, and the cut would only make uHigh and uLow cancel.
template <int bits, class V>
ByReciprocal<bits, V> reduceExactly(V x, LaneOf<V> tiny) {
    constexpr int kept = FormatOf<V>::fractionBits + 1 - bits;
    return {x, leadingBitsUnless<kept>(abs(x) < tiny, LaneOf<V>(1) + x)};
}

// e ln 2 + ln(2^bits / R) in two parts. The high one is exact; the table takes the bias out again.
template <int bits, class V>
TwoPart<V> lnOfFactor(const ByReciprocal<bits, V>& reduced, const auto& table,
                      TwoPart<LaneOf<V>> lnOfTwo) {
    const V biasedExponent = convertTo<LaneOf<V>>(reduced.biasedExponent);
    const auto [head, tail] = gather(table, reduced.reciprocal.row);
    return {biasedExponent * lnOfTwo.high + head, biasedExponent * lnOfTwo.low + tail};
}

// The sums that lead to the result keep their errors, so only the last one rounds noticeably.
struct Log1p32fA24 : Log1p {
    // Both parts are short enough for exact products with an exponent.
    static constexpr TwoPart<float> lnOfTwo{0x1.62e4p-1f, 0x1.7f7cp-20f};
    // (ln(1 + u) - u) / u^2
    static constexpr auto higherTerms = std::array{-0x1.00006cp-1f, 0x1.555672p-2f};

    // Up to this bound the reduction's scale is a normal number.
    static Mask4 inRange(Float4 x) { return x > -1.0f && x <= 0x1p118f; }

    static Float4 lanes(Float4 x) {
        const auto reduced = reduceExactly<8>(x, 0x1p-12f);
        const auto [u, uError] = fastTwoSum(reduced.uHigh, reduced.uLow);
        const auto factor = lnOfFactor(reduced, log1pRcpTable32f, lnOfTwo);
        const auto sum = fastTwoSum(factor.high, u);
        const Float4 rest = horner(u, higherTerms) * (u * u) + uError;
        return withSign(((factor.low + sum.low) + rest) + sum.high, signOf(x));
    }
};

struct Log1p64f : Log1p {
    static constexpr int blockSize = 4;

    static constexpr int reciprocalBits = 10;
    static constexpr double tiny = 0x1p-31;
    // (ln(1 + u) - u) / u^2
    static constexpr auto higherTerms = std::array{-0x1.ffffffffff81fp-2, 0x1.55555555543c5p-2,
                                                   -0x1.0000148058ee1p-2, 0x1.9999cacdb4d0ap-3};

    // Up to this bound the reduction's scale is a normal number.
    static Mask4 inRange(Double4 x) { return x > -1.0 && x <= 0x1.ffffffffffp1012; }

    // e ln 2 and ln(1024 / R), each in one part. From a significand of sqrt 2 on, one ln 2 moves
    // from the second to the first, so that both vanish on either side of x = 0.
    static auto foldedLogarithms(const ByReciprocal<reciprocalBits, Double4>& reduced) {
        const Int4 e =
            reduced.biasedExponent - Format<double>::bias + oneAboveRootTwo(reduced.reciprocal);
        return std::array{toDouble(e) * ln2<double>,
                          gather(log1pRcpTable64f, reduced.reciprocal.row)};
    }
};

// A cubic, and a rounded uHigh. The sign of a zero is not kept.
struct Log1p64fA26 : Log1p64f {
    static Double4 lanes(Double4 x) {
        const ByReciprocal<reciprocalBits, Double4> reduced(x, 1.0 + x);
        const auto [ofExponent, ofReciprocal] = foldedLogarithms(reduced);
        const Double4 u = reduced.uLow + reduced.uHigh;
        return (higherTerms[1] * u + higherTerms[0]) * (u * u) + ((u + ofReciprocal) + ofExponent);
    }
};

struct Log1p64fA50 : Log1p64f {
    static Double4 lanes(Double4 x) {
        const auto reduced = reduceExactly<reciprocalBits>(x, tiny);
        const auto [ofExponent, ofReciprocal] = foldedLogarithms(reduced);
        const Double4 u = reduced.uLow + reduced.uHigh;
        const Double4 ofRemainder = hornerInPairs(u, higherTerms) * (u * u) + u;
        return withSign((ofRemainder + ofReciprocal) + ofExponent, signOf(x));
    }
};

// Compensated like the highest level on floats.
struct Log1p64fA53 : Log1p64f {
    static constexpr DoubleDouble lnOfTwo{0x1.62e42fefap-1, 0x1.cf79abc9ep-40};

    static Double4 lanes(Double4 x) {
        const auto reduced = reduceExactly<reciprocalBits>(x, tiny);
        const auto [u, uError] = fastTwoSum(reduced.uHigh, reduced.uLow);
        const auto factor = lnOfFactor(reduced, log1pRcpPairTable64f, lnOfTwo);
        const auto sum = fastTwoSum(factor.high, u);
        const Double4 rest = hornerInPairs(u, higherTerms) * (u * u) + (factor.low + uError);
        return withSign((sum.low + rest) + sum.high, signOf(x));
    }
};

}  // namespace

StatusCode kernelLog1p_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<Log1pByPolynomial<termsA11>>(src, dst, len);
}

StatusCode kernelLog1p_32f_A21(const float* src, float* dst, int32_t len) {
    return patchLanes<Log1pByPolynomial<termsA21>>(src, dst, len);
}

StatusCode kernelLog1p_32f_A24(const float* src, float* dst, int32_t len) {
    return patchLanes<Log1p32fA24>(src, dst, len);
}

StatusCode kernelLog1p_64f_A26(const double* src, double* dst, int32_t len) {
    return patchLanes<Log1p64fA26>(src, dst, len);
}

StatusCode kernelLog1p_64f_A50(const double* src, double* dst, int32_t len) {
    return patchLanes<Log1p64fA50>(src, dst, len);
}

StatusCode kernelLog1p_64f_A53(const double* src, double* dst, int32_t len) {
    return patchLanes<Log1p64fA53>(src, dst, len);
}

}  // namespace qzm

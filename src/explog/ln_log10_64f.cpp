// ln x and log10 x on doubles. With x = 2^e * m, a table gives a short reciprocal r of the multiple
// of 1/512 nearest m. Then log x = e log 2 - log r + log(1 + u), where u = m r - 1 is about 2^-10.

#include "explog/kernels.h"
#include "explog/ln_log10_64f_tables.h"
#include "explog/logarithm.h"
#include "numeric/constants.h"
#include "numeric/rows.h"

namespace qzm {
namespace {

// Where the exponent steps up. From the significand that rounds to 1.5 on, most tables treat it as
// m / 2, so that e is 0 on both sides of 1 and nothing cancels there.
constexpr double foldedBorder = 0x1.7fcp-1, plainBorder = 1.0;

// x = 2^e * m, and 1 + j/512 is nearest m: j is ten fraction bits rounded to nine. From twice the
// border on, e is one higher.
template <class V>
struct Reduced {
    V e, m;
    Like<uint32_t, V> j;

    Reduced(V x, double border)
        : e(toDouble(binadesAbove(x, border))), m(unitSignificand(x)), j(nearestRow(x, 9)) {}
};

struct Natural {
    // The logarithm of 2^52, the factor that lifts a subnormal.
    static constexpr double ofLift = 0x1.205966f2b4f12p5;

    static constexpr auto& fastTable = lnTable64fA26;
    static constexpr double ofTwoFast = ln2ForExponents<double>.high, ofE = 1.0;

    static constexpr auto& table = lnTable64f;
    static constexpr double border = foldedBorder, slope = 1.0;
    static constexpr int headBits = 21;
    static constexpr DoubleDouble ofTwo = ln2ForExponents<double>;

    // ln(1 + s) - s
    static auto excess(auto s) {
        constexpr auto terms = std::array{-0x1.ffffffffffca9p-2, 0x1.555555555512ap-2,
                                          -0x1.00000d588d052p-2, 0x1.9999b39037e04p-3};
        return s * (s * horner(s, terms));
    }
};

struct Decimal {
    static constexpr double ofLift = 0x1.f4e9f6303263ep3;

    static constexpr auto& fastTable = log10Table64fA26;
    static constexpr double ofTwoFast = 0x1.34413509f79ffp-2, ofE = log10e<double>;

    static constexpr auto& table = log10Table64f;
    static constexpr double border = plainBorder, slope = 111.0 / 256;
    static constexpr int headBits = 22;
    static constexpr DoubleDouble ofTwo{0x1.34413509f78p-2, 0x1.fef311f12b358p-46};

    // log10(1 + s / slope) - s
    static auto excess(auto s) {
        constexpr auto terms =
            std::array{0x1.a7a6cbf2e4108p-10, -0x1.27af2dc77af28p0, 0x1.c6a02dc962e0fp0,
                       -0x1.8930aac7d7c5p1, 0x1.6aba0f9751ec1p2};
        return s * horner(s, terms);
    }
};

// One part of everything, and three terms of the series. Near 1, where the result is as small as u,
// two terms would give only 21 bits.
template <class Log>
struct Fast : Log {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::FlagsOnly, Rounding::Nearest};

    template <class V>
    static TwoPart<V> logarithm(V x) {
        constexpr auto higherTerms = std::array{-Log::ofE / 2, Log::ofE / 3};

        const auto [e, m, j] = Reduced(x, foldedBorder);
        const auto [reciprocal, ofRow] = gather(Log::fastTable, j);
        const V u = m * reciprocal - 1.0;
        return {e * Log::ofTwoFast + ofRow, u * Log::ofE + (u * u) * horner(u, higherTerms)};
    }
};

// The table's reciprocals carry a short slope near log e, so s = slope * u is the leading term. Its
// head and the heads of the two logarithms add up exactly; only the last sum rounds noticeably.
template <class Log>
struct Accurate : Log {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll, Rounding::Nearest};

    template <class V>
    static TwoPart<V> logarithm(V x) {
        const auto [e, m, j] = Reduced(x, Log::border);
        const auto [reciprocal, head, tail] = gather(Log::table, j);
        const auto [mHigh, mLow] = splitByMask<Log::headBits>(m);
        const V sHigh = mHigh * reciprocal - Log::slope, sLow = mLow * reciprocal;
        const V high = sHigh + (e * Log::ofTwo.high + head), low = e * Log::ofTwo.low + tail;
        const V rest = Log::excess(sLow + sHigh) + low;

        // Next to 1 the logarithms vanish and sLow may be most of the result. There it is exact,
        // and belongs to the leading part.
        const auto nextToOne = positiveWithin(x, 1 - 0x1p-11, 1 + 0x1p-10);
        if (!any(nextToOne)) [[likely]]
            return {high, rest + sLow};
        return {high + keepIf(nextToOne, sLow), rest + dropIf(nextToOne, sLow)};
    }
};

template <class Method>
struct Logarithm64f {
    static constexpr Rules rules = Method::rules;
    static constexpr int width = 4;

    static Mask4 inRange(Double4 x) { return isPositiveNormal(x); }

    static Double4 lanes(Double4 x) {
        const auto y = Method::logarithm(x);
        return y.low + y.high;
    }

    // A NaN comes back as it is.
    static Outcome<double> element(double x) {
        if (isNaN(x)) return x;
        // Its sign bit rules out a negative subnormal even under denormals-are-zero.
        if (isNegative(x) && !isZero(x)) return {defaultNaN<double>, WarnDomain};

        const double lifted = x * 0x1p52;
        if (!isPositiveNormal(lifted)) return logarithmOfSpecial(lifted);
        const auto y = Method::logarithm(lifted);
        return (y.low - Method::ofLift) + y.high;
    }
};

}  // namespace

StatusCode kernelLn_64f_A26(const double* src, double* dst, int32_t len) {
    return patchLanes<Logarithm64f<Fast<Natural>>>(src, dst, len);
}

StatusCode kernelLn_64f_A50A53(const double* src, double* dst, int32_t len) {
    return patchLanes<Logarithm64f<Accurate<Natural>>>(src, dst, len);
}

StatusCode kernelLog10_64f_A26(const double* src, double* dst, int32_t len) {
    return patchLanes<Logarithm64f<Fast<Decimal>>>(src, dst, len);
}

StatusCode kernelLog10_64f_A50A53(const double* src, double* dst, int32_t len) {
    return patchLanes<Logarithm64f<Accurate<Decimal>>>(src, dst, len);
}

}  // namespace qzm

// atanh x on doubles: ln((1 + a) / (1 - a)) / 2 for a = |x|, with the sign of x. Near zero that
// ratio would lose the low bits of a, and an odd polynomial serves.

#include "hyperbolic/atanh.h"
#include "hyperbolic/kernels.h"
#include "numeric/float80.h"

namespace qzm {
namespace {

// Two long polynomials and no table. Every lane computes both.
struct MethodA26A50 {
    // (atanh a - a) / a^3, in a^2
    static constexpr auto series = std::array{
        0x1.5555555554f04p-2, 0x1.9999999a6cc76p-3, 0x1.249248d7c174cp-3,  0x1.c71c8dbd0b23fp-4,
        0x1.745a1e4f6e389p-4, 0x1.3b46f72ecff01p-4, 0x1.0ec716a4e777dp-4,  0x1.029ef7a458d16p-4,
        0x1.edaa3f6ebe7ebp-6, 0x1.feb7dbeb0347ap-4, -0x1.e4242b0e6349dp-4, 0x1.b3fdb060ebdc9p-3};
    // ln(1 + f) / (2 f) on [0, 1)
    static constexpr auto halfLn = std::array{
        0x1.ffffffffffffdp-2, -0x1.fffffffffec1ap-3,  0x1.55555554be332p-3, -0x1.ffffffc6e254dp-4,
        0x1.999993dfec865p-4, -0x1.5554fb42801edp-4,  0x1.248e95e7eb814p-4, -0x1.ffc8f12eceff5p-5,
        0x1.c5eef1a3bc1abp-5, -0x1.94b6c9d9f7efcp-5,  0x1.64aa5c6b14d6dp-5, -0x1.2d919d716c2fdp-5,
        0x1.d4bf56a4a40d1p-6, -0x1.3e2b38dc880d5p-6,  0x1.64f1322b1868ep-7, -0x1.374866a05b5a1p-8,
        0x1.865419764388p-10, -0x1.36370bc24ac08p-12, 0x1.d2ae4d0012b7ep-16};

    template <class V>
    static V ofMagnitude(V a) {
        const auto [e, significand] = factored((1.0 + a) / (1.0 - a));
        const V logarithm = timesTwoChains(significand - 1.0, halfLn) + e * (ln2<double> / 2);
        return select(a < 0.5, timesTwoChains(a * a, series) * a + a, logarithm);
    }
};

// The x87 unit's eleven further bits absorb the error of the ratio, -2 / (a - 1) - 1. The two
// elements of a pair share one division.
struct Atanh64fA53 {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll, Rounding::Callers,
                                 X87::Extended};
    static constexpr int blockSize = 2;

    static constexpr double seriesBound = 0x1p-8;
    // (atanh a - a) / a^3, in a^2
    static constexpr auto series = std::array{1 / 3.0, 1 / 5.0, 1 / 7.0};
    // ln(1 + u) / u on [0, 2^-8)
    static constexpr auto lnCoefficients = std::array{1.0,
                                                      -0x1.fffffffffffafp-2,
                                                      0x1.5555555519f2ap-2,
                                                      -0x1.fffffe04ecef7p-3,
                                                      0x1.9995c6a12e46ap-3,
                                                      -0x1.51ed447a1b8c5p-3};

    // y = 2^e * (1 + j/256 + r), with 0 <= r < 2^-8.
    struct Reduced {
        int e;
        size_t j;
        Float80 r;
    };

    static Reduced atanhGlueExt(Float80 y) {
        const Float80Bits bits = bitsOf(y);
        const auto lowBits = static_cast<int64_t>(bits.significand << 9 >> 9);
        return {bits.exponentField() - Float80Bits::bias, bits.significand >> 55 & 255,
                static_cast<Float80>(lowBits) * 0x1p-63};
    }

    // ln(y) / 2, rounded to a double and given the sign of x.
    static double atanhLogExt(Float80 y, double x) {
        const auto [e, j, r] = atanhGlueExt(y);
        const auto& [lnHigh, lnLow, recip] = atanhLogTable64f[j];
        const Float80 u = r * recip;
        const Float80 lnOfNode = (e * ln2<Float80> + lnHigh) + lnLow;
        return copySign(static_cast<double>(0.5 * (u * horner(u, lnCoefficients) + lnOfNode)), x);
    }

    // The ratios of two arguments, from 1 / (d0 * d1) with d = a - 1.
    static Both<Float80> atanhCoreExt(double x0, double x1) {
        const Float80 d0 = abs(Float80{x0}) - 1, d1 = abs(Float80{x1}) - 1;
        const Float80 reciprocal = 1 / (d0 * d1);
        return {-2 * (d1 * reciprocal) - 1, -2 * (d0 * reciprocal) - 1};
    }

    static bool isRegular(double x) { return magnitudeWithin(x, seriesBound, 1.0); }

    static bool block(Destination<double> dst, Source<double> src) {
        const double x0 = src.element(0), x1 = src.element(1);
        if (!isRegular(x0) || !isRegular(x1)) return false;

        const auto [y0, y1] = atanhCoreExt(x0, x1);
        dst.put(0, atanhLogExt(y0, x0));
        dst.put(1, atanhLogExt(y1, x1));
        return true;
    }

    static Outcome<double> atanhSpecial64f(double x) {
        if (isRegular(x)) return atanhLogExt(atanhCoreExt(x, x).first, x);
        if (magnitudeBelow(x, seriesBound)) {
            return copySign(static_cast<double>(oddPolynomial<Float80>(abs(x), series)), x);
        }
        if (abs(x) == 1) return {copySign(infinity<double>, x), WarnSingularity};
        return {copySign(allBitsSet<double>, x), isNaN(x) ? NoError : WarnDomain};
    }

    static constexpr auto element = atanhSpecial64f;
};

}  // namespace

StatusCode kernelAtanh_64f_A26A50(const double* src, double* dst, int32_t len) {
    return redoBlocks<Atanh<double, MethodA26A50>>(src, dst, len);
}

StatusCode kernelAtanh_64f_A53(const double* src, double* dst, int32_t len) {
    return jointBlocks<Atanh64fA53>(src, dst, len);
}

}  // namespace qzm

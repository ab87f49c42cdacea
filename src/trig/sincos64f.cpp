// sin x and cos x on doubles. Each level reduces |x| and gives the sine its sign last. A block with
// a large or special argument goes to the element routine.

#include "kernel/drivers.h"
#include "trig/kernels.h"
#include "trig/rules.h"
#include "trig/scalar.h"
#include "trig/sincos64f_tables.h"
#include "trig/sincos_precise.h"

namespace qzm {
namespace {

struct SinCos64f {
    static constexpr int blockSize = 4;

    static Outcome<Both<double>> element(double x) { return sinCosScalar64f(x); }
};

// sin(a + r) = sin a cos r + cos a sin r, with a a multiple of pi/32 and short Taylor series in r.
struct SinCos64fA26 : SinCos64f {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::FlagsOnly, Rounding::Nearest};

    // |r| is at most about pi/64, or 0.049, so the first terms left out, r^6/5040 relative to the
    // sine's r and r^6/720 for the cosine, stay below 2e-11.
    static constexpr auto sine = std::array{1.0, -1.0 / 6, 1.0 / 120};
    static constexpr auto cosine = std::array{1.0, -1.0 / 2, 1.0 / 24};

    // At this bound n is about 918,000, which has 20 bits. The first two parts of pi have 31 and
    // 32, so their multiples fit in 53 bits and are exact.
    static Mask2 inRange(Double2 x) { return magnitudeAtMost(x, 90112.0); }

    static Both<Double2> lanes(Double2 x) {
        const auto n = roundByShifter(abs(x) * (32 * inversePi<double>));
        const Double2 r = subtractMultiple(abs(x), n.value, dividedBy(piLongParts64f, 32));
        const auto [sinR, cosR] = oddAndEven(r, sine, cosine);
        // 64 steps of pi/32 make a turn, so the low six bits of n pick the row: n = 70 reads row
        // 6. Each row holds the cosine before the sine.
        const auto [cosA, sinA] = gather(sinCosPairsPi32, n.bits & 63);
        // The cosine is even, so reducing |x| needs no correction there.
        return {flipSign(sinA * cosR + cosA * sinR, signOf(x)), cosA * cosR - sinA * sinR};
    }
};

// Two polynomials on [-pi/4, pi/4].
struct SinCos64fA50 : SinCos64f {
    static constexpr Rules rules = trigPointersFirst;

    static constexpr auto sine = std::array{1.0,
                                            -0x1.5555555555549p-3,
                                            0x1.111111110f8a6p-7,
                                            -0x1.a01a019c161d5p-13,
                                            0x1.71de357b1fe7dp-19,
                                            -0x1.ae5e68a2b9cebp-26,
                                            0x1.5d93a5acfd57cp-33};
    static constexpr auto cosine = std::array{1.0,
                                              -0.5,
                                              0x1.555555555554cp-5,
                                              -0x1.6c16c16c15177p-10,
                                              0x1.a01a019cb159p-16,
                                              -0x1.27e4f809c52adp-22,
                                              0x1.1ee9ebdb4b1c4p-29,
                                              -0x1.8fae9be8838d4p-37};

    static Mask2 inRange(Double2 x) { return magnitudeAtMost(x, 128000.0); }

    static Both<Double2> lanes(Double2 x) {
        const auto n = nearestQuarterTurn(abs(x));
        const Double2 r = subtractQuarterTurns<piFourParts64f>(abs(x), n.value);
        // For x = 2, n is 1 and r is 2 - pi/2 = 0.4292. byQuadrant swaps the pair and negates the
        // second, giving cos r = 0.909 and -sin r = -0.416, the sine and cosine of 2.
        const auto [s, c] = byQuadrant(n.bits, oddAndEven(r, sine, cosine));
        return {flipSign(s, signOf(x)), c};
    }
};

// The block size and element routine come from one base, the range test and lanes from the other;
// were both to declare one of these names, its use here would be ambiguous.
struct SinCos64fA53 : SinCos64f, PreciseSinCos64f {
    static constexpr Rules rules = trigPointersFirst;
};

}  // namespace

StatusCode kernelSinCos_64f_A26(const double* src, double* dst1, double* dst2, int32_t len) {
    return redoBlocks<SinCos64fA26>(src, dst1, dst2, len);
}

StatusCode kernelSinCos_64f_A50(const double* src, double* dst1, double* dst2, int32_t len) {
    return redoBlocks<SinCos64fA50>(src, dst1, dst2, len);
}

StatusCode kernelSinCos_64f_A53(const double* src, double* dst1, double* dst2, int32_t len) {
    return redoBlocks<SinCos64fA53>(src, dst1, dst2, len);
}

}  // namespace qzm

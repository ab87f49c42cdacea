// sinh x on doubles, from the nearest node as sinh_cosh.h describes.

#include "hyperbolic/kernels.h"
#include "hyperbolic/sinh_cosh.h"
#include "numeric/double_double.h"
#include "tables/exp2_tables.h"

namespace qzm {
namespace {

Outcome<double> sinhScalar64f(double x) { return sinhOfLarge(x, halfExp<double>); }

// For t = k ln 2 + u, sinh t = 2^k sinh u + (2^k - 2^-k) e^-u / 2. The table holds sinh u itself,
// so nothing cancels where k = 0.
struct Sinh64fA26A50 {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll, Rounding::Nearest};
    static constexpr auto element = sinhScalar64f;

    static constexpr auto oddCoefficients = std::array{0x1.55555555554adp-3, 0x1.111115712f425p-7};

    static Mask2 inRange(Double2 x) { return magnitudeBelow(x, normalHalvesBound); }

    static Double2 lanes(Double2 x) {
        const auto [n, r] = reduceForExp(abs(x), ln2Over128_64f);
        const auto [sinhU, halfDown] = gather(sinhNodeTable128, n & 127);
        const ULong2 k = n >> 7;
        const Double2 scaledSinh = addToExponent(sinhU, k);
        const Double2 up = addToExponent(halfDown, k), down = subtractFromExponent(halfDown, k);

        const SinhCosh<Double2> node{(up - down) + scaledSinh, (up + down) + scaledSinh};
        const auto rest = expm1ByParity(r, oddCoefficients, evenCoefficientsA50);
        return withSign(sinhOfSum(node, rest), signOf(x));
    }
};

// e^t / 2 and e^-t / 2 each have a head and a tail; the small terms are summed first and the heads
// last. The two elements of a pair take the series together or not at all.
struct Sinh64fA53 {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll, Rounding::Nearest};
    static constexpr int blockSize = 4;

    // (sinh a - a) / a^3, in a^2
    static constexpr auto series =
        std::array{0x1.5555555555583p-3, 0x1.1111110e18ca7p-7, 0x1.a01db8c52595ap-13};

    static constexpr double seriesBound = 0x1.1eb85p-5;  // 0.035
    // 0.2475: below this the heads are so close that their difference is exact, and comes first.
    static constexpr double cancellingBound = 0x1.facfcp-3;
    // 708.4018: from here the exponent of the falling half wraps around.
    static constexpr double wrappingBound = 0x1.62336f49c3c5p9;

    static Mask2 inRange(Double2 x) { return magnitudeBelow(x, wrappingBound); }

    static Double2 lanes(Double2 x) {
        const Double2 a = abs(x);
        const auto [n, r] = reduceForExp(a, shortLn2Over64);
        const auto rising = halfPower(n), falling = halfPower(0 - n);
        const Double2 up = sumOf(rising), down = sumOf(falling);
        const SinhCosh<Double2> node{up - down, up + down};

        const Double2 square = r * r;
        const Double2 even = evenTerms(square, shortExpHigherTerms64f) * square;
        const Double2 oddExcess = (oddTerms(square, shortExpHigherTerms64f) * square) * r;
        const Double2 step = (even * node.sinh + oddExcess * node.cosh) + r * node.cosh;
        const Double2 small = (step - falling.low) + rising.low;

        Double2 y = (small - falling.high) + rising.high;
        if (any(magnitudeBelow(a, cancellingBound))) {
            y = sinhSmallTest64f(a, y, small + (rising.high - falling.high));
        }
        return withSign(y, signOf(x));
    }

    // 2^(n/64) / 2
    static TwoPart<Double2> halfPower(ULong2 n) {
        const auto [head, tail] = gather(exp2SplitTable64, n & 63);
        const Double2 scale = addToExponent(Double2(0.5), n >> 6);
        return {head * scale, tail * scale};
    }

    static Double2 sinhSmallTest64f(Double2 a, Double2 headsLast, Double2 headsFirst) {
        if (all(magnitudeBelow(a, seriesBound))) return oddPolynomial(a, series);
        return select(magnitudeAtMost(a, cancellingBound), headsFirst, headsLast);
    }

    // The rising half alone, scaled last.
    static double risingHalf(double a) {
        const auto [n, r] = reduceForExp(a, shortLn2Over64);
        const auto [head, tail] = gather(exp2SplitTable64, n & 63);
        const double q = horner(r, shortExpHigherTerms64f) * (r * r) + r;
        return halfOfScaled(head, tail, q * (head + tail), n >> 6);
    }

    // A NaN comes back with all its bits set.
    static Outcome<double> sinhExpLane64f(double x, double fastResult) {
        if (isNaN(x)) return allBitsSet<double>;
        return abs(x) < wrappingBound ? fastResult : sinhOfLarge(x, risingHalf);
    }

    // A large element leaves its partner's result as the pair made it.
    static Outcome<Double2> sinhBlockRedo64f(Double2 x) {
        const Double2 y = lanes(x);
        const std::array pair{sinhExpLane64f(x[0], y[0]), sinhExpLane64f(x[1], y[1])};
        return {Double2::generate([&](int k) { return pair[k].value; }),
                lastWarning(pair[0].status, pair[1].status)};
    }

    static constexpr auto fallback = sinhBlockRedo64f;
};

}  // namespace

StatusCode kernelSinh_64f_A26A50(const double* src, double* dst, int32_t len) {
    return patchLanes<Sinh64fA26A50>(src, dst, len);
}

StatusCode kernelSinh_64f_A53(const double* src, double* dst, int32_t len) {
    return redoBlocks<Sinh64fA53>(src, dst, len);
}

}  // namespace qzm

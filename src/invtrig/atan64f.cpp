// atan(x) on doubles. The function is odd, and atan|x| = base + atan(t) for a small t. The lower
// levels take t = |x| up to 1, and t = -1 / |x| with the base pi/2 beyond.

#include "invtrig/angles.h"
#include "invtrig/atan_lanes.h"
#include "invtrig/kernels.h"
#include "kernel/drivers.h"

namespace qzm {
namespace {

// For the arguments outside inAtanRange: the arc tangent is pi/2 or the argument, to the last bit.
// The terms added to a tiny argument count only when rounding upward.
double atanScalar64f(double x) {
    if (isNaN(x)) return quieted(x);
    const double a = abs(x);
    if (a > 1.0) return copySign(quartersOfPi<2>(), x);
    return copySign(exponentField(a) != 0 ? (1.0 + a) * a : a * a + a, x);
}

// No division: the reciprocal comes from the processor's estimate.
struct Atan64fA26 {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll};
    static constexpr int width = 4;

    static Mask4 inRange(Double4 x) { return inAtanRange(x); }

    static Double4 lanes(Double4 x) {
        const Double4 a = abs(x);
        const Mask4 inverted = a > 1.0;
        const Double4 t = select(inverted, -1.0, a) * reciprocalToThirdOrder(max(a, 1.0));
        const Double4 base = keepIf(inverted, Double4(pi<double> / 2));
        return withSign(atanByTwoChains(t, atanPoly64fA26) + base, signOf(x));
    }

    static double element(double x) { return atanScalar64f(x); }
};

// A true division, which also serves zeros and infinities. A NaN comes back without its sign.
struct Atan64fA50 {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll};
    static constexpr int blockSize = 8;

    static Double2 lanes(Double2 x) {
        const Double2 a = abs(x), sign = keepIf(x == x, signOf(x));
        const Mask2 inverted = a > 1.0;
        // -1/a turns the sign of the reciprocal as rounded in the caller's mode: the negation is
        // folded into the sign, which no compiler may carry into the division.
        const Double2 negated = keepIf(inverted, Double2(-0.0));
        const Double2 t = flipSign(select(inverted, 1.0 / a, a), flipSign(sign, negated));
        return atanByFourChains(t) + withSign(keepIf(inverted, Double2(pi<double> / 2)), sign);
    }
};

// One of five pivots, a true division, and the pivot's angle in two parts.
struct Atan64fA53 {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll};
    static constexpr int width = 4;

    // (atan(t) - t) / t^3 in powers of t^2
    static constexpr auto higherTerms = std::array{
        -0x1.5555555555509p-2, 0x1.999999998e492p-3, -0x1.2492491fdfc9cp-3, 0x1.c71c6fd40e52p-4,
        -0x1.745cdae90549p-4,  0x1.3b0f1459b9fd4p-4, -0x1.10d58403897ap-4,  0x1.ddd7216b6a1b8p-5,
        -0x1.9785816ac714dp-5, 0x1.2ad8f0c29b3cbp-5, -0x1.0a0140b247b6ep-6};

    static Double4 lanes(Double4 x) {
        const auto [pivot, high, low, mask] = atanPivots5Row(abs(x), 1.0);
        const auto [numerator, denominator] = aboutPivot(abs(x), 1.0, pivot, mask);
        const Double4 t = numerator / denominator, excess = timesTwoChains(t * t, higherTerms);
        // Rounding downward makes the sum -0 for either zero.
        return copySign(((excess * t + low) + t) + high, x);
    }
};

}  // namespace

StatusCode kernelAtan_64f_A26(const double* src, double* dst, int32_t len) {
    return patchLanes<Atan64fA26>(src, dst, len);
}

StatusCode kernelAtan_64f_A50(const double* src, double* dst, int32_t len) {
    return mapLanes<Atan64fA50>(src, dst, len);
}

StatusCode kernelAtan_64f_A53(const double* src, double* dst, int32_t len) {
    return mapLanes<Atan64fA53>(src, dst, len);
}

}  // namespace qzm

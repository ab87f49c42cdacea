// The principal square root of floats. Its greater part, w = sqrt((|z| + |x|) / 2), has no
// cancellation, and the lesser is |y| / (2 w). One reciprocal square root gives both.

#include "complex/elementary/kernels.h"
#include "complex/elementary/scalar.h"
#include "complex/elementary/sqrt.h"
#include "power/square_root.h"

namespace qzm {
namespace {

Complex<float> sqrtElem32fc(Complex<float> z) { return throughDouble<sqrtScalar64fc>(z); }

struct Sqrt32fc {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::FlagsOnly, Rounding::Callers,
                                 X87::Extended};
    // The fast formulas start just above the smallest normal number.
    static constexpr float lowest = 0x1.000002p-126f;

    static Complex<float> element(Complex<float> z) { return sqrtElem32fc(z); }
};

// All in float, on parts that are scaled by a power of four. Each of the two roots comes from the
// processor's estimate and a cubic correction.
struct Sqrt32fcA11A21 : Sqrt32fc {
    // A part that lies more binades below the other adds nothing to |z| + |x|.
    static constexpr int negligibleGap = 30;

    static Mask4 isZeroPart(Float4 x) { return magnitudeWord(x) == 0; }
    static Mask4 isSafe(Float4 x) { return magnitudeWithin(x, lowest, 0x1p127f) || isZeroPart(x); }
    static Mask4 inRange(Complex<Float4> z) { return isSafe(z.re) && isSafe(z.im); }

    // What the estimate y lacks of 1/sqrt(s): y ((1 - e)^(-1/2) - 1), with e = 1 - s y^2.
    static Float4 correction(Float4 s, Float4 y) {
        constexpr auto series = std::array{1.0f / 2, 3.0f / 8, 5.0f / 16};
        const Float4 e = 1.0f - (y * y) * s;
        return (horner(e, series) * e) * y;
    }

    static Complex<Float4> lanes(Complex<Float4> z) {
        const Float4 x = abs(z.re), y = abs(z.im);
        const Mask4 isOrigin = isZeroPart(x) && isZeroPart(y);
        const Int4 gap = asSigned(exponentField(y) - exponentField(x));
        const Mask4 dropsX = gap > negligibleGap || isZeroPart(x);

        // 2k in the place of an exponent field: the exponent of x, unless x drops out, made even.
        constexpr uint32_t one = bitsOf(1.0f);
        const UInt4 scale = dropIf(isOrigin, (bitsOf(select(dropsX, y, x)) - one) & 0xFF000000);
        const Float4 a = dropIf(dropsX, x) * fromBits(one - scale);
        const Float4 b = dropIf(gap < -negligibleGap, y) * fromBits(one - scale);

        const Float4 s = a * a + b * b;
        const Float4 first = dropIf(isOrigin, rsqrtEstimate(s));
        const Float4 sum = (correction(s, first) * s + first * s) + a;

        // 1 / (2 w) = 2^-k / sqrt(2 sum)
        const Float4 second = dropIf(isOrigin, rsqrtEstimate(sum));
        const Float4 factor = fromBits(bitsOf(sqrtHalf<float>) - asUnsigned(asSigned(scale) >> 1));
        const Float4 halfInverse = (correction(sum, second) + second) * factor;
        return principalRoot(z, (sum * halfInverse) * fromBits(one + scale), halfInverse * y);
    }
};

// In double, where the squares are exact and nothing needs scaling.
struct Sqrt32fcA24 : Sqrt32fc {
    // ((1 + e)^(-1/2) - 1) / e, fitted to the range of the seed's error.
    static constexpr auto series = std::array{-0x1.000050002fb02p-1, 0x1.80011800e700dp-2};

    static Mask4 isSafe(Float4 x) { return magnitudeWithin(x, lowest, infinity<float>); }
    static Mask4 inRange(Complex<Float4> z) { return isSafe(z.re) && isSafe(z.im); }

    static Complex<Float4> lanes(Complex<Float4> z) {
        const Double4 x = toDouble(abs(z.re)), y = toDouble(abs(z.im));
        const Double4 radicand = (sqrt(x * x + y * y) + x) * 0.5;
        const Double4 seed = rsqrtSeed64f(radicand);
        const Double4 e = (radicand * seed) * seed - 1.0;
        const Double4 inverse = seed + (horner(e, series) * e) * seed;
        return principalRoot(z, toFloat(radicand * inverse), toFloat(inverse * (y * 0.5)));
    }
};

}  // namespace

StatusCode kernelSqrt_32fc_A11A21(const Complex32f* src, Complex32f* dst, int32_t len) {
    return patchLanes<Sqrt32fcA11A21>(src, dst, len);
}

StatusCode kernelSqrt_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len) {
    return patchLanes<Sqrt32fcA24>(src, dst, len);
}

}  // namespace qzm

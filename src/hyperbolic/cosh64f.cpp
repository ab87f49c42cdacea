// cosh x on doubles, from the nearest node as sinh_cosh.h describes.

#include "hyperbolic/kernels.h"
#include "hyperbolic/sinh_cosh.h"

namespace qzm {
namespace {

Outcome<double> coshScalar64f(double x) { return coshOfLarge(x, halfExp<double>); }

struct Cosh64f {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll, Rounding::Nearest};
    static constexpr int width = 4;
    static constexpr auto element = coshScalar64f;

    static Mask4 inRange(Double4 x) { return magnitudeBelow(x, normalHalvesBound); }
};

// One table gives both halves, since 2^(-j/256) = 2^((256 - j)/256) / 2.
struct Cosh64fA50 : Cosh64f {
    static constexpr Ln2Step<8, double> step{0x1.62e42fefcp-9, -0x1.c610ca86c3899p-45};
    static constexpr double cubicCoefficient = 0x1.5555570813e14p-3;

    static Double4 lanes(Double4 x) {
        const auto [n, r] = reduceForExp(abs(x), step);
        const ULong4 j = n & 255, k = n >> 8;
        const Double4 rising = addToExponent(gather(halfExp2Table256, j), k);
        const Double4 falling = subtractFromExponent(gather(halfExp2Table256, 256 - j), k + 1);
        return coshOfSum<Double4>(
            {rising - falling, rising + falling},
            expm1ByParity(r, std::array{cubicCoefficient}, evenCoefficientsA50));
    }
};

// The rising half has a tail, and the halves join the sum one by one, the larger last.
struct Cosh64fA53 : Cosh64f {
    static constexpr auto oddCoefficients = std::array{0x1.55555555555e6p-3, 0x1.1111121a1cf67p-7};
    static constexpr auto evenCoefficients = std::array{0x1.fffffffffff58p-2, 0x1.55555acca171dp-5};

    static Double4 lanes(Double4 x) {
        const auto [n, r] = reduceForExp(abs(x), ln2Over128_64f);
        const auto [headUp, tailUp, down] = gather(coshExp2Table128, n & 127);
        const ULong4 k = n >> 7;
        const Double4 rising = addToExponent(headUp, k), falling = subtractFromExponent(down, k);
        // A tail of zero turns into 2^(k - 1023), which is just as negligible.
        const Double4 tail = addToExponent(tailUp, k);

        const auto [odd, even] = expm1ByParity(r, oddCoefficients, evenCoefficients);
        return ((odd * (rising - falling) + (even * (rising + falling) + tail)) + falling) + rising;
    }
};

}  // namespace

StatusCode kernelCosh_64f_A26(const double* src, double* dst, int32_t len) {
    return patchLanes<Cosh64fA50>(src, dst, len);
}

StatusCode kernelCosh_64f_A50(const double* src, double* dst, int32_t len) {
    return patchLanes<Cosh64fA50>(src, dst, len);
}

StatusCode kernelCosh_64f_A53(const double* src, double* dst, int32_t len) {
    return patchLanes<Cosh64fA53>(src, dst, len);
}

}  // namespace qzm

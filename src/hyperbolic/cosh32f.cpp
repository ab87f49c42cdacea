// cosh x on floats, from the nearest node as sinh_cosh.h describes.

#include "hyperbolic/kernels.h"
#include "hyperbolic/sinh_cosh.h"
#include "numeric/double_double.h"

namespace qzm {
namespace {

Outcome<float> coshScalar32f(float x) { return coshOfLarge(x, halfExp<float>); }

struct ByOctaves {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll, Rounding::Nearest};
    static constexpr auto element = coshScalar32f;

    static Mask4 inRange(Float4 x) { return magnitudeBelow(x, octaveBound); }
};

struct Cosh32fA11 : ByOctaves {
    static Float4 lanes(Float4 x) {
        const auto [n, r] = reduceForExp(abs(x), wholeLn2);
        const auto node = atOctave(n);
        return stepFromNodeA11(node.cosh, node.sinh, r);
    }
};

struct Cosh32fA21 : ByOctaves {
    static Float4 lanes(Float4 x) {
        const auto [n, r] = reduceForExp(abs(x), wholeLn2);
        return coshOfSum(atOctave(n), expm1ByParityA21(r));
    }
};

// cosh(t + r) = e^t / 2 * e^r + e^-t / 2 * e^-r, with each half as a head and a tail. The small
// terms are summed first and the heads last.
struct Cosh32fA24 {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll, Rounding::Nearest};

    static constexpr Ln2Step<6, float> step{0x1.62cp-7f, 0x1.217f7ep-18f};
    // e^r = 1 + r + c2 r^2 + c3 r^3
    static constexpr float c2 = 0x1.000014p-1f, c3 = 0x1.555576p-3f;
    static constexpr float fastBound = 0x1.6018dap6f;  // 88.02
    // From here on the falling half is far below the last place.
    static constexpr float fallingBound = 16.0f;

    static Mask4 inRange(Float4 x) { return magnitudeAtMost(x, fastBound); }

    static Float4 lanes(Float4 x) {
        const auto [n, r] = reduceForExp(abs(x), step);
        const auto [tailDown, tailUp, headDown, headUp] = gather(coshExp2PairTable32f, n & 63);
        const Float4 up = addToExponent(Float4(0.5f), n >> 6);
        const Float4 down =
            keepIf(magnitudeBelow(x, fallingBound), subtractFromExponent(Float4(0.5f), n >> 6));
        const TwoPart<Float4> rising{headUp * up, tailUp * up};
        const TwoPart<Float4> falling{headDown * down, tailDown * down};

        const Float4 square = r * r, odd = (c3 * r) * square + r, even = square * c2;
        const Float4 decrease = (odd - even) * sumOf(falling);
        const Float4 increase = (odd + even) * sumOf(rising);
        return ((((falling.low + rising.low) - decrease) + increase) + falling.high) + rising.high;
    }

    // The rising half alone, scaled last.
    static float coshLanes32f(float a) {
        const auto [n, r] = reduceForExp(a, step);
        const auto& row = gather(coshExp2PairTable32f, n & 63);
        const float tail = row[1], head = row[3];
        const float q = ((c3 * r + c2) * r) * r + r;
        return halfOfScaled(head, tail, q * (head + tail), n >> 6);
    }

    static Outcome<float> element(float x) { return coshOfLarge(x, coshLanes32f); }
};

}  // namespace

StatusCode kernelCosh_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<Cosh32fA11>(src, dst, len);
}

StatusCode kernelCosh_32f_A21(const float* src, float* dst, int32_t len) {
    return patchLanes<Cosh32fA21>(src, dst, len);
}

StatusCode kernelCosh_32f_A24(const float* src, float* dst, int32_t len) {
    return patchLanes<Cosh32fA24>(src, dst, len);
}

}  // namespace qzm

// sinh x on floats, from the nearest node as sinh_cosh.h describes.

#include "hyperbolic/kernels.h"
#include "hyperbolic/sinh_cosh.h"

namespace qzm {
namespace {

Outcome<float> sinhScalar32f(float x) { return sinhOfLarge(x, halfExp<float>); }

struct Sinh32f {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll, Rounding::Nearest};
    static constexpr auto element = sinhScalar32f;
};

struct Sinh32fA11 : Sinh32f {
    static Mask4 inRange(Float4 x) { return magnitudeAtMost(x, octaveBound); }

    static Float4 lanes(Float4 x) {
        const auto [n, r] = reduceForExp(abs(x), wholeLn2);
        const auto node = atOctave(n);
        return withSign(stepFromNodeA11(node.sinh, node.cosh, r), signOf(x));
    }
};

struct Sinh32fA21 : Sinh32f {
    static Mask4 inRange(Float4 x) { return magnitudeAtMost(x, octaveBound); }

    static Float4 lanes(Float4 x) {
        const auto [n, r] = reduceForExp(abs(x), wholeLn2);
        return withSign(sinhOfSum(atOctave(n), expm1ByParityA21(r)), signOf(x));
    }
};

// Every node has a cubic of its own. It leaves out a leading term that is an exact float, |x| or
// twice its own quadratic coefficient, so only the last sum rounds noticeably.
struct Sinh32fA24 : Sinh32f {
    static constexpr Ln2Step<4, float> step{0x1.62ep-5f, 0x1.0bfbe8p-19f};
    static constexpr float fastBound = 0x1.62cep6f;  // 88.70

    static Mask4 inRange(Float4 x) { return magnitudeAtMost(x, fastBound); }

    static Float4 lanes(Float4 x) {
        const Float4 a = abs(x);
        const auto [shifted, r] = reduceForExp(a, step);
        const UInt4 n = shifted ^ bitsOf(integerShifter<float>);
        // Beyond the table sinh doubles with every 16 nodes, so its last 16 rows serve again.
        const UInt4 j = (n | keepIf(asSigned(n) > 255, UInt4(240))) & 255;

        const auto cubic = gather(sinhNodeTable32f, j);
        const Float4 leading = select(asSigned(j) < 32, a, cubic[2] + cubic[2]);
        return withSign(addToExponent(horner(r, cubic) + leading, (n - j) >> 4), signOf(x));
    }
};

}  // namespace

StatusCode kernelSinh_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<Sinh32fA11>(src, dst, len);
}

StatusCode kernelSinh_32f_A21(const float* src, float* dst, int32_t len) {
    return patchLanes<Sinh32fA21>(src, dst, len);
}

StatusCode kernelSinh_32f_A24(const float* src, float* dst, int32_t len) {
    return patchLanes<Sinh32fA24>(src, dst, len);
}

}  // namespace qzm

// atan(x) on floats. The function is odd, and atan|x| = base + atan(t) for a small t. The lower
// levels take t = |x| below 1, and t = -1 / |x| with the base pi/2 from there on.

#include "invtrig/atan_lanes.h"
#include "invtrig/kernels.h"
#include "kernel/drivers.h"

namespace qzm {
namespace {

constexpr Rules atanRules{CheckOrder::PointersFirst, Guard::MaskAll};

template <class V, size_t size>
V atanByInversion(V x, V minusReciprocal, const std::array<float, size>& polynomial) {
    const auto inverted = abs(x) >= 1.0f;
    const V t = select(inverted, minusReciprocal, abs(x));
    return withSign(atanByTwoChains(t, polynomial) + keepIf(inverted, V(pi<float> / 2)), signOf(x));
}

// The reciprocal estimate as it is.
struct Atan32fA11 {
    static constexpr Rules rules = atanRules;

    // atan(t) / t in powers of t^2
    static constexpr auto polynomial = std::array{0x1.fffbc8p-1f, -0x1.5391eep-2f, 0x1.7a39a2p-3f,
                                                  -0x1.747528p-4f, 0x1.7db9a8p-6f};

    static Float4 lanes(Float4 x) {
        return atanByInversion(x, -reciprocalEstimate(abs(x)), polynomial);
    }
};

// The estimate after one Newton step, which an infinity would turn into a NaN.
template <class V>
V atanOfFinite(V x) {
    // atan(t) / t in powers of t^2
    constexpr auto polynomial = std::array{1.0f,           -0x1.5554a6p-2f, 0x1.9972e8p-3f,
                                           -0x1.22e4p-3f,  0x1.b3da48p-4f,  -0x1.33603cp-4f,
                                           0x1.5dba9cp-5f, -0x1.0744b8p-6f, 0x1.758a6ep-9f};

    const V estimate = reciprocalEstimate(abs(x));
    return atanByInversion(x, (abs(x) * estimate - 2.0f) * estimate, polynomial);
}

float atanScalar32f(float x) {
    return isInfinite(x) ? copySign(pi<float> / 2, x) : atanOfFinite(x);
}

struct Atan32fA21 {
    static constexpr Rules rules = atanRules;

    static Mask4 inRange(Float4 x) { return abs(x) != infinity<float>; }
    static Float4 lanes(Float4 x) { return atanOfFinite(x); }
    static float element(float x) { return atanScalar32f(x); }
};

// One of four pivots, a true division, and the pivot's angle in two parts.
struct Atan32fA24 {
    static constexpr Rules rules = atanRules;

    alignas(16) static constexpr Table<float, 4, 4> pivots{{
        {1.0f, 1.5625f, 0x1.0fdaa2p-7f, infinitePivot<float>},
        {1.0f, 0.75f, 0x1.21fb54p-5f, finitePivot<float>},
        {0.53125f, 0.484375f, 0x1.03742ep-8f, finitePivot<float>},
        {0.0f, 0.0f, 0.0f, finitePivot<float>},
    }};
    // (atan(t) - t) / t^3 in powers of t^2
    static constexpr auto higherTerms = std::array{-0x1.555542p-2f, 0x1.998db8p-3f, -0x1.236ba4p-3f,
                                                   0x1.adaf34p-4f, -0x1.dc9c22p-5f};

    static Float4 lanes(Float4 x) {
        const auto exceeds = [x](float bound) { return magnitudeWord(x) > magnitudeWord(bound); };
        const auto [pivot, high, low, mask] =
            pivotRow(pivots, exceeds(0.4375f), exceeds(0.72f), exceeds(2.29f));
        const auto [numerator, denominator] = aboutPivot(abs(x), 1.0f, pivot, mask);
        const Float4 t = numerator / denominator, square = t * t;
        const Float4 rest = (horner(square, higherTerms) * square) * t;
        // Rounding downward makes the sum -0 for either zero.
        return copySign(((rest + low) + t) + high, x);
    }
};

}  // namespace

StatusCode kernelAtan_32f_A11(const float* src, float* dst, int32_t len) {
    return mapLanes<Atan32fA11>(src, dst, len);
}

StatusCode kernelAtan_32f_A21(const float* src, float* dst, int32_t len) {
    return redoBlocks<Atan32fA21>(src, dst, len);
}

StatusCode kernelAtan_32f_A24(const float* src, float* dst, int32_t len) {
    return mapLanes<Atan32fA24>(src, dst, len);
}

}  // namespace qzm

// sin x on floats, as (-1)^n sin(x - n pi). A block with a large or special argument goes to the
// element routine.

#include "kernel/drivers.h"
#include "trig/half_turns.h"
#include "trig/kernels.h"
#include "trig/rules.h"
#include "trig/scalar.h"

namespace qzm {
namespace {

template <int fastBound, int block>
struct Sin32f {
    static constexpr Rules rules = trigPointersFirst;
    static constexpr int blockSize = block;

    static Mask4 inRange(Float4 x) { return magnitudeAtMost(x, float{fastBound}); }
    static Outcome<float> element(float x) { return sinScalar32f(x); }
};

// With fewer than three parts of pi, the results beside its multiples would be mostly error.
struct Sin32fA11 : Sin32f<4000, 8> {
    // (sin r - r) / r^3
    static constexpr auto poly = std::array{-0x1.55554cp-3f, 0x1.110ed4p-7f, -0x1.9f6ffep-13f};

    static Float4 lanes(Float4 x) {
        const auto n = roundByShifter(abs(x) * inversePi<float>);
        const Float4 r = subtractMultiple(abs(x), n.value, piThreeParts32f);
        const Float4 sine = horner(r * r, poly) * (r * (r * r)) + r;
        return flipSign(sine, flipSign(signOfParity(n.bits), signOf(x)));
    }
};

struct Sin32fA21 : Sin32f<10000, 8> {
    // (sin r - r) / r^3
    static constexpr auto poly =
        std::array{-0x1.55554ap-3f, 0x1.110ee6p-7f, -0x1.9f75e2p-13f, 0x1.5e0a32p-19f};

    static Float4 lanes(Float4 x) { return sineByHalfTurns(x, piFourParts32f, poly); }
};

struct Sin32fA24 : Sin32f<10000, 16> {
    // The last element is never in a block.
    static ptrdiff_t blocksEnd(ptrdiff_t len) { return len - 1; }

    static Float4 lanes(Float4 x) {
        const auto n = roundByShifter(x * inversePi<float>);
        return flipSign(sineInDoubles(x, n.value), signOfParity(n.bits));
    }
};

}  // namespace

StatusCode kernelSin_32f_A11(const float* src, float* dst, int32_t len) {
    return redoBlocks<Sin32fA11>(src, dst, len);
}

StatusCode kernelSin_32f_A21(const float* src, float* dst, int32_t len) {
    return redoBlocks<Sin32fA21>(src, dst, len);
}

StatusCode kernelSin_32f_A24(const float* src, float* dst, int32_t len) {
    return redoBlocks<Sin32fA24>(src, dst, len);
}

}  // namespace qzm

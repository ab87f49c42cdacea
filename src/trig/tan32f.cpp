// tan x on floats. With |x| = n pi/2 + r, tan r is a cubic over a quartic, and for an odd n the
// tangent is -1 / tan r. A block with a large or special argument goes to the element routine.

#include "kernel/drivers.h"
#include "trig/kernels.h"
#include "trig/quarter_turns.h"
#include "trig/rules.h"
#include "trig/scalar.h"

namespace qzm {
namespace {

// tan r = (r + cubicTerm r^3) / denominator(r^2), in doubles, and in floats as the doubles rounded.
// The float terms are written out rather than converted from the doubles: under -frounding-math,
// GCC 12 lays down a float table initialised from inexact double constants with the doubles' bytes.
constexpr double cubicTerm64 = -0x1.8867706ed6612p-4;
constexpr auto denominator64 = std::array{1.0, -0x1.b76f5e7f08c11p-2, 0x1.3e66ea6aa37f2p-7};
constexpr float cubicTerm32 = -0x1.88677p-4f;
constexpr auto denominator32 = std::array{1.0f, -0x1.b76f5ep-2f, 0x1.3e66eap-7f};
static_assert(cubicTerm32 == float(cubicTerm64) && denominator32[1] == float(denominator64[1]) &&
              denominator32[2] == float(denominator64[2]));

struct Tan32f {
    static constexpr Rules rules = trigPointersFirst;
    static constexpr int blockSize = 4;

    static Mask4 inRange(Float4 x) { return magnitudeAtMost(x, moderateAngleBound32f); }
    static Outcome<float> element(float x) { return tanScalar32f(x); }
};

struct Tan32fA11 : Tan32f {
    // Blocks come in pairs.
    static ptrdiff_t blocksEnd(ptrdiff_t len) { return len - len % (2 * blockSize); }

    static Float4 lanes(Float4 x) {
        const auto n = nearestQuarterTurn(abs(x));
        const Float4 r = subtractQuarterTurns<piThreeParts32f>(abs(x), n.value);
        return tangentByQuadrant(x, n.bits,
                                 oddAndEven(r, std::array{1.0f, cubicTerm32}, denominator32));
    }
};

struct Tan32fA21 : Tan32f {
    static Float4 lanes(Float4 x) {
        const auto n = nearestQuarterTurn(abs(x));
        const Float4 r = subtractQuarterTurns<piFourParts32f>(abs(x), n.value), square = r * r;
        return tangentByQuadrant(x, n.bits,
                                 {r + (cubicTerm32 * square) * r, horner(square, denominator32)});
    }
};

// All in doubles but the product that chooses n.
struct Tan32fA24 : Tan32f {
    static Float4 lanes(Float4 x) {
        const auto n = roundByShifter(toDouble(abs(x) * (2 * inversePi<float>)));
        const Double4 wide = toDouble(x);
        const Double4 r = subtractQuarterTurns<piTwoParts64f>(abs(wide), n.value), square = r * r;
        return toFloat(tangentByQuadrant(
            wide, n.bits, {(cubicTerm64 * r) * square + r, horner(square, denominator64)}));
    }
};

}  // namespace

StatusCode kernelTan_32f_A11(const float* src, float* dst, int32_t len) {
    return redoBlocks<Tan32fA11>(src, dst, len);
}

StatusCode kernelTan_32f_A21(const float* src, float* dst, int32_t len) {
    return redoBlocks<Tan32fA21>(src, dst, len);
}

StatusCode kernelTan_32f_A24(const float* src, float* dst, int32_t len) {
    return redoBlocks<Tan32fA24>(src, dst, len);
}

}  // namespace qzm

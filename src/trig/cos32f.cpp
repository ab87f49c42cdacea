// cos x on floats, as (-1)^n sin(x - (n - 1/2) pi).

#include "kernel/drivers.h"
#include "trig/half_turns.h"
#include "trig/kernels.h"
#include "trig/rules.h"
#include "trig/scalar.h"
#include "trig/special_lanes.h"
#include "trig/turns.h"

namespace qzm {
namespace {

// A block with a large argument is reduced to 256ths of a turn instead.
template <const auto& piParts, const auto& poly>
struct CosInFloats {
    static constexpr Rules rules = trigLengthFirst;
    static constexpr int blockSize = 32;

    static Mask4 inRange(Float4 x) { return notBeyond(x, moderateAngleBound32f); }
    static Float4 lanes(Float4 x) { return cosineByHalfTurns(x, piParts, poly); }

    static Outcome<Float4> fallback(Float4 x) {
        return withSpecialLanes(x, trigEvalTurn256(trigReduceTurn256(x), Phase::Cosine));
    }
};

struct Cos32fA24 {
    static constexpr Rules rules = trigPointersFirst;
    static constexpr int blockSize = 16;

    // The last element is never in a block.
    static ptrdiff_t blocksEnd(ptrdiff_t len) { return len - 1; }

    static Mask4 inRange(Float4 x) { return magnitudeAtMost(x, moderateAngleBound32f); }

    static Float4 lanes(Float4 x) {
        const auto n = roundByShifter(quarterTurnAhead(x) * inversePi<float>);
        return flipSign(sineInDoubles(x, n.value - 0.5f), signOfParity(n.bits));
    }

    static Outcome<float> element(float x) { return cosScalar32f(x); }
};

}  // namespace

StatusCode kernelCos_32f_A11(const float* src, float* dst, int32_t len) {
    return redoBlocks<CosInFloats<piThreeParts32f, cosPoly32fA11>>(src, dst, len);
}

StatusCode kernelCos_32f_A21(const float* src, float* dst, int32_t len) {
    return redoBlocks<CosInFloats<piFourParts32f, cosPoly32fA21>>(src, dst, len);
}

StatusCode kernelCos_32f_A24(const float* src, float* dst, int32_t len) {
    return redoBlocks<Cos32fA24>(src, dst, len);
}

}  // namespace qzm

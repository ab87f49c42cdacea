// cos x + i sin x of floats.

#include "kernel/drivers.h"
#include "trig/half_turns.h"
#include "trig/kernels.h"
#include "trig/rules.h"
#include "trig/scalar.h"
#include "trig/sincos_precise.h"
#include "trig/special_lanes.h"
#include "trig/turns.h"

namespace qzm {
namespace {

// Both parts come from the cosine's odd polynomial. A block with a large argument is reduced to
// 256ths of a turn instead.
template <const auto& piParts, const auto& poly>
struct CisInFloats {
    static constexpr Rules rules = trigLengthFirst;
    static constexpr int blockSize = 8;

    static Mask4 inRange(Float4 x) { return notBeyond(x, moderateAngleBound32f); }
    // For x = 3, n is 1 and x - pi = -0.1416, whose sine, negated for the odd n, is 0.1411. That
    // remainder is negative, so the cosine's zero is pi/2: sin(3 - pi/2) = 0.9900, and the signs
    // make it -0.9900.
    static Complex<Float4> lanes(Float4 x) { return cisByHalfTurns(x, piParts, poly); }

    static Complex<Float4> fallback(Float4 x) {
        // One reduction of |x| serves both parts. The cosine is even, and the sine gets the sign
        // of x back below.
        const auto angle = trigReduceTurn256(abs(x));
        const auto part = [&](Phase phase) {
            const auto t = termsOfTurn256(angle, phase);
            // The corrections are summed before they meet the head, so that their low bits are not
            // lost one by one against it. Regrouping would change the rounding.
            return t.head +
                   ((t.sineTerm + (t.cosineTerm + t.lowTerm)) + (t.restError + t.powError));
        };
        return withSpecialLanes(
            x, Complex<Float4>{part(Phase::Cosine), flipSign(part(Phase::Sine), signOf(x))});
    }
};

struct Cis32fcA24 {
    static constexpr Rules rules = trigPointersFirst;
    static constexpr int blockSize = 8;

    // The bound has to be the one that PreciseSinCos32f::lanes can reduce, so it is asked for here
    // and not repeated.
    static Mask4 inRange(Float4 x) { return PreciseSinCos32f::inRange(x); }
    static Complex<Float4> lanes(Float4 x) { return asCis(PreciseSinCos32f::lanes(x)); }
    static Complex<float> element(float x) { return cisElem32fc(x); }
};

}  // namespace

StatusCode kernelCIS_32fc_A11(const float* src, Complex32f* dst, int32_t len) {
    // cisByHalfTurns subtracts the first two parts of pi before it picks the cosine's zero, and
    // the rest after, so a list needs a third part.
    return redoBlocks<CisInFloats<piThreeParts32f, cosPoly32fA11>>(src, dst, len);
}

StatusCode kernelCIS_32fc_A21(const float* src, Complex32f* dst, int32_t len) {
    return redoBlocks<CisInFloats<piFourParts32f, cosPoly32fA21>>(src, dst, len);
}

StatusCode kernelCIS_32fc_A24(const float* src, Complex32f* dst, int32_t len) {
    return redoBlocks<Cis32fcA24>(src, dst, len);
}

}  // namespace qzm

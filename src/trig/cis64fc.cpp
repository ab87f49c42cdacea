// cos x + i sin x of doubles.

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

// Both parts come from the cosine's odd polynomial.
template <const auto& piParts, const auto& poly>
struct ByHalfTurns {
    static constexpr Rules rules = trigLengthFirst;
    static constexpr int blockSize = 4;

    // At 2^23, n is about 2.67 million and takes 22 bits; the n ± 1/2 of the cosine takes one
    // more. A wider bound would need parts of pi that leave room for a longer n.
    static Mask2 inRange(Double2 x) { return notBeyond(x, 0x1p23); }
    static Complex<Double2> lanes(Double2 x) { return cisByHalfTurns(x, piParts, poly); }
};

// This level has an element routine and no fallback, since patchLanes replaces single lanes and
// leaves their neighbours as computed.
struct Cis64fcA26 : ByHalfTurns<piThreeParts64f, sinPoly64fA26> {
    static Complex<double> element(double x) { return cisLane64fc(x); }
};

// A block with a large argument is reduced to 512ths of a turn instead.
struct Cis64fcA50 : ByHalfTurns<piFourParts64f, cosPoly64fA50> {
    static Complex<Double2> fallback(Double2 x) {
        // The angle is that of |x|, so the sine's sign must come from x itself, while the cosine
        // needs none.
        const auto angle = trigReduceTurn512(abs(x));
        const auto part = [&](Phase phase) {
            const auto t = termsOfTurn512(angle, phase);
            // The head comes last, after the small terms have been gathered. The grouping is not
            // that of the float version, and changing it alters the last bits.
            return t.head +
                   ((t.cosineTerm + ((t.sineTerm + t.lowTerm) + t.restError)) + t.powError);
        };
        return withSpecialLanes(
            x, Complex<Double2>{part(Phase::Cosine), flipSign(part(Phase::Sine), signOf(x))});
    }
};

struct Cis64fcA53 {
    static constexpr Rules rules = trigPointersFirst;
    static constexpr int blockSize = 4;

    static Mask2 inRange(Double2 x) { return PreciseSinCos64f::inRange(x); }
    // The sine and cosine are computed together, and asCis puts the cosine in the real part.
    static Complex<Double2> lanes(Double2 x) { return asCis(PreciseSinCos64f::lanes(x)); }
    static Complex<double> element(double x) { return cisElem64fc(x); }
};

}  // namespace

StatusCode kernelCIS_64fc_A26(const double* src, Complex64f* dst, int32_t len) {
    return patchLanes<Cis64fcA26>(src, dst, len);
}

StatusCode kernelCIS_64fc_A50(const double* src, Complex64f* dst, int32_t len) {
    // Here a block is redone whole, so an ordinary x beside a large one also takes its result from
    // the table of 512ths, which may differ in the last bits from that of lanes.
    return redoBlocks<Cis64fcA50>(src, dst, len);
}

StatusCode kernelCIS_64fc_A53(const double* src, Complex64f* dst, int32_t len) {
    return redoBlocks<Cis64fcA53>(src, dst, len);
}

}  // namespace qzm

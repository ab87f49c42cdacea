// cos x on doubles: (-1)^n sin(x - (n - 1/2) pi) by a polynomial, or at A53 from a table of 512ths
// of a turn.

#include "kernel/drivers.h"
#include "trig/half_turns.h"
#include "trig/kernels.h"
#include "trig/rules.h"
#include "trig/scalar.h"
#include "trig/special_lanes.h"
#include "trig/turns.h"

namespace qzm {
namespace {

Outcome<Double2> cosineOfAnyAngle(Double2 x) {
    return withSpecialLanes(x, trigEvalTurn512(trigReduceTurn512(x), Phase::Cosine));
}

struct ByHalfTurns {
    static constexpr Rules rules = trigLengthFirst;
    static constexpr int blockSize = 16;

    static Mask2 inRange(Double2 x) { return notBeyond(quarterTurnAhead(x), 0x1p23); }
};

struct Cos64fA26 : ByHalfTurns {
    static Double2 lanes(Double2 x) { return cosineByHalfTurns(x, piThreeParts64f, sinPoly64fA26); }
    static Outcome<double> element(double x) { return cosScalar64f(x); }
};

struct Cos64fA50 : ByHalfTurns {
    static Double2 lanes(Double2 x) { return cosineByHalfTurns(x, piFourParts64f, cosPoly64fA50); }
    static Outcome<Double2> fallback(Double2 x) { return cosineOfAnyAngle(x); }
};

// The table is symmetric, so x may keep its sign; and so a NaN does too.
struct Cos64fA53 {
    static constexpr Rules rules = trigLengthFirst;
    static constexpr int blockSize = 4;

    static Mask2 inRange(Double2 x) { return notBeyond(x, gridBound<512>); }
    static Double2 lanes(Double2 x) { return trigEvalTurn512(reduceToGrid<512>(x), Phase::Cosine); }
    static Outcome<Double2> fallback(Double2 x) { return cosineOfAnyAngle(x); }
};

}  // namespace

StatusCode kernelCos_64f_A26(const double* src, double* dst, int32_t len) {
    return patchLanes<Cos64fA26>(src, dst, len);
}

StatusCode kernelCos_64f_A50(const double* src, double* dst, int32_t len) {
    return redoBlocks<Cos64fA50>(src, dst, len);
}

StatusCode kernelCos_64f_A53(const double* src, double* dst, int32_t len) {
    return redoBlocks<Cos64fA53>(src, dst, len);
}

}  // namespace qzm

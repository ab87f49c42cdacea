// sin x on doubles: (-1)^n sin(x - n pi) by a polynomial, or at A53 from a table of 512ths of a
// turn.

#include "kernel/drivers.h"
#include "trig/half_turns.h"
#include "trig/kernels.h"
#include "trig/rules.h"
#include "trig/scalar.h"
#include "trig/special_lanes.h"
#include "trig/turns.h"

namespace qzm {
namespace {

// sin x from the reduced |x|.
Double2 sineByTable(Double2 x, GridAngle<Double2> magnitude) {
    // The table is read for |x| only. Sine is odd, so the sign of x goes on at the end.
    return flipSign(trigEvalTurn512(magnitude, Phase::Sine), signOf(x));
}

Outcome<Double2> sineOfAnyAngle(Double2 x) {
    // Lanes that are not finite pass through the reduction as well, and withSpecialLanes then
    // replaces what they gave with a NaN, adding WarnDomain if one was an infinity.
    return withSpecialLanes(x, sineByTable(x, trigReduceTurn512(abs(x))));
}

struct ByHalfTurns {
    static constexpr Rules rules = trigLengthFirst;
    static constexpr int blockSize = 16;

    // A NaN counts as in range and runs through the polynomial; an infinity does not. At 2^24, n
    // is about 5,340,000, which has 23 bits, and so has the first part of pi, so their product is
    // exact in a double's 53.
    static Mask2 inRange(Double2 x) { return notBeyond(x, 0x1p24); }
};

struct Sin64fA26 : ByHalfTurns {
    static Double2 lanes(Double2 x) { return sineByHalfTurns(x, piThreeParts64f, sinPoly64fA26); }
    static Outcome<double> element(double x) { return sinScalar64f(x); }
};

struct Sin64fA50 : ByHalfTurns {
    // (sin r - r) / r^3
    static constexpr auto sinPoly64fA50 =
        std::array{-0x1.55555555554a8p-3, 0x1.111111110a573p-7,   -0x1.a01a019a659ddp-13,
                   0x1.71de3806add1ap-19, -0x1.ae6355aaa4a53p-26, 0x1.60e6bee01d83ep-33,
                   -0x1.9f1517e9f65fp-41};

    static Double2 lanes(Double2 x) { return sineByHalfTurns(x, piFourParts64f, sinPoly64fA50); }
    static Outcome<Double2> fallback(Double2 x) { return sineOfAnyAngle(x); }
};

struct Sin64fA53 {
    static constexpr Rules rules = trigLengthFirst;
    static constexpr int blockSize = 8;

    static Mask2 inRange(Double2 x) { return notBeyond(x, gridBound<512>); }
    static Double2 lanes(Double2 x) { return sineByTable(x, reduceToGrid<512>(abs(x))); }
    // Both paths end in sineByTable, so only the reduction differs: the quick one up to
    // gridBound<512>, trigReduceTurn512 beyond.
    static Outcome<Double2> fallback(Double2 x) { return sineOfAnyAngle(x); }
};

}  // namespace

StatusCode kernelSin_64f_A26(const double* src, double* dst, int32_t len) {
    return patchLanes<Sin64fA26>(src, dst, len);
}

StatusCode kernelSin_64f_A50(const double* src, double* dst, int32_t len) {
    return redoBlocks<Sin64fA50>(src, dst, len);
}

StatusCode kernelSin_64f_A53(const double* src, double* dst, int32_t len) {
    return redoBlocks<Sin64fA53>(src, dst, len);
}

}  // namespace qzm

// The high-accuracy formulas that SinCos and CIS share. Both return {sin x, cos x}.
#pragma once

#include "trig/quarter_turns.h"
#include "trig/table_step.h"

namespace qzm {

// The quadrant is found in floats, the remainder and both polynomials in doubles.
struct PreciseSinCos32f {
    static constexpr auto sine =
        std::array{1.0, -0x1.55554527af34p-3, 0x1.11073afce563fp-7, -0x1.9943e0fbea90ap-13};
    static constexpr auto cosine =
        std::array{1.0, -0.5, 0x1.55554a115b568p-5, -0x1.6c0c33a81bd97p-10, 0x1.99eb9c49f772ep-16};

    static Mask4 inRange(Float4 x) { return magnitudeAtMost(x, moderateAngleBound32f); }

    static Both<Float4> lanes(Float4 x) {
        const auto n = nearestQuarterTurn(x);
        const Double4 r = subtractQuarterTurns<piTwoParts64f>(toDouble(x), toDouble(n.value));
        const auto [s, c] = oddAndEven(r, sine, cosine);
        return byQuadrant<Float4>(n.bits, {toFloat(s), toFloat(c)});
    }
};

// The table with steps of pi/64. Reducing |x| gives the sine of -0 its sign.
struct PreciseSinCos64f {
    static constexpr double fastBound = 90112;
    static constexpr TailSeries<double, 3, 3> taylor{{-1.0 / 6, 1.0 / 120, -1.0 / 5040},
                                                     {-1.0 / 2, 1.0 / 24, -1.0 / 720}};

    static Mask2 inRange(Double2 x) { return magnitudeBelow(x, fastBound); }

    static Double2 kernelOrder(GridAngle<Double2> angle, Phase phase) {
        const auto t = sinCosTableStep(sinCosTablePi64, taylor, angle, phase);
        return ((((t.powError + t.lowTerm) + t.restError) + t.sineTerm) + t.cosineTerm) + t.head;
    }

    static Both<Double2> lanes(Double2 x) {
        const auto angle = reduceToGrid<128>(abs(x));
        return {flipSign(kernelOrder(angle, Phase::Sine), signOf(x)),
                kernelOrder(angle, Phase::Cosine)};
    }
};

}  // namespace qzm

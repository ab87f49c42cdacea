// What the vector kernels of e^(x + iy) = e^x (cos y + i sin y) share.
#pragma once

#include "kernel/contract.h"
#include "numeric/exp_reduction.h"
#include "tables/exp2_tables.h"
#include "trig/table_step.h"

namespace qzm {

// In a directed rounding mode the shifters would pick the wrong table rows.
inline constexpr Rules complexExpRules{CheckOrder::LengthFirst, Guard::FlagsOnly, Rounding::Nearest,
                                       X87::Extended};

// The range of the high-accuracy kernels: in it e^x is far from both ends of the doubles.
template <class V>
MaskOf<V> inPreciseExpRange(Complex<V> z) {
    return magnitudeBelow(z.re, 512) && magnitudeBelow(z.im, 512);
}

// 2^(j/64) * e^r, as the table's head and all the rest. The series is (e^r - 1 - r) / r^2.
template <class V>
TwoPart<V> unscaledExp(ExpReduction<6, V> x, const auto& series) {
    const auto [head, excess] = gather(twoPowTable64d, x.j());
    return {head, head * (plusHigherTerms(x.r, series) + excess)};
}

// cos y + i sin y from the table with steps of pi/32, each part as a head and all the rest.
template <class V>
Complex<TwoPart<V>> cisByTablePi32(V y, const auto& series) {
    const auto angle = reduceToGrid<64>(y);
    const auto part = [&](Phase phase) -> TwoPart<V> {
        const auto t = sinCosTableStep(sinCosTablePi32, series, angle, phase);
        return {t.head, (((t.lowTerm + t.powError) + t.restError) + t.sineTerm) + t.cosineTerm};
    };
    return {part(Phase::Cosine), part(Phase::Sine)};
}

}  // namespace qzm

// What the vector kernels of e^(x + iy) = e^x (cos y + i sin y) share.
#pragma once

#include "explog/exp_reduction.h"
#include "kernel/contract.h"
#include "trig/table_step.h"

namespace qzm {

// In a directed rounding mode the shifters would pick the wrong table rows.
inline constexpr Rules complexExpRules{CheckOrder::LengthFirst, Guard::FlagsOnly, Rounding::Nearest,
                                       X87::Extended};

// x = (64 k + j) * ln 2 / 64 + r, so e^x = 2^k * 2^(j/64) * e^r with |r| <= ln 2 / 128.
template <class V>
struct ExpReduced64f {
    // The low bits of k, in two's complement; the upper ones are the shifter's.
    BitsOf<V> k, j;
    V r;

    explicit ExpReduced64f(V x) {
        const auto n = roundByShifter(x * (64 * log2e<double>));
        k = n.bits >> 6;
        j = n.bits & 63;
        r = (x - n.value * ln2Over64.high) - n.value * ln2Over64.low;
    }
};

// The range of the high-accuracy kernels: in it e^x is far from both ends of the doubles.
template <class V>
MaskOf<V> inPreciseExpRange(Complex<V> z) {
    return magnitudeBelow(z.re, 512) && magnitudeBelow(z.im, 512);
}

// 2^(j/64) * e^r, as the table's head and all the rest. The series is (e^r - 1 - r) / r^2.
template <class V>
TwoPart<V> unscaledExp(const ExpReduced64f<V>& x, const auto& series) {
    const auto [head, excess] = gather(twoPowTable64d, x.j);
    return {head, head * (((horner(x.r, series) * x.r) * x.r + x.r) + excess)};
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

// Which row of a table serves a number, read from its leading bits.
#pragma once

#include "numeric/arithmetic.h"

namespace qzm {

// The first `count` fraction bits: which of 2^count equal intervals holds the significand.
template <class V>
Like<uint32_t, V> rowBelow(V x, int count) {
    return (topWord(x) >> (fractionBitsOfTopWord<V> - count)) & ((1u << count) - 1);
}

// The `count` fraction bits after the first `skipped`, rounded by the next one: 0 to 2^count.
template <class V>
Like<uint32_t, V> nearestRow(V x, int count, int skipped = 0) {
    const int dropped = fractionBitsOfTopWord<V> - skipped - count;
    const uint32_t field = (1u << (dropped + count)) - 1, half = 1u << (dropped - 1);
    return ((topWord(x) & field) + half) >> dropped;
}

// For a >= 0. Row 0 serves a < firstEnd; from there on every binade has 2^count rows.
template <class V>
BitsOf<V> rowAcrossBinades(V a, int count, LaneOf<V> firstEnd) {
    const int dropped = FormatOf<V>::fractionBits - count;
    const auto inRowZero = bitsOf(firstEnd) - 1;
    return (bitsOf(max(a, fromBits(inRowZero))) >> dropped) - (inRowZero >> dropped);
}

}  // namespace qzm

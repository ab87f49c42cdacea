// Tables with one row for each node of an evenly spaced grid.
#pragma once

#include "numeric/arithmetic.h"

namespace qzm {

template <class V>
struct GridNode {
    V value;
    BitsOf<V> row;
};

// The multiple of 1 / perUnit nearest a >= 0. The shifter's last place is the grid's step, so the
// encoding of the shifted sum counts rows.
template <int perUnit, class V>
GridNode<V> nearestNode(V a) {
    constexpr auto shifter = LaneOf<V>(FormatOf<V>::fractionMask + 1) / perUnit;
    const auto node = roundByShifter(a, shifter);
    return {node.value, node.bits - bitsOf(shifter)};
}

// A packed row's word holds a fraction and three bits of exponent, and above them a correction.
template <class T>
inline constexpr int packedFieldBits = Format<T>::fractionBits + 3;
template <class T>
inline constexpr auto packedFieldMask = Format<T>::fractionMask << 3 | 7;

}  // namespace qzm

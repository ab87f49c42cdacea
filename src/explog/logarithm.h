// What the real logarithms share: their special values, and the reduction of the accurate levels.
#pragma once

#include "kernel/drivers.h"
#include "kernel/special_values.h"
#include "numeric/log_reduction.h"

namespace qzm {

inline constexpr Rules logarithmRules{CheckOrder::LengthFirst, Guard::MaskAll, Rounding::Nearest};

// The logarithm, to any base, of what is not a positive finite number.
template <class T>
Outcome<T> logarithmOfSpecial(T x) {
    return atZeroOrBeyond(x, {-infinity<T>, WarnSingularity}, infinity<T>);
}

// x = 2^exponent * significand, with the significand nearest to 1 + j/64 for a j from 0 to 64.
template <class V>
struct BySixtyFourths {
    using T = LaneOf<V>;

    V exponent, significand;
    BitsOf<V> j;

    explicit BySixtyFourths(V x)
        : exponent(convertTo<T>(exponentOf(x))),
          significand(unitSignificand(x)),
          j(nearestRowTiesToEven(bitsOf(x) & Format<T>::fractionMask)) {}

    // Done on the bits, it holds in every rounding mode.
    static BitsOf<V> nearestRowTiesToEven(BitsOf<V> fraction) {
        constexpr int dropped = Format<T>::fractionBits - 6;
        constexpr auto belowHalf = Format<T>::fractionMask >> 7;
        return (fraction + belowHalf + (fraction >> dropped & 1)) >> dropped;
    }

    // The significand with a head so short that its product with a table's reciprocal is exact.
    TwoPart<V> split() const {
        constexpr T shifter = sizeof(T) == 4 ? 0x1p13 : 0x1p21;
        const V head = roundByShifter(significand, shifter).value;
        return {head, significand - head};
    }
};

}  // namespace qzm

// What the real logarithms share: their special values, and the reduction of the accurate levels.
#pragma once

#include "kernel/drivers.h"
#include "numeric/log_reduction.h"

namespace qzm {

inline constexpr Rules logarithmRules{CheckOrder::LengthFirst, Guard::MaskAll, Rounding::Nearest};

// (ln(1 + u) - u) / u^2 for the remainders that lnTable32f leaves.
inline constexpr std::array lnTermsBySixtyFourths{-0.5,
                                                  0x1.5555555555613p-2,
                                                  -0x1.0000000000262p-2,
                                                  0x1.9999997b36c81p-3,
                                                  -0x1.555555228b38fp-3,
                                                  0x1.249c02481059dp-3,
                                                  -0x1.000b405a2836dp-3};

// The logarithm, to any base, of what is not a positive finite number. Under denormals-are-zero a
// subnormal is a zero.
template <class T>
Outcome<T> logarithmOfSpecial(T x) {
    if (isNaN(x)) return quieted(x);
    if (x == 0) return {-infinity<T>, WarnSingularity};
    if (isNegative(x)) return {defaultNaN<T>, WarnDomain};
    return x;
}

// x = 2^exponent * significand, with the significand nearest to 1 + j/64 for a j from 0 to 64.
template <class V>
struct BySixtyFourths {
    using T = LaneOf<V>;

    V exponent, significand;
    BitsOf<V> j;

    explicit BySixtyFourths(V x)
        : exponent(
              convertTo<T>((magnitudeWord(x) >> Format<T>::fractionBits % 32) - Format<T>::bias)),
          significand(significandTimes(x, 1)),
          j(nearestRow(bitsOf(x) & Format<T>::fractionMask)) {}

    // Ties go to even. Done on the bits, it holds in every rounding mode.
    static BitsOf<V> nearestRow(BitsOf<V> fraction) {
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

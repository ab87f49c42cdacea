// What the real logarithms share: their special values, and three ways to reduce an argument.
#pragma once

#include "kernel/drivers.h"
#include "numeric/double_double.h"

namespace qzm {

inline constexpr Rules logarithmRules{CheckOrder::LengthFirst, Guard::MaskAll, Rounding::Nearest};

// ln 2. The high part is short enough for its product with any exponent to be exact.
template <class T>
inline constexpr TwoPart<T> ln2ForExponents{0x1.62e42fefa38p-1, 0x1.ef35793c7673p-45};
template <>
inline constexpr TwoPart<float> ln2ForExponents<float>{0x1.62e4p-1f, 0x1.7f7d1cp-20f};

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

// The significand of x with the exponent of `unit`, a power of two.
template <class V>
V significandTimes(V x, LaneOf<V> unit) {
    return fromBits((bitsOf(x) & FormatOf<V>::fractionMask) | bitsOf(unit));
}

// x = 2^exponent * (1 + r) with -1/3 <= r < 1/3, exactly. Taking away the bits of 2/3 moves the
// border between two exponents there.
struct CentredOnOne {
    Int4 exponent;
    Float4 r;

    explicit CentredOnOne(Float4 x) {
        constexpr uint32_t twoThirds = bitsOf(2.0f / 3);

        const UInt4 offset = bitsOf(x) - twoThirds;
        exponent = asSigned(offset) >> Format<float>::fractionBits;
        r = fromBits((offset & Format<float>::fractionMask) + twoThirds) - 1.0f;
    }
};

// ln(1 + r), where the higherTerms are (ln(1 + r) - r) / r^2.
template <size_t size>
Float4 lnOfOnePlus(Float4 r, const std::array<float, size>& higherTerms) {
    return (horner(r, higherTerms) * r) * r + r;
}

// x = 2^exponent * significand, with the significand nearest to 1 + j/64 for a j from 0 to 64.
template <class T>
struct BySixtyFourths {
    T exponent, significand;
    BitsOf<T> j;

    explicit BySixtyFourths(T x)
        : exponent(static_cast<T>(static_cast<int>(exponentField(x)) - Format<T>::bias)),
          significand(significandTimes(x, 1)),
          j(roundByShifter(significand, integerShifter<T> / 64 + 1).bits & 127) {}

    // The significand with a head so short that its product with a table's reciprocal is exact.
    TwoPart<T> split() const {
        constexpr T shifter = sizeof(T) == 4 ? 0x1p13 : 0x1p21;
        const T head = roundByShifter(significand, shifter).value;
        return {head, significand - head};
    }
};

// An estimate of a number from `lowest` to twice that, rounded to an integer, and that integer's
// row in a table that starts at `lowest`.
template <int lowest>
struct IntegerReciprocal {
    // No processor's reciprocal estimate is far enough off to round to an integer outside the
    // table.
    static_assert(2 * lowest * (0x1.8p-12 + 0x1p-22) < 0.5);

    Float4 value;
    UInt4 row;

    explicit IntegerReciprocal(Float4 estimate) {
        const auto rounded = roundByShifter(estimate);
        value = rounded.value;
        row = rounded.bits - bitsOf(integerShifter<float> + lowest);
    }
};

}  // namespace qzm

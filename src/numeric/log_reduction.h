// Reductions of a positive normal number that the logarithms and the powers share.
#pragma once

#include "numeric/arithmetic.h"
#include "numeric/double_double.h"
#include "numeric/polynomial.h"

namespace qzm {

// ln 2. The high part is short enough for its product with any exponent to be exact.
template <class T>
inline constexpr TwoPart<T> ln2ForExponents{0x1.62e42fefa38p-1, 0x1.ef35793c7673p-45};
template <>
inline constexpr TwoPart<float> ln2ForExponents<float>{0x1.62e4p-1f, 0x1.7f7d1cp-20f};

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

// The reductions of a positive normal number that the logarithms share with the powers and the
// inverse hyperbolic functions.
#pragma once

#include "numeric/arithmetic.h"
#include "numeric/constants.h"
#include "numeric/polynomial.h"

namespace qzm {

// x = 2^exponent * significand
template <class V>
struct Factored {
    V exponent, significand;
};

// The significand lies in [1, 2), unless that range is given another start in (1/2, 1]: taking away
// the bits of the start moves the border between two exponents there. An x that is not positive and
// normal still gives a significand in the range.
template <class V>
Factored<V> factored(V x, LaneOf<V> start = 1) {
    const auto offset = bitsOf(x) - bitsOf(start);
    const auto exponent = asSigned(topWord(fromBits(offset))) >> fractionBitsOfTopWord<V>;
    return {convertTo<LaneOf<V>>(exponent),
            fromBits((offset & FormatOf<V>::fractionMask) + bitsOf(start))};
}

// x = 2^exponent * (1 + r) with -1/3 <= r < 1/3, exactly.
struct CentredOnOne {
    static constexpr float start = 2.0f / 3;

    Int4 exponent;
    Float4 r;

    explicit CentredOnOne(Float4 x)
        : exponent(binadesAbove(x, start)), r(factored(x, start).significand - 1.0f) {}
};

// ln x from that form, where the higherTerms are (ln(1 + r) - r) / r^2. The exact product with the
// high part of ln 2 is added last.
template <size_t size>
Float4 lnWithTwoPartLn2(Float4 x, const std::array<float, size>& higherTerms) {
    const auto [e, r] = CentredOnOne(x);
    const auto [ln2High, ln2Low] = ln2ForExponents<float>;
    return toFloat(e) * ln2High + (toFloat(e) * ln2Low + plusHigherTerms(r, higherTerms));
}

// (ln(1 + u) - u) / u^2 for the u that is left by a short reciprocal of the nearest 1 + j/64.
inline constexpr auto lnTermsBySixtyFourths = std::array{-0.5,
                                                         0x1.5555555555613p-2,
                                                         -0x1.0000000000262p-2,
                                                         0x1.9999997b36c81p-3,
                                                         -0x1.555555228b38fp-3,
                                                         0x1.249c02481059dp-3,
                                                         -0x1.000b405a2836dp-3};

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

// 1 where the significand whose reciprocal this is lies above sqrt 2. Counted to the next binade,
// it leaves nothing to cancel just below 1.
inline Int4 oneAboveRootTwo(const IntegerReciprocal<512>& reciprocal) {
    constexpr float atRootTwo = 724;  // 1024 / sqrt 2
    return keepIf(reciprocal.value <= atRootTwo, Int4(1));
}

}  // namespace qzm

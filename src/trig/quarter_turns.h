// With n the integer nearest x / (pi/2) and r = x - n pi/2, the sine and cosine of r, swapped and
// negated according to n, are those of x; and their quotient is the tangent.
#pragma once

#include "kernel/operands.h"
#include "numeric/polynomial.h"
#include "trig/reduction.h"

namespace qzm {

// sin r / r and cos r, in powers of r^2.
inline constexpr auto quarterSine32fA21 =
    std::array{1.0f, -0x1.555546p-3f, 0x1.11073ap-7f, -0x1.9943ep-13f};
inline constexpr auto quarterCosine32fA21 =
    std::array{1.0f, -0.5f, 0x1.55554ap-5f, -0x1.6c0c34p-10f, 0x1.99eb9cp-16f};

template <class V>
Rounded<V> nearestQuarterTurn(V x) {
    return roundByShifter(x * (2 * inversePi<LaneOf<V>>));
}

template <const auto& piParts, class V>
V subtractQuarterTurns(V x, V n) {
    return subtractMultiple(x, n, dividedBy(piParts, 2));
}

template <class V>
Both<V> swapIfOdd(BitsOf<V> n, Both<V> pair) {
    const auto first = bitsOf(pair.first), second = bitsOf(pair.second);
    const auto difference = (first ^ second) & -(n & 1);
    return {fromBits(first ^ difference), fromBits(second ^ difference)};
}

// From {sin r, cos r} to {sin x, cos x}: for n = 1, 2, 3 those are {c, -s}, {-s, -c} and {-c, s}.
template <class V>
Both<V> byQuadrant(BitsOf<V> n, Both<V> ofRemainder) {
    const auto [sine, cosine] = swapIfOdd(n, ofRemainder);
    return {flipSign(sine, signOfParity(n >> 1)), flipSign(cosine, signOfParity((n + 1) >> 1))};
}

// sin r / r and cos r as polynomials in r^2, or two others in the same ratio.
template <class V>
Both<V> oddAndEven(V r, const auto& odd, const auto& even) {
    return {horner(r * r, odd) * r, horner(r * r, even)};
}

// From a fraction equal to tan r, where |x| = n pi/2 + r, to tan x.
template <class V>
V tangentByQuadrant(V x, BitsOf<V> n, Both<V> fraction) {
    const auto [numerator, denominator] = swapIfOdd(n, fraction);
    return flipSign(numerator / denominator, flipSign(signOfParity(n), signOf(x)));
}

}  // namespace qzm

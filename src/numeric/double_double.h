// Numbers carried as an unevaluated sum of two, and the exact operations that produce them.
#pragma once

#include "numeric/bits.h"

namespace qzm {

template <class V>
struct TwoPart {
    V high, low;
};

using DoubleDouble = TwoPart<double>;

// Sums

template <class V>
V sumOf(TwoPart<V> x) {
    return x.high + x.low;
}

// a + b and its rounding error, for |a| >= |b| (Dekker).
template <class V>
TwoPart<V> fastTwoSum(V a, Same<V> b) {
    const V sum = a + b;
    return {sum, (a - sum) + b};
}

// a - b and its rounding error, for |a| >= |b| or an exact difference.
template <class V>
TwoPart<V> fastTwoDifference(V a, Same<V> b) {
    const V difference = a - b;
    return {difference, (a - difference) - b};
}

// a + b and its rounding error, for any magnitudes (Knuth).
template <class V>
TwoPart<V> twoSum(V a, Same<V> b) {
    const V sum = a + b;
    const V bRounded = sum - a;
    return {sum, (a - (sum - bRounded)) + (b - bRounded)};
}

// Splits into a short head, whose products with other heads are exact, and a tail

// x cut off after its leading `bits` significant bits.
template <int bits, class V>
V leadingBits(V x) {
    using F = FormatOf<V>;
    return keepBits(x, ~(F::fractionMask >> (bits - 1)));
}

// The same, but all of x where the condition holds.
template <int bits, class V>
V leadingBitsUnless(MaskOf<V> condition, V x) {
    const BitsOf<V> dropped = FormatOf<V>::fractionMask >> (bits - 1);
    return fromBits(bitsOf(x) & ~dropIf(condition, dropped));
}

// x = high + low, with high cut off after `bits` significant bits.
template <int bits, class V>
TwoPart<V> splitByMask(V x) {
    const V high = leadingBits<bits>(x);
    return {high, x - high};
}

// The same for a number that is in two parts already: the rest of its high part joins the low one.
template <int bits, class V>
TwoPart<V> splitByMask(TwoPart<V> x) {
    const auto [head, rest] = splitByMask<bits>(x.high);
    return {head, rest + x.low};
}

// x = high + low, with high rounded to half the format's bits: 12, 26 or 31 (Veltkamp).
template <class V>
TwoPart<V> splitInHalves(V x) {
    using T = LaneOf<V>;
    constexpr int dropped = sizeof(T) == 4 ? 12 : sizeof(T) == 8 ? 27 : 33;
    const V scaled = x * static_cast<T>((uint64_t{1} << dropped) + 1);
    const V high = scaled - (scaled - x);
    return {high, x - high};
}

template <class V>
TwoPart<V> splitInHalves(TwoPart<V> x) {
    const auto [head, rest] = splitInHalves(x.high);
    return {head, rest + x.low};
}

// x = high + low, with a high of 16 to 18 bits: the difference of two rounded products.
inline DoubleDouble splitShortHead(double x) {
    constexpr double factor = 0x1.8p36;
    const double high = x * (factor + 1) - x * factor;
    return {high, x - high};
}

// Products

// The exact product of two short heads, and the three smaller products.
template <class V>
TwoPart<V> productOfParts(TwoPart<V> a, TwoPart<V> b) {
    return {a.high * b.high, a.low * b.high + (a.high * b.low + a.low * b.low)};
}

// The exact square of a double's leading 26 bits, and the rest.
template <class V>
TwoPart<V> splitSquare(V x) {
    const auto [head, tail] = splitByMask<26>(x);
    return {head * head, head * tail + x * tail};
}

}  // namespace qzm

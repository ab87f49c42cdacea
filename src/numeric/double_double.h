// Numbers carried as an unevaluated sum of two, and the exact operations that produce them.
#pragma once

#include "numeric/bits.h"

namespace qzm {

template <class V>
struct TwoPart {
    V high, low;
};

using DoubleDouble = TwoPart<double>;

// a + b and its rounding error, for |a| >= |b| (Dekker).
template <class V>
TwoPart<V> fastTwoSum(V a, Same<V> b) {
    const V sum = a + b;
    return {sum, (a - sum) + b};
}

// a + b and its rounding error, for any magnitudes (Knuth).
template <class V>
TwoPart<V> twoSum(V a, Same<V> b) {
    const V sum = a + b;
    const V bRounded = sum - a;
    return {sum, (a - (sum - bRounded)) + (b - bRounded)};
}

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

// x = high + low, with high rounded to `dropped` bits fewer than the format has (Veltkamp).
template <int dropped, class V>
TwoPart<V> splitByProduct(V x) {
    const V scaled = x * static_cast<LaneOf<V>>((uint64_t{1} << dropped) + 1);
    const V high = scaled - (scaled - x);
    return {high, x - high};
}

// x = high + low, with a high of 16 to 18 bits: the difference of two rounded products.
inline DoubleDouble splitShortHead(double x) {
    constexpr double factor = 0x1.8p36;
    const double high = x * (factor + 1) - x * factor;
    return {high, x - high};
}

}  // namespace qzm

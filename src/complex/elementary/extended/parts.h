// How the Float80 routines carry more than 64 bits: as a short head, whose products with other
// heads are exact, and a tail that holds the rest.
#pragma once

#include "complex/elementary/extended/functions.h"
#include "numeric/double_double.h"

namespace qzm {

using TwoPartExt = TwoPart<Float80>;

inline Float80 sumOf(TwoPartExt x) { return x.high + x.low; }

// x rounded to at most `bits` significant bits.
template <int bits>
Float80 headOf(Float80 x) {
    const Float80 shifter = x * (1.5L * (uint64_t{1} << (64 - bits)));
    return (x + shifter) - shifter;
}

template <int bits>
TwoPartExt splitExt(Float80 x) {
    const Float80 head = headOf<bits>(x);
    return {head, x - head};
}

// The same sum with a shorter head.
template <int bits>
TwoPartExt splitExt(TwoPartExt x) {
    const auto [head, rest] = splitExt<bits>(x.high);
    return {head, rest + x.low};
}

// x rounded to a multiple of `unit`, a power of two; |x| is below 2^62 units.
inline Float80 toMultipleExt(Float80 x, Float80 unit) {
    const Float80 shifter = 0x1.8p63L * unit;
    return (x + shifter) - shifter;
}

struct IntegerExt {
    Float80 value;
    int32_t number;
};

// For |x| < 2^31.
inline IntegerExt nearestIntegerExt(Float80 x) {
    const Float80 shifted = x + 0x1.8p63L;
    return {shifted - 0x1.8p63L, static_cast<int32_t>(bitsOf(shifted).significand)};
}

// Signs and quadrants are as good as random: a factor from a table costs less than a branch.
inline Float80 minusOneIf(bool negative) {
    static constexpr float factors[]{1, -1};
    return factors[negative];
}

inline TwoPartExt squareInParts(TwoPartExt x) {
    return {x.high * x.high, (x.high + sumOf(x)) * x.low};
}

// A head of 16 bits, and a tail from its remainder. The divisor's head has at most 48 bits.
inline TwoPartExt quotientInParts(TwoPartExt dividend, TwoPartExt divisor) {
    const Float80 reciprocal = 1 / sumOf(divisor);
    const Float80 head = headOf<16>(sumOf(dividend) * reciprocal);
    const Float80 remainder =
        ((dividend.high - head * divisor.high) + dividend.low) - head * divisor.low;
    return {head, remainder * reciprocal};
}

// A head of 12 bits, and a tail from its residual; for x > 0.
inline TwoPartExt sqrtInParts(TwoPartExt x) {
    const Float80 root = sqrtExt(sumOf(x));
    const Float80 head = headOf<12>(root);
    return {head, ((x.high - head * head) + x.low) / (root + head)};
}

}  // namespace qzm

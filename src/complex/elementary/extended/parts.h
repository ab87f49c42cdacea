// How the Float80 routines carry more than 64 bits: as a short head, whose products with other
// heads are exact, and a tail that holds the rest.
#pragma once

#include "complex/elementary/extended/functions.h"
#include "numeric/double_double.h"

namespace qzm {

using TwoPartExt = TwoPart<Float80>;

// A head and a tail, and their sum to working precision. The sum is at hand well before the tail,
// so whatever can do with it need not wait: the latency of the x87 unit is what limits the speed.
struct SplitExt {
    Float80 high, low, whole;
};

inline SplitExt joined(Float80 high, Float80 low) { return {high, low, high + low}; }
inline SplitExt unsplit(Float80 x) { return {x, 0, x}; }
inline SplitExt withHead(Float80 x, Float80 head) { return {head, x - head, x}; }

// x rounded to at most `bits` significant bits.
template <int bits>
Float80 headOf(Float80 x) {
    const Float80 shifter = x * (1.5L * (uint64_t{1} << (64 - bits)));
    return (x + shifter) - shifter;
}

template <int bits>
SplitExt splitExt(Float80 x) {
    return withHead(x, headOf<bits>(x));
}

// For an x whose low part is a rounding error.
template <int bits>
SplitExt splitExt(TwoPartExt x) {
    const Float80 head = headOf<bits>(x.high);
    return {head, (x.high - head) + x.low, x.high};
}

struct MultipleExt {
    Float80 value;
    int32_t count;  // the low bits of value / unit
};

// x rounded to a multiple of `unit`, a power of two; |x| is below 2^62 units.
inline MultipleExt nearestMultiple(Float80 x, Float80 unit) {
    const Float80 shifter = 0x1.8p63L * unit, shifted = x + shifter;
    return {shifted - shifter, static_cast<int32_t>(bitsOf(shifted).significand)};
}

// Signs and quadrants are as good as random: a factor from a table costs less than a branch.
inline Float80 minusOneIf(bool negative) {
    static constexpr float factors[]{1, -1};
    return factors[negative];
}

inline SplitExt squareInParts(SplitExt x) {
    return {x.high * x.high, (x.high + x.whole) * x.low, x.whole * x.whole};
}

// A head of 16 bits, and a tail from its remainder. The divisor's head has at most 48 bits.
inline SplitExt quotientInParts(SplitExt dividend, SplitExt divisor) {
    const Float80 reciprocal = 1 / divisor.whole;
    const Float80 whole = dividend.whole * reciprocal, head = headOf<16>(whole);
    const Float80 remainder =
        (dividend.high - head * divisor.high) + (dividend.low - head * divisor.low);
    return {head, remainder * reciprocal, whole};
}

// A head of 12 bits, and a tail from its residual; for x > 0.
inline SplitExt sqrtInParts(SplitExt x) {
    const Float80 root = sqrtExt(x.whole), head = headOf<12>(root);
    return {head, ((x.high - head * head) + x.low) / (root + head), root};
}

}  // namespace qzm

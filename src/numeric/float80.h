// The x87 extended format: a sign, 15 exponent bits and a 64-bit significand whose leading bit is
// stored. Its arithmetic has that precision only under the control word of X87Setting.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

namespace qzm {

using Float80 = long double;
static_assert(std::numeric_limits<Float80>::digits == 64, "long double must be the x87 format");

struct Float80Bits {
    static constexpr int bias = 0x3FFF;

    uint64_t significand;
    uint16_t signAndExponent;

    int exponentField() const { return signAndExponent & 0x7FFF; }
    bool isNegative() const { return signAndExponent >> 15 != 0; }
};

// The exponent is read as 16 bits, which the compiler would not do by itself: a load wider than
// what the x87 unit has just stored stalls.
inline Float80Bits bitsOf(const Float80& x) {
    Float80Bits bits;
    std::memcpy(&bits.significand, &x, 8);
    uint32_t top;
    asm("movzwl 8(%1), %0" : "=r"(top) : "r"(&x), "m"(x));
    bits.signAndExponent = static_cast<uint16_t>(top);
    return bits;
}

inline Float80 fromBits(Float80Bits bits) {
    // Two copies whose sizes an unoptimised build also turns into moves: one of ten bytes would
    // call the C library.
    Float80 x;
    std::memcpy(&x, &bits.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &bits.signAndExponent, 2);
    return x;
}

inline Float80 abs(Float80 x) { return __builtin_fabsl(x); }

// The unit's own square root, rounded as the control word in force says.
inline Float80 sqrtOnX87(Float80 x) {
    asm("fsqrt" : "+t"(x));
    return x;
}

// For conditions that no branch predictor can foresee.
inline Float80 selectWithoutBranch(bool condition, Float80 ifTrue, Float80 ifFalse) {
    asm("test %2, %2\n\tfcmovne %1, %0" : "+t"(ifFalse) : "f"(ifTrue), "r"(condition) : "cc");
    return ifFalse;
}

inline bool isNaN(Float80 x) { return x != x; }
inline bool isFinite(Float80 x) { return bitsOf(x).exponentField() != 0x7FFF; }
inline bool isPositiveNormal(Float80 x) { return bitsOf(x).signAndExponent - 1u < 0x7FFE; }
// The sign bit: true for -0 too.
inline bool isNegative(Float80 x) { return bitsOf(x).isNegative(); }

// The k with 2^k <= |x| < 2^(k + 1), for a normal x.
inline int exponentOf(Float80 x) { return bitsOf(x).exponentField() - Float80Bits::bias; }

// 2^k for k in the normal range.
inline Float80 powerOfTwoExt(int k) {
    return fromBits(Float80Bits{uint64_t{1} << 63, static_cast<uint16_t>(k + Float80Bits::bias)});
}

// The result of an invalid operation.
inline constexpr Float80 invalidExt = -std::numeric_limits<Float80>::quiet_NaN();

}  // namespace qzm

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

inline Float80Bits bitsOf(Float80 x) {
    Float80Bits bits;
    std::memcpy(&bits, &x, 10);
    return bits;
}

inline Float80 fromBits(Float80Bits bits) {
    Float80 x;
    std::memcpy(&x, &bits, 10);
    return x;
}

inline Float80 abs(Float80 x) { return __builtin_fabsl(x); }

}  // namespace qzm

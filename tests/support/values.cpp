/*
 * Converts between float and double without disturbing NaNs, and prints values so that no bit is
 * lost. Ordinary numbers take the usual conversion, while NaNs are rebuilt from their bits, since
 * the processor's conversion would make a signaling NaN quiet.
 */
#include "support/values.h"

#include <cinttypes>
#include <cstdio>

namespace qzm::test {

double widen(float x) {
    if (x == x) return x;
    const uint64_t bits = std::bit_cast<uint32_t>(x);
    // Sign, full exponent, then the 23 payload bits at the top of the 52: 0x7FC00001 becomes
    // 0x7FF8000020000000.
    return bits64((bits >> 31) << 63 | uint64_t{0x7FF} << 52 | (bits & 0x7FFFFF) << 29);
}

bool handsOnFirstNaN() {
    float first = std::bit_cast<float>(uint32_t{0x7FC00001});
    const float second = std::bit_cast<float>(uint32_t{0x7FC00002});
    // Assembly fixes the operand order, which a compiler may swap in an ordinary addition.
    asm volatile("addss %1, %0" : "+x"(first) : "x"(second));
    return std::bit_cast<uint32_t>(first) == 0x7FC00001;
}

float narrow(double x) {
    if (x == x) return static_cast<float>(x);
    const auto bits = std::bit_cast<uint64_t>(x);
    return std::bit_cast<float>(
        static_cast<uint32_t>((bits >> 63) << 31 | 0x7F800000 | (bits >> 29 & 0x7FFFFF)));
}

std::string describe(const double* values, int count) {
    std::string text;
    for (int k = 0; k < count; ++k) {
        char part[48];
        if (values[k] == values[k]) {
            // Hexadecimal shows a double exactly.
            std::snprintf(part, sizeof part, "%a", values[k]);
        } else {
            std::snprintf(part, sizeof part, "NaN:%016" PRIX64, std::bit_cast<uint64_t>(values[k]));
        }
        if (k > 0) text += ", ";
        text += part;
    }
    return text;
}

}  // namespace qzm::test

// Arguments and results of any export, held as doubles. Every float is one exactly, NaNs included.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>

namespace qzm::test {

// The parts of the first source, then those of the second: {x}, {x, y}, {re, im}, {re, im, re, im}.
using Point = std::array<double, 4>;
// {y}, {re, im}, or one value for each of two destinations.
using Result = std::array<double, 2>;

inline constexpr double inf = std::numeric_limits<double>::infinity();
inline constexpr double qnan = std::numeric_limits<double>::quiet_NaN();

// Conversions that keep a NaN's sign and payload, and leave a signalling one signalling.
double widen(float x);
float narrow(double x);

inline double bits32(uint32_t bits) { return widen(std::bit_cast<float>(bits)); }
inline double bits64(uint64_t bits) { return std::bit_cast<double>(bits); }

// The same in either precision.
inline const double signallingNaN = bits64(0x7FF4000000000000);
inline const double quietedNaN = bits64(0x7FFC000000000000);  // what arithmetic makes of that one
inline const double invalidNaN = bits64(0xFFF8000000000000);  // the result of an invalid operation

// Four NaNs that stay apart when narrowed to float: each has its own payload above the bits that
// narrowing drops. nanB and nanD are negative, nanC and nanD signalling.
inline const double nanA = bits64(0x7FF8000020000000);
inline const double nanB = bits64(0xFFF8000040000000);
inline const double nanC = bits64(0x7FF0000060000000);
inline const double nanD = bits64(0xFFF0000080000000);
// A NaN as arithmetic hands it on.
inline double quiet(double nan) { return bits64(std::bit_cast<uint64_t>(nan) | uint64_t{1} << 51); }

// Whether the processor hands on the first of two NaN operands, as x86 processors do. An emulator
// may choose the one of larger significand instead, as the x87 unit does.
bool handsOnFirstNaN();

inline bool sameBits(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// Bit for bit, except that all NaNs are alike.
inline bool same(const Result& a, const Result& b) {
    const auto alike = [](double x, double y) { return sameBits(x, y) || (x != x && y != y); };
    return alike(a[0], b[0]) && alike(a[1], b[1]);
}

// The first `count` values as hex floats.
std::string describe(const double* values, int count);

}  // namespace qzm::test

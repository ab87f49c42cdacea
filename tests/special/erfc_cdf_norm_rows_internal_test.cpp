// The entries of the fitted and rounded tables whose values are fixed, bit for bit, and the
// expansion points that the complementary error function computes from its argument.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "numeric/double_double.h"
#include "numeric/rows.h"
#include "special/cdf_norm32f_tables.h"
#include "special/cdf_norm64f_tables.h"
#include "special/cdf_norm_scalar_tables.h"
#include "special/erf_tables.h"
#include "special/erfc_tables.h"

namespace qzm::test {
namespace {

// One table element with a fixed value. A row or column past the end of its table makes the
// helpers below fail before they read it.
struct Entry {
    size_t row, column;
    // A 32-bit pattern sits in the low half with zeros above it, so 1.0 is 0x3F800000 in a float
    // table and 0x3FF0000000000000 in a double one.
    uint64_t bits;  // of the table's own type
};

// Turns an element into an integer that EXPECT_EQ can compare exactly. Comparing floating-point
// values instead would let -0.0 pass for 0.0 and would fail on equal NaNs.
template <class T>
uint64_t bitsOfEntry(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        // bit_cast needs source and target of equal size, so the integer type follows sizeof(T); a
        // float's 32 bits are then widened with zeros.
        return std::bit_cast<std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>(value);
    } else {
        // Packed tables already hold integers, which are compared by value.
        return value;
    }
}

// Compares the listed elements of a two-dimensional table. The dimensions are deduced from its
// type, so the bounds checks follow the table when its size changes.
template <class T, size_t rows, size_t columns>
void expectEntries(const char* name, const Table<T, rows, columns>& table,
                   std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its next
        // table. The EXPECT below lets the remaining entries be compared, so one run shows all the
        // wrong ones.
        ASSERT_LT(entry.row, rows) << name;
        ASSERT_LT(entry.column, columns) << name;
        EXPECT_EQ(bitsOfEntry(table[entry.row][entry.column]), entry.bits)
            << name << " row " << entry.row << " column " << entry.column;
    }
}

// The same for a one-dimensional array. The column of an entry is not read here, so it is written
// as 0.
template <class T, size_t size>
void expectEntries(const char* name, const std::array<T, size>& table,
                   std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        ASSERT_LT(entry.row, size) << name;
        EXPECT_EQ(bitsOfEntry(table[entry.row]), entry.bits) << name << " entry " << entry.row;
    }
}

TEST(FittedTables, ErfcTablesHoldTheirGivenEntries) {
    // Row 0 starts the series of exp(x^2) erfc(x) about 0, lowest power first: 1, -2/sqrt(pi), 1,
    // -4/(3 sqrt(pi)).
    expectEntries("erfcIntervalRowsA21", erfcIntervalRowsA21,
                  {{0, 0, 0x3FF0000000000000},
                   {0, 1, 0xBFF20DD750429B6D},
                   {0, 2, 0x3FF0000000000000},
                   {0, 3, 0xBFE812746B0379E7},
                   {1, 0, 0x3FEFFFFFEE9B5096},
                   {1, 1, 0xBFF20DCEDB24785B},
                   {1, 2, 0x3FEFF9D27F94B1CA},
                   {1, 3, 0xBFE710BE147F4F30},
                   {149, 0, 0x3FCC1EE228F2FB78},
                   {149, 1, 0xBFA09FAFB0F4C0A3},
                   {149, 2, 0x3F618E4C4B8B6837},
                   {149, 3, 0xBF0BE0CA2FEA85CF}});
    // Row 22 is the last of the single-precision rows that ErfcExpandsAboutItsGivenPoints walks
    // through. It expands about 10, where exp(x^2) erfc(x) is 0.0561, its column 0.
    expectEntries("erfcIntervalRowsA24", erfcIntervalRowsA24,
                  {{0, 0, 0x3FEFFFFFFFC35FD9},
                   {0, 1, 0xBFF20DD721880960},
                   {0, 2, 0x3FEFFFE8B7820B6A},
                   {0, 3, 0xBFE81043B1C391A9},
                   {0, 4, 0x3FDFCD3226E370B2},
                   {0, 5, 0xBFD20D7E0B100A77},
                   {0, 6, 0x3FBB7C6786B86F81},
                   {22, 0, 0x3FACBE831F4288A1},
                   {22, 1, 0xBF76C55BFD085FCE},
                   {22, 2, 0x3F41F3BD4BF422EC},
                   {22, 3, 0xBF0C261BB38F47E4},
                   {22, 4, 0x3ED5B4C7361F3D71},
                   {22, 5, 0xBE9E7B391FCF7A90},
                   {22, 6, 0x3E5C2C63B3B4D220}});
    // Row 27 is the last of the double-precision rows and expands about 24: column 0 is exp(x^2)
    // erfc(x) there, 0.02349.
    expectEntries("erfcIntervalRowsA26A50", erfcIntervalRowsA26A50,
                  {{0, 0, 0x3FF0000000000000},
                   {0, 1, 0xBFF20DD750429B6C},
                   {0, 2, 0x3FEFFFFFFFFFFE88},
                   {0, 3, 0xBFE812746B02F8BF},
                   {0, 12, 0x3F48A93B0D7F7809},
                   {27, 0, 0x3F980D1E88D3C620},
                   {27, 12, 0x3C0FFDF47F4509F1}});
    // Here the first two coefficients are split: columns 0 and 1 are heads whose low 32 bits are
    // zero, and columns 2 and 3 are what the heads leave out. In row 0 the head 1 - 2^-20 and the
    // low part of about 2^-20 add up to 1. The unsplit coefficients start at column 4.
    expectEntries("erfcIntervalRowsA53", erfcIntervalRowsA53,
                  {{0, 0, 0x3FEFFFFE00000000},
                   {0, 1, 0xBFF20DD600000000},
                   {0, 2, 0x3EAFFFFFFFFFFFE6},
                   {0, 3, 0xBEB50429B6D0C1D5},
                   {0, 4, 0x3FEFFFFFFFFFFFF5},
                   {0, 5, 0xBFE812746B037553},
                   {27, 0, 0x3F980D1E00000000},
                   {27, 1, 0xBF5001A600000000},
                   {27, 15, 0xBBC383F6D982176D}});
    // Entry k is 2^(k/128), rounded to a double.
    expectEntries(
        "twoPowTable128d", twoPowTable128d,
        {{0, 0, 0x3FF0000000000000}, {1, 0, 0x3FF0163DA9FB3335}, {2, 0, 0x3FF02C9A3E778061}});
    // The same powers as head and low part. The head of 2^(1/128) ends in 27 zero bits, and the
    // low part, just under 2^-27, restores the bits cut off and some beyond a double's precision.
    expectEntries("twoPowTable128split", twoPowTable128split,
                  {{1, 0, 0x3FF0163DA8000000}, {1, 1, 0x3E3FB33356D84A67}});
}

TEST(FittedTables, ErfTablesHoldTheirGivenEntries) {
    // The first four rows of the packed tables stand for the node 0.
    for (size_t row = 0; row < 4; ++row) {
        // The second word is a scaled exp(-x^2) at the node: read as a float, 0x42800000 is 64,
        // and read as a double, the word in the next line is 2^32. At the node 0 the exponential
        // is 1, so the scale itself appears.
        EXPECT_EQ(erfNodeRowsA24[row], (std::array<uint32_t, 2>{0, 0x42800000})) << row;
        EXPECT_EQ(erfNodeRowsA53[row], (std::array<uint64_t, 2>{0, 0x41F0000000000000})) << row;
    }
    // Row k belongs to the node k/128 and holds erf and its derivative there. Row 0 gives 0 and
    // 2/sqrt(pi); by row 503, at 3.9296875, erf has rounded to 1.
    expectEntries("erfNodeRowsA21", erfNodeRowsA21,
                  {{0, 0, 0x00000000},
                   {0, 1, 0x3F906EBB},
                   {1, 0, 0x3C106DFA},
                   {1, 1, 0x3F906C79},
                   {502, 0, 0x3F800000},
                   {503, 0, 0x3F800000}});
    // These nodes are 1/256 apart. Row 4 is the node 1/64, and its second word is 64 exp(-2^-12),
    // rounded.
    expectEntries(
        "erfNodeRowsA24", erfNodeRowsA24,
        {{4, 0, 0x38906BB8}, {4, 1, 0x427FF000}, {1006, 0, 0x477FFFFF}, {1006, 1, 0x37530621}});
    // The last row, 767, is the node 767/128 = 5.9921875, where erf rounds to 1 but the derivative
    // is still about 2.9e-16.
    expectEntries("erfNodeRowsA26A50", erfNodeRowsA26A50,
                  {{0, 0, 0x0000000000000000},
                   {0, 1, 0x3FF20DD750429B6D},
                   {1, 0, 0x3F820DBF3DEB1340},
                   {1, 1, 0x3FF20D8F1975C85D},
                   {767, 0, 0x3FF0000000000000},
                   {767, 1, 0x3CB4B645BA991FDB}});
    // Row 4 is the node 4/128, and its second word is 2^32 exp(-2^-10).
    expectEntries("erfNodeRowsA53", erfNodeRowsA53,
                  {{4, 0, 0xDCA20C5645DD2537},
                   {4, 1, 0x41EFF800FFEAAC00},
                   {767, 0, 0x64EFFFFFFFFFFFFF},
                   {767, 1, 0x3EB25B043C7C0DA9}});
}

TEST(FittedTables, CdfNormTablesHoldTheirGivenEntries) {
    // Row k belongs to -k/32 and holds Phi and its density, both times 2^48: 0x57000000 is 2^47,
    // for Phi(0) = 1/2. The last row is zero and stands for a result of 0.
    expectEntries("cdfNormNodeRowsA11", cdfNormNodeRowsA11,
                  {{0, 0, 0x57000000},
                   {0, 1, 0x56CC422A},
                   {1, 0, 0x56F99E33},
                   {1, 1, 0x56CC28A3},
                   {454, 0, 0x00000000},
                   {454, 1, 0x00000000}});
    // The nodes are 1/64 apart here, so row 64 holds 2^48 Phi(-1), with Phi(-1) = 0.158655.
    expectEntries("cdfNormNodeRowsA21", cdfNormNodeRowsA21,
                  {{0, 0, 0x57000000},
                   {0, 1, 0x56CC422A},
                   {64, 0, 0x56227686},
                   {64, 1, 0x5677C72C},
                   {906, 0, 0x0C9C14C9},
                   {906, 1, 0x0E8AC715},
                   {907, 0, 0x00000000},
                   {907, 1, 0x00000000}});
    expectEntries("cdfNormNodeRowsA24", cdfNormNodeRowsA24,
                  {{0, 0, 0x5F000000},
                   {0, 1, 0x004C422A},
                   {1, 0, 0x5EFCCEFF},
                   {1, 1, 0x8CCC3BC8},
                   {907, 0, 0x00800000},
                   {907, 1, 0x00000000}});
    // Double rows are scaled by 2^128, so Phi(0) is stored as 2^127. The nodes are 1/64 apart, and
    // row 2464 is -38.5.
    expectEntries("cdfNormNodeRowsA26", cdfNormNodeRowsA26,
                  {{0, 0, 0x47E0000000000000},
                   {0, 1, 0x47D9884533D43651},
                   {1, 0, 0x47DF99DFFB865909},
                   {1, 1, 0x47D98778F4DB97D3},
                   {2464, 0, 0x0000000000000000},
                   {2464, 1, 0x0000000000000000}});
    // With nodes 1/128 apart, Phi(-1) is in row 128 instead of 64, and the zero row 4927 is the
    // node -38.4921875.
    expectEntries("cdfNormNodeRowsA50", cdfNormNodeRowsA50,
                  {{0, 0, 0x47E0000000000000},
                   {0, 1, 0x47D9884533D43651},
                   {128, 0, 0x47C44ED0BB7CB20B},
                   {128, 1, 0x47CEF8E58E331737},
                   {4926, 0, 0x04C0A64913E8D2BA},
                   {4926, 1, 0x0514096FF90BC5A0},
                   {4927, 0, 0x0000000000000000},
                   {4927, 1, 0x0000000000000000}});
    expectEntries("cdfNormNodeRowsA53", cdfNormNodeRowsA53,
                  {{0, 0, 0x47E0000000000000},
                   {0, 1, 0x0009884533D43651},
                   {1, 0, 0x47DFCCEF97A34A16},
                   {1, 1, 0x1A998812237CDF10},
                   {4927, 0, 0x0010000000000000},
                   {4927, 1, 0x0000000000000000}});
    // Column 0 is the point a row expands about. Neighbouring rows may share one, as rows 4 and 5
    // do at -1.5, so equal entries there are intended. Columns 1 and 2 are the head and low part
    // of the leading coefficient, which in row 0 is Phi(-1/8) = 0.45026.
    expectEntries(
        "cdfNormScalarRows", cdfNormScalarRows,
        {{0, 0, 0xBFC0000000000000},  {0, 1, 0x3FDCD116C3BF96A6},  {0, 2, 0x3C7F9B54729842DB},
         {0, 3, 0xBFD9556797FCED53},  {0, 4, 0xBC7374D306CD66F4},  {0, 22, 0x3E649D1A8B513B9C},
         {1, 0, 0xBFD4000000000000},  {2, 0, 0xBFE4000000000000},  {3, 0, 0xBFF4000000000000},
         {4, 0, 0xBFF8000000000000},  {5, 0, 0xBFF8000000000000},  {6, 0, 0xC004000000000000},
         {6, 1, 0x3FC21725231700B8},  {6, 2, 0x3C67BD6602BF1B1D},  {6, 3, 0xBFA75AB63FBBAB5A},
         {6, 4, 0xBC5EF575E65938F7},  {7, 0, 0xC008000000000000},  {8, 0, 0xC008000000000000},
         {9, 0, 0xC014000000000000},  {10, 0, 0xC018000000000000}, {11, 0, 0xC018000000000000},
         {12, 0, 0xC024000000000000}, {13, 0, 0xC028000000000000}, {14, 0, 0xC028000000000000},
         {15, 0, 0xC028000000000000}, {16, 0, 0xC034000000000000}, {17, 0, 0xC038000000000000},
         {18, 0, 0xC038000000000000}, {19, 0, 0xC038000000000000}, {20, 0, 0xC044000000000000},
         {21, 0, 0xC048000000000000}, {21, 1, 0x3F81039FEDA97A4B}, {21, 2, 0x3C37B909409EAA8E},
         {21, 22, 0xBA9A3D55D1B1E847}});
    // Row k is 2^(k/64) as head and low part; row 32 is the square root of 2.
    expectEntries("cdfNormExp2Table", cdfNormExp2Table,
                  {{0, 0, 0x3FF0000000000000},
                   {0, 1, 0x0000000000000000},
                   {1, 0, 0x3FF02C9A38000000},
                   {1, 1, 0x3E59DE0183B9BDF3},
                   {32, 0, 0x3FF6A09E60000000},
                   {32, 1, 0x3E59FCEF32422CBF}});
}

// From 1/4 on, a row serves a quarter of an octave and expands about the start of its quarter,
// which is the argument cut off after its leading 3 bits.
template <class T>
void expectExpansionPoints(const std::initializer_list<T> points) {
    const T* b = points.begin();
    // The last point only closes the last row, so n points describe n - 1 rows.
    for (uint32_t row = 0; row + 1 < points.size(); ++row) {
        // The largest number still in the row. With the row's first number it tests both sides of
        // each boundary.
        const T last = std::nextafter(b[row + 1], T{0});
        for (const T a : {row == 0 ? T{0} : b[row], last}) {
            EXPECT_EQ(rowAcrossBinades(a, 2, T{0.25}), row) << a;
            // Just below 6 the leading bits 101 give 5, the start of row 18. Below 1/4 the cut
            // would follow the argument down, so row 0 takes 0 instead.
            EXPECT_EQ(a < T{0.25} ? T{0} : leadingBits<3>(a), b[row]) << a;
        }
    }
}

TEST(FittedTables, ErfcExpandsAboutItsGivenPoints) {
    // The type is spelled out because the integer 0 among doubles would stop it from being
    // deduced. These 29 points give the 28 rows 0 to 27.
    expectExpansionPoints<double>({0,    0.25, 0.3125, 0.375, 0.4375, 0.5,  0.625, 0.75, 0.875, 1.0,
                                   1.25, 1.5,  1.75,   2.0,   2.5,    3.0,  3.5,   4.0,  5.0,   6.0,
                                   7.0,  8.0,  10.0,   12.0,  14.0,   16.0, 20.0,  24.0, 28.0});
    expectExpansionPoints<float>({0,     0.25, 0.3125, 0.375, 0.4375, 0.5, 0.625, 0.75,
                                  0.875, 1.0,  1.25,   1.5,   1.75,   2.0, 2.5,   3.0,
                                  3.5,   4.0,  5.0,    6.0,   7.0,    8.0, 10.0,  12.0});
}

}  // namespace
}  // namespace qzm::test

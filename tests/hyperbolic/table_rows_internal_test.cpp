// The fixed entries of the hyperbolic functions' tables, bit for bit. The other rows are fitted or
// follow from a rule, and the accuracy tests watch them; these are given values, which a refit or
// another rounding would move without raising any error beyond the tests' margins.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "hyperbolic/inverse_tables.h"
#include "hyperbolic/sinh_cosh_tables.h"
#include "hyperbolic/tanh_tables.h"
#include "tables/exp2_tables.h"
#include "tables/inv_sqrt_tables.h"

namespace qzm::test {
namespace {

// Consecutive entries of one row, from `column` on, as the bits of the table's element type.
struct Entries {
    size_t row, column;
    std::vector<uint64_t> bits;
};

// The element's bits in hex, as the entries are written.
template <class T>
std::string bitsOf(T x) {
    std::ostringstream text;
    text << "0x" << std::uppercase << std::hex << std::setfill('0') << std::setw(2 * sizeof(T));
    if constexpr (sizeof(T) == 4)
        text << std::bit_cast<uint32_t>(x);
    else
        text << std::bit_cast<uint64_t>(x);
    return text.str();
}

template <class T, size_t rows, size_t columns>
void expectEntries(const char* name, const Table<T, rows, columns>& table,
                   const std::vector<Entries>& entries) {
    using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
    for (const auto& [row, column, bits] : entries) {
        ASSERT_LT(row, rows) << name;
        ASSERT_LE(column + bits.size(), columns) << name << " row " << row;
        for (size_t k = 0; k < bits.size(); ++k) {
            EXPECT_EQ(bitsOf(table[row][column + k]), bitsOf(std::bit_cast<T>(Bits(bits[k]))))
                << std::hexfloat << name << " row " << row << " column " << column + k << ": "
                << table[row][column + k];
        }
    }
}

template <class T, size_t count>
void expectEntries(const char* name, const std::array<T, count>& table,
                   const std::vector<Entries>& entries) {
    Table<T, count, 1> rows;
    std::memcpy(rows.data(), table.data(), sizeof table);
    expectEntries(name, rows, entries);
}

TEST(HyperbolicTables, SinhAndCoshHoldTheirFixedEntries) {
    expectEntries("sinhNodeTable32f", sinhNodeTable32f,
                  {
                      {0, 0, {0x00000000, 0x2900542E, 0xADC1203E, 0x3E2AAB2E}},
                      {1, 0, {0x37635DB6, 0x3A760862, 0x3CB181AA, 0x3E2ACD5A}},
                      {31, 0, {0x3EE22676, 0x3F85DAD6, 0x3F6470AB, 0x3EAE7CC9}},
                      {32, 0, {0xB899C128, 0x40080000, 0x3F700267, 0x3EB5560B}},
                      {33, 0, {0xB8A181A6, 0x400D53EF, 0x3F7C05B5, 0x3EBC89C4}},
                      {240, 0, {0xBF24023B, 0x46800000, 0x46000148, 0x452AABF5}},
                      {255, 0, {0xBF9CFC27, 0x46F5257D, 0x467527F1, 0x45A3726D}},
                  });
    expectEntries("coshExp2PairTable32f", coshExp2PairTable32f,
                  {
                      {0, 0, {0x00000000, 0x00000000, 0x3F800000, 0x3F800000}},
                      {1, 0, {0x3540CF48, 0x360F9DE0, 0x3F7D3E00, 0x3F8164C0}},
                  });
    expectEntries("halfExp2Table256", halfExp2Table256,
                  {
                      {0, 0, {0x3FE0000000000000}},
                      {128, 0, {0x3FE6A09E667F3BCD}},
                      {256, 0, {0x3FF0000000000000}},
                  });
    expectEntries("coshExp2Table128", coshExp2Table128,
                  {
                      {0, 0, {0x3FE0000000000000, 0x0000000000000000, 0x3FE0000000000000}},
                      {1, 0, {0x3FE0163DA9FB3335, 0x3C8B61299AB8CDB7, 0x3FDFD3C22B8F71F1}},
                  });
    expectEntries("sinhNodeTable128", sinhNodeTable128,
                  {
                      {0, 0, {0x0000000000000000, 0x3FE0000000000000}},
                      {64, 0, {0x3FD6A09E667F3BCD, 0x3FD6A09E667F3BCD}},
                  });
    expectEntries(
        "exp2SplitTable64", exp2SplitTable64,
        {
            {1, 0, {0x3FF02C9A3E778000, 0x3D183B9BDF2B293E}},
            // At j = 0 the falling half 2^(-j/64) reads row (64 - j) mod 64: the 1 of a row 64.
            {0, 0, {0x3FF0000000000000, 0x0000000000000000}},
        });
}

TEST(HyperbolicTables, TanhHoldsItsFixedEntries) {
    expectEntries("tanhPieceTableA11", tanhPieceTableA11,
                  {
                      {0, 0, {0x0000000000000000, 0x3FEFFEAA0FCD8264}},
                      {1, 0, {0x3EF75B074ED943B7, 0x3FEFF77FD75E60F6}},
                      {132, 0, {0x3FEFFFFFB1F71098, 0x3E4E6C27B57171E2}},
                      {133, 0, {0x3FF0000000000000, 0x0000000000000000}},
                  });
    expectEntries(
        "tanhPieceTableA21", tanhPieceTableA21,
        {
            {0,
             0,
             {0x0000000000000000, 0x3FF00000022C70EB, 0xBED00E878CFFA194, 0xBFD551766D0607A9}},
            {1,
             0,
             {0xBE53D60CE3E4C297, 0x3FF000024177CF5C, 0xBF1758BC94A51A25, 0xBFD53EAE67E0D4F0}},
            {132,
             0,
             {0x3FEFFFEAFE70FCFC, 0x3EC879175E3549F5, 0xBE930E36677D1813, 0x3E43D4005B42D48F}},
            {133,
             0,
             {0x3FF0000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000}},
        });
    expectEntries(
        "tanhPieceTableA24", tanhPieceTableA24,
        {
            {0,
             0,
             {0x0000000000000000, 0x3FF000000006A31D, 0xBE6DEFDE92C4F79B, 0xBFD5553F7294F0DD,
              0xBF276CBDCCCDB701, 0x3FC16BE24561FB19, 0xBF945BC4A4EAA3AF}},
            {25,
             0,
             {0x3FEFEC312764AA67, 0x3F58B44A9F798B0E, 0xBF39C22D2E0B62A3, 0x3F0CBA89167D11CA,
              0xBED2113609B1CFE0, 0x3E884A862529B1B2, 0xBE2B4417D9A939C3}},
            {26,
             0,
             {0x3FF0000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000,
              0x0000000000000000, 0x0000000000000000, 0x0000000000000000}},
        });
    expectEntries(
        "tanhPieceTableA26A50", tanhPieceTableA26A50,
        {
            {0,
             0,
             {0x0000000000000000, 0x3FF0000000000000, 0x0000000000000000, 0xBFD5555555555551,
              0x0000000000000000, 0x3FC111111110ED4D, 0x0000000000000000, 0xBFABA1BA1ACB0632,
              0x0000000000000000, 0x3F9664F355233884, 0x0000000000000000, 0xBF822601BC42CA2C,
              0x0000000000000000, 0x3F6CC8780EA6A00B, 0x0000000000000000, 0x3FF0000000000000}},
            {1,
             0,
             {0x3FC1E1DD055CD972, 0x3FEF601CAF83B5D3, 0xBFC18883BBF838D5, 0xBFD3B134EBDC5DD1}},
            {1, 14, {0x3FC2000000000000, 0x3FF0000000000000}},
            {29, 0, {0x3FEFFFFFFFFFFFFC, 0x3CD0B6C42DE60F74}},
            {29, 14, {0x4032000000000000, 0x3FF0000000000000}},
            {30,
             0,
             {0x3FF0000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000,
              0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000,
              0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000,
              0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000}},
        });
    expectEntries(
        "tanhPieceTableA53", tanhPieceTableA53,
        {
            {0,
             0,
             {0x0000000000000000, 0x0000000000000000, 0x3FF0000000000000, 0xBD197DEAD79668D3,
              0xBFD555555553AF3C, 0xBE052F7CCA134846, 0x3FC11111563849D6, 0xBEB038623673FFB2,
              0xBFAB9F685E64022E, 0xBF2A54E2B28F2207, 0x3F97CFB9328A230E, 0xBF75CA6D61723E02,
              0x0000000000000000}},
            {1, 0, {0x3C3708A564FAD29A, 0x3FC0E6973998DA48, 0x3FEF712EB25C0888}},
            {1, 12, {0xBFC1000000000000}},
            {58, 0, {0x3C91BF1D80474F0F, 0x3FEFFFFFFFFFFFFE, 0x3CB72071400E6275}},
            {58, 12, {0xC03287E0C98F84E5}},
            {59,
             0,
             {0x0000000000000000, 0x3FF0000000000000, 0x0000000000000000, 0x0000000000000000,
              0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000,
              0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x0000000000000000,
              0x0000000000000000}},
        });
}

TEST(HyperbolicTables, InverseFunctionsHoldTheirFixedEntries) {
    expectEntries("atanhLogTable64f", atanhLogTable64f,
                  {
                      {0, 0, {0x0000000000000000, 0x0000000000000000, 0x3FF0000000000000}},
                      {1, 0, {0x3F6FF00AA2B10BC0, 0x3C02821AD5A6D350, 0x3FEFE01FE01FE020}},
                      {128, 0, {0x3FD9F323ECBF984B, 0x3C8E56D1AECDE80A, 0x3FE5555555555555}},
                      {255, 0, {0x3FE61E3EFDA46466, 0x3C92F246C090828E, 0x3FE0080402010080}},
                  });
    expectEntries("acoshLnTable64f", acoshLnTable64f,
                  {
                      {0, 0, {0x0000000000000000, 0x0000000000000000, 0x3FF0000000000000}},
                      {1, 0, {0x3F6FF00AA2B10BC0, 0x3C02821AD5A6D353, 0x3FEFE01FE01FE020}},
                      {128, 0, {0x3FD9F323ECBF984B, 0x3C8E56D1AECDE80A, 0x3FE5555555555555}},
                      {255, 0, {0x3FE61E3EFDA46466, 0x3C92F246C090828E, 0x3FE0080402010080}},
                  });
    expectEntries(
        "asinhCubicTable", asinhCubicTable,
        {
            {0,
             0,
             {0xBFFD555555555555, 0x4008000000000000, 0xBFF8000000000000, 0x3FD5555555555555}},
            {255,
             0,
             {0xBFF23E33D5D8385E, 0x3FF8000000000000, 0xBFD8000000000000, 0x3FA5555555555555}},
            {1,
             0,
             {0xBFFD3DC088C7CBF6, 0x4007DCBA530B9FE1, 0xBFF7B9A781B77A52, 0x3FD4F7CD91E2CBC0}},
            {128,
             0,
             {0xBFF6D3396D535C6F, 0x3FFFF55BA01CE59E, 0xBFE54726CCE4EAAB, 0x3FB92F7E336F2DBA}},
            {254,
             0,
             {0xBFF24A39145D1BC5, 0x3FF8120E85190E3B, 0xBFD8242A5F41188C, 0x3FA5859FA3A960A2}},
        });
    // Rows {r, high, low}: a second copy of r would never be read.
    expectEntries("asinhLnTableA50", asinhLnTableA50,
                  {
                      {0, 0, {0x3FF0000000000000, 0x0000000000000000, 0x0000000000000000}},
                      {1, 0, {0x3FEF820000000000}},
                      {64, 0, {0x3FE0000000000000, 0x3FE62E42FEFA3800, 0x3D2EF35793C76730}},
                  });
    expectEntries("invSqrtSeeds512", invSqrtSeeds512,
                  {
                      {0, 0, {0x3FF0000000000000}},
                      {1, 0, {0x3FEFF00000000000}},
                      {256, 0, {0x3FE6A00000000000}},
                      {512, 0, {0x3FE0000000000000}},
                  });
    // Acosh reads it too.
    expectEntries("asinhLnTableA53", asinhLnTableA53,
                  {
                      {0, 0, {0x3FF0000000000000, 0x0000000000000000, 0x0000000000000000}},
                      {1, 0, {0x3FEF800000000000, 0x3F90205658A00000, 0xBD894F716C1B8BDF}},
                      {64, 0, {0x3FE0000000000000, 0x3FE62E42FEFA3800, 0x3D2EF35793C76730}},
                  });
}

}  // namespace
}  // namespace qzm::test

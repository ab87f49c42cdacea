// Rows of the single-precision inverse functions' tables whose every bit is given: the fits that
// write the tables must reproduce them. Row 0 of each table serves w = 1, so slice k is row k + 1;
// an A24 row is {c0 head, c1 head, c0 low, c1 low, c2, c3, c4, c5}. The inverse of erfc reads the
// negated rows of the inverse of erf.

#include <gtest/gtest.h>

#include "numeric/bits.h"
#include "special/inverse32f_tables.h"

namespace qzm::test {
namespace {

template <size_t rows, size_t columns>
void expectRow(const Table<float, rows, columns>& table, size_t row,
               const std::array<uint32_t, columns>& expected, float sign = 1) {
    for (size_t k = 0; k < columns; ++k) {
        EXPECT_EQ(bitsOf(sign * table[row][k]), expected[k]) << "row " << row << ", column " << k;
    }
}

TEST(InverseRows32f, LinearRows) {
    expectRow(erfInvRowsA11, 1, {0x3F62E557, 0xBB6DB3B8});
    expectRow(erfInvRowsA11, 384, {0x4075087F, 0xBDFB5BD4});
    expectRow(erfInvRowsA11, 1, {0xBF62E557, 0x3B6DB3B8}, -1);
    expectRow(cdfNormInvRowsA11, 1, {0x3FA07089, 0xBBA814AA});
    expectRow(cdfNormInvRowsA11, 384, {0x40AD43BE, 0xBE31BCC9});
}

TEST(InverseRows32f, CubicRows) {
    expectRow(erfInvRowsA21, 1, {0x3F62EEA0, 0xBBEDD656, 0x3D6E7A3E, 0xBB033D31});
    expectRow(erfInvRowsA21, 192, {0x4074CA1D, 0xBDF41F6F, 0x3D5EFAF1, 0xBD0A0CC2});
    expectRow(erfInvRowsA21, 1, {0xBF62EEA0, 0x3BEDD656, 0xBD6E7A3E, 0x3B033D31}, -1);
    expectRow(cdfNormInvRowsA21, 1, {0x3FA0771A, 0xBC282D24, 0x3DA8A10A, 0xBB39999B});
    expectRow(cdfNormInvRowsA21, 192, {0x40AD17A3, 0xBE2C9EF2, 0x3D9DABBC, 0xBD433B61});
}

TEST(InverseRows32f, QuinticRowsWithHeads) {
    expectRow(erfInvRowsA24, 1,
              {0x3F62EEA0, 0xBBEDE000, 0xB1BD5936, 0x359A2B9F, 0x3D6E593B, 0xBB030D10, 0x3C040D8A,
               0xBA061D39});
    expectRow(erfInvRowsA24, 192,
              {0x4074CA1E, 0xBDF42000, 0xB3B4DF7B, 0x357E595F, 0x3D5E9A61, 0xBD09A1CF, 0x3CC1209A,
               0xBC909BA8});
    expectRow(erfInvRowsA24, 1,
              {0xBF62EEA0, 0x3BEDE000, 0x31BD5936, 0xB59A2B9F, 0xBD6E593B, 0x3B030D10, 0xBC040D8A,
               0x3A061D39},
              -1);
    expectRow(cdfNormInvRowsA24, 1,
              {0x3FA0771A, 0xBC283000, 0x3340B0E3, 0x3535B04F, 0x3DA889B2, 0xBB39558A, 0x3C3AC040,
               0xBA3DAA82});
    expectRow(cdfNormInvRowsA24, 192,
              {0x40AD17A3, 0xBE2CA000, 0xB427DA2B, 0x3680C08E, 0x3D9D6774, 0xBD42A422, 0x3D088FC9,
               0xBCCC81B3});
}

}  // namespace
}  // namespace qzm::test

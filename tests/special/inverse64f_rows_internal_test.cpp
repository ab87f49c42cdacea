// Entries of the inverse functions' tables whose values are fixed: they must be held bit for bit,
// whatever the fits give the others. Rows and positions are the tables' own: the slice tables have
// their row for w = 1 first, and a split row is {c0 head, c1 head, c0 low, c1 low, c2, ...}.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "special/inverse64f_tables.h"
#include "special/inverse_tail_tables.h"

namespace qzm::test {
namespace {

// Hides a table's dimensions, which are part of its type, so that tables of different shapes fit
// in one array. It points into the table and owns nothing, so the table must outlive it.
struct TableView {
    const char* name;
    const double* entries;
    size_t rows, columns;
};

// Takes the dimensions from the table's type, so they cannot disagree with the entries.
template <size_t rows, size_t columns>
TableView view(const char* name, const Table<double, rows, columns>& table) {
    // The pointer to the first row's data serves for the whole table, which relies on the rows
    // lying one after another without gaps.
    return {name, table.front().data(), rows, columns};
}

// Takes the name in failure messages from the argument itself, so the two cannot drift apart.
#define VIEW(table) view(#table, table)

struct Entry {
    size_t column;
    // Written as a hexadecimal literal, which states a double exactly, with no decimal rounding.
    double value;
};

// The entries are a selection, and columns not listed go unchecked. Split rows can be checked
// against unsplit ones: in row 1 of erfInvRowsA53, 0x1.c63695p-1 and 0x1.597e16ee728c9p-29 add up
// to the c0 of the same row of erfInvRowsA50, to the last place.
struct FixedRow {
    TableView table;
    size_t row;
    std::vector<Entry> entries;
};

// clang-format off
const FixedRow fixedRows[]{
    {VIEW(erfInvRowsA50), 1, {{0, 0x1.c636951597e17p-1}, {1, -0x1.dd368964f8386p-7}, {2, 0x1.e153d5b994738p-5}, {3, -0x1.08b9ca446bbdap-8}, {11, -0x1.26ef99fbb0678p-16}}},
    {VIEW(erfInvRowsA50), 212, {{0, 0x1.76a29485fa8fdp2}, {1, -0x1.32a3aa3d81ab4p-4}, {2, 0x1.0cc0e7d92d089p-5}, {11, -0x1.11cfd304fa4ebp-9}}},
    {VIEW(erfInvRowsA53), 1, {{0, 0x1.c63695p-1}, {1, -0x1.dd36898p-7}, {2, 0x1.597e16ee728c9p-29}, {3, 0x1.b07c7a181557bp-35}, {4, 0x1.e153d5b9946f6p-5}, {16, 0x1.b6802d2da9439p-19}}},
    {VIEW(erfInvRowsA53), 212, {{0, 0x1.76a2948p2}, {1, -0x1.32a3aap-4}, {2, 0x1.7ea3f46f987cfp-28}, {3, -0x1.ec0d5e477486dp-31}, {16, 0x1.300f84dc22a78p-10}}},
    {VIEW(cdfNormInvRowsA50), 1, {{0, 0x1.412d5fc4a071ap0}, {1, -0x1.5170c95a31249p-6}, {2, 0x1.545994afda3b6p-4}, {11, -0x1.a11a379d58d99p-16}}},
    {VIEW(cdfNormInvRowsA50), 212, {{0, 0x1.08e831756f47fp3}, {1, -0x1.b1a74a778445fp-4}, {2, 0x1.7c132c83b21c6p-5}, {11, -0x1.833a77235c06ap-9}}},
    {VIEW(cdfNormInvRowsA53), 1, {{0, 0x1.412d6p0}, {1, -0x1.5170c98p-6}, {2, -0x1.dafc72ef493e1p-27}, {3, 0x1.2e76db8a2d177p-33}, {4, 0x1.545994afda387p-4}, {16, 0x1.36111a86afce6p-18}}},
    {VIEW(cdfNormInvRowsA53), 212, {{0, 0x1.08e8318p3}, {1, -0x1.b1a74a8p-4}, {2, -0x1.5217018c2c2a5p-26}, {3, 0x1.0f77293fd8174p-33}, {4, 0x1.7c132c83af597p-5}, {16, 0x1.ae01b4145dd94p-10}}},
    {VIEW(cdfNormInvRowsA26), 1, {{0, 0x1.40de721f43708p0}, {1, -0x1.5014f68b0fc13p-8}, {2, 0x1.504ebe971edf7p-4}, {3, -0x1.71e160143617ep-10}}},
    {VIEW(cdfNormInvRowsA26), 848, {{0, 0x1.093d0a51d5e5fp3}, {1, -0x1.d8805d8765158p-4}, {2, 0x1.c3fdc6af28534p-5}, {3, -0x1.22518725e89c4p-5}}},
    {VIEW(erfInvRowsA26), 1, {{0, 0x1.c5c6f5fc5dfe4p-1}, {1, -0x1.db4aa3d89d169p-9}, {2, 0x1.db9c5af5b4154p-5}, {3, -0x1.058b7fd7d1ae9p-10}}},
    {VIEW(erfInvRowsA26), 848, {{0, 0x1.771a9275a0b4fp2}, {1, -0x1.4e1be503f81f4p-4}, {2, 0x1.3f9b2ad69a90dp-5}, {3, -0x1.9a9283447de51p-6}}},
    {VIEW(erfInvRowsA26), 0, {{0, 0x1.c5bf891b4ef6bp-1}, {1, 0.0}, {2, 0.0}, {3, 0.0}}},
    {VIEW(cdfNormInvTailRows), 0, {{0, 0x1.6954p0}, {1, -0x1.409ep-3}, {2, -0x1.e9d820ffa0958p-17}, {3, -0x1.b29cc66fb9a93p-22}, {4, -0x1.cd449a03ce2a5p0}, {14, -0x1.63ee03bbf9336p38}}},
    {VIEW(cdfNormInvTailRows), 27, {{0, 0x1.5498p0}, {1, -0x1.0d1cp-1}, {2, -0x1.03ec0b1f633f6p-17}, {3, -0x1.d409c4edb139p-20}, {4, -0x1.a1b8331b50a5p-2}, {14, -0x1.4b3742ae5c482p10}}},
    {VIEW(erfcInvTailRows), 0, {{0, -0x1.fefep-1}, {1, 0x1.c56cp-4}, {2, 0x1.326e2e7f552dfp-18}, {3, 0x1.ef274bd3342bep-24}, {4, 0x1.462a6c2cdde7ep0}, {14, 0x1.f75c54fe4efe3p37}}},
    {VIEW(erfcInvTailRows), 27, {{0, -0x1.e1acp-1}, {1, 0x1.7c94p-2}, {2, 0x1.37d01a177db3bp-18}, {3, 0x1.4bb5aef78e488p-20}, {4, 0x1.275f4fd9c45e1p-2}, {14, 0x1.d468f3560b1d6p9}}},
    {VIEW(tailLogTable), 0, {{0, 0x1.ffp-1}, {1, 0x1.00401p-9}, {2, 0x1.575622779c19cp-31}}},
    {VIEW(tailLogTable), 128, {{0, 0x1.55p-1}}},
    {VIEW(tailLogTable), 255, {{0, 0x1.004p-1}, {1, 0x1.62643p-1}}},
};
// clang-format on

TEST(InverseTables, HoldTheirFixedEntriesBitForBit) {
    for (const FixedRow& fixed : fixedRows) {
        // This stands in the test body, so an index out of range ends the whole test, before
        // anything is read through the bare pointer.
        ASSERT_LT(fixed.row, fixed.table.rows) << fixed.table.name;
        for (const Entry& entry : fixed.entries) {
            ASSERT_LT(entry.column, fixed.table.columns) << fixed.table.name;
            // Row-major position: with 4 columns, column 1 of row 2 is entry 2 * 4 + 1 = 9.
            const double stored =
                fixed.table.entries[fixed.row * fixed.table.columns + entry.column];
            // Comparing bits tells 0.0 from -0.0, which matters for the zero coefficients in row 0
            // of erfInvRowsA26. std::hexfloat stays in force for the rest of the message, so both
            // values are printed exactly, in the notation of the list above.
            EXPECT_EQ(std::bit_cast<uint64_t>(stored), std::bit_cast<uint64_t>(entry.value))
                << fixed.table.name << " row " << fixed.row << " position " << entry.column << ": "
                << std::hexfloat << stored << " where " << entry.value << " is fixed";
        }
    }
}

}  // namespace
}  // namespace qzm::test

// The fast product of floats computes (a + ib)(c + id) as ((c a) + ((-b) d)) + i((c b) + (a d)),
// except in its blocks that read src2 at 16-byte boundaries, where it computes
// ((a c) + ((-d) b)) + i((a d) + (c b)). The two differ only in which NaN comes out. Blocks of
// eight store to dst at 16-byte boundaries, after one element alone when dst is 8 bytes off one;
// a dst that is not 8-byte aligned, or too short an array, gets no blocks.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "qzmel.h"
#include "support/values.h"

namespace {

float fromBits(uint32_t bits) { return std::bit_cast<float>(bits); }

struct Probe {
    Complex32f src1, src2;
    uint32_t written[2][2];  // re and im, in the first order and in the second
};

// a = 0x7fc00001 and c = 0xffc00002: the first order gives c's NaN in both parts, the second a's.
// a = 1, b = 0x7fc00001, c = 2, d = 0xffc00002: -b and -d flip the signs.
const Probe probes[]{
    {{fromBits(0x7FC00001), 1},
     {fromBits(0xFFC00002), 2},
     {{0xFFC00002, 0xFFC00002}, {0x7FC00001, 0x7FC00001}}},
    {{1, fromBits(0x7FC00001)},
     {2, fromBits(0xFFC00002)},
     {{0xFFC00001, 0x7FC00001}, {0x7FC00002, 0xFFC00002}}},
};

struct Layout {
    int dstOffset, src2Offset;  // in bytes from a 16-byte boundary
    // The order that gives each element: 'F' first, 'S' second.
    const char* orders;
};

const Layout layouts[]{
    {0, 0, "SSSSSSSSSSSSSSSSF"}, {0, 8, "FFFFFFFFFFFFFFFFF"},
    {8, 8, "FSSSSSSSS"},         {8, 8, "FSSSSSSSSSSSSSSSSF"},
    {8, 0, "FFFFFFFFFFFFFFFFF"}, {8, 8, "FFFFFFFF"},
    {0, 0, "FFFFFFF"},           {4, 0, "FFFFFFFFFFFFFFFFF"},
    {4, 4, "FFFFFFFFFFFFFFFFF"},
};

TEST(FastFloatProduct, TakesItsOrderFromTheAlignmentOfDstAndSrc2) {
    if (!qzm::test::handsOnFirstNaN()) GTEST_SKIP() << "the processor picks NaNs by significand";
    alignas(16) unsigned char storage[3][32 * sizeof(Complex32f)];
    for (const Probe& probe : probes) {
        for (const Layout& layout : layouts) {
            const auto len = static_cast<int32_t>(std::string(layout.orders).size());
            auto* src1 = reinterpret_cast<Complex32f*>(storage[0] + 4);
            auto* src2 = reinterpret_cast<Complex32f*>(storage[1] + layout.src2Offset);
            auto* dst = reinterpret_cast<Complex32f*>(storage[2] + layout.dstOffset);
            for (int i = 0; i < len; ++i) {
                src1[i] = probe.src1;
                src2[i] = probe.src2;
            }
            ASSERT_EQ(qzmsMul_32fc_A11(src1, src2, dst, len), NoError);
            for (int i = 0; i < len; ++i) {
                const uint32_t* wanted = probe.written[layout.orders[i] == 'S'];
                EXPECT_EQ(std::bit_cast<uint32_t>(dst[i].re), wanted[0])
                    << layout.orders << " element " << i << " of src1 " << probe.src1.re;
                EXPECT_EQ(std::bit_cast<uint32_t>(dst[i].im), wanted[1])
                    << layout.orders << " element " << i << " of src1 " << probe.src1.re;
            }
        }
    }
}

}  // namespace

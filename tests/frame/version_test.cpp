#include <gtest/gtest.h>

#include <string>

#include "qzmel.h"

namespace {

TEST(Version, DescribesTheRelease) {
    const LibVersion& version = *qzmelGetLibVersion();
    EXPECT_EQ(&version, qzmelGetLibVersion());
    EXPECT_EQ(version.versionMajor, 7);
    EXPECT_EQ(version.versionMinor, 1);
    EXPECT_EQ(version.updateLevel, 1);
    EXPECT_EQ(version.versionText, "7.1.1 (r" + std::to_string(version.revision) + ")");

    char month[4];
    int day, year;
    ASSERT_EQ(std::sscanf(version.dateText, "%3s %d %d", month, &day, &year), 3);
    EXPECT_NE(std::string("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec").find(month),
              std::string::npos);
    EXPECT_TRUE(day >= 1 && day <= 31 && year >= 1970 && year <= 9999);
}

// Bits 0x10 and 0x20 of the stand-in's mask.
TEST(Version, TheVariantWasChosenAtLoad) {
    const bool hasBoth = __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("sse4.1");
    EXPECT_STREQ(qzmelGetLibVersion()->cpuCode, hasBoth ? "b3" : "s3");
}

}  // namespace

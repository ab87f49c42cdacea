#include <gtest/gtest.h>

#include <string>

#include "qzmel.h"

#ifdef _WIN32
#include <windows.h>

#include <vector>
#endif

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

#ifdef _WIN32
// What Windows shows in each DLL's properties: the record's release, and the name that begins its
// variantName.
TEST(Version, EachDllCarriesItAsAResource) {
    const LibVersion& record = *qzmelGetLibVersion();
    const std::string variantName = record.variantName;
    const std::string product = variantName.substr(0, variantName.find(' '));
    EXPECT_EQ(product, "qzmEL");
    const DWORD high = DWORD(record.versionMajor) << 16 | DWORD(record.versionMinor);
    const DWORD low = DWORD(record.updateLevel) << 16;

    for (const std::wstring dll : {L"qzmel-7.1.dll", L"qzmcore-7.1.dll"}) {
        SCOPED_TRACE(std::string(dll.begin(), dll.end()));
        const HMODULE module = GetModuleHandleW(dll.c_str());
        ASSERT_NE(module, nullptr);
        wchar_t path[MAX_PATH];
        ASSERT_GT(GetModuleFileNameW(module, path, MAX_PATH), 0u);

        const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
        ASSERT_GT(size, 0u) << "no version resource";
        std::vector<char> block(size);
        ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, block.data()));
        const auto value = [&](const std::wstring& name) -> std::wstring {
            void* text;
            UINT length;
            const std::wstring key = L"\\StringFileInfo\\040904B0\\" + name;
            if (!VerQueryValueW(block.data(), key.c_str(), &text, &length)) return L"(none)";
            return static_cast<const wchar_t*>(text);
        };

        void* data;
        UINT length;
        ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &data, &length));
        const auto& fixed = *static_cast<const VS_FIXEDFILEINFO*>(data);
        EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
        EXPECT_EQ(fixed.dwFileVersionMS, high);
        EXPECT_EQ(fixed.dwFileVersionLS, low);
        EXPECT_EQ(fixed.dwProductVersionMS, high);
        EXPECT_EQ(fixed.dwProductVersionLS, low);
        EXPECT_EQ(fixed.dwFileType, DWORD{VFT_DLL});

        EXPECT_EQ(value(L"FileVersion"), L"7.1.1");
        EXPECT_EQ(value(L"ProductVersion"), L"7.1.1");
        EXPECT_EQ(value(L"ProductName"), std::wstring(product.begin(), product.end()));
        EXPECT_EQ(value(L"OriginalFilename"), dll);
        EXPECT_NE(value(L"FileDescription"), L"(none)");
    }
}
#endif

}  // namespace

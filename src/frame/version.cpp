#include "frame/version.h"

// The release numbers, the revision and the date come from the build.

namespace qzm {
namespace {

constexpr LibVersion record(char cpuLetter, const char* variantName) {
    return {.versionMajor = QZM_VERSION_MAJOR,
            .versionMinor = QZM_VERSION_MINOR,
            .updateLevel = QZM_UPDATE_LEVEL,
            .revision = QZM_REVISION,
            .cpuCode = {cpuLetter, '3'},
            .variantName = variantName,
            .versionText = QZM_VERSION_TEXT,
            .dateText = QZM_DATE_TEXT};
}

constexpr LibVersion variant0 = record('s', "qzmEL SSSE3 (s3)");
constexpr LibVersion variant1 = record('b', "qzmEL Ovel (b3)");

}  // namespace

const LibVersion* versionOfVariant0() { return &variant0; }
const LibVersion* versionOfVariant1() { return &variant1; }

}  // namespace qzm

/*
 * Turns the enabled CPU features into the index that exports use to pick their variant.
 */
#include "frame/entry.h"

#include "qzmcore.h"

constinit int32_t qzm::cpuVariant = 0;

int DllMain(void*, uint32_t reason, void*) {
    constexpr uint64_t variant1Features = 0x10 | 0x20;
    if (reason == qzm::processAttach) {
        const uint64_t features = qzmGetEnabledCpuFeatures();
        // Both bits must be set: 0x10 alone gives 0, 0x30 gives 1.
        qzm::cpuVariant = (features & variant1Features) == variant1Features ? 1 : 0;
    }
    return 1;
}

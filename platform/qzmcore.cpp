#include "qzmcore.h"

uint64_t qzmGetEnabledCpuFeatures() {
    uint32_t eax = 1, ebx, ecx = 0, edx;
    asm("cpuid" : "+a"(eax), "=b"(ebx), "+c"(ecx), "=d"(edx));

    // Where leaf 1 of CPUID reports each feature, in the order of the mask's bits.
    const uint32_t reported[] = {edx >> 23, edx >> 25, edx >> 26, ecx,
                                 ecx >> 9,  ecx >> 19, ecx >> 20};
    uint64_t mask = 0;
    int position = 0;
    for (const uint32_t feature : reported) mask |= uint64_t{feature & 1} << position++;
    return mask;
}

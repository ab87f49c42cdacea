// What happens when the library is loaded: the choice of the code-path variant.
#pragma once

#include <cstdint>

namespace qzm {

// 0 or 1. Written once, before any export can be called; the library's only variable.
extern int32_t cpuVariant;

inline constexpr uint32_t processAttach = 1;

}  // namespace qzm

// The Windows loader calls this for every notification; on Linux the load hook does, once.
extern "C" int DllMain(void* module, uint32_t reason, void* reserved);

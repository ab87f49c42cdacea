// A stand-in for the core support library, of which qzmEL needs one service. On Windows it is
// qzmcore-7.1.dll; on Linux it is linked into libqzmel.so.
#pragma once

#include <cstdint>

#if defined(_WIN32) && defined(QZMCORE_BUILDING)
#define QZMCORE_API __declspec(dllexport)
#elif defined(_WIN32)
#define QZMCORE_API __declspec(dllimport)
#else
#define QZMCORE_API
#endif

// The processor's features, one bit each from bit 0: MMX, SSE, SSE2, SSE3, SSSE3, SSE4.1, SSE4.2.
extern "C" QZMCORE_API uint64_t qzmGetEnabledCpuFeatures();

// The sweep over all 2^32 arguments of a function of one float.
#pragma once

#include "support/measurement.h"

namespace qzm::test {

inline constexpr uint64_t sweepChunks = uint64_t{1} << 22;

bool canSweep(const Function& function);

// Adds one chunk of consecutive floats. Successive chunks lie far apart, so records settle early.
void sweepChunk(const Function& function, uint64_t chunk, Measurement& measurement);

}  // namespace qzm::test

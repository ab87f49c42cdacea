// The inverse functions near 0, down to the least subnormal, within one unit in the last place.
// Neither routine tests its argument, and neither is affected by the flush settings.
#pragma once

namespace qzm {

// For 0 < p < 2^-25.
double cdfNormInvTail(double p);
// For 0 < y < 2^-24.
double erfcInvTail(double y);

}  // namespace qzm

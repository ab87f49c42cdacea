// The square root. With x = 4^k m, 1 <= m < 4, a seed y near 1/sqrt(m) and e = m y^2 - 1,
// sqrt(x) = 2^k m y (1 + e)^(-1/2).

#include "complex/elementary/extended/series.h"
#include "numeric/constants.h"
#include "tables/inv_sqrt_tables.h"

namespace qzm {
namespace {

Float80 sqrtOfNormal(Float80 x) {
    const uint64_t significand = bitsOf(x).significand;
    const int odd = exponentOf(x) & 1, k = exponentOf(x) >> 1;
    const Float80 seed = invSqrtSeeds512[((significand >> 54) + 1) / 2 - 256 + odd * 256];

    // The head of m has 42 bits and the seed 11, so the head times seed^2 is exact.
    const auto exponent = static_cast<uint16_t>(Float80Bits::bias + odd);
    const Float80 m = fromBits(Float80Bits{significand, exponent});
    const Float80 head = fromBits(Float80Bits{significand >> 22 << 22, exponent}), tail = m - head;
    const Float80 e = (head * (seed * seed) - 1) + tail * (seed * seed);
    const Float80 factor = seed * powerOfTwoExt(k);
    return factor * head + (factor * tail + ((factor * m) * e) * estrin(e, inverseRootSeries));
}

}  // namespace

[[gnu::flatten]] Float80 sqrtExt(Float80 x) {
    if (isPositiveNormal(x)) [[likely]]
        return sqrtOfNormal(x);
    if (x < 0) return invalidExt;
    return x > 0 && isFinite(x) ? sqrtOfNormal(x * 0x1p200L) * 0x1p-100L : x;
}

}  // namespace qzm

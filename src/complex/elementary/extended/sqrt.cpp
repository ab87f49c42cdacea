// The square root. With x = 4^k m, 1 <= m < 4, a seed y near 1/sqrt(m) and e = m y^2 - 1,
// sqrt(x) = 2^k m y (1 + e)^(-1/2).

#include "complex/elementary/extended/series.h"
#include "tables/inv_sqrt_tables.h"

namespace qzm {
namespace {

// ((1 + e)^(-1/2) - 1) / e
constexpr std::array binomialTerms{-1.0 / 2,    3.0 / 8,      -5.0 / 16,    35.0 / 128,
                                   -63.0 / 256, 231.0 / 1024, -429.0 / 2048};

Float80 sqrtOfNormal(Float80 x) {
    const int exponent = exponentOf(x), k = exponent >> 1;
    const uint64_t nearest256th = ((bitsOf(x).significand >> 54) + 1) / 2 - 256;
    const Float80 seed = invSqrtSeeds512[nearest256th + (exponent & 1) * 256];

    // The head of m has 42 bits and the seed 11, so the head times seed^2 is exact.
    const Float80 m = x * powerOfTwoExt(-2 * k);
    const auto [head, tail] = splitByProduct<22>(m);
    const Float80 e = (head * (seed * seed) - 1) + tail * (seed * seed);
    const Float80 series =
        e * evenTerms(e * e, binomialTerms) + (e * e) * oddTerms(e * e, binomialTerms);
    return (seed * head + seed * (tail + series * m)) * powerOfTwoExt(k);
}

}  // namespace

Float80 sqrtExt(Float80 x) {
    if (x >= smallestNormal<Float80> && isFinite(x)) [[likely]]
        return sqrtOfNormal(x);
    if (x < 0) return invalidExt;
    return x > 0 && isFinite(x) ? sqrtOfNormal(x * 0x1p200L) * 0x1p-100L : x;
}

}  // namespace qzm

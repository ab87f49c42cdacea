// The table-driven steps of e^x that the real and the complex exponentials share.
#pragma once

#include <array>

#include "numeric/arithmetic.h"
#include "numeric/constants.h"
#include "numeric/double_double.h"
#include "tables/exp2_tables.h"

namespace qzm {

// x = (128 k + j) * ln 2 / 128 + r, so e^x = 2^k * 2^(j/128) * e^r with |r| <= ln 2 / 256.
template <class V>
struct ExpReduced32f {
    // The low bits of k, in two's complement; the upper ones are the shifter's.
    BitsOf<V> k, j;
    V r;

    explicit ExpReduced32f(V x) {
        // 1.375 * 2^23 leaves the nine bits above j to k alone.
        constexpr float shifter = 0x1.6p23f;
        // ln 2 / 128; the high part is short enough for n * high to be exact.
        constexpr float stepHigh = 0x1.63p-8f, stepLow = -0x1.bd0106p-20f;

        const auto n = roundByShifter(x * (128 * log2e<float>), shifter);
        k = n.bits >> 7;
        j = n.bits & 127;
        r = (x - n.value * stepHigh) - n.value * stepLow;
    }
};

// 2^(j/128) = head * (1 + excess). The excess joins e^r - 1, so only the last sum rounds
// noticeably.
template <class V>
V expByHeadAndExcess(const ExpReduced32f<V>& x) {
    const auto [head, excess] = gather(exp2HiLoTable32f, x.j);
    const V correction = (x.r * x.r) * 0.5f + (excess + x.r);
    return (correction * head + head) * powerOfTwo(x.k);
}

// ln 2 / 64; the high part is short enough for n * high to be exact.
inline constexpr DoubleDouble ln2Over64{0x1.62e42fefap-7, 0x1.cf79abc9e3b3ap-46};

// (e^r - 1 - r) / r^2 for |r| <= ln 2 / 128.
inline constexpr std::array expHigherTerms64f{0.5, 0x1.55555555548f8p-3, 0x1.5555555558fccp-5,
                                              0x1.111123aaf20d3p-7, 0x1.6c16a1c2a3ffdp-10};

}  // namespace qzm

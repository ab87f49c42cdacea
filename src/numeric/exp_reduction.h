// The reduction that the exponentials share with the powers and the hyperbolic and error functions.
// With N = 2^indexBits and n = N k + j the integer nearest x * N / ln 2,
//
//   x = n * ln 2 / N + r,   e^x = 2^k * 2^(j/N) * e^r,   |r| <= ln 2 / (2 N).
#pragma once

#include "numeric/arithmetic.h"
#include "numeric/constants.h"
#include "numeric/polynomial.h"

namespace qzm {

// ln 2 / N. The high part is short enough for n * high to be exact.
template <int indexBits, class T>
struct Ln2Step {
    T high, low;
};

template <int indexBits, class V>
struct ExpReduction {
    BitsOf<V> n;  // in the low bits, in two's complement; the upper ones are the shifter's
    V r;

    BitsOf<V> k() const { return n >> indexBits; }
    BitsOf<V> j() const { return n & ((1 << indexBits) - 1); }
};

// n alone.
template <int indexBits, class V>
Rounded<V> nearestLn2Step(V x) {
    return roundByShifter(x * ((1 << indexBits) * log2e<LaneOf<V>>));
}

// With the step in one part. Were n const, GCC would keep a copy of it on the stack.
template <int indexBits, class V>
ExpReduction<indexBits, V> reduceForExp(V x) {
    auto n = nearestLn2Step<indexBits>(x);
    return {n.bits, x - n.value * (ln2<LaneOf<V>> / (1 << indexBits))};
}

// With the step in two.
template <int indexBits, class V>
ExpReduction<indexBits, V> reduceForExp(V x, Ln2Step<indexBits, LaneOf<V>> step) {
    auto n = nearestLn2Step<indexBits>(x);
    return {n.bits, (x - n.value * step.high) - n.value * step.low};
}

// Floats

// 87.34: below this magnitude e^x and 2^k are normal numbers.
inline constexpr float normalExpBound32f = 0x1.5d58ap6f;

inline constexpr Ln2Step<0, float> wholeLn2{ln2ForExponents<float>.high,
                                            ln2ForExponents<float>.low};
inline constexpr Ln2Step<7, float> ln2Over128_32f{0x1.63p-8f, -0x1.bd0106p-20f};

// e^x from a table with 2^(j/128) = head * (1 + excess). The excess joins e^r - 1, so only the last
// sum rounds noticeably.
template <class V>
V expByHeadAndExcess(ExpReduction<7, V> x, const Table<float, 128, 2>& table) {
    const auto [head, excess] = gather(table, x.j());
    const V correction = (x.r * x.r) * 0.5f + (excess + x.r);
    return (correction * head + head) * powerOfTwo(x.k());
}

// Doubles

// 708.396: the same for doubles.
inline constexpr double normalExpBound64f = 0x1.6232bp9;

// Two splits of ln 2 / 64, each with the polynomial for (e^r - 1 - r) / r^2 that goes with it.
inline constexpr Ln2Step<6, double> ln2Over64{0x1.62e42fefap-7, 0x1.cf79abc9e3b3ap-46};
inline constexpr auto expHigherTerms64f = std::array{
    0.5, 0x1.55555555548f8p-3, 0x1.5555555558fccp-5, 0x1.111123aaf20d3p-7, 0x1.6c16a1c2a3ffdp-10};

inline constexpr Ln2Step<6, double> shortLn2Over64{0x1.62e42fefp-7, 0x1.473de6af278edp-40};
inline constexpr auto shortExpHigherTerms64f = std::array{
    0x1.fffffffffd97cp-2, 0x1.55555555542a1p-3, 0x1.555574bc3a1bep-5, 0x1.1111276409c2cp-7};

}  // namespace qzm

// x^y = 2^(y log2 x) for one pair, in the arguments' own precision. The logarithm and the product
// are carried in two parts, since the product's absolute error is the result's relative one.

#include "numeric/double_double.h"
#include "power/pow_parts.h"
#include "power/pow_scalar_tables.h"

namespace qzm {
namespace {

// A stage of the logarithm's reduction: where its rows start, and which fraction bits pick one.
struct Stage {
    uint32_t firstRow;
    int skippedBits, indexBits;
};

template <class T>
struct Method;

template <>
struct Method<float> {
    static constexpr auto& stageRows = powLog2Stages32f;
    static constexpr std::array<Stage, 3> stages{{{0, 0, 3}, {9, 2, 3}, {18, 4, 4}}};
    // Half the significand from which the first stage's logarithms are lowered by 1.
    static constexpr float lowestReduced = 0x1.7p-1f;
    static constexpr float target = 0x1.71p0f;
    // (log2(1 + P / target) - P) / P
    static constexpr auto logTerms =
        std::array{0x1.d4c6d2p-11f, -0x1.6386bap-2f, 0x1.48ded2p-3f, -0x1.563d42p-4f};

    static constexpr auto& powers = powExp2Table32f;
    // (2^f - 1) / f
    static constexpr auto expTerms = std::array{0x1.62e43p-1f, 0x1.ebfbep-3f, 0x1.c6b08ep-5f};

    // 2^liftBits takes every subnormal argument or result well into the normal range.
    static constexpr int liftBits = 64;
    // A result with a lower exponent is 0 by a wide margin.
    static constexpr int lowestExponent = -159;

    // k and the stages' logarithms. With a large k, the heads' sums round.
    static TwoPart<float> sum(float k, const std::array<TwoPart<float>, 3>& logs) {
        const auto first = fastTwoSum(k, logs[0].high);
        const auto second = fastTwoSum(first.high, logs[1].high);
        const auto third = fastTwoSum(second.high, logs[2].high);
        const float errors = third.low + (first.low + second.low);
        return {third.high, logs[2].low + (logs[1].low + (logs[0].low + errors))};
    }
};

template <>
struct Method<double> {
    static constexpr auto& stageRows = powLog2Stages64f;
    static constexpr std::array<Stage, 3> stages{{{0, 0, 5}, {33, 4, 5}, {66, 8, 7}}};
    static constexpr double lowestReduced = 0x1.7cp-1;
    static constexpr double target = log2Target64f;
    static constexpr auto logTerms = std::array{0x1.9c3a6966457e8p-24, -0x1.62e4346694107p-2,
                                                0x1.47fd462b6dee1p-3, -0x1.550472a9012d8p-4};

    static constexpr auto& powers = exp2Table128;
    static constexpr auto expTerms =
        std::array{0x1.62e42fefa39efp-1, 0x1.ebfbdff82c58fp-3, 0x1.c6b08d704a0cp-5,
                   0x1.3b2ab6fba4e77p-7, 0x1.5d87fe78a6731p-10};

    static constexpr int liftBits = 200;
    static constexpr int lowestExponent = -1084;

    // The heads are multiples of 2^-42, so their sums are exact.
    static DoubleDouble sum(double k, const std::array<DoubleDouble, 3>& logs) {
        return {((k + logs[0].high) + logs[1].high) + logs[2].high,
                logs[0].low + (logs[1].low + logs[2].low)};
    }
};

// log2 x = whole + log2(1 + (offset + offsetError) / target)
template <class T>
struct ReducedBase {
    TwoPart<T> whole;
    T offset, offsetError;
};

// Three short factors in turn take the significand to the target. Their product is exact, which
// lets the rounding errors of all three steps be recovered at once.
template <class T>
ReducedBase<T> reduceInStages(T x) {
    using M = Method<T>;
    const int lift = isPositiveNormal(x) ? 0 : M::liftBits;
    const T normal = x * twoTo<T>(lift);
    const T significand = unitSignificand(normal);

    T reduced = significand, factors = 1;
    std::array<TwoPart<T>, 3> logs;
#pragma GCC unroll 3
    for (size_t s = 0; s < logs.size(); ++s) {
        const Stage stage = M::stages[s];
        const uint32_t row = nearestRow(reduced, stage.indexBits, stage.skippedBits);
        const auto [factor, head, tail] = M::stageRows[stage.firstRow + row];
        reduced *= factor;
        factors *= factor;
        logs[s] = {head, tail};
    }

    const auto m = splitInHalves(significand), r = splitInHalves(factors);
    const T error =
        (((m.high * r.high - reduced) + r.high * m.low) + m.high * r.low) + m.low * r.low;
    const auto k = static_cast<T>(binadesAbove(normal, M::lowestReduced) - lift);
    return {M::sum(k, logs), reduced - M::target, error};
}

// Completes log2 x from its leading terms, whole.high + offset.
template <class T>
TwoPart<T> log2From(const ReducedBase<T>& x, TwoPart<T> leading) {
    const T p = x.offset + x.offsetError;
    const auto withSeries = fastTwoSum(leading.high, horner(p, Method<T>::logTerms) * p);
    const auto total = fastTwoSum(withSeries.high, x.whole.low + (x.offsetError + leading.low));
    return {total.high, total.low + withSeries.low};
}

// (head + rest) * 2^k, for a sum near 1, with overflow and gradual underflow.
template <class T>
T scaledPower(T head, T rest, int k) {
    using M = Method<T>;
    constexpr int lowestNormal = 1 - Format<T>::bias;

    const auto power = fastTwoSum(head, rest);
    const int exponent = exponentOf(power.high) + k;
    if (exponent > Format<T>::bias) return infinity<T>;
    if (exponent >= lowestNormal) return significandTimes(power.high, twoTo<T>(exponent));
    if (exponent < M::lowestExponent) return 0;

    const T lifted = twoTo<T>(k + M::liftBits), drop = twoTo<T>(-M::liftBits);
    T subnormal;
    if (exponent < lowestNormal - 10) {
        subnormal = (power.high * lifted) * drop;
    } else {
        // Just below the normal range a second rounding would show. The upper half scales exactly.
        const auto [upper, lower] = splitInHalves(power.high);
        subnormal = (upper * lifted) * drop + ((lower + power.low) * lifted) * drop;
    }
    // A last sum with a zero formed at run time, the square of the smallest normal number: for a
    // caller with denormals-are-zero it takes every subnormal result to 0, from either branch.
    return subnormal + opaque(smallestNormal<T>) * smallestNormal<T>;
}

// 2^(y * logarithm) = 2^k * 2^(j/128) * 2^f, with |f| <= 1/256.
template <class T>
T exp2OfProduct(T y, TwoPart<T> logarithm) {
    using M = Method<T>;
    constexpr T shifter = integerShifter<T> / 128;

    const auto [product, cross] = productOfParts(splitInHalves(y), splitInHalves(logarithm.high));
    const T rest = cross + y * logarithm.low;

    const auto n = roundByShifter(product, shifter);
    const auto steps = static_cast<int32_t>(n.bits - bitsOf(shifter));
    const T f = (product - n.value) + rest;
    const auto [head, tail] = gather(M::powers, steps & 127);
    return scaledPower(head, (horner(f, M::expTerms) * f) * head + tail, steps >> 7);
}

template <class T>
T powInStages(T x, T y) {
    const ReducedBase<T> reduced = reduceInStages(x);
    const auto leading = fastTwoSum(reduced.whole.high, reduced.offset);

    // The exponents alone settle products of 2^11 and more, and those below 2^-60.
    const int productExponent = exponentOf(y) + exponentOf(leading.high);
    if (productExponent >= 11) return isNegative(y) == isNegative(leading.high) ? infinity<T> : 0;
    if (productExponent <= -62) return 1;
    return exp2OfProduct(y, log2From(reduced, leading));
}

}  // namespace

[[gnu::flatten]] Outcome<float> powScalar32f(float x, float y) {
    // Under denormals-are-zero this takes in the subnormal exponents.
    if (y == 0) return 1.0f;
    return powByCases<CaseTests::Arithmetic>(x, y, powInStages<float>);
}

[[gnu::flatten]] Outcome<double> powScalar64f(double x, double y) {
    return powByCases<CaseTests::Arithmetic>(x, y, powInStages<double>);
}

}  // namespace qzm

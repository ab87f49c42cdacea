// Sine and cosine of any finite angle, lane by lane without a branch (Payne and Hanek).
//
// The significand times a window of the bits of 1 / (2 pi), chosen by the exponent, is the angle's
// fraction of a turn: the bits before the window would only add whole turns. The leading bits of
// that fraction select a row of a table of the circle, and the rest is turned back into radians.
// Infinities and NaNs pass harmlessly and give meaningless results.
#pragma once

#include "numeric/constants.h"
#include "tables/inverse_pi_tables.h"
#include "trig/table_step.h"

namespace qzm {
namespace detail {

template <class T>
auto integerSignificand(T x) {
    return (bitsOf(x) & Format<T>::fractionMask) | (Format<T>::fractionMask + 1);
}

// The first 64 bits of the fraction of |x| / (2 pi), at most two units short, cut into three
// fraction fields.
inline std::array<uint32_t, 3> fractionFields(float x) {
    const auto [w0, w1, w2] = invTwoPiBits32f[exponentField(x)];
    const uint64_t m = integerSignificand(x);
    const uint64_t mHigh = m >> 16, mLow = m & 0xFFFF, w2High = w2 >> 16, w2Low = w2 & 0xFFFF;
    const uint64_t carry = mHigh * w2High + (mHigh * w2Low >> 16) + (mLow * w2High >> 16);
    const uint64_t fraction = m * (uint64_t{w0} << 32 | w1) + carry;
    return {uint32_t(fraction >> 41), uint32_t(fraction >> 18), uint32_t(fraction << 5)};
}

// The same with 128 bits.
inline std::array<uint64_t, 3> fractionFields(double x) {
    __extension__ using Wide = unsigned __int128;
    const auto [w0, w1, w2] = invTwoPiBits64f[exponentField(x)];
    const uint64_t m = integerSignificand(x);
    const uint64_t mHigh = m >> 32, mLow = uint32_t(m), w2High = w2 >> 32, w2Low = uint32_t(w2);
    const uint64_t carry = mHigh * w2High + (mHigh * w2Low >> 32) + (mLow * w2High >> 32);
    const Wide fraction = m * (Wide{w0} << 64 | w1) + carry;
    return {uint64_t(fraction >> 76), uint64_t(fraction >> 24), uint64_t(fraction << 28)};
}

// One turn more than the fraction of x / (2 pi), as a sum of three numbers with the sign of x.
template <class V>
std::array<V, 3> fractionOfTurn(V x) {
    using T = LaneOf<V>;
    constexpr T unit = std::numeric_limits<T>::epsilon();

    decltype(fractionFields(T{})) fields[V::width];
    for (int k = 0; k < V::width; ++k) fields[k] = fractionFields(x[k]);
    const auto under = [&](T leadingOne, int which) {
        const auto field = BitsOf<V>::generate([&](int k) { return fields[k][which]; });
        return fromBits((field & Format<T>::fractionMask) | bitsOf(leadingOne));
    };
    return {withSign(under(1, 0), signOf(x)), withSign(under(unit, 1) - unit, signOf(x)),
            withSign(under(unit * unit, 2) - unit * unit, signOf(x))};
}

// 2 pi, with a high part whose product with `headBits` bits is exact.
template <class T>
struct FullTurn;
template <>
struct FullTurn<float> {
    static constexpr float high = 0x1.922p2f, low = -0x1.2aeef4p-16f;
    static constexpr int headBits = 12;
};
template <>
struct FullTurn<double> {
    static constexpr double high = 0x1.921fb54p2, low = 0x1.10b4611a62633p-28;
    static constexpr int headBits = 26;
};

template <class V>
TwoPart<V> toRadians(TwoPart<V> turns) {
    using Turn = FullTurn<LaneOf<V>>;
    const auto [head, tail] = splitByMask<Turn::headBits>(turns.high);
    const V cross = Turn::high * tail + Turn::low * head;
    const V small = 2 * pi<LaneOf<V>> * turns.low + Turn::low * tail;
    return fastTwoSum(Turn::high * head, cross + small);
}

template <size_t rows, class V>
GridAngle<V> reduceToTurns(V x) {
    using T = LaneOf<V>;
    const auto [first, second, third] = fractionOfTurn(x);
    const auto row = roundByShifter(first, integerShifter<T> / rows);
    const auto rest = fastTwoSum(first - row.value, second);
    const auto offset = toRadians<V>({rest.high, rest.low + third});

    // A fraction in fixed point has too few significant bits for a tiny angle.
    const auto isTiny = abs(x) <= T(0x1p-20);
    return {row.bits, {select(isTiny, x, offset.high), dropIf(isTiny, offset.low)}};
}

}  // namespace detail

inline constexpr TailSeries<float, 2, 2> turnPoly32f{{-0x1.555556p-3f, 0x1.1110b8p-7f},
                                                     {-0.5f, 0x1.5554f8p-5f}};
inline constexpr TailSeries<double, 2, 3> turnPoly64f{
    {-0x1.5555555554448p-3, 0x1.1110fabb3551cp-7},
    {-0.5, 0x1.5555555554ccfp-5, -0x1.6c16ab163b2d7p-10}};

// x = 2 pi index / 256 + offset, modulo 2 pi.
template <int N>
GridAngle<Vec<float, N>> trigReduceTurn256(Vec<float, N> x) {
    return detail::reduceToTurns<256>(x);
}

// x = 2 pi index / 512 + offset, modulo 2 pi.
template <int N>
GridAngle<Vec<double, N>> trigReduceTurn512(Vec<double, N> x) {
    return detail::reduceToTurns<512>(x);
}

// In floats, the tail of the sine goes with the slope at the angle itself.
template <class V>
SineTerms<V> termsOfTurn256(GridAngle<V> angle, Phase phase) {
    SineTerms<V> terms = sinCosTableStep(turnTable256, turnPoly32f, angle, phase);
    terms.sineTerm = turnPoly32f.sineTail(angle.offset.high) * terms.slope;
    return terms;
}

template <class V>
SineTerms<V> termsOfTurn512(GridAngle<V> angle, Phase phase) {
    return sinCosTableStep(turnTable512, turnPoly64f, angle, phase);
}

template <class V>
V trigEvalTurn256(GridAngle<V> angle, Phase phase) {
    const SineTerms<V> t = termsOfTurn256(angle, phase);
    return t.head + ((t.cosineTerm + t.lowTerm) + (t.sineTerm + (t.restError + t.powError)));
}

template <class V>
V trigEvalTurn512(GridAngle<V> angle, Phase phase) {
    const SineTerms<V> t = termsOfTurn512(angle, phase);
    return t.head + ((t.cosineTerm + (t.sineTerm + (t.restError + t.powError))) + t.lowTerm);
}

}  // namespace qzm

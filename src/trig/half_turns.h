// Sine and cosine from one odd polynomial on [-pi/2, pi/2]:
//
//   sin x = (-1)^n sin(x - n pi),   cos x = (-1)^n sin(x - (n - 1/2) pi).
#pragma once

#include "numeric/complex.h"
#include "numeric/constants.h"
#include "numeric/polynomial.h"
#include "trig/reduction.h"

namespace qzm {

// The polynomials that several functions share, each (sin r - r) / r^3 in powers of r^2.
inline constexpr auto cosPoly32fA11 = std::array{-0x1.543b8ap-3f, 0x1.f5c782p-8f};
inline constexpr auto cosPoly32fA21 =
    std::array{-0x1.55554cp-3f, 0x1.110ed4p-7f, -0x1.9f6ffep-13f, 0x1.5dbdfp-19f};
inline constexpr auto sinPoly64fA26 = std::array{-0x1.55554bc836587p-3, 0x1.110ed3804ca96p-7,
                                                 -0x1.9f6ffeea73463p-13, 0x1.5dbdf0e4c7deep-19};
inline constexpr auto cosPoly64fA50 = std::array{
    -0x1.55555555554a7p-3,  0x1.111111110a4a8p-7, -0x1.a01a019a5b86dp-13, 0x1.71de38030feap-19,
    -0x1.ae63546002231p-26, 0x1.60e6857a2f22p-33, -0x1.9f0d60811aac8p-41};

template <class V>
V sineByHalfTurns(V x, const auto& piParts, const auto& poly) {
    const auto n = roundByShifter(abs(x) * inversePi<LaneOf<V>>);
    const V r = subtractMultiple(abs(x), n.value, piParts);
    return flipSign(oddPolynomial(r, poly), flipSign(signOfParity(n.bits), signOf(x)));
}

// The angle whose sine is cos x.
template <class V>
V quarterTurnAhead(V x) {
    return x + pi<LaneOf<V>> / 2;
}

template <class V>
V cosineByHalfTurns(V x, const auto& piParts, const auto& poly) {
    using T = LaneOf<V>;
    // The bound only catches a NaN: with an even n, that keeps its sign.
    const auto n = roundByShifter(min(quarterTurnAhead(x) * inversePi<T>, T(0x1p22)));
    const V r = subtractMultiple(x, n.value - T(0.5), piParts);
    return flipSign(oddPolynomial(r, poly), signOfParity(n.bits));
}

// One n serves both parts: the cosine's zero is the one beside n pi on the side where x lies.
template <class V>
Complex<V> cisByHalfTurns(V x, const auto& piParts, const auto& poly) {
    using T = LaneOf<V>;
    const auto n = roundByShifter(abs(x) * inversePi<T>);
    const V partial = subtractMultiple<0, 2>(abs(x), n.value, piParts), side = signOf(partial);
    const V fromSineZero = subtractMultiple<2>(partial, n.value, piParts);
    const V fromCosineZero = subtractMultiple(abs(x), n.value + withSign(T(0.5), side), piParts);

    const V parity = signOfParity(n.bits);
    return {flipSign(oddPolynomial(fromCosineZero, poly), flipSign(-parity, side)),
            flipSign(oddPolynomial(fromSineZero, poly), flipSign(parity, signOf(x)))};
}

// For high accuracy on floats: sin(x - n pi) in doubles.
inline Float4 sineInDoubles(Float4 x, Float4 n) {
    constexpr auto sineOverAngle =
        std::array{0x1.000000089705fp0, -0x1.55554ae8ba1bdp-3, 0x1.110ee64cd0933p-7,
                   -0x1.9f75e2c166f94p-13, 0x1.5e0a329a17541p-19};

    const Double4 r = subtractMultiple(toDouble(x), toDouble(n), piTwoParts64f);
    return toFloat(horner(r * r, sineOverAngle) * r);
}

}  // namespace qzm

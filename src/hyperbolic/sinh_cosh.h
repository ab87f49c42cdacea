// What Sinh and Cosh share. Both write |x| = t + r, with the node t a multiple of ln 2 / K, so that
// e^t and e^-t are table entries times powers of two. Then
//
//   sinh(t + r) = sinh t + sinh t * (cosh r - 1) + cosh t * sinh r
//   cosh(t + r) = cosh t + cosh t * (cosh r - 1) + sinh t * sinh r
//
// Nothing is divided, and near zero, where t = 0, nothing cancels.
#pragma once

#include "hyperbolic/sinh_cosh_tables.h"
#include "kernel/drivers.h"
#include "numeric/constants.h"
#include "tables/exp2_tables.h"

namespace qzm::hyperbolic {

// The distance between nodes, ln 2 / perOctave = high + low. The high part is short enough for its
// product with a node's number to be exact.
template <class T>
struct NodeSpacing {
    T perOctave, high, low;
};

// a = n * spacing + r, with n the nearest node's number.
template <class V>
struct NearestNode {
    BitsOf<V> n;  // in the low bits; the upper ones are the shifter's
    V r;

    NearestNode(V a, NodeSpacing<LaneOf<V>> spacing) {
        const auto node = roundByShifter(a * (spacing.perOctave * log2e<LaneOf<V>>));
        n = node.bits;
        r = (a - node.value * spacing.high) - node.value * spacing.low;
    }
};

template <class V>
struct SinhCosh {
    V sinh, cosh;
};

// e^r - 1 = odd + even, with odd = sinh r and even = cosh r - 1.
template <class V>
struct OddAndEven {
    V odd, even;
};

// The coefficients are those of (sinh r - r) / r^3 and (cosh r - 1) / r^2, in r^2.
template <class V>
OddAndEven<V> oddAndEven(V r, const auto& oddCoefficients, const auto& evenCoefficients) {
    const V square = r * r;
    return {oddPolynomial(r, oddCoefficients), horner(square, evenCoefficients) * square};
}

template <class V>
V sinhOfSum(SinhCosh<V> node, OddAndEven<V> rest) {
    return (node.cosh * rest.odd + node.sinh * rest.even) + node.sinh;
}

template <class V>
V coshOfSum(SinhCosh<V> node, OddAndEven<V> rest) {
    return (node.sinh * rest.odd + node.cosh * rest.even) + node.cosh;
}

// Levels A11 and A21: the nodes are the multiples of ln 2, which need no table.

inline constexpr NodeSpacing<float> wholeOctaves{1, 0x1.62e4p-1f, 0x1.7f7d1cp-20f};
// 87.3365: up to here n <= 126.
inline constexpr float octaveBound = 0x1.5d589cp6f;

// (2^n - 2^-n) / 2 and (2^n + 2^-n) / 2.
inline SinhCosh<Float4> atOctave(UInt4 n) {
    const UInt4 exponent = n << Format<float>::fractionBits;
    const Float4 rising = fromBits(bitsOf(0.5f) + exponent);
    const Float4 falling = fromBits(bitsOf(0.5f) - exponent);
    return {rising - falling, rising + falling};
}

// f(t + r) at A11, from f(t) and f'(t), for f = sinh or cosh: a quartic for e^r.
inline Float4 stepFromNodeA11(Float4 value, Float4 slope, Float4 r) {
    constexpr std::array odd{0x1.fff792p-1f, 0x1.599a5cp-3f};
    constexpr std::array even{0x1.fff65ep-2f, 0x1.59472ap-5f};

    const Float4 square = r * r;
    return r * ((horner(square, even) * value) * r + horner(square, odd) * slope) + value;
}

inline OddAndEven<Float4> oddAndEvenA21(Float4 r) {
    constexpr std::array odd{0x1.5554aep-3f, 0x1.1228c2p-7f};
    constexpr std::array even{0.5f, 0x1.5554e4p-5f, 0x1.6d5146p-10f};
    return oddAndEven(r, odd, even);
}

// Doubles

inline constexpr NodeSpacing<double> spacing128{128, 0x1.62e42fefap-8, 0x1.cf79abc9e3b3ap-47};
// (cosh r - 1) / r^2 at A26 and A50.
inline constexpr std::array evenCoefficientsA50{0x1.ffffffffffdbdp-2, 0x1.55555cf16d299p-5};
// 707.70: below this e^-t / 2 is a normal number.
inline constexpr double normalHalvesBound = 0x1.61d9ap9;

// x / 2^k: the converse of addToExponent.
template <class V>
V subtractFromExponent(V x, BitsOf<V> k) {
    return fromBits(bitsOf(x) - (k << FormatOf<V>::fractionBits));
}

// Large arguments, where e^-|x| is far below the last place

// The least magnitude whose sinh and cosh overflow: 89.416 and 710.476.
template <class T>
inline constexpr T overflowBound = 0x1.633ce8fb9f87ep9;
template <>
inline constexpr float overflowBound<float> = 0x1.65a9fap6f;

// 2^k * (head + tail) * (1 + q) / 2, given q * (head + tail). Two steps scale it, because 2^(k - 1)
// itself may overflow.
template <Scalar T>
T halfOfScaled(T head, T tail, T increment, BitsOf<T> k) {
    return (((increment + tail) + head) * powerOfTwo(k - 2)) * 2;
}

// e^a / 2 in double, rounded once to T.
template <Scalar T>
T halfExp(T a) {
    constexpr NodeSpacing<double> spacing{64, 0x1.62e42fefap-7, 0x1.cf79abc9e3b3ap-46};
    // (e^r - 1 - r) / r^2
    constexpr std::array higherTerms{0.5, 0x1.55555555548f8p-3, 0x1.5555555558fccp-5,
                                     0x1.111123aaf20d3p-7, 0x1.6c16a1c2a3ffdp-10};

    const auto [n, r] = NearestNode<double>(a, spacing);
    const auto [head, tail] = gather(twoPowAbsTable64d, n & 63);
    const double q = (horner(r, higherTerms) * r) * r + r;
    return static_cast<T>(halfOfScaled(head, tail, q * head, n >> 6));
}

template <Scalar T>
Outcome<T> coshOfLarge(T x, T (*halfExpOf)(T)) {
    if (isNaN(x)) return quieted(x);
    if (isInfinite(x)) return infinity<T>;
    if (abs(x) >= overflowBound<T>) return {infinity<T>, WarnOverflow};
    return halfExpOf(abs(x));
}

template <Scalar T>
Outcome<T> sinhOfLarge(T x, T (*halfExpOf)(T)) {
    const Outcome<T> cosh = coshOfLarge(x, halfExpOf);
    return {copySign(cosh.value, x), cosh.status};
}

}  // namespace qzm::hyperbolic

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
#include "numeric/exp_reduction.h"
#include "tables/exp2_tables.h"

namespace qzm {

template <class V>
struct SinhCosh {
    V sinh, cosh;
};

// e^r - 1 = odd + even, with odd = sinh r and even = cosh r - 1.
template <class V>
struct Expm1Parts {
    V odd, even;
};

// The coefficients are those of (sinh r - r) / r^3 and (cosh r - 1) / r^2, in r^2.
template <class V>
Expm1Parts<V> expm1ByParity(V r, const auto& oddCoefficients, const auto& evenCoefficients) {
    const V square = r * r;
    return {oddPolynomial(r, oddCoefficients), horner(square, evenCoefficients) * square};
}

template <class V>
V sinhOfSum(SinhCosh<V> node, Expm1Parts<V> rest) {
    return (node.cosh * rest.odd + node.sinh * rest.even) + node.sinh;
}

template <class V>
V coshOfSum(SinhCosh<V> node, Expm1Parts<V> rest) {
    return (node.sinh * rest.odd + node.cosh * rest.even) + node.cosh;
}

// Levels A11 and A21: the nodes are the multiples of ln 2, which need no table.

// 87.3365: up to here n <= 126.
inline constexpr float octaveBound = 0x1.5d589cp6f;

// (2^n - 2^-n) / 2 and (2^n + 2^-n) / 2.
inline SinhCosh<Float4> atOctave(UInt4 n) {
    const Float4 rising = addToExponent(Float4(0.5f), n);
    const Float4 falling = subtractFromExponent(Float4(0.5f), n);
    return {rising - falling, rising + falling};
}

// f(t + r) at A11, from f(t) and f'(t), for f = sinh or cosh: a quartic for e^r.
inline Float4 stepFromNodeA11(Float4 value, Float4 slope, Float4 r) {
    constexpr auto odd = std::array{0x1.fff792p-1f, 0x1.599a5cp-3f};
    constexpr auto even = std::array{0x1.fff65ep-2f, 0x1.59472ap-5f};

    const Float4 square = r * r;
    return r * ((horner(square, even) * value) * r + horner(square, odd) * slope) + value;
}

inline Expm1Parts<Float4> expm1ByParityA21(Float4 r) {
    constexpr auto odd = std::array{0x1.5554aep-3f, 0x1.1228c2p-7f};
    constexpr auto even = std::array{0.5f, 0x1.5554e4p-5f, 0x1.6d5146p-10f};
    return expm1ByParity(r, odd, even);
}

// Doubles

inline constexpr Ln2Step<7, double> ln2Over128_64f{0x1.62e42fefap-8, 0x1.cf79abc9e3b3ap-47};
// (cosh r - 1) / r^2 at A26 and A50.
inline constexpr auto evenCoefficientsA50 = std::array{0x1.ffffffffffdbdp-2, 0x1.55555cf16d299p-5};
// 707.70: below this e^-t / 2 is a normal number.
inline constexpr double normalHalvesBound = 0x1.61d9ap9;

// Large arguments, where e^-|x| is far below the last place

// The least magnitude whose sinh and cosh overflow: 89.416 and 710.476.
template <class T>
inline constexpr T coshOverflowBound = 0x1.633ce8fb9f87ep9;
template <>
inline constexpr float coshOverflowBound<float> = 0x1.65a9fap6f;

// 2^k * (head + tail) * (1 + q) / 2, given q * (head + tail). Two steps scale it, because 2^(k - 1)
// itself may overflow.
template <Scalar T>
T halfOfScaled(T head, T tail, T increment, BitsOf<T> k) {
    return (((increment + tail) + head) * powerOfTwo(k - 2)) * 2;
}

// e^a / 2 in double, rounded once to T.
template <Scalar T>
T halfExp(T a) {
    const auto [n, r] = reduceForExp(static_cast<double>(a), ln2Over64);
    const auto [head, tail] = gather(twoPowAbsTable64d, n & 63);
    const double q = plusHigherTerms(r, expHigherTerms64f);
    return static_cast<T>(halfOfScaled(head, tail, q * head, n >> 6));
}

template <Scalar T>
Outcome<T> coshOfLarge(T x, T (*halfExpOf)(T)) {
    if (isNaN(x)) return quieted(x);
    if (isInfinite(x)) return infinity<T>;
    if (abs(x) >= coshOverflowBound<T>) return {infinity<T>, WarnOverflow};
    return halfExpOf(abs(x));
}

template <Scalar T>
Outcome<T> sinhOfLarge(T x, T (*halfExpOf)(T)) {
    const Outcome<T> cosh = coshOfLarge(x, halfExpOf);
    return {copySign(cosh.value, x), cosh.status};
}

}  // namespace qzm

// What multiplication and division share: the numerator of z / w is z times the conjugate of w.
#pragma once

#include <initializer_list>

#include "complex/overflow.h"
#include "numeric/arithmetic.h"
#include "numeric/double_double.h"
#include "numeric/in_order.h"

namespace qzm {

// How the second factor enters a product.
enum class Factor { AsGiven, Conjugated };

// -x, hidden from the compiler, which would move the sign past a directed rounding.
template <class V>
V negated(V x) {
    return flipSign(x, V(opaque(-LaneOf<V>{0})));
}

// The terms of a product that have the factor w.im, with their signs.
template <Factor factor, class V>
Complex<V> crossTerms(Complex<V> z, Complex<V> w) {
    if constexpr (factor == Factor::AsGiven) {
        return {negated(z.im) * w.im, z.re * w.im};
    } else {
        return {z.im * w.im, -(z.re * w.im)};
    }
}

template <Factor factor, class V>
Complex<V> plainProduct(Complex<V> z, Complex<V> w) {
    const Complex<V> cross = crossTerms<factor>(z, w);
    return {z.re * w.re + cross.re, z.im * w.re + cross.im};
}

template <class V>
Complex<V> timesReal(Complex<V> z, Same<V> x) {
    return {(InOrder(z.re) * x).value, (InOrder(z.im) * x).value};
}

// The parts of z = a + ib and w = c + id, for a formula that keeps its operands in order: of two
// NaNs in one operation, the first comes out.
template <class V>
struct PartsInOrder {
    InOrder<V> a, b, c, d;
};
template <class V>
PartsInOrder<V> partsInOrder(Complex<V> z, Complex<V> w) {
    return {z.re, z.im, w.re, w.im};
}
template <class V>
Complex<V> partsOf(InOrder<V> re, InOrder<V> im) {
    return {re.value, im.value};
}

// z conj(w) = (ac + bd) + i(bc - ad), in that order: the fast MulByConj, and a quotient's
// numerator.
template <class V>
Complex<V> timesConjugateInOrder(Complex<V> z, Complex<V> w) {
    const auto [a, b, c, d] = partsInOrder(z, w);
    return partsOf(a * c + b * d, b * c - a * d);
}

template <std::floating_point T, class V>
Complex<Like<T, V>> convertParts(Complex<V> z) {
    return {convertTo<T>(z.re), convertTo<T>(z.im)};
}

// Whether low <= |part| < high for all four parts. Only the high words are compared.
template <class V>
MaskOf<V> allPartsWithin(Complex<V> z, Complex<V> w, double low, double high) {
    const auto within = [=](V part) { return magnitudeWithin(part, low, high); };
    return within(z.re) && within(z.im) && within(w.re) && within(w.im);
}

// A double as pieces of at most 26, 26 and 1 bits, any two of which have an exact product.
template <class V>
struct ThreePieces {
    V first, second, third;

    explicit ThreePieces(V x)
        : first(leadingBits<26>(x)),
          second(leadingBits<26>(x - first)),
          third((x - first) - second) {}
};

// x y and its rounding error. The pieces' products join one at a time, largest first: each then
// cancels the leading bits of the sum so far, whereas a sum of two of them would be rounded.
template <class V>
TwoPart<V> productByPieces(V x, V y) {
    const ThreePieces f(x), g(y);
    const V product = x * y;
    return {product, f.first * g.first - product + f.first * g.second + f.second * g.first +
                         f.first * g.third + f.second * g.second + f.third * g.first +
                         f.second * g.third + f.third * g.second + f.third * g.third};
}

// p + q as a leading sum and what all the roundings lost, however deeply the two cancel.
template <class V>
TwoPart<V> compensatedSum(TwoPart<V> p, TwoPart<V> q) {
    const TwoPart<V> highs = twoSum(p.high, q.high), lows = twoSum(p.low, q.low);
    const TwoPart<V> sum = fastTwoSum(highs.high, lows.high);
    return {sum.high, sum.low + (highs.low + lows.low)};
}

// Infinities, NaNs and zeros, after C99 Annex G

// By comparison, so that denormals-are-zero applies as it does to the arithmetic.
template <Scalar T>
bool isOrigin(Complex<T> z) {
    return z.re == 0 && z.im == 0;
}

// An infinite number as its direction: each infinite part becomes 1 and any other 0, with its sign.
// Other numbers stay as they are.
template <Scalar T>
Complex<T> boxed(Complex<T> z) {
    const auto box = [](T part) { return copySign(isInfinite(part) ? T{1} : T{0}, part); };
    return hasInfinitePart(z) ? Complex<T>{box(z.re), box(z.im)} : z;
}

// The NaN that a formula hands on when it meets these operands in this order. The formula itself
// would leave the order to the compiler.
template <Scalar T>
T firstNaNOrDefault(std::initializer_list<T> operands) {
    for (const T x : operands) {
        if (isNaN(x)) return quieted(x);
    }
    return defaultNaN<T>;
}

}  // namespace qzm

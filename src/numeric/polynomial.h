// Polynomials are arrays of coefficients, lowest order first. The coefficients may be constants or
// vectors gathered from a table.
//
// The schemes are inlined by force: GCC then sees constant coefficients early enough to read them
// from memory where they are used, and does not park them on the stack.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "numeric/memory.h"

namespace qzm {

// c[first] + x * (c[first + step] + x * (c[first + 2 * step] + ...)), to the end of the array.
template <size_t first = 0, size_t step = 1, class V, class C, size_t size>
[[gnu::always_inline]] inline V horner(V x, const std::array<C, size>& c) {
    if constexpr (first + step >= size) {
        return V(c[first]);
    } else {
        return horner<first + step, step>(x, c) * x + c[first];
    }
}

// The same for coefficients that are still in their table.
template <size_t first = 0, class T, int N, size_t size>
Vec<T, N> horner(Vec<T, N> x, const LaneRows<T, N, size>& c) {
    Vec<T, N> sum = c[size - 1];
#pragma GCC unroll 16
    for (size_t k = size - 1; k > first; --k) sum = sum * x + c[k - 1];
    return sum;
}

// (c[0] + c[1] * x) + x^2 * ((c[2] + c[3] * x) + x^2 * (...)): a chain half as long as Horner's.
template <size_t first = 0, class V, class C, size_t size>
[[gnu::always_inline]] inline V hornerInPairs(V x, const std::array<C, size>& c) {
    if constexpr (first + 2 >= size) {
        return horner<first>(x, c);
    } else {
        return hornerInPairs<first + 2>(x, c) * (x * x) + (x * c[first + 1] + c[first]);
    }
}

// Estrin's scheme: the lower terms plus a power of x times the upper ones, each half in the same
// way. The chain grows only with the logarithm of the degree.
template <size_t first = 0, size_t limit = SIZE_MAX, class V, class C, size_t size>
V estrin(V x, const std::array<C, size>& c) {
    constexpr size_t count = limit < size - first ? limit : size - first;
    if constexpr (count == 1) {
        return V(c[first]);
    } else {
        constexpr size_t half = std::bit_floor(count - 1);
        V power = x;
        for (size_t degree = 1; degree < half; degree *= 2) power = power * power;
        return estrin<first + half, count - half>(x, c) * power + estrin<first, half>(x, c);
    }
}

// x + x^2 * P(x), as e^x - 1 and ln(1 + x) are near zero.
template <class V, class C, size_t size>
[[gnu::always_inline]] inline V plusHigherTerms(V x, const std::array<C, size>& c) {
    return (horner(x, c) * x) * x + x;
}

// x + x^3 * P(x^2), as many odd functions are near zero.
template <class V, class C, size_t size>
[[gnu::always_inline]] inline V oddPolynomial(V x, const std::array<C, size>& c) {
    const V square = x * x;
    return (horner(square, c) * square) * x + x;
}

// With square = x^2, the polynomial is evenTerms + x * oddTerms: two chains that run side by side.
template <class V, class C, size_t size>
[[gnu::always_inline]] inline V evenTerms(V square, const std::array<C, size>& c) {
    return horner<0, 2>(square, c);
}
template <class V, class C, size_t size>
[[gnu::always_inline]] inline V oddTerms(V square, const std::array<C, size>& c) {
    return horner<1, 2>(square, c);
}
template <class V, class C, size_t size>
[[gnu::always_inline]] inline V inTwoChains(V x, const std::array<C, size>& c) {
    const V square = x * x;
    return oddTerms(square, c) * x + evenTerms(square, c);
}

// x * P(x), in the same two chains.
template <class V, class C, size_t size>
[[gnu::always_inline]] inline V timesTwoChains(V x, const std::array<C, size>& c) {
    const V square = x * x;
    return evenTerms(square, c) * x + oddTerms(square, c) * square;
}

}  // namespace qzm

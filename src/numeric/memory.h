// Loads and stores at any byte address, and table look-ups with one index per lane.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>

#include "numeric/vector.h"

namespace qzm {

template <Scalar T>
T load(const T* address) {
    T value;
    std::memcpy(&value, static_cast<const void*>(address), sizeof value);
    return value;
}

template <Scalar T>
void store(T* address, T value) {
    std::memcpy(static_cast<void*>(address), &value, sizeof value);
}

template <int N, Scalar T>
Vec<T, N> loadLanes(const T* address) {
    const auto loadRegister = [](const void* from) {
        return Register<T>(_mm_loadu_ps(static_cast<const float*>(from)));
    };
    if constexpr (Vec<T, N>::doubled) {
        const __m128i pair = _mm_loadu_si64(address);
        return Vec<T, N>(Register<T>(_mm_unpacklo_epi32(pair, pair)));
    } else if constexpr (Vec<T, N>::registers == 1) {
        return Vec<T, N>(loadRegister(address));
    } else {
        return Vec<T, N>(loadRegister(address), loadRegister(address + 2));
    }
}

template <class T, int N>
void store(T* address, Vec<T, N> x) {
    const auto storeRegister = [](void* to, Register<T> reg) {
        _mm_storeu_ps(static_cast<float*>(to), __m128(reg));
    };
    if constexpr (Vec<T, N>::doubled) {
        _mm_storeu_si64(address, _mm_shuffle_epi32(__m128i(x.reg[0]), _MM_SHUFFLE(2, 0, 2, 0)));
    } else {
        storeRegister(address, x.reg[0]);
        if constexpr (Vec<T, N>::registers == 2) storeRegister(address + 2, x.reg[1]);
    }
}

// A table whose rows have several columns.
template <class T, size_t rows, size_t columns>
using Table = std::array<std::array<T, columns>, rows>;

namespace detail {

// Moves the indices to general registers, two at a time where they are packed.
template <class I, int N>
std::array<size_t, N> indices(Vec<I, N> index) {
    const auto low = [](auto reg) {
        return static_cast<uint64_t>(_mm_cvtsi128_si64(__m128i(reg)));
    };
    const auto high = [low](auto reg) { return low(_mm_shuffle_epi32(__m128i(reg), 0xEE)); };
    const uint64_t first = low(index.reg[0]), second = high(index.reg[0]);
    if constexpr (N == 2) {
        return {uint32_t(first), uint32_t(second)};
    } else if constexpr (sizeof(I) == 4) {
        return {uint32_t(first), first >> 32, uint32_t(second), second >> 32};
    } else {
        return {first, second, low(index.reg[1]), high(index.reg[1])};
    }
}

template <class T, size_t rows, size_t columns, class I, int N>
std::array<const T*, N> rowAddresses(const Table<T, rows, columns>& table, Vec<I, N> index) {
    const auto at = indices(index);
    std::array<const T*, N> row;
#pragma GCC unroll 4
    for (int k = 0; k < N; ++k) row[k] = table[at[k]].data();
    return row;
}

// Turns columns `first` and up of N rows into one vector per column, in the widest loads that fit.
template <size_t first, class T, int N, size_t columns>
void transpose(const std::array<const T*, size_t{N}>& row, std::array<Vec<T, N>, columns>& column) {
    using V = Vec<T, N>;
    using R = Register<T>;
    constexpr size_t left = columns - first;
    if constexpr (sizeof(T) == 8 && left >= 2) {
        const auto pair = [&](int k) { return __m128d(loadLanes<2>(row[k] + first).reg[0]); };
        const auto lows = [&](int k) { return R(_mm_unpacklo_pd(pair(k), pair(k + 1))); };
        const auto highs = [&](int k) { return R(_mm_unpackhi_pd(pair(k), pair(k + 1))); };
        for (int r = 0; r < V::registers; ++r) {
            column[first].reg[r] = lows(2 * r);
            column[first + 1].reg[r] = highs(2 * r);
        }
        transpose<first + 2>(row, column);
    } else if constexpr (sizeof(T) == 4 && N == 4 && left >= 4) {
        const auto quad = [&](int k) { return __m128(loadLanes<4>(row[k] + first).reg[0]); };
        __m128 a = quad(0), b = quad(1), c = quad(2), d = quad(3);
        _MM_TRANSPOSE4_PS(a, b, c, d);
        column[first] = V(R(a));
        column[first + 1] = V(R(b));
        column[first + 2] = V(R(c));
        column[first + 3] = V(R(d));
        transpose<first + 4>(row, column);
    } else if constexpr (sizeof(T) == 4 && N == 4 && left >= 2) {
        const auto pair = [&](int k) { return _mm_loadu_si64(row[k] + first); };
        const auto ab = __m128(_mm_unpacklo_epi64(pair(0), pair(1)));
        const auto cd = __m128(_mm_unpacklo_epi64(pair(2), pair(3)));
        column[first] = V(R(_mm_shuffle_ps(ab, cd, _MM_SHUFFLE(2, 0, 2, 0))));
        column[first + 1] = V(R(_mm_shuffle_ps(ab, cd, _MM_SHUFFLE(3, 1, 3, 1))));
        transpose<first + 2>(row, column);
    } else if constexpr (left >= 1) {
        column[first] = V::generate([&](int k) { return row[k][first]; });
        transpose<first + 1>(row, column);
    }
}

}  // namespace detail

// table[index], lane by lane. The index of every lane must lie in the table, also in lanes whose
// result will be thrown away.
template <Scalar T, size_t rows, class I, int N>
Vec<T, N> gather(const std::array<T, rows>& table, Vec<I, N> index) {
    const auto at = detail::indices(index);
    return Vec<T, N>::generate([&](int k) { return table[at[k]]; });
}

// Of a table with columns, one vector per column: const auto [head, tail] = gather(table, j).
template <class T, size_t rows, size_t columns, class I, int N>
std::array<Vec<T, N>, columns> gather(const Table<T, rows, columns>& table, Vec<I, N> index) {
    std::array<Vec<T, N>, columns> column;
    detail::transpose<0>(detail::rowAddresses(table, index), column);
    return column;
}

template <class Row, size_t rows, std::integral I>
const Row& gather(const std::array<Row, rows>& table, I index) {
    return table[static_cast<size_t>(index)];
}

// One of at most four values per lane, in one load per register. The table has a row for every
// combination: the digits of a register's lanes, first lane lowest, are its number in base 4.
template <class T, size_t rows>
Vec<T, 4> gatherByDigits(const Table<T, rows, 16 / sizeof(T)>& table, UInt4 digits) {
    // The multiplication lines the four digits up in the top byte.
    constexpr uint64_t lineUp = (1ull << 56) | (1ull << 42) | (1ull << 28) | (1ull << 14);
    const __m128i packed = _mm_packs_epi32(__m128i(digits.reg[0]), __m128i(digits.reg[0]));
    const size_t number = (static_cast<uint64_t>(_mm_cvtsi128_si64(packed)) * lineUp) >> 56;
    if constexpr (sizeof(T) == 4) {
        return loadLanes<4>(table[number].data());
    } else {
        const auto pair = [&](size_t row) { return loadLanes<2>(table[row].data()).reg[0]; };
        return {pair(number & 15), pair(number >> 4)};
    }
}

template <class T, size_t rows, size_t columns>
T gatherByDigits(const Table<T, rows, columns>& table, uint32_t digit) {
    return table[digit][0];
}

// One row per lane, whose columns are loaded only when asked for.
template <class T, int N, size_t columns>
struct LaneRows {
    std::array<const T*, N> row;

    Vec<T, N> operator[](size_t column) const {
        return Vec<T, N>::generate([&](int k) { return row[k][column]; });
    }
};

// As gather, for the coefficients of a polynomial. Those of a long row would not all fit the
// registers, so they stay in the table until horner() reaches them.
template <class T, size_t rows, size_t columns, class Index>
decltype(auto) coefficientsAt(const Table<T, rows, columns>& table, Index index) {
    if constexpr (Scalar<Index> || columns * sizeof(T) <= 32) {
        return gather(table, index);
    } else {
        return LaneRows<T, Index::width, columns>{detail::rowAddresses(table, index)};
    }
}

}  // namespace qzm

// The loops over arrays. A kernel is a struct of static members that holds the mathematics:
//
//   rules          check order and floating-point environment
//   lanes(x...)    the fast formula on one vector per source; returns the results, or Checked
//                  results where the range test falls out of the computation
//   inRange(x...)  the lanes that the fast formula serves, where the arguments alone tell
//   element(x...)  any one element; returns its result or an Outcome
//   blockSize      elements per step (default: two vectors)
//   width          lanes per vector (default: as many as fill a register)
//   interleaved    true to get and return `width` complex elements as they lie in memory, in one
//                  vector of parts. Lanes are then not elements: for redoBlocks with
//                  Tail::ByElement
//   alignsDestination  true for mapLanes blocks that start at a 16-byte boundary of dst; the
//                  kernel's OnAlignedSecond then serves the blocks that also read the second
//                  source at such boundaries
//
// and its entry point hands the arguments to one of the drivers at the end of this file. Every
// driver reads an element's arguments before it stores that element, so calls may be in place.
#pragma once

#include <array>

#include "kernel/contract.h"
#include "numeric/arithmetic.h"
#include "numeric/polynomial.h"

namespace qzm {

template <class R>
inline constexpr int widthOf = R::width;
template <class V>
inline constexpr int widthOf<Complex<V>> = V::width;
template <class V>
inline constexpr int widthOf<Both<V>> = V::width;

// Results of which only the valid lanes may be kept.
template <class R>
struct Checked {
    R value;
    Mask<widthOf<R>> valid;
};

// How redoBlocks computes the elements after the last whole block.
enum class Tail {
    Tested,     // each is a block of its own: the fast formula if it passes the range test
    ByElement,  // all go to the element routine
};

namespace detail {

template <class R>
inline constexpr bool isChecked = false;
template <class R>
inline constexpr bool isChecked<Checked<R>> = true;

template <class K, class D>
constexpr int vectorWidth() {
    if constexpr (requires { K::width; }) {
        return K::width;
    } else {
        return 16 / sizeof(typename D::Part);
    }
}

template <class K, class D>
constexpr int blockSize() {
    if constexpr (requires { K::blockSize; }) {
        return K::blockSize;
    } else {
        return 2 * vectorWidth<K, D>();
    }
}

template <class K, class... V>
concept TestsArguments = requires(V... x) {
    K::inRange(x...);
};

// The fast formula and its range test, whichever way the kernel states it.
template <class K, class... V>
auto checkedLanes(V... x) {
    const auto result = K::lanes(x...);
    using R = std::remove_const_t<decltype(result)>;
    if constexpr (!isChecked<R>) {
        return Checked<R>{result, K::inRange(x...)};
    } else if constexpr (TestsArguments<K, V...>) {
        return R{result.value, result.valid && K::inRange(x...)};
    } else {
        return result;
    }
}

// Computes and stores `vectors` vectors from index i, unless a lane fails the range test; then
// nothing is stored. Arguments that fail inRange never reach the formula.
template <class K, int vectors, class D, class Load>
bool tryVectors(D dst, ptrdiff_t i, Load withLanes) {
    constexpr int width = vectorWidth<K, D>();
    const auto formula = [](auto... x) { return K::lanes(x...); };
    const auto hasTest = [](auto... x) {
        return std::bool_constant<TestsArguments<K, decltype(x)...>>{};
    };

    if constexpr (decltype(withLanes(i, hasTest))::value) {
        const auto test = [](auto... x) { return K::inRange(x...); };
        auto valid = withLanes(i, test);
#pragma GCC unroll 16
        for (int v = 1; v < vectors; ++v) valid = valid && withLanes(i + v * width, test);
        if (!all(valid)) [[unlikely]]
            return false;
    }

    using Result = decltype(withLanes(i, formula));
    if constexpr (isChecked<Result>) {
        Result results[vectors];
#pragma GCC unroll 16
        for (int v = 0; v < vectors; ++v) results[v] = withLanes(i + v * width, formula);
        auto valid = results[0].valid;
#pragma GCC unroll 16
        for (int v = 1; v < vectors; ++v) valid = valid && results[v].valid;
        if (!all(valid)) [[unlikely]]
            return false;
#pragma GCC unroll 16
        for (int v = 0; v < vectors; ++v) dst.put(i + v * width, results[v].value);
    } else {
#pragma GCC unroll 16
        for (int v = 0; v < vectors; ++v) dst.put(i + v * width, withLanes(i + v * width, formula));
    }
    return true;
}

// The hot loop: whole blocks from index i, up to the first that fails its test. Returns where it
// stopped. It contains no call, so its constants stay in registers.
template <class K, class D, class... S>
[[gnu::noinline, gnu::flatten]] ptrdiff_t runBlocks(ptrdiff_t i, ptrdiff_t len, D dst, S... src) {
    constexpr int width = vectorWidth<K, D>(), block = blockSize<K, D>();
    static_assert(block % width == 0);
    const auto withLanes = [=](ptrdiff_t at, auto f) {
        return f(src.template lanes<width>(at)...);
    };
    while (i <= len - block && tryVectors<K, block / width>(dst, i, withLanes)) i += block;
    return i;
}

template <class K, class D, class... S>
[[gnu::noinline]] StatusCode putElement(ptrdiff_t i, D dst, S... src) {
    const Outcome outcome = K::element(src.element(i)...);
    dst.put(i, outcome.value);
    return outcome.status;
}

template <class D, class R>
void putLanes(D dst, ptrdiff_t i, int count, R results) {
    if (count == widthOf<R>) return dst.put(i, results);
#pragma GCC unroll 4
    for (int k = 0; k < widthOf<R> - 1; ++k) {
        if (k < count) dst.put(i + k, laneAt(results, k));
    }
}

constexpr int atMost(int limit, ptrdiff_t count) { return count < limit ? int(count) : limit; }

inline bool isAligned(const void* address, size_t bytes) {
    return reinterpret_cast<uintptr_t>(address) % bytes == 0;
}

template <class K>
struct MapLanes {
    template <class D, class... S>
    [[gnu::noinline, gnu::flatten]] static StatusCode run(ptrdiff_t len, D dst, S... src) {
        constexpr int block = blockSize<K, D>();
        if constexpr (requires { requires K::alignsDestination; }) {
            const ptrdiff_t start = firstBlock(len, dst);
            lanesFrom(0, start, dst, src...);
            const ptrdiff_t rest =
                withAlignedSecond(start, src...)
                    ? runBlocks<typename K::OnAlignedSecond>(start, len, dst, src...)
                    : runBlocks<K>(start, len, dst, src...);
            return lanesFrom(rest, len, dst, src...);
        } else {
            return lanesFrom(len >= block ? runBlocks<K>(0, len, dst, src...) : 0, len, dst,
                             src...);
        }
    }

    // Elements i to end - 1 a vector at a time, the last one padded.
    template <class D, class... S>
    static StatusCode lanesFrom(ptrdiff_t i, ptrdiff_t end, D dst, S... src) {
        constexpr int width = vectorWidth<K, D>();
        for (; i < end; i += width) {
            const int count = atMost(width, end - i);
            putLanes(dst, i, count, K::lanes(paddedLanes<width>(src, i, count)...));
        }
        return NoError;
    }

    // For a kernel whose blocks store to dst at 16-byte boundaries: the elements up to the first
    // boundary come first, and without a whole block after them, or with dst not aligned to its
    // elements, there are no blocks at all (len).
    template <class D>
    static ptrdiff_t firstBlock(ptrdiff_t len, D dst) {
        constexpr size_t size = sizeof *dst.array;
        if (len < blockSize<K, D>() || !isAligned(dst.array, size)) return len;
        const ptrdiff_t peel = (-reinterpret_cast<uintptr_t>(dst.array) % 16) / size;
        return len - peel < blockSize<K, D>() ? len : peel;
    }

    // Whether the blocks from element i read the second source at 16-byte boundaries.
    template <class First, class Second>
    static bool withAlignedSecond(ptrdiff_t i, First, Second second) {
        return isAligned(second.parts(i), 16);
    }
};

template <class K>
struct PatchLanes {
    template <class D, class... S>
    [[gnu::noinline, gnu::flatten]] static StatusCode run(ptrdiff_t len, D dst, S... src) {
        constexpr int width = vectorWidth<K, D>(), block = blockSize<K, D>();
        StatusCode status = NoError;
        for (ptrdiff_t i = 0; i < len;) {
            if (len - i >= block) i = runBlocks<K>(i, len, dst, src...);
            for (const ptrdiff_t end = i + atMost(block, len - i); i < end; i += width) {
                status = lastWarning(status, patch(i, atMost(width, len - i), dst, src...));
            }
        }
        return status;
    }

    template <class D, class... S>
    static StatusCode patch(ptrdiff_t i, int count, D dst, S... src) {
        const auto results = checkedLanes<K>(paddedLanes<vectorWidth<K, D>()>(src, i, count)...);
        StatusCode status = NoError;
        for (int k = 0; k < count; ++k) {
            if (results.valid[k]) {
                dst.put(i + k, laneAt(results.value, k));
            } else {
                status = lastWarning(status, putElement<K>(i + k, dst, src...));
            }
        }
        return status;
    }
};

// Lets tryVectors store just the first lane.
template <class D>
struct FirstLaneOf {
    using Part = typename D::Part;
    D dst;

    template <class R>
    void put(ptrdiff_t i, R results) const {
        dst.put(i, laneAt(results, 0));
    }
};

template <class K>
struct RedoBlocks {
    template <class D, class... S>
    [[gnu::noinline, gnu::flatten]] static StatusCode run(ptrdiff_t len, D dst, S... src) {
        constexpr int block = blockSize<K, D>();
        StatusCode status = NoError;
        ptrdiff_t i = 0;
        ptrdiff_t end = len;
        if constexpr (requires { K::blocksEnd(len); }) end = K::blocksEnd(len);
        while (end - i >= block) {
            i = runBlocks<K>(i, end, dst, src...);
            if (end - i < block) break;
            status = lastWarning(status, redo(i, block, dst, src...));
            i += block;
        }
        for (; i < len; ++i) status = lastWarning(status, tailElement(i, dst, src...));
        return status;
    }

    template <class D, class... S>
    static StatusCode tailElement(ptrdiff_t i, D dst, S... src) {
        if constexpr (requires { requires K::tail == Tail::ByElement; }) {
            return putElement<K>(i, dst, src...);
        } else {
            const auto alone = [=](ptrdiff_t at, auto f) {
                return f(paddedLanes<vectorWidth<K, D>()>(src, at, 1)...);
            };
            return tryVectors<K, 1>(FirstLaneOf<D>{dst}, i, alone) ? NoError
                                                                   : redo(i, 1, dst, src...);
        }
    }

    template <class D, class... S>
    [[gnu::noinline, gnu::flatten]] static StatusCode redo(ptrdiff_t i, int count, D dst,
                                                           S... src) {
        constexpr int width = vectorWidth<K, D>();
        StatusCode status = NoError;
        if constexpr (requires { K::fallback(src.template lanes<width>(i)...); }) {
            for (int k = 0; k < count; k += width) {
                const int lanes = atMost(width, count);
                const Outcome outcome = K::fallback(paddedLanes<width>(src, i + k, lanes)...);
                putLanes(dst, i + k, lanes, outcome.value);
                status = withinBlock(status, outcome.status);
            }
        } else {
            for (int k = 0; k < count; ++k) {
                status = withinBlock(status, putElement<K>(i + k, dst, src...));
            }
        }
        return status;
    }

    static StatusCode withinBlock(StatusCode earlier, StatusCode later) {
        if constexpr (requires { K::prevailingWarning; }) {
            if (earlier == K::prevailingWarning) return earlier;
        }
        return lastWarning(earlier, later);
    }
};

template <class K>
struct JointBlocks {
    template <class D, class... S>
    [[gnu::noinline, gnu::flatten]] static StatusCode run(ptrdiff_t len, D dst, S... src) {
        StatusCode status = NoError;
        for (ptrdiff_t i = 0; i < len;) {
            while (len - i >= K::blockSize && K::block(D{dst.array + i}, S{src.array + i}...)) {
                i += K::blockSize;
            }
            for (const ptrdiff_t end = i + atMost(K::blockSize, len - i); i < end; ++i) {
                status = lastWarning(status, putElement<K>(i, dst, src...));
            }
        }
        return status;
    }
};

template <class K>
struct PairsInChunks {
    template <class D, class S>
    [[gnu::noinline, gnu::flatten]] static StatusCode run(ptrdiff_t len, D dst, S src) {
        StatusCode status = NoError;
        for (ptrdiff_t i = 0; i < len; i += K::chunkSize) {
            status = lastWarning(
                status, chunk(atMost(K::chunkSize, len - i), D{dst.array + i}, S{src.array + i}));
        }
        return status;
    }

    template <class D, class S>
    static StatusCode chunk(int count, D dst, S src) {
        const int pairs = count / 2;
        typename K::Prepared prepared[K::chunkSize / 2];
        for (int p = 0; p < pairs; ++p) prepared[p] = K::prepare(src.template lanes<2>(2 * p));
        if (count % 2 != 0) prepared[pairs] = K::prepare(paddedLanes<2>(src, count - 1, 1));

        int p = 0;
        for (; p < pairs && all(K::inRange(src.template lanes<2>(2 * p))); ++p) {
            const auto [first, second] = K::pair(prepared[p]);
            dst.put(2 * p, first);
            dst.put(2 * p + 1, second);
        }

        int k = 2 * p;
        StatusCode status = p < pairs ? putElement<K>(k++, dst, src) : NoError;
        for (; k < count; ++k) {
            if (K::inRange(src.element(k))) {
                dst.put(k, K::single(prepared[k / 2], k % 2));
            } else {
                status = lastWarning(status, putElement<K>(k, dst, src));
            }
        }
        return status;
    }
};

template <class K>
struct PerElement {
    template <class D, class... S>
    [[gnu::noinline]] static StatusCode run(ptrdiff_t len, D dst, S... src) {
        StatusCode status = NoError;
        for (ptrdiff_t i = 0; i < len; ++i) {
            const Outcome outcome = K::element(src.element(i)...);
            dst.put(i, outcome.value);
            status = lastWarning(status, outcome.status);
        }
        return status;
    }
};

}  // namespace detail

// Every element by `lanes`. With `alignsDestination`, the elements before the first 16-byte
// boundary of dst come one vector at a time ahead of the blocks, and a dst that is not aligned to
// its elements, or too short an array, gets no blocks.
template <class K>
inline constexpr Driver<K, detail::MapLanes<K>> mapLanes;

// Every element by `lanes`, then those that fail the range test again by `element`, in index order.
// `lanes` must bear any argument. No result depends on the block size.
template <class K>
inline constexpr Driver<K, detail::PatchLanes<K>> patchLanes;

// Blocks from index 0. A block with one lane that fails the range test goes whole to `element`, or
// to a second vector formula `fallback(x...)` if the kernel has one. The kernel may also name its
// `tail`, and a `prevailingWarning` that no later element of the same block replaces. With
// `blocksEnd(len)` it lengthens the tail: no block reaches past that index.
template <class K>
inline constexpr Driver<K, detail::RedoBlocks<K>> redoBlocks;

// For formulas that mix the elements of a block: `block(dst, src...)` either stores a whole block
// and returns true, or stores nothing. Refused blocks and the tail go to `element`.
template <class K>
inline constexpr Driver<K, detail::JointBlocks<K>> jointBlocks;

// For formulas that start on vectors and end on the x87 unit. Each chunk of `chunkSize` elements
// goes through `prepare(x)` two at a time, and then through `pair(prepared)` until a pair fails the
// range test. That pair's first element goes to `element`; the rest of the chunk goes one by one to
// `single(prepared, lane)`, or to `element` where it fails.
template <class K>
inline constexpr Driver<K, detail::PairsInChunks<K>> pairsInChunks;

// Every element by `element`, in index order.
template <class K>
inline constexpr Driver<K, detail::PerElement<K>> perElement;

}  // namespace qzm

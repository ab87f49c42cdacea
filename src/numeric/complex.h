// A complex number, or one per lane with the real and the imaginary parts in vectors of their own.
#pragma once

#include "numeric/bits.h"
#include "numeric/memory.h"

namespace qzm {

// The operations are free functions: the tests take the two parts together, and the load and store
// convert between this split form and memory that alternates re, im.
template <class V>
struct Complex {
    V re, im;
};

template <class V>
constexpr MaskOf<V> hasFiniteParts(Complex<V> z) {
    return isFinite(z.re) && isFinite(z.im);
}

// One infinite part is enough, whatever the other holds, so infinity paired with NaN counts.
template <Scalar T>
constexpr bool hasInfinitePart(Complex<T> z) {
    return isInfinite(z.re) || isInfinite(z.im);
}

// True for 0 + 3i as well, so it does not mean that z itself is zero.
template <Scalar T>
constexpr bool hasZeroPart(Complex<T> z) {
    return isZero(z.re) || isZero(z.im);
}

// N complex numbers from 2 N interleaved parts.
template <int N, class T>
Complex<Vec<T, N>> loadInterleaved(const T* parts) {
    using V = Vec<T, N>;
    if constexpr (V::doubled) {
        const __m128 both = loadLanes<4>(parts).reg[0];
        // A doubled vector holds each lane twice: r0 i0 r1 i1 becomes r0 r0 r1 r1 and i0 i0 i1 i1.
        return {V(_mm_moveldup_ps(both)), V(_mm_movehdup_ps(both))};
    } else if constexpr (sizeof(T) == 4) {
        const __m128 a = loadLanes<4>(parts).reg[0], b = loadLanes<4>(parts + 4).reg[0];
        return {V(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))),
                V(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)))};
    } else if constexpr (N == 2) {
        const __m128d a = loadLanes<2>(parts).reg[0], b = loadLanes<2>(parts + 2).reg[0];
        return {V(_mm_unpacklo_pd(a, b)), V(_mm_unpackhi_pd(a, b))};
    } else {
        // Two numbers take four doubles, so the second half starts at parts + 4.
        const auto a = loadInterleaved<2>(parts), b = loadInterleaved<2>(parts + 4);
        return {V(a.re.reg[0], b.re.reg[0]), V(a.im.reg[0], b.im.reg[0])};
    }
}

template <class T, int N>
void storeInterleaved(T* parts, Complex<Vec<T, N>> z) {
    if constexpr (Vec<T, N>::doubled) {
        const __m128 re = z.re.reg[0], im = z.im.reg[0];
        // The unpacks give r0 i0 r0 i0 and r1 i1 r1 i1; joining their low halves drops the
        // duplicates.
        store(parts, Float4(_mm_movelh_ps(_mm_unpacklo_ps(re, im), _mm_unpackhi_ps(re, im))));
    } else if constexpr (sizeof(T) == 4) {
        store(parts, Float4(_mm_unpacklo_ps(z.re.reg[0], z.im.reg[0])));
        store(parts + 4, Float4(_mm_unpackhi_ps(z.re.reg[0], z.im.reg[0])));
    } else {
        // Each register pair fills four doubles: r = 1 writes parts[4] to parts[7].
        for (int r = 0; r < N / 2; ++r) {
            store(parts + 4 * r, Double2(_mm_unpacklo_pd(z.re.reg[r], z.im.reg[r])));
            store(parts + 4 * r + 2, Double2(_mm_unpackhi_pd(z.re.reg[r], z.im.reg[r])));
        }
    }
}

}  // namespace qzm

// The arrays of a call, as the drivers see them: elements and vectors by index, at any address.
#pragma once

#include <array>
#include <cstddef>

#include "numeric/complex.h"
#include "numeric/memory.h"
#include "qzmel.h"

namespace qzm {

// The result of a function with two destinations.
template <class V>
struct Both {
    V first, second;
};

template <class T, int N>
T laneAt(Vec<T, N> x, int lane) {
    return x[lane];
}
template <class V>
Complex<LaneOf<V>> laneAt(Complex<V> z, int lane) {
    return {z.re[lane], z.im[lane]};
}
template <class V>
Both<LaneOf<V>> laneAt(Both<V> pair, int lane) {
    return {pair.first[lane], pair.second[lane]};
}

// The vector whose lane k is the element f(k).
template <int N, class F>
auto lanesFrom(F f) {
    using Element = decltype(f(0));
    if constexpr (Scalar<Element>) {
        return Vec<Element, N>::generate(f);
    } else {
        using V = Vec<decltype(Element::re), N>;
        return Complex<V>{V::generate([f](int k) { return f(k).re; }),
                          V::generate([f](int k) { return f(k).im; })};
    }
}

// The real type that an array's elements are made of.
template <class T>
using PartOf = std::conditional_t<std::is_same_v<T, float> || std::is_same_v<T, Complex32f>,  //
                                  float, double>;

template <class T>
struct Source {
    const T* array;

    bool isNull() const { return array == nullptr; }

    auto element(ptrdiff_t i) const {
        if constexpr (Scalar<T>) {
            return load(parts(i));
        } else {
            return Complex<PartOf<T>>{load(parts(i)), load(parts(i) + 1)};
        }
    }

    template <int N>
    auto lanes(ptrdiff_t i) const {
        if constexpr (Scalar<T>) {
            return loadLanes<N>(parts(i));
        } else {
            return loadInterleaved<N>(parts(i));
        }
    }

    const PartOf<T>* parts(ptrdiff_t i) const {
        return reinterpret_cast<const PartOf<T>*>(array + i);
    }
};

// A complex array whose N elements come as one vector of 2 N parts: re, im, re, im.
template <class T>
struct InterleavedSource : Source<T> {
    template <int N>
    auto lanes(ptrdiff_t i) const {
        return loadLanes<2 * N>(this->parts(i));
    }
};

// A scalar argument: a source whose elements are all the same.
template <class T>
struct Uniform {
    T value;

    bool isNull() const { return false; }
    auto element(ptrdiff_t) const { return Source<T>{&value}.element(0); }

    template <int N>
    auto lanes(ptrdiff_t) const {
        return lanesFrom<N>([this](int) { return element(0); });
    }
};

// `count` elements from index i as one vector. The spare lanes repeat the last element, so they
// meet no floating-point condition that a real element does not meet.
template <int N, class S>
auto paddedLanes(const S& source, ptrdiff_t i, int count) {
    return lanesFrom<N>([&](int k) { return source.element(i + (k < count ? k : count - 1)); });
}

template <class T>
struct Destination {
    using Part = PartOf<T>;

    T* array;

    bool isNull() const { return array == nullptr; }

    void put(ptrdiff_t i, Part x) const { store(array + i, x); }
    void put(ptrdiff_t i, Complex<Part> z) const {
        store(parts(i), z.re);
        store(parts(i) + 1, z.im);
    }
    template <int N>
    void put(ptrdiff_t i, Vec<Part, N> x) const {
        store(parts(i), x);
    }
    template <int N>
    void put(ptrdiff_t i, Complex<Vec<Part, N>> z) const {
        storeInterleaved(parts(i), z);
    }

    Part* parts(ptrdiff_t i) const { return reinterpret_cast<Part*>(array + i); }
};

template <class T>
struct TwoDestinations {
    using Part = T;

    Destination<T> first, second;

    bool isNull() const { return first.isNull() || second.isNull(); }

    template <class V>
    void put(ptrdiff_t i, Both<V> pair) const {
        first.put(i, pair.first);
        second.put(i, pair.second);
    }
};

}  // namespace qzm

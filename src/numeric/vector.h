// Short vectors as plain values with operators, so that a kernel's formulas read as formulas.
//
// A vector has two or four lanes whatever its element type, and vectors of equal width convert
// into each other and share one mask type. Four 64-bit lanes take two registers. Two 32-bit lanes
// are each stored twice, side by side, which makes their comparisons masks for doubles for free.
#pragma once

#include <pmmintrin.h>

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace qzm {

template <class T>
struct RegisterOf {
    typedef T Type __attribute__((vector_size(16)));
};
template <class T>
using Register = typename RegisterOf<T>::Type;

// One truth value per lane. && and || evaluate both sides; they are spelled so that one formula
// serves for bool and for masks.
template <int N>
struct Mask {
    __m128i reg;

    int laneBits() const {
        return N == 4 ? _mm_movemask_ps(__m128(reg)) : _mm_movemask_pd(__m128d(reg));
    }
    bool operator[](int lane) const { return (laneBits() >> lane & 1) != 0; }

    friend bool all(Mask m) { return m.laneBits() == (1 << N) - 1; }
    friend bool any(Mask m) { return m.laneBits() != 0; }
    friend Mask operator!(Mask m) { return {~m.reg}; }
    friend Mask operator&&(Mask a, Mask b) { return {a.reg & b.reg}; }
    friend Mask operator||(Mask a, Mask b) { return {a.reg | b.reg}; }
    friend Mask operator!=(Mask a, Mask b) { return {a.reg ^ b.reg}; }
};

using Mask2 = Mask<2>;
using Mask4 = Mask<4>;

namespace detail {

#define QZM_COMPARISON(Name, suffix, op)                                                   \
    struct Name {                                                                          \
        template <class R>                                                                 \
        __m128i operator()(R a, R b) const {                                               \
            if constexpr (std::is_same_v<R, Register<float>>) {                            \
                return __m128i(_mm_cmp##suffix##_ps(a, b));                                \
            } else if constexpr (std::is_same_v<R, Register<double>>) {                    \
                return __m128i(_mm_cmp##suffix##_pd(a, b));                                \
            } else {                                                                       \
                static_assert(sizeof a[0] == 4, "SSE2 compares 32-bit words: highWord()"); \
                return __m128i(a op b);                                                    \
            }                                                                              \
        }                                                                                  \
    };
QZM_COMPARISON(Less, lt, <)
QZM_COMPARISON(LessEqual, le, <=)
QZM_COMPARISON(Equal, eq, ==)
QZM_COMPARISON(NotEqual, neq, !=)
#undef QZM_COMPARISON

// A floating-point constant must have the lanes' own type: nothing is rounded silently.
template <class S, class T>
concept LaneValue = std::same_as<S, T> ||(std::integral<S>&& std::integral<T>);

}  // namespace detail

template <class T, int N>
struct Vec {
    static_assert(N == 2 || N == 4);
    static constexpr int width = N;
    static constexpr bool doubled = sizeof(T) * N == 8;
    static constexpr int registers = sizeof(T) * N == 32 ? 2 : 1;

    Register<T> reg[registers];

    Vec() = default;
    explicit Vec(Register<T> only) requires(registers == 1) : reg{only} {}
    Vec(Register<T> low, Register<T> high) requires(registers == 2) : reg{low, high} {}

    // The same value in every lane.
    template <detail::LaneValue<T> S>
    Vec(S value) : Vec(generate([value](int) { return static_cast<T>(value); })) {}

    // The vector whose lane k is f(k).
    template <class F>
    static Vec generate(F f) {
        const T first = f(0), second = f(1);
        if constexpr (doubled) {
            return Vec(Register<T>{first, first, second, second});
        } else if constexpr (N == 2) {
            return Vec(Register<T>{first, second});
        } else if constexpr (registers == 1) {
            return Vec(Register<T>{first, second, f(2), f(3)});
        } else {
            return Vec(Register<T>{first, second}, Register<T>{f(2), f(3)});
        }
    }

    // Applies f to corresponding registers of vectors that are laid out like this one.
    template <class F, class... V>
    static Vec perRegister(F f, V... v) {
        if constexpr (registers == 1) {
            return Vec(Register<T>(f(v.reg[0]...)));
        } else {
            return Vec(Register<T>(f(v.reg[0]...)), Register<T>(f(v.reg[1]...)));
        }
    }

    T operator[](int lane) const {
        if constexpr (registers == 2) {
            return reg[lane / 2][lane % 2];
        } else {
            return reg[0][doubled ? 2 * lane : lane];
        }
    }

#define QZM_OPERATOR(op)                                                 \
    friend Vec operator op(Vec a, Vec b) {                               \
        return perRegister([](auto x, auto y) { return x op y; }, a, b); \
    }                                                                    \
    Vec& operator op##=(Vec b) { return *this = *this op b; }
    QZM_OPERATOR(+)
    QZM_OPERATOR(-)
    QZM_OPERATOR(*)
    QZM_OPERATOR(/)
    QZM_OPERATOR(&)
    QZM_OPERATOR(|)
    QZM_OPERATOR(^)
#undef QZM_OPERATOR

    friend Vec operator-(Vec a) {
        return perRegister([](auto x) { return -x; }, a);
    }
    friend Vec operator~(Vec a) {
        return perRegister([](auto x) { return ~x; }, a);
    }
    friend Vec operator<<(Vec a, int n) {
        return perRegister([n](auto x) { return x << n; }, a);
    }
    friend Vec operator>>(Vec a, int n) {
        return perRegister([n](auto x) { return x >> n; }, a);
    }

    // Comparisons mean what they mean for T: signed, unsigned, or false for a NaN (!= is true).
    friend Mask<N> operator<(Vec a, Vec b) { return compare(detail::Less{}, a, b); }
    friend Mask<N> operator>(Vec a, Vec b) { return b < a; }
    friend Mask<N> operator<=(Vec a, Vec b) { return compare(detail::LessEqual{}, a, b); }
    friend Mask<N> operator>=(Vec a, Vec b) { return b <= a; }
    friend Mask<N> operator==(Vec a, Vec b) { return compare(detail::Equal{}, a, b); }
    friend Mask<N> operator!=(Vec a, Vec b) { return compare(detail::NotEqual{}, a, b); }

    // All ones in the lanes where the mask holds, zero elsewhere.
    static Vec fromMask(Mask<N> m) {
        if constexpr (registers == 1) {
            return Vec(Register<T>(m.reg));
        } else {
            return Vec(Register<T>(_mm_unpacklo_epi32(m.reg, m.reg)),
                       Register<T>(_mm_unpackhi_epi32(m.reg, m.reg)));
        }
    }

private:
    template <class F>
    static Mask<N> compare(F f, Vec a, Vec b) {
        if constexpr (registers == 1) {
            return {f(a.reg[0], b.reg[0])};
        } else {
            const auto low = __m128(f(a.reg[0], b.reg[0])), high = __m128(f(a.reg[1], b.reg[1]));
            return {__m128i(_mm_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0)))};
        }
    }
};

using Float2 = Vec<float, 2>;
using Float4 = Vec<float, 4>;
using Double2 = Vec<double, 2>;
using Double4 = Vec<double, 4>;
using Int4 = Vec<int32_t, 4>;
using UInt2 = Vec<uint32_t, 2>;
using UInt4 = Vec<uint32_t, 4>;
using ULong2 = Vec<uint64_t, 2>;
using ULong4 = Vec<uint64_t, 4>;

// What follows lets one template serve a scalar and a vector V alike.

template <class V>
struct LaneTraits {
    using Lane = V;
    using Mask = bool;
    template <class U>
    using With = U;
};
template <class T, int N>
struct LaneTraits<Vec<T, N>> {
    using Lane = T;
    using Mask = qzm::Mask<N>;
    template <class U>
    using With = Vec<U, N>;
};

template <class V>
using LaneOf = typename LaneTraits<V>::Lane;
template <class V>
using MaskOf = typename LaneTraits<V>::Mask;
// As many lanes as V, of type U.
template <class U, class V>
using Like = typename LaneTraits<V>::template With<U>;
// A parameter that takes V's type from its neighbours, so that a scalar constant may stand in it.
template <class V>
using Same = std::type_identity_t<V>;

template <class V>
concept Scalar = std::is_arithmetic_v<V>;

constexpr bool all(bool condition) { return condition; }
constexpr bool any(bool condition) { return condition; }

// x where the condition holds, +0 elsewhere.
template <class T, int N>
Vec<T, N> keepIf(Mask<N> condition, Vec<T, N> x) {
    return Vec<T, N>::perRegister([](auto m, auto v) { return __m128i(m) & __m128i(v); },
                                  Vec<T, N>::fromMask(condition), x);
}
template <Scalar T>
constexpr T keepIf(bool condition, T x) {
    return condition ? x : T{};
}

// +0 where the condition holds, x elsewhere.
template <class T, int N>
Vec<T, N> dropIf(Mask<N> condition, Vec<T, N> x) {
    return Vec<T, N>::perRegister(
        [](auto m, auto v) { return _mm_andnot_si128(__m128i(m), __m128i(v)); },
        Vec<T, N>::fromMask(condition), x);
}
template <Scalar T>
constexpr T dropIf(bool condition, T x) {
    return condition ? T{} : x;
}

// Either alternative may be a scalar constant.
template <int N, class A, class B>
auto select(Mask<N> condition, A ifTrue, B ifFalse) {
    using V = Vec<LaneOf<std::conditional_t<Scalar<A>, B, A>>, N>;
    return V::perRegister([](auto a, auto b) { return __m128i(a) | __m128i(b); },
                          keepIf(condition, V(ifTrue)), dropIf(condition, V(ifFalse)));
}
template <Scalar T>
constexpr T select(bool condition, T ifTrue, Same<T> ifFalse) {
    return condition ? ifTrue : ifFalse;
}

}  // namespace qzm

// The arithmetic that operators do not cover, for scalars and vectors alike.
#pragma once

#include "numeric/bits.h"

namespace qzm {

// Hides a value from the optimiser, so that arithmetic on it happens when the code runs, under the
// rounding mode and flush settings of that moment.
template <Scalar T>
T opaque(T x) {
    if constexpr (std::is_same_v<T, long double>) {
        asm volatile("" : "+m"(x));
    } else {
        asm volatile("" : "+x"(x));
    }
    return x;
}

// The processor's square root, correctly rounded.
template <int N>
Vec<float, N> sqrt(Vec<float, N> x) {
    return Vec<float, N>(_mm_sqrt_ps(x.reg[0]));
}
template <int N>
Vec<double, N> sqrt(Vec<double, N> x) {
    return Vec<double, N>::perRegister([](__m128d v) { return _mm_sqrt_pd(v); }, x);
}
inline float sqrt(float x) { return sqrt(Float4(x))[0]; }
inline double sqrt(double x) { return sqrt(Double2(x))[0]; }

// The processor's estimates of 1/x and 1/sqrt(x). Their relative error is at most 1.5 * 2^-12;
// their low bits differ between processor makers.
template <int N>
Vec<float, N> reciprocalEstimate(Vec<float, N> x) {
    return Vec<float, N>(_mm_rcp_ps(x.reg[0]));
}
template <int N>
Vec<float, N> rsqrtEstimate(Vec<float, N> x) {
    return Vec<float, N>(_mm_rsqrt_ps(x.reg[0]));
}
inline float reciprocalEstimate(float x) { return reciprocalEstimate(Float4(x))[0]; }
inline float rsqrtEstimate(float x) { return rsqrtEstimate(Float4(x))[0]; }

// 1/x from its estimate, by one Newton step.
template <class V>
V reciprocalByNewton(V x) {
    const V estimate = reciprocalEstimate(x);
    return estimate * (2.0f - x * estimate);
}

// sqrt(x) from an estimate y of 1/sqrt(x), by one Newton step: x y (3 - x y^2) / 2.
template <class V>
V sqrtByNewton(V x, V y) {
    const V root = x * y;
    return (y * root - 3.0f) * (root * -0.5f);
}

// a < b ? a : b, and a > b ? a : b. So a NaN in either place gives b.
template <class V>
V min(V a, Same<V> b) {
    if constexpr (Scalar<V> || std::is_integral_v<LaneOf<V>>) {
        return select(a < b, a, b);
    } else if constexpr (std::is_same_v<LaneOf<V>, float>) {
        return V(_mm_min_ps(a.reg[0], b.reg[0]));
    } else {
        return V::perRegister([](__m128d x, __m128d y) { return _mm_min_pd(x, y); }, a, b);
    }
}
template <class V>
V max(V a, Same<V> b) {
    if constexpr (Scalar<V> || std::is_integral_v<LaneOf<V>>) {
        return select(a > b, a, b);
    } else if constexpr (std::is_same_v<LaneOf<V>, float>) {
        return V(_mm_max_ps(a.reg[0], b.reg[0]));
    } else {
        return V::perRegister([](__m128d x, __m128d y) { return _mm_max_pd(x, y); }, a, b);
    }
}

// The upper 16 bits of a word times fraction / 2^16, cut off to those 16 bits.
constexpr uint32_t scaleUpperHalf(uint32_t word, uint16_t fraction) {
    return ((word >> 16) * fraction) & 0xFFFF0000;
}
inline UInt4 scaleUpperHalf(UInt4 word, uint16_t fraction) {
    const auto product = [](auto a, auto b) { return _mm_mulhi_epu16(__m128i(a), __m128i(b)); };
    return UInt4::perRegister(product, word, UInt4(uint32_t{fraction} << 16));
}

// Conversions. They round in the current mode where they must.
//
// The scalar ones are instructions of their own, which a compiler may not drop or fold. cvtss2sd
// and cvtsd2ss write only the low part of their register and keep the rest, so they would wait for
// whatever last wrote the register, often the previous element's result, and chain the elements of
// a loop one after another. Their register therefore starts as zero, which the processor takes as
// depending on nothing.

// From float or int32_t.
template <class V>
Like<double, V> toDouble(V x) {
    static_assert(std::is_same_v<LaneOf<V>, float> || std::is_same_v<LaneOf<V>, int32_t>);
    if constexpr (std::is_same_v<V, float>) {
        // It turns a subnormal into zero under denormals-are-zero, so narrowing it back need not
        // give the float that went in.
        double wide = 0;
        asm("cvtss2sd %1, %0" : "+x"(wide) : "x"(x));
        return wide;
    } else if constexpr (Scalar<V>) {
        return static_cast<double>(x);
    } else {
        const auto lowPair = [](__m128 v) {
            return std::is_integral_v<LaneOf<V>> ? _mm_cvtepi32_pd(__m128i(v)) : _mm_cvtps_pd(v);
        };
        const auto v = __m128(x.reg[0]);
        if constexpr (V::width == 2) {
            return Double2(lowPair(_mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 0, 2, 0))));
        } else {
            return Double4(lowPair(v), lowPair(_mm_movehl_ps(v, v)));
        }
    }
}

// From double or int32_t.
template <Scalar T>
float toFloat(T x) {
    if constexpr (std::is_same_v<T, double>) {
        // Rounds in the mode of the moment, also where the compiler could have rounded a constant.
        float narrow = 0;
        asm("cvtsd2ss %1, %0" : "+x"(narrow) : "x"(x));
        return narrow;
    } else {
        return static_cast<float>(x);
    }
}
template <int N>
Vec<float, N> toFloat(Vec<int32_t, N> x) {
    return Vec<float, N>(_mm_cvtepi32_ps(__m128i(x.reg[0])));
}
inline Float2 toFloat(Double2 x) {
    const __m128 pair = _mm_cvtpd_ps(x.reg[0]);
    return Float2(_mm_unpacklo_ps(pair, pair));
}
inline Float4 toFloat(Double4 x) {
    return Float4(_mm_movelh_ps(_mm_cvtpd_ps(x.reg[0]), _mm_cvtpd_ps(x.reg[1])));
}

// toFloat or toDouble, for a formula that serves both precisions.
template <std::floating_point T, class V>
Like<T, V> convertTo(V x) {
    if constexpr (std::is_same_v<LaneOf<V>, T>) {
        return x;
    } else if constexpr (std::is_same_v<T, float>) {
        return toFloat(x);
    } else {
        return toDouble(x);
    }
}

// Rounding by a shifter

// Adding 1.5 * 2^23 (or 1.5 * 2^52) pushes the fraction out of the significand.
template <class T>
inline constexpr T integerShifter = T(1.5) * T(Format<T>::fractionMask + 1);

template <class V>
struct Rounded {
    V value;         // the rounded number
    BitsOf<V> bits;  // the encoding of the shifted sum: its low bits count units, two's complement
};

// Rounds x, in the current mode, to a multiple of the shifter's last place.
template <class V>
Rounded<V> roundByShifter(V x, LaneOf<V> shifter = integerShifter<LaneOf<V>>) {
    const V shifted = x + shifter;
    return {shifted - shifter, bitsOf(shifted)};
}

}  // namespace qzm

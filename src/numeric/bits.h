// Floating-point numbers seen as their encodings. Everything here takes a scalar or a vector, does
// no floating-point arithmetic, and so raises no flag and ignores denormals-are-zero.
#pragma once

#include <bit>
#include <limits>

#include "numeric/vector.h"

namespace qzm {

template <class T>
struct Format;
template <>
struct Format<float> {
    using Bits = uint32_t;
    static constexpr int fractionBits = 23;
    static constexpr int bias = 127;
    static constexpr Bits signMask = 0x80000000;
    static constexpr Bits exponentMask = 0x7F800000;
    static constexpr Bits fractionMask = 0x007FFFFF;
};
template <>
struct Format<double> {
    using Bits = uint64_t;
    static constexpr int fractionBits = 52;
    static constexpr int bias = 1023;
    static constexpr Bits signMask = 0x8000000000000000;
    static constexpr Bits exponentMask = 0x7FF0000000000000;
    static constexpr Bits fractionMask = 0x000FFFFFFFFFFFFF;
};

template <class V>
using FormatOf = Format<LaneOf<V>>;
template <class V>
using BitsOf = Like<typename FormatOf<V>::Bits, V>;

// The same bits as lanes of another type of the same size.
template <class U, class V>
constexpr Like<U, V> reinterpret(V x) {
    static_assert(sizeof(U) == sizeof(LaneOf<V>));
    if constexpr (Scalar<V>) {
        return std::bit_cast<U>(x);
    } else {
        return Like<U, V>::perRegister([](auto reg) { return reg; }, x);
    }
}

template <class V>
constexpr BitsOf<V> bitsOf(V x) {
    return reinterpret<typename FormatOf<V>::Bits>(x);
}

// Floats from 32-bit words, doubles from 64-bit ones.
template <class U>
constexpr auto fromBits(U bits) {
    return reinterpret<std::conditional_t<sizeof(LaneOf<U>) == 4, float, double>>(bits);
}

template <class U>
constexpr auto asSigned(U bits) {
    return reinterpret<std::make_signed_t<LaneOf<U>>>(bits);
}
template <class I>
constexpr auto asUnsigned(I value) {
    return reinterpret<std::make_unsigned_t<LaneOf<I>>>(value);
}

template <class T>
inline constexpr T infinity = std::numeric_limits<T>::infinity();
template <class T>
inline constexpr T largestFinite = std::numeric_limits<T>::max();
template <class T>
inline constexpr T smallestNormal = std::numeric_limits<T>::min();
// What the processor makes of an invalid operation: the negative quiet NaN without payload.
template <class T>
inline constexpr T defaultNaN = fromBits(~(Format<T>::fractionMask >> 1));
template <class T>
inline constexpr T allBitsSet = fromBits(~typename Format<T>::Bits{0});

// The halves of a 64-bit encoding

namespace detail {

template <int half, class V>
constexpr Like<uint32_t, V> word(V x) {
    static_assert(sizeof(LaneOf<V>) == 8);
    using Words = Register<uint32_t>;
    constexpr int pick = _MM_SHUFFLE(2 + half, half, 2 + half, half);
    constexpr int twice = _MM_SHUFFLE(2 + half, 2 + half, half, half);
    if constexpr (Scalar<V>) {
        return static_cast<uint32_t>(std::bit_cast<uint64_t>(x) >> 32 * half);
    } else if constexpr (V::width == 2) {
        return UInt2(Words(_mm_shuffle_epi32(__m128i(x.reg[0]), twice)));
    } else {
        return UInt4(Words(_mm_shuffle_ps(__m128(x.reg[0]), __m128(x.reg[1]), pick)));
    }
}

}  // namespace detail

template <class V>
constexpr auto lowWord(V x) {
    return detail::word<0>(x);
}
template <class V>
constexpr auto highWord(V x) {
    return detail::word<1>(x);
}

// The double with this high word and a low word of zero.
template <class U>
constexpr Like<double, U> fromHighWord(U high) {
    if constexpr (Scalar<U>) {
        return fromBits(uint64_t{static_cast<uint32_t>(high)} << 32);
    } else if constexpr (U::width == 2) {
        return Double2(__m128d(_mm_slli_epi64(__m128i(high.reg[0]), 32)));
    } else {
        const auto words = __m128i(high.reg[0]);
        return Double4(__m128d(_mm_unpacklo_epi32(__m128i{}, words)),
                       __m128d(_mm_unpackhi_epi32(__m128i{}, words)));
    }
}

// The 32 bits that hold sign and exponent: all of a float, the high word of a double.
template <class V>
constexpr Like<uint32_t, V> topWord(V x) {
    if constexpr (sizeof(LaneOf<V>) == 4) {
        return bitsOf(x);
    } else {
        return highWord(x);
    }
}

template <class V>
inline constexpr int fractionBitsOfTopWord = FormatOf<V>::fractionBits % 32;

// The float with these bits, or the double with this high word.
template <std::floating_point T, class U>
constexpr Like<T, U> fromTopWord(U top) {
    if constexpr (sizeof(T) == 4) {
        return fromBits(top);
    } else {
        return fromHighWord(top);
    }
}

// Signs

template <class V>
constexpr V keepBits(V x, typename FormatOf<V>::Bits mask) {
    return fromBits(bitsOf(x) & mask);
}

template <class V>
constexpr V abs(V x) {
    return keepBits(x, ~FormatOf<V>::signMask);
}

// A zero with the sign of x.
template <class V>
constexpr V signOf(V x) {
    return keepBits(x, FormatOf<V>::signMask);
}

// Makes x negative where `sign` is -0, and leaves it where it is +0.
template <class V>
constexpr V withSign(Same<V> x, V sign) {
    return fromBits(bitsOf(x) | bitsOf(sign));
}

// Negates x where `sign` is -0, and leaves it where it is +0.
template <class V>
constexpr V flipSign(Same<V> x, V sign) {
    return fromBits(bitsOf(x) ^ bitsOf(sign));
}

template <class V>
constexpr V copySign(Same<V> magnitude, V source) {
    return withSign(abs(magnitude), signOf(source));
}

// Exponents and significands

template <class V>
constexpr BitsOf<V> exponentField(V x) {
    return bitsOf(abs(x)) >> FormatOf<V>::fractionBits;
}

// The k with 2^k <= |x| < 2^(k + 1), for a normal x.
template <class V>
constexpr Like<int32_t, V> exponentOf(V x) {
    return asSigned((topWord(x) & 0x7FFFFFFF) >> fractionBitsOfTopWord<V>) - FormatOf<V>::bias;
}

// The k with low <= x / 2^k < 2 * low, for a positive normal x. Of a double `low` only the high
// word counts.
template <class V>
constexpr Like<int32_t, V> binadesAbove(V x, LaneOf<V> low) {
    return asSigned(topWord(x) - topWord(low)) >> fractionBitsOfTopWord<V>;
}

// The significand of x with the exponent of `unit`, a power of two.
template <class V>
constexpr V significandTimes(V x, LaneOf<V> unit) {
    return fromBits((bitsOf(x) & FormatOf<V>::fractionMask) | bitsOf(unit));
}

// The m in [1, 2) with |x| = m * 2^k, for a normal x.
template <class V>
constexpr V unitSignificand(V x) {
    return significandTimes(x, 1);
}

// 2^k for k in the normal range. Only the low bits of k count, in two's complement, so the bits of
// a shifted number serve as they are. A 32-bit k gives a float, a 64-bit k a double.
template <class U>
constexpr auto powerOfTwo(U k) {
    using F = FormatOf<decltype(fromBits(k))>;
    return fromBits((asUnsigned(k) + F::bias) << F::fractionBits);
}

// The same for a plain integer, in either precision.
template <std::floating_point T>
constexpr T twoTo(int k) {
    return powerOfTwo(static_cast<BitsOf<T>>(k));
}

// x * 2^k, where x and the result are normal numbers. Only the low bits of k count, as above.
template <class V>
constexpr V addToExponent(V x, BitsOf<V> k) {
    return fromBits(bitsOf(x) + (k << FormatOf<V>::fractionBits));
}

// x / 2^k, likewise.
template <class V>
constexpr V subtractFromExponent(V x, BitsOf<V> k) {
    return fromBits(bitsOf(x) - (k << FormatOf<V>::fractionBits));
}

// Classes and ranges

// low <= word < high, unsigned, as one addition and one signed comparison.
template <class U>
constexpr MaskOf<U> inInterval(U word, uint32_t low, uint32_t high) {
    return asSigned(word + (0x80000000 - low)) < asSigned(high - low + 0x80000000);
}

// The top word without the sign: it orders magnitudes, with infinities and NaNs last.
template <class V>
constexpr Like<int32_t, V> magnitudeWord(V x) {
    return asSigned(topWord(x) & 0x7FFFFFFF);
}

// |x| < bound, false for a NaN. Of doubles only the high words are compared.
template <class V>
constexpr MaskOf<V> magnitudeBelow(V x, LaneOf<V> bound) {
    return magnitudeWord(x) < magnitudeWord(bound);
}

// |x| <= bound, false for a NaN. Of doubles only the high words are compared.
template <class V>
constexpr MaskOf<V> magnitudeAtMost(V x, LaneOf<V> bound) {
    return magnitudeWord(x) < magnitudeWord(bound) + 1;
}

// low <= |x| < high, false for a NaN. Of doubles only the high words are compared.
template <class V>
constexpr MaskOf<V> magnitudeWithin(V x, LaneOf<V> low, LaneOf<V> high) {
    return inInterval(asUnsigned(magnitudeWord(x)), topWord(low), topWord(high));
}

// low <= x < high for positive bounds, false for a NaN. Of doubles only the high words count.
template <class V>
constexpr MaskOf<V> positiveWithin(V x, LaneOf<V> low, LaneOf<V> high) {
    return inInterval(topWord(x), topWord(low), topWord(high));
}

template <class V>
constexpr MaskOf<V> isFinite(V x) {
    return magnitudeBelow(x, infinity<LaneOf<V>>);
}

template <class V>
constexpr MaskOf<V> isPositiveNormal(V x) {
    return positiveWithin(x, smallestNormal<LaneOf<V>>, infinity<LaneOf<V>>);
}

// The sign bit: true for -0 too.
template <class V>
constexpr MaskOf<V> isNegative(V x) {
    return asSigned(topWord(x)) < 0;
}

template <Scalar T>
constexpr bool isNaN(T x) {
    return bitsOf(abs(x)) > Format<T>::exponentMask;
}
template <Scalar T>
constexpr bool isInfinite(T x) {
    return bitsOf(abs(x)) == Format<T>::exponentMask;
}
// Unlike x == 0, false for a subnormal under denormals-are-zero.
template <Scalar T>
constexpr bool isZero(T x) {
    return bitsOf(abs(x)) == 0;
}

// A NaN with its quiet bit set: what arithmetic makes of it.
template <class V>
constexpr V quieted(V nan) {
    return fromBits(bitsOf(nan) | (FormatOf<V>::fractionMask + 1) >> 1);
}

// The first of two operands that is a NaN, made quiet. One of them must be.
template <Scalar T>
constexpr T firstNaN(T a, T b) {
    return quieted(isNaN(a) ? a : b);
}

}  // namespace qzm

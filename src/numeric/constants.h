// Mathematical constants. Those in one part are the nearest numbers of their type.
#pragma once

#include <array>
#include <numbers>

#include "numeric/double_double.h"

namespace qzm {

template <class T>
inline constexpr T ln2 = std::numbers::ln2_v<T>;
template <class T>
inline constexpr T log2e = std::numbers::log2e_v<T>;
template <class T>
inline constexpr T log10e = std::numbers::log10e_v<T>;
template <class T>
inline constexpr T pi = std::numbers::pi_v<T>;
template <class T>
inline constexpr T inversePi = std::numbers::inv_pi_v<T>;
template <class T>
inline constexpr T sqrtHalf = std::numbers::sqrt2_v<T> / 2;

// ln 2. The high part is short enough for its product with any exponent to be exact.
template <class T>
inline constexpr TwoPart<T> ln2ForExponents{0x1.62e42fefa38p-1, 0x1.ef35793c7673p-45};
template <>
inline constexpr TwoPart<float> ln2ForExponents<float>{0x1.62e4p-1f, 0x1.7f7d1cp-20f};

// ((1 + e)^(-1/2) - 1) / e: the binomial series that refines an estimate of an inverse root.
inline constexpr auto inverseRootSeries =
    std::array{-1.0 / 2, 3.0 / 8, -5.0 / 16, 35.0 / 128, -63.0 / 256, 231.0 / 1024, -429.0 / 2048};

}  // namespace qzm

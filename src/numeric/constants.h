// Mathematical constants, rounded to the nearest number of the type.
#pragma once

#include <numbers>

namespace qzm {

template <class T>
inline constexpr T ln2 = std::numbers::ln2_v<T>;
template <class T>
inline constexpr T log2e = std::numbers::log2e_v<T>;
template <class T>
inline constexpr T log10e = std::numbers::log10e_v<T>;
template <class T>
inline constexpr T pi = std::numbers::pi_v<T>;

}  // namespace qzm

// Taking a multiple of pi, or of a fraction of it, off a moderate angle (Cody and Waite).
#pragma once

#include <array>

#include "numeric/arithmetic.h"
#include "numeric/constants.h"
#include "numeric/double_double.h"

namespace qzm {

// pi as sums. All parts but the last are short, so that their multiples are exact; how short sets
// the range of the methods that use them.
inline constexpr auto piThreeParts32f = std::array{0x1.92p1f, 0x1.fb4p-11f, 0x1.4442d2p-23f};
inline constexpr auto piFourParts32f =
    std::array{0x1.92p1f, 0x1.fb4p-11f, 0x1.444p-23f, 0x1.68c234p-38f};
inline constexpr auto piThreeParts64f =
    std::array{0x1.921fb4p1, 0x1.4442dp-23, 0x1.8469898cc517p-47};
inline constexpr auto piFourParts64f =
    std::array{0x1.921fb4p1, 0x1.4442dp-23, 0x1.846988p-47, 0x1.8cc51701b839ap-71};
inline constexpr auto piLongParts64f =
    std::array{0x1.921fb544p1, 0x1.0b4611a6p-33, 0x1.3198a2e037073p-68};
inline constexpr auto piTwoParts64f = std::array{0x1.921fb5444p1, 0x1.68c234c4c6629p-38};

// Up to this angle, the multiples of the parts in floats are exact.
inline constexpr float moderateAngleBound32f = 10000;

// The parts of pi / divisor, for a power of two.
template <class T, size_t size>
constexpr std::array<T, size> dividedBy(std::array<T, size> parts, size_t divisor) {
    for (T& part : parts) part /= static_cast<T>(divisor);
    return parts;
}

// x - n * (parts[first] + parts[first + 1] + ...), one part after another, up to `end`.
template <size_t first = 0, size_t end = SIZE_MAX, class V, size_t size>
V subtractMultiple(V x, V n, const std::array<LaneOf<V>, size>& parts) {
    if constexpr (first == size || first == end) {
        return x;
    } else {
        return subtractMultiple<first + 1, end>(x - n * parts[first], n, parts);
    }
}

// x - n * (the sum of the parts), to twice the precision.
template <class V>
TwoPart<V> twoPartRemainder(V x, V n, const std::array<LaneOf<V>, 3>& parts) {
    const auto [high, error] = fastTwoDifference(x - n * parts[0], n * parts[1]);
    return {high, error - n * parts[2]};
}

// -0 for an odd n, +0 for an even one.
template <class U>
auto signOfParity(U n) {
    return fromBits(n << (8 * sizeof(LaneOf<U>) - 1));
}

}  // namespace qzm

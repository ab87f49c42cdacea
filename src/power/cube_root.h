// What Cbrt, InvCbrt and Pow2o3 share. With |x| = 2^(3k + r) * m, r from 0 to 2 and m in [1, 2),
// each is an exact power of two, times a factor that r picks from a table, times a function of m.
#pragma once

#include "kernel/drivers.h"
#include "numeric/double_double.h"
#include "numeric/rows.h"
#include "power/cube_root_tables.h"

namespace qzm {

// An exponent as 3k + r. One 16-bit multiplication by a third, in fixed point, leaves k in the
// exponent field. Below it stands .00, .0101 or .1010, whose first two bits are r.
template <class V>
class ExponentThirds {
    using T = LaneOf<V>;
    using Word = Like<uint32_t, V>;

public:
    static ExponentThirds of(V x) { return ExponentThirds(fieldOf(x) + 2 * bias); }
    static ExponentThirds negatedOf(V x) { return ExponentThirds(4 * bias - fieldOf(x)); }

    // From 0 to 2 for any x, normal or not.
    Word remainder() const { return (third_ >> (fractionBitsOfTopWord<V> - 2)) & 3; }

    // 2^k, 2^-k and 2^2k.
    V power() const { return fromTopWord<T>(quotient()); }
    V inversePower() const { return fromTopWord<T>(2 * bias - quotient()); }
    V squaredPower() const { return fromTopWord<T>((quotient() << 1) - bias); }

private:
    static constexpr uint32_t field = topWord(infinity<T>), bias = topWord(T{1});

    // The exponent comes with three times the bias, so that k is left with one.
    explicit ExponentThirds(Word exponent) : third_(scaleUpperHalf(exponent, 0x5556)) {}

    static Word fieldOf(V x) { return topWord(x) & field; }
    Word quotient() const { return third_ & field; }

    Word third_;
};

// m = c * (1 + u), with c the midpoint of m's interval and |u| <= 1/65. The table gives 1/c and the
// wanted power of 2^r * c, which comes scaled as `head`, with a `tail` if the table has one.
template <class V, class Rows>
struct MidpointExpansion {
    static constexpr bool hasTail = std::tuple_size_v<typename Rows::value_type> > 2;

    V u, head, tail{};

    MidpointExpansion(V x, const Rows& table, V scale) {
        const V m = unitSignificand(x);
        const V midpoint = fromBits(bitsOf(leadingBits<6>(m)) | bitsOf(LaneOf<V>{1 + 1.0 / 64}));
        const auto r = ExponentThirds<V>::of(x).remainder();
        const auto row = gather(table, (r << 5) | rowBelow(x, 5));
        u = (m - midpoint) * row[0];
        head = row[1] * scale;
        if constexpr (hasTail) tail = row[2] * scale;
    }

    // (head + tail) * (1 + u * series(u)), in which only the last sum rounds noticeably.
    V sum(const auto& series) const {
        const V correction = horner(u, series) * (head * u);
        return (hasTail ? correction + tail : correction) + head;
    }
};

// The kernels' formulas serve every normal number, and their results are all normal.
struct CubeRootKernel {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll};
    static constexpr int width = 4;

    template <class V>
    static auto inRange(V x) {
        return magnitudeWithin(x, smallestNormal<LaneOf<V>>, infinity<LaneOf<V>>);
    }
};

// The cube of this power of two makes any subnormal number normal.
template <class T>
inline constexpr T cubeRootLift = std::is_same_v<T, float> ? 0x1p42 : 0x1p332;

template <Scalar T>
T liftedByCube(T subnormal) {
    return subnormal * (cubeRootLift<T> * cubeRootLift<T> * cubeRootLift<T>);
}

// Extends a cube root of normal numbers to all. The comparison lets denormals-are-zero decide what
// is a zero.
template <Scalar T>
T cbrtOfAny(T x, T (*ofNormal)(T)) {
    if (CubeRootKernel::inRange(x)) return ofNormal(x);
    if (!isFinite(x)) return x + x;
    if (x == 0) return signOf(x);
    return ofNormal(liftedByCube(x)) * (1 / cubeRootLift<T>);
}

// 2^k * 2^(r/3) * root with the sign of x, where `root` has the precision of the table.
template <class V, class R>
V timesThirds(R root, const auto& table, ExponentThirds<V> exponent, V x) {
    const V unscaled = convertTo<float>(root * gatherByDigits(table, exponent.remainder()));
    return unscaled * withSign(exponent.power(), signOf(x));
}

// The cube root of a normal float to 13 bits.
template <class V>
V cbrtByCubic(V x) {
    constexpr auto cubic =
        std::array{0x1.1ac61p-1f, 0x1.2d1762p-1f, -0x1.4edfdp-3f, 0x1.7c2498p-6f};
    const V root = horner(unitSignificand(x), cubic);
    return timesThirds(root, cbrtLaneTable32f, ExponentThirds<V>::of(x), x);
}

// The cube root of a normal float, computed in double and rounded once.
template <class V>
V cbrtInDouble(V x) {
    constexpr auto septic = std::array{
        0x1.b42648692af71p-2,  0x1.0e47e0eae9fa1p0,  -0x1.c7734539d8f25p-1, 0x1.4a3f9820694dcp-1,
        -0x1.4b881fc1aeeb2p-2, 0x1.abd8e9d19e871p-4, -0x1.3ed90f77a7b1ep-6, 0x1.a10607d4457d4p-10};
    const auto root = horner(toDouble(unitSignificand(x)), septic);
    return timesThirds(root, cbrtPairTable32f, ExponentThirds<V>::of(x), x);
}

// The element routine of every level.
inline float cbrtLane32f(float x) { return cbrtOfAny(x, cbrtInDouble<float>); }

}  // namespace qzm

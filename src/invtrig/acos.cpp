// acos(x) = base + r + r * excess, in the terms of asin_lanes.h. In the inner half r is -x and the
// base pi/2. In the outer half r is the root with the sign of x, and the base is 0 or pi.

#include "invtrig/angles.h"
#include "invtrig/asin_lanes.h"
#include "invtrig/kernels.h"
#include "kernel/drivers.h"

namespace qzm {
namespace {

// For |x| >= 1.
Outcome<float> acosScalar32f(float x) {
    return atEndOrBeyond(x, isNegative(x) ? toFloat(quartersOfPi<4>()) : 0.0f);
}
Outcome<double> acosScalar64f(double x) {
    return atEndOrBeyond(x, isNegative(x) ? quartersOfPi<4>() : 0.0);
}

// The base as a multiple of `halfTurn`, which is either part of pi.
template <class V>
V baseAngle(V x, MaskOf<V> outer, LaneOf<V> halfTurn) {
    return select(outer, keepIf(x < LaneOf<V>{0}, V(halfTurn)), halfTurn / 2);
}

template <class Method, auto scalar>
struct Acos {
    using V = typename Method::V;
    using T = LaneOf<V>;

    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll};
    static constexpr int width = V::width;

    static MaskOf<V> inRange(V x) { return insideAsinDomain(x); }

    static V lanes(V x) {
        const auto [outer, s, w, z] = reduceForAsin(x);
        const auto [estimate, surplus] = Method::root(w);
        const V r = flipSign(select(outer, estimate - surplus, -s), signOf(x));
        return baseAngle(x, outer, pi<T>) + (Method::excess(z) * r + r);
    }

    // A NaN comes back negative.
    static Outcome<T> element(T x) { return isNaN(x) ? withSign(quieted(x), -T{0}) : scalar(x); }
};

// The high levels keep the root and the base in two parts, and add the small terms first.
template <class Method, auto scalar>
struct AcosInParts : Acos<Method, scalar> {
    using V = typename Method::V;
    using T = LaneOf<V>;

    static V lanes(V x) {
        const auto [outer, s, w, z] = reduceForAsin(x);
        const SeededRoot<V> root = Method::root(w);
        const V lead = select(outer, root.estimate, -s), surplus = keepIf(outer, root.surplus);
        // The sum takes the sign of x afterwards. The base's low part is to keep its own.
        const V sign = signOf(x), baseLow = flipSign(baseAngle(x, outer, piRemainder<T>), sign);
        const V sum = (Method::excess(z) * (lead - surplus) + (baseLow - surplus)) + lead;
        return flipSign(sum, sign) + baseAngle(x, outer, pi<T>);
    }

    // A NaN comes back with the other sign.
    static Outcome<T> element(T x) { return isNaN(x) ? flipSign(quieted(x), -T{0}) : scalar(x); }
};

constexpr auto acosPoly32f =
    std::array{0x1.5555fep-3f, 0x1.32f824p-4f, 0x1.753568p-5f, 0x1.8654d6p-6f, 0x1.5db80ep-5f};
constexpr auto rsqrtSeries32f = std::array{0x1.000002p-2f, -0x1.800008p-4f};

struct Method32fA21 {
    using V = Float4;

    static SeededRoot<V> root(V w) { return seededRoot(w, rsqrtSeries32f); }
    static V excess(V z) { return (hornerInPairs<1>(z, acosPoly32f) * z + acosPoly32f[0]) * z; }
};

struct Method32fA24 : Method32fA21 {
    // Factors of 11 bits keep the leading products with the seed exact.
    static SeededRoot<V> root(V w) {
        const V y = shortRootSeed(w);
        const auto [high, low] = splitByMask<11>(w + w);
        const TwoPart<V> estimate{high * y, low * y};
        const auto [head, middle] = splitByMask<11>(estimate.high);
        const V e = ((head * y - 2.0f) + y * estimate.low) + middle * y;
        return seededRootInParts(estimate, e, rsqrtSeries32f);
    }
};

// The root is sqrt(2 (1 - s)), by one Newton step from the processor's estimate.
struct Acos32fA11 {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll};

    static Mask4 inRange(Float4 x) { return insideAsinDomain(x); }

    static Float4 lanes(Float4 x) {
        const auto [outer, s, w, z] = reduceForAsin(x);
        const Float4 y = rsqrtEstimate(w + w), estimate = (w + w) * y;
        const Float4 root = (y * estimate - 3.0f) * (estimate * -sqrtHalf<float>);
        const Float4 r = flipSign(select(outer, root, -s), signOf(x));
        return baseAngle(x, outer, pi<float>) + ((horner(z, asinPoly32fA11) * z) * r + r);
    }

    static Outcome<float> element(float x) {
        return isNaN(x) ? x : atEndOrBeyond(x, keepIf(isNegative(x), pi<float>));
    }
};

}  // namespace

StatusCode kernelAcos_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<Acos32fA11>(src, dst, len);
}

StatusCode kernelAcos_32f_A21(const float* src, float* dst, int32_t len) {
    return patchLanes<Acos<Method32fA21, acosScalar32f>>(src, dst, len);
}

StatusCode kernelAcos_32f_A24(const float* src, float* dst, int32_t len) {
    return patchLanes<AcosInParts<Method32fA24, acosScalar32f>>(src, dst, len);
}

StatusCode kernelAcos_64f_A26(const double* src, double* dst, int32_t len) {
    return patchLanes<Acos<AsinMethod64fA26, acosScalar64f>>(src, dst, len);
}

StatusCode kernelAcos_64f_A50(const double* src, double* dst, int32_t len) {
    return patchLanes<Acos<AsinMethod64fA50, acosScalar64f>>(src, dst, len);
}

StatusCode kernelAcos_64f_A53(const double* src, double* dst, int32_t len) {
    return patchLanes<AcosInParts<AsinMethod64fA53, acosScalar64f>>(src, dst, len);
}

}  // namespace qzm

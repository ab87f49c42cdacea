// The inverse error function: x times a piecewise polynomial in w = 1 - |x|. For tiny x it is
// x * sqrt(pi) / 2.

#include "kernel/drivers.h"
#include "kernel/special_values.h"
#include "special/inverse_slices.h"
#include "special/kernels.h"

namespace qzm {
namespace {

// x is its own distance from the centre; it is w that may be rounded.
template <class V>
struct FoldedAtZero {
    using T = LaneOf<V>;
    static constexpr T belowOne = fromBits(bitsOf(T{1}) - 1);

    V d, w;

    explicit FoldedAtZero(V x) : d(x), w(T{1} - min(abs(x), belowOne)) {}

    V exactOffset(V g) const {
        const V binade = keepBits(w, Format<T>::exponentMask);
        const V inverseBinade = fromBits(2 * bitsOf(T{1}) - bitsOf(binade));
        return g + ((T{1} - w) - abs(d)) * inverseBinade;
    }

    V restOfD(V head) const { return d - head; }
};

// For NaNs, and from 1 on.
template <class T>
Outcome<T> outsideOpenInterval(T x) {
    return isNaN(x) ? quieted(x) : atPoleOrBeyond(x);
}

Outcome<float> erfInvScalar32f(float x) {
    constexpr double halfRootPi = 0x1.c5bf891b4ef6bp-1;
    return magnitudeBelow(x, 1.0f) ? toFloat(toDouble(x) * halfRootPi) : outsideOpenInterval(x);
}

// x * sqrt(pi) / 2 rounded once, also where it is subnormal. The work is done 256 binades higher.
double tinyErfInv(double x) {
    constexpr double halfRootPiHead = 0x1.c5cp-1, halfRootPiTail = -0x1.db92c4255618fp-19;
    constexpr double lift = 0x1p256, liftedNormalBound = smallestNormal<double> * lift;

    const double lifted = abs(x) * lift;
    const DoubleDouble parts = splitShortHead(lifted);
    const double high = parts.high * halfRootPiHead;
    const double low = halfRootPiHead * parts.low + lifted * halfRootPiTail;
    if (high + low >= liftedNormalBound) return copySign((high + low) * (1 / lift), x);

    // Adding the bound makes the last place that of the subnormals.
    const double head = splitShortHead((high + low) + liftedNormalBound).high;
    const double biased = head + ((high - (head - liftedNormalBound)) + low);
    return copySign(fromBits(bitsOf(biased) - bitsOf(liftedNormalBound)), x);
}

Outcome<double> erfInvScalar64f(double x) {
    return magnitudeBelow(x, 1.0) ? tinyErfInv(x) : outsideOpenInterval(x);
}

// The slices serve lowest <= |x| < 1; the bound is given by its encoding.
template <class Slices, auto lowest, auto scalarRoutine>
struct ErfInv {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll, Rounding::Nearest};
    static constexpr int width = 4;

    static auto inRange(auto x) { return magnitudeWithin(x, fromBits(lowest), 1); }
    static auto lanes(auto x) { return Slices::evaluate(FoldedAtZero(x)); }
    static auto element(auto x) { return scalarRoutine(x); }
};

template <class Slices>
using ErfInv32f = ErfInv<Slices, bitsOf(0x1p-24f), erfInvScalar32f>;
template <class Slices>
using ErfInv64f = ErfInv<Slices, bitsOf(0x1.00001p-53), erfInvScalar64f>;
// The row for w = 1 is accurate enough for all tiny arguments.
using ErfInv64fA26 = ErfInv<SlicesA26<erfInvRowsA26>, bitsOf(0.0), erfInvScalar64f>;

}  // namespace

StatusCode kernelErfInv_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<ErfInv32f<SlicesA11<erfInvRowsA11>>>(src, dst, len);
}

StatusCode kernelErfInv_32f_A21(const float* src, float* dst, int32_t len) {
    return patchLanes<ErfInv32f<SlicesA21<erfInvRowsA21>>>(src, dst, len);
}

StatusCode kernelErfInv_32f_A24(const float* src, float* dst, int32_t len) {
    return patchLanes<ErfInv32f<SlicesA24<erfInvRowsA24>>>(src, dst, len);
}

StatusCode kernelErfInv_64f_A26(const double* src, double* dst, int32_t len) {
    return patchLanes<ErfInv64fA26>(src, dst, len);
}

StatusCode kernelErfInv_64f_A50(const double* src, double* dst, int32_t len) {
    return patchLanes<ErfInv64f<SlicesA50<erfInvRowsA50>>>(src, dst, len);
}

StatusCode kernelErfInv_64f_A53(const double* src, double* dst, int32_t len) {
    return patchLanes<ErfInv64f<SlicesA53<erfInvRowsA53>>>(src, dst, len);
}

}  // namespace qzm

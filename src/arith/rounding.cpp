// Rounding to integers. Adding 2^23 (or 2^52) pushes the fraction out of the significand, so the
// processor's own rounding, in the mode that the guard sets, does the work.

#include "arith/kernels.h"
#include "kernel/drivers.h"

namespace qzm {
namespace {

// From here up every number is an integer.
template <class T>
constexpr T wholeFrom = static_cast<T>(Format<T>::fractionMask + 1);

template <class T>
struct BelowWhole {
    // The bound itself is excluded: 2^23 as a float is already whole and needs no shifter.
    static auto inRange(auto x) { return magnitudeBelow(x, wholeFrom<T>); }
};

template <class T, Rounding mode>
struct RoundInMode : BelowWhole<T> {
    // With the caller's own mode there is nothing to set, so the guard leaves the rounding alone.
    // Otherwise the template's mode must be in force while the lanes run, since the formula itself
    // never names a direction.
    static constexpr Rules rules{CheckOrder::PointersFirst,
                                 mode == Rounding::Callers ? Guard::FlagsOnly : Guard::SetRounding,
                                 mode};

    // The sign of a zero difference depends on the mode, so it is taken from x.
    template <class V>
    static V lanes(V x) {
        // The shifter has the sign of x, so the sum moves away from zero to where floats lie 1
        // apart. Upward, 2.5 + 8388608 becomes 8388611 and leaves 3, and -2.5 leaves -2. With
        // opposite signs the sum would fall below 2^23, where halves survive.
        const V shifter = withSign(wholeFrom<T>, signOf(x));
        return copySign((x + shifter) - shifter, x);
    }

    static T element(T x) {
        if (BelowWhole<T>::inRange(x)) return lanes(x);
        // Doubling keeps an infinity and makes a NaN quiet. A finite number this large is already
        // whole and must come back as it is.
        return isFinite(x) ? x : x + x;
    }
};

// Rounds |x| to the nearest even integer, then raises the ties that went down.
template <class T, CheckOrder order>
struct RoundHalfAway {
    // The repair of ties holds only for rounding to nearest. Upward, 2.3 would become 3 and
    // nothing would bring it back.
    static constexpr Rules rules{order, Guard::MaskAll, Rounding::Nearest};

    template <class V>
    static V lanes(V x) {
        const V magnitude = abs(x);
        // Above 2^23 the shifter must go: 8388609 + 8388608 needs 25 bits and would round to
        // 16777216, which leaves 8388608. A NaN fails the comparison but passes through the sums
        // anyway.
        const V shifter = dropIf(magnitude > wholeFrom<T>, V(wholeFrom<T>));
        const V nearest = (magnitude + shifter) - shifter;
        // For 2.5 the nearest even is 2 and the difference 0.5, so 1 is added. For 3.5 it is 4 and
        // the difference -0.5, so nothing is. The float just below 0.5 gives 0, where adding 0.5
        // first would round up to 1.
        return withSign(nearest + keepIf(magnitude - nearest == T{0.5}, V(T{1})), signOf(x));
    }
};

template <class T>
struct Modf : BelowWhole<T> {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::SetRounding,
                                 Rounding::TowardZero};

    template <class V>
    static Both<V> lanes(V x) {
        // Toward zero, the whole part never exceeds |x|, so the fraction is not negative and can
        // take the sign of x: -2.75 gives -2 and -0.75.
        const V whole = roundByShifter(abs(x), wholeFrom<T>).value;
        return {withSign(whole, signOf(x)), withSign(abs(x) - whole, signOf(x))};
    }

    static Both<T> element(T x) {
        if (BelowWhole<T>::inRange(x)) return lanes(x);
        // NaNs must leave before the last line, which would give them a zero fraction. That line
        // also spares infinities the subtraction, which would make a NaN of their fraction.
        if (isNaN(x)) return {quieted(x), quieted(x)};
        return {x, signOf(x)};
    }
};

}  // namespace

StatusCode kernelCeil_32f(const float* src, float* dst, int32_t len) {
    return redoBlocks<RoundInMode<float, Rounding::Upward>>(src, dst, len);
}

StatusCode kernelCeil_64f(const double* src, double* dst, int32_t len) {
    return redoBlocks<RoundInMode<double, Rounding::Upward>>(src, dst, len);
}

StatusCode kernelFloor_32f(const float* src, float* dst, int32_t len) {
    return redoBlocks<RoundInMode<float, Rounding::Downward>>(src, dst, len);
}

StatusCode kernelFloor_64f(const double* src, double* dst, int32_t len) {
    return redoBlocks<RoundInMode<double, Rounding::Downward>>(src, dst, len);
}

StatusCode kernelTrunc_32f(const float* src, float* dst, int32_t len) {
    return redoBlocks<RoundInMode<float, Rounding::TowardZero>>(src, dst, len);
}

StatusCode kernelTrunc_64f(const double* src, double* dst, int32_t len) {
    return redoBlocks<RoundInMode<double, Rounding::TowardZero>>(src, dst, len);
}

StatusCode kernelRint_32f(const float* src, float* dst, int32_t len) {
    return redoBlocks<RoundInMode<float, Rounding::Callers>>(src, dst, len);
}

StatusCode kernelRint_64f(const double* src, double* dst, int32_t len) {
    return redoBlocks<RoundInMode<double, Rounding::Callers>>(src, dst, len);
}

// The same instantiation as Rint, so the two give the same results.
StatusCode kernelNearbyInt_32f(const float* src, float* dst, int32_t len) {
    return redoBlocks<RoundInMode<float, Rounding::Callers>>(src, dst, len);
}

StatusCode kernelNearbyInt_64f(const double* src, double* dst, int32_t len) {
    return redoBlocks<RoundInMode<double, Rounding::Callers>>(src, dst, len);
}

StatusCode kernelRound_32f(const float* src, float* dst, int32_t len) {
    return mapLanes<RoundHalfAway<float, CheckOrder::PointersFirst>>(src, dst, len);
}

// Unlike the float version, this one has the length checked before the pointers.
StatusCode kernelRound_64f(const double* src, double* dst, int32_t len) {
    return mapLanes<RoundHalfAway<double, CheckOrder::LengthFirst>>(src, dst, len);
}

StatusCode kernelModf_32f(const float* src, float* dst1, float* dst2, int32_t len) {
    return redoBlocks<Modf<float>>(src, dst1, dst2, len);
}

StatusCode kernelModf_64f(const double* src, double* dst1, double* dst2, int32_t len) {
    return redoBlocks<Modf<double>>(src, dst1, dst2, len);
}

}  // namespace qzm

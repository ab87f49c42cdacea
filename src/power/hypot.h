// sqrt(a^2 + b^2): what real Hypot and the complex modulus share.
#pragma once

#include "kernel/drivers.h"
#include "power/square_root.h"

namespace qzm {

// sqrt(s) and 1 / (2 sqrt(s)), refined together by Goldschmidt's iteration.
template <class V>
struct CoupledRoot {
    V root, halfInverse;

    // `steps` steps from y, an estimate of 1/sqrt(s). Each doubles the correct bits.
    CoupledRoot(V s, V y, int steps) : root(s * y), halfInverse(y * half) {
        for (int step = 0; step < steps; ++step) {
            const V shortfall = half - root * halfInverse;
            root += shortfall * root;
            halfInverse += shortfall * halfInverse;
        }
    }

    // A last Newton step, given root^2 - s.
    V corrected(V excess) const { return root - excess * halfInverse; }

private:
    static constexpr LaneOf<V> half = 0.5;
};

// Sums of squares in two parts

// The magnitudes of two operands. A NaN in either shows in one of them.
template <class V>
struct Legs {
    V longer, shorter;

    Legs(V a, V b) : longer(max(abs(a), abs(b))), shorter(min(abs(b), abs(a))) {}
};

// Each leg as head + tail. Where the legs are far apart the shorter is all tail, so that the
// squares of short heads add up exactly.
template <class V>
struct SplitLegs {
    Legs<V> whole;
    TwoPart<V> longer, shorter;

    SplitLegs(Legs<V> legs, V longerHead, V shorterHead, MaskOf<V> farApart) : whole(legs) {
        longer = {longerHead, legs.longer - longerHead};
        shorter.high = dropIf(farApart, shorterHead);
        shorter.low = legs.shorter - shorter.high;
    }

    // Each square exceeds that of its head by tail * (whole + head).
    TwoPart<V> sumOfSquares() const {
        return {headSquares(), longerRest() + shorter.low * (whole.shorter + shorter.high)};
    }

    // The same with the shorter leg's rest multiplied out.
    TwoPart<V> expandedSumOfSquares() const {
        return {headSquares(),
                (longerRest() + shorter.low * whole.shorter) + shorter.low * shorter.high};
    }

private:
    V headSquares() const { return longer.high * longer.high + shorter.high * shorter.high; }
    V longerRest() const { return longer.low * (whole.longer + longer.high); }
};

// Heads of five bits, at most four binades apart.
template <class V>
SplitLegs<V> splitLegs32f(Legs<V> legs) {
    const auto gap = asSigned(bitsOf(legs.longer) - bitsOf(legs.shorter));
    return {legs, leadingBits<5>(legs.longer), leadingBits<5>(legs.shorter), gap > (4 << 23)};
}

// Heads of seven bits, at most six binades apart. `gap` is the legs' distance in high words.
template <class V>
SplitLegs<V> splitLegs64f(Legs<V> legs, Like<uint32_t, V> gap) {
    const auto farApart = asSigned(gap) > (6 << 20);
    return {legs, leadingBits<7>(legs.longer), leadingBits<7>(legs.shorter), farApart};
}

// Lanes

// From about 2^-67 to 2^66: the sum is far inside the range of a float.
inline Mask4 isModerateSum(Float4 s) { return positiveWithin(s, 0x1.6p-67f, 0x1.400002p66f); }
inline Mask4 isModerateSum(Double4 s) { return positiveWithin(s, 0x1p-67, 0x1.00001p66); }

inline Double4 rsqrtOfModerateSum(Double4 s) { return toDouble(rsqrtEstimate(toFloat(s))); }

inline Checked<Float4> hypotByEstimate(Float4 a, Float4 b) {
    const Float4 s = a * a + b * b;
    return {rsqrtEstimate(s) * s, isSafeRadicand(s)};
}

inline Checked<Float4> hypotByCoupledStep(Float4 a, Float4 b) {
    const Float4 s = a * a + b * b;
    const CoupledRoot g(s, rsqrtEstimate(s), 1);
    return {g.corrected(g.root * g.root - s), isModerateSum(s)};
}

template <size_t degree>
Checked<Double4> hypotBySeries(Double4 a, Double4 b) {
    const Double4 s = a * a + b * b;
    const Double4 y = rsqrtOfModerateSum(s);
    return {s * y + seedCorrection<degree>(s, y) * s, isModerateSum(s)};
}

// Single elements

// An infinity prevails over a NaN, and the first NaN over the second.
template <Scalar T>
T hypotOfNonFinite(T first, T second) {
    if (isInfinite(first) || isInfinite(second)) return infinity<T>;
    return firstNaN(first, second);
}

// For finite operands: applies `formula` to legs that are scaled, by a power of two, to where their
// squares can neither overflow nor matter if they underflow.
template <class Formula>
double hypotByScaling(double a, double b, Formula formula) {
    const Legs legs(a, b);
    // Exact, and under denormals-are-zero a zero for two subnormals.
    if (legs.shorter == 0) return legs.longer + legs.shorter;

    // Into [4, 8), or less far where so large a factor would not be a double.
    const auto field = static_cast<int64_t>(exponentField(legs.longer));
    const int64_t k = (field < 25 ? 1002 : 1025) - field;
    return formula(Legs(a * powerOfTwo(k), b * powerOfTwo(k))) * powerOfTwo(-k);
}

// Heads of 26 bits, at most six binades apart.
SplitLegs<double> splitLegsInHalves(Legs<double> legs);

// The root of a positive normal s, to about 1 ulp, from a table of seeds.
CoupledRoot<double> rootFromSeedTable(double s);

// Any element, in double precision.
float hypotScalar32f(float a, float b);

}  // namespace qzm

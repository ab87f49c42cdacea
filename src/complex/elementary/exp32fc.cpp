// e^(x + iy) = e^x (cos y + i sin y) on floats. An element with a large or special part goes to the
// scalar routine.

#include "complex/elementary/exp_lanes.h"
#include "complex/elementary/kernels.h"
#include "complex/elementary/scalar.h"
#include "kernel/drivers.h"
#include "trig/sincos_precise.h"

namespace qzm {
namespace {

Outcome<Complex<float>> expElem32fc(Complex<float> z) {
    const Complex<float> result = throughDouble<expScalar64fc>(z);
    return {result, overflowTestFiniteNonzero(result, z)};
}

// All in floats: e^x from a table, the sine and cosine from two polynomials on [-pi/4, pi/4].
struct Exp32fcA11A21 {
    static constexpr Rules rules = complexExpRules;

    static Mask4 inRange(Complex<Float4> z) {
        return magnitudeAtMost(z.re, normalExpBound32f) &&
               magnitudeAtMost(z.im, moderateAngleBound32f);
    }

    static Both<Float4> sinCos(Float4 y) {
        constexpr auto quarterTurn = dividedBy(piFourParts32f, 2);
        const auto n = nearestQuarterTurn(y);
        // The last part of pi/2 is too small to show in the square.
        const Float4 rough = subtractMultiple<0, 3>(y, n.value, quarterTurn);
        const Float4 r = subtractMultiple<3>(rough, n.value, quarterTurn), square = rough * rough;
        return byQuadrant<Float4>(
            n.bits, {horner(square, quarterSine32fA21) * r, horner(square, quarterCosine32fA21)});
    }

    static Complex<Float4> lanes(Complex<Float4> z) {
        const Float4 modulus =
            expByHeadAndExcess(reduceForExp(z.re, ln2Over128_32f), exp2HiLoTable32f);
        const auto [sine, cosine] = sinCos(z.im);
        return {cosine * modulus, sine * modulus};
    }

    static Outcome<Complex<float>> element(Complex<float> z) { return expElem32fc(z); }
};

// Both factors from tables, in doubles, and one rounding to float, which may overflow. Working on
// |y| gives a zero imaginary part its sign.
struct Exp32fcA24 {
    static constexpr Rules rules = complexExpRules;
    static constexpr int blockSize = 4;

    static constexpr auto expTaylor = std::array{1.0 / 2, 1.0 / 6};

    template <class V>
    static Complex<V> inDoubles(Complex<V> z) {
        const auto x = reduceForExp(toDouble(z.re), ln2Over64);
        const auto modulus = sumOf(unscaledExp(x, expTaylor)) * powerOfTwo(x.k());
        const auto [cosine, sine] = cisByTablePi32(toDouble(abs(z.im)), PreciseSinCos64f::taylor);
        return {toFloat(modulus * sumOf(cosine)),
                flipSign(toFloat(modulus * sumOf(sine)), signOf(z.im))};
    }

    static Mask4 inRange(Complex<Float4> z) { return inPreciseExpRange(z); }

    static Checked<Complex<Float4>> lanes(Complex<Float4> z) {
        const Complex<Float4> result = inDoubles(z);
        return {result, hasFiniteParts(result)};
    }

    static Outcome<Complex<float>> element(Complex<float> z) {
        if (!inPreciseExpRange(z)) return expElem32fc(z);
        const Complex<float> result = inDoubles(z);
        return {result, overflowTestFiniteNonzero(result, z)};
    }
};

}  // namespace

StatusCode kernelExp_32fc_A11A21(const Complex32f* src, Complex32f* dst, int32_t len) {
    return patchLanes<Exp32fcA11A21>(src, dst, len);
}

// By blocks, so that the formula never meets an argument out of range, which could trap.
StatusCode kernelExp_32fc_A24(const Complex32f* src, Complex32f* dst, int32_t len) {
    return redoBlocks<Exp32fcA24>(src, dst, len);
}

}  // namespace qzm

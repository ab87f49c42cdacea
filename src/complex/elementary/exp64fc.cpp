// e^(x + iy) = e^x (cos y + i sin y) on doubles. Both factors come from tables. The kernels work on
// |y| and give the imaginary part its sign last, which keeps that of a zero.

#include "complex/elementary/exp_lanes.h"
#include "complex/elementary/kernels.h"
#include "complex/elementary/scalar.h"
#include "kernel/drivers.h"
#include "trig/special_lanes.h"
#include "trig/turns.h"

namespace qzm {
namespace {

// Each factor is rounded to a double before the product. The angle goes to a table of 512ths of a
// turn, by the reduction for any angle if one in its block is large.
struct Exp64fcA26A50 {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll, Rounding::Nearest};
    static constexpr int width = 4, blockSize = 4;

    // (e^r - 1 - r) / r^2
    static constexpr auto higherTerms = std::array{0x1.fffffffffdb3bp-2, 0x1.555555555653ep-3,
                                                   0x1.555573f218b93p-5, 0x1.111112d9f549bp-7};

    static Double4 modulusOf(Double4 re) {
        const auto x = reduceForExp(re, ln2Over64);
        const Double4 q = horner(x.r, higherTerms) * (x.r * x.r) + x.r;
        const auto [head, tail] = gather(twoPowAbsTable64d, x.j());
        return addToExponent((q * head + tail) + head, x.k());
    }

    // With |y| reduced to `angle`.
    static Complex<Double4> withAngle(Complex<Double4> z, GridAngle<Double4> angle) {
        const auto smallest = [](const auto& t) { return (t.sineTerm + t.lowTerm) + t.restError; };
        const auto s = termsOfTurn512(angle, Phase::Sine);
        const Double4 sine = s.head + ((smallest(s) + s.powError) + s.cosineTerm);
        const auto c = termsOfTurn512(angle, Phase::Cosine);
        const Double4 cosine = c.head + ((smallest(c) + c.cosineTerm) + c.powError);
        const Double4 modulus = modulusOf(z.re);
        return {cosine * modulus, modulus * flipSign(sine, signOf(z.im))};
    }

    static Mask4 isModerate(Double4 y) { return notBeyond(y, gridBound<512>); }

    static Mask4 inRange(Complex<Double4> z) {
        return magnitudeBelow(z.re, normalExpBound64f) && isModerate(z.im);
    }

    static Complex<Double4> lanes(Complex<Double4> z) {
        return withAngle(z, reduceToGrid<512>(abs(z.im)));
    }

    static Checked<Complex<Double4>> withAnyAngle(Complex<Double4> z) {
        if (all(isModerate(z.im))) return {lanes(z), inRange(z)};
        return {withAngle(z, trigReduceTurn512(abs(z.im))),
                magnitudeBelow(z.re, normalExpBound64f) && isFinite(z.im)};
    }

    static Outcome<Complex<Double4>> fallback(Complex<Double4> z) {
        const auto fast = withAnyAngle(z);
        if (all(fast.valid)) return fast.value;

        Complex<double> results[width];
        StatusCode status = NoError;
        for (int k = 0; k < width; ++k) {
            const Outcome<Complex<double>> outcome =
                fast.valid[k] ? laneAt(fast.value, k) : expScalarStatus64fc(laneAt(z, k));
            results[k] = outcome.value;
            status = lastWarning(status, outcome.status);
        }
        return {lanesFrom<width>([&](int k) { return results[k]; }), status};
    }
};

Outcome<Complex<double>> expElem64fc(Complex<double> z) {
    const Complex<double> result = expScalar64fc(z);
    return {result, overflowTestFiniteNonzero(result, z)};
}

// Each factor is a head of 26 bits and a tail. The product of the heads is exact, so only the last
// sum rounds noticeably.
struct Exp64fcA53 {
    static constexpr Rules rules = complexExpRules;
    static constexpr int blockSize = 2;

    // Keeps the products of a tiny sine clear of the subnormal numbers.
    static constexpr double lift = 0x1p100;

    template <class V>
    static TwoPart<V> withShortHead(TwoPart<V> x) {
        return splitByMask<26>(fastTwoSum(x.high, x.low));
    }

    // x * scale. A normal result is summed first, as its scaled tail could be flushed to zero. A
    // subnormal one is scaled first, with a head so short that it stays exact, to be rounded once.
    template <class V>
    static V scaledDown(TwoPart<V> x, V scale) {
        const auto [head, tail] = splitByMask<21>(x);
        const V whole = (head + tail) * scale;
        return select(abs(whole) < smallestNormal<double>, head * scale + tail * scale, whole);
    }

    static auto inRange(auto z) { return inPreciseExpRange(z); }

    template <class V>
    static Complex<V> lanes(Complex<V> z) {
        const auto x = reduceForExp(z.re, ln2Over64);
        const auto modulus = withShortHead(unscaledExp(x, expHigherTerms64f));
        const auto [cosine, sine] = cisByTablePi32(abs(z.im), taylorPi32);

        const auto re = productOfParts(withShortHead(cosine), modulus);
        const auto im =
            productOfParts(withShortHead<V>({sine.high * lift, sine.low * lift}), modulus);
        const V scale = powerOfTwo(x.k());
        return {sumOf(re) * scale, flipSign(scaledDown(im, scale * (1 / lift)), signOf(z.im))};
    }

    static Outcome<Complex<double>> element(Complex<double> z) {
        return inRange(z) ? lanes(z) : expElem64fc(z);
    }
};

}  // namespace

StatusCode kernelExp_64fc_A26A50(const Complex64f* src, Complex64f* dst, int32_t len) {
    return redoBlocks<Exp64fcA26A50>(src, dst, len);
}

// By blocks, so that the formula never meets an argument out of range, which could trap.
StatusCode kernelExp_64fc_A53(const Complex64f* src, Complex64f* dst, int32_t len) {
    return redoBlocks<Exp64fcA53>(src, dst, len);
}

}  // namespace qzm

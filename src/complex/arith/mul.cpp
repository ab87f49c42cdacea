// (a + ib)(c + id) = (ac - bd) + i(bc + ad); with the second factor conjugated, the terms in d
// change sign. Either part may cancel to any depth, so the higher levels add up exact products.

#include "complex/arith/kernels.h"
#include "complex/arith/products.h"
#include "kernel/drivers.h"

namespace qzm {
namespace {

constexpr Rules productRules{CheckOrder::LengthFirst, Guard::MaskAll};

// The fast levels: the plain formula in the element precision, each with an order of its own.

struct Mul32fcA11 {
    static constexpr Rules rules = productRules;
    static constexpr bool alignsDestination = true;

    static Complex<Float4> lanes(Complex<Float4> z, Complex<Float4> w) {
        const auto [a, b, c, d] = partsInOrder(z, w);
        return partsOf(c * a + (-b) * d, c * b + a * d);
    }

    struct OnAlignedSecond;
};

// Where the blocks read src2 at 16-byte boundaries: the same values in another order, which may
// hand on another NaN.
struct Mul32fcA11::OnAlignedSecond : Mul32fcA11 {
    static Complex<Float4> lanes(Complex<Float4> z, Complex<Float4> w) {
        const auto [a, b, c, d] = partsInOrder(z, w);
        return partsOf(a * c + (-d) * b, a * d + c * b);
    }
};

struct Mul64fcA26 {
    static constexpr Rules rules = productRules;

    static Complex<Double2> lanes(Complex<Double2> z, Complex<Double2> w) {
        const auto [a, b, c, d] = partsInOrder(z, w);
        return partsOf(d * (-b) + c * a, d * a + c * b);
    }
};

struct MulByConjPlain {
    static constexpr Rules rules = productRules;

    static auto lanes(auto z, auto w) { return timesConjugateInOrder(z, w); }
};

// An infinity times an infinity or a nonzero number is an infinity; all else is a NaN.
template <Factor factor, class T>
Complex<T> productOfNonFinite(Complex<T> z, Complex<T> w) {
    const auto hasDirection = [](Complex<T> x) {
        return hasInfinitePart(x) || (hasFiniteParts(x) && !isOrigin(x));
    };
    if (hasDirection(z) && hasDirection(w)) {
        return timesReal(plainProduct<factor>(boxed(z), boxed(w)), opaque(infinity<T>));
    }
    return {firstNaNOrDefault({w.re, z.re, z.im, w.im}),
            firstNaNOrDefault({z.im, w.re, z.re, w.im})};
}

// Products of floats are exact as doubles.
template <Factor factor, class V>
Complex<V> productInDoubles(Complex<V> z, Complex<V> w) {
    return convertParts<float>(
        plainProduct<factor>(convertParts<double>(z), convertParts<double>(w)));
}

template <Factor factor>
Outcome<Complex<float>> mulScalar32fc(Complex<float> z, Complex<float> w) {
    if (!hasFiniteParts(z) || !hasFiniteParts(w)) return productOfNonFinite<factor>(z, w);
    const Complex<float> product = productInDoubles<factor>(z, w);
    return {product, overflowTestAllFinite(product, z, w)};
}

template <Factor factor>
struct Mul32fc {
    static constexpr Rules rules = productRules;
    static constexpr int blockSize = 4;

    static Checked<Complex<Float4>> lanes(Complex<Float4> z, Complex<Float4> w) {
        const auto product = productInDoubles<factor>(z, w);
        return {product, hasFiniteParts(product)};
    }

    static constexpr auto element = mulScalar32fc<factor>;
};

// f g + h k or f g - h k.
template <bool subtract, class V>
TwoPart<V> sumOfProducts(V f, V g, V h, V k) {
    const TwoPart<V> p = productByPieces(f, g), q = productByPieces(h, k);
    return compensatedSum(p, subtract ? TwoPart<V>{-q.high, -q.low} : q);
}

// significand * 2^exponent, with 1 <= |significand| < 2.
struct Normalised {
    double significand;
    int exponent;

    // For any finite x but zero.
    explicit Normalised(double x) {
        const int lift = exponentField(x) == 0 ? 53 : 0;
        const double normal = x * twoTo<double>(lift);
        significand = copySign(unitSignificand(normal), x);
        exponent = exponentOf(normal) - lift;
    }
};

// sum * 2^scale, for a sum far from both ends of the range.
Outcome<double> scaledSum(TwoPart<double> sum, int scale) {
    if (sum.high == 0) return sum.high;

    const auto [head, tail] = splitInHalves(sum);
    const Normalised rounded(head + tail);
    const int exponent = scale + rounded.exponent;

    if (exponent > 1023) return {(rounded.significand * 0x1p1023) * 0x1p1023, WarnOverflow};
    if (exponent >= -1022) return rounded.significand * twoTo<double>(exponent);
    if (exponent < -1075) return (rounded.significand * 0x1p-1022) * 0x1p-1022;

    const auto toSubnormal = [=](double x) { return (x * twoTo<double>(exponent + 53)) * 0x1p-53; };
    if (exponent < -1035) return toSubnormal(rounded.significand);
    // Where most bits survive, a second rounding would show. The short head scales exactly.
    const double unit = twoTo<double>(-rounded.exponent);
    return toSubnormal(head * unit) + toSubnormal(tail * unit);
}

// sumOfProducts over the whole range: on the significands, with the exponents kept aside.
template <bool subtract>
Outcome<double> scaledSumOfProducts(Normalised f, Normalised g, Normalised h, Normalised k) {
    // A product this many binades below the other is left out.
    constexpr int reach = 79;
    const int first = f.exponent + g.exponent, second = h.exponent + k.exponent;
    const auto sum = [&](double firstWeight, double secondWeight) {
        return sumOfProducts<subtract>(f.significand, g.significand * firstWeight,  //
                                       h.significand, k.significand * secondWeight);
    };
    if (first > second + reach) return scaledSum(sum(1, 0), first);
    if (second > first + reach) return scaledSum(sum(0, 1), second);
    return scaledSum(sum(1, twoTo<double>(second - first)), first);
}

// With a zero part in the arguments, nothing can cancel. A term with a zero factor is left out, so
// that the other keeps its sign even if it underflows.
template <Factor factor>
Complex<double> productWithZeroPart(Complex<double> z, Complex<double> w) {
    const auto sum = [](double first, bool firstVanishes, double second, bool secondVanishes) {
        if (firstVanishes && secondVanishes) return first + second;
        return firstVanishes ? second : first;
    };
    const Complex<double> cross = crossTerms<factor>(z, w);
    return {sum(z.re * w.re, z.re == 0 || w.re == 0, cross.re, z.im == 0 || w.im == 0),
            sum(z.im * w.re, z.im == 0 || w.re == 0, cross.im, z.re == 0 || w.im == 0)};
}

template <Factor factor>
Outcome<Complex<double>> mulScalar64fc(Complex<double> given, Complex<double> givenFactor) {
    // Each part times 1, on the processor: a signalling NaN becomes quiet, and where the caller
    // flushes subnormals, a subnormal part becomes the zero that its products would give.
    const double one = opaque(1.0);
    const Complex<double> z = timesReal(given, one), w = timesReal(givenFactor, one);
    if (!hasFiniteParts(z) || !hasFiniteParts(w)) return productOfNonFinite<factor>(z, w);
    if (z.re == 0 || z.im == 0 || w.re == 0 || w.im == 0) {
        const Complex<double> product = productWithZeroPart<factor>(z, w);
        return {product, overflowTestAllFinite(product, z, w)};
    }
    const Normalised a(z.re), b(z.im), c(w.re), d(w.im);
    const Outcome re = scaledSumOfProducts<factor == Factor::AsGiven>(a, c, b, d);
    const Outcome im = scaledSumOfProducts<factor == Factor::Conjugated>(b, c, a, d);
    return {{re.value, im.value}, lastWarning(re.status, im.status)};
}

template <Factor factor>
struct Mul64fc {
    static constexpr Rules rules = productRules;
    static constexpr int blockSize = 2;

    // Between these bounds no product of pieces underflows and no sum of products overflows.
    static Mask2 inRange(Complex<Double2> z, Complex<Double2> w) {
        return allPartsWithin(z, w, 0x1p-459, 0x1.6a09ep510);
    }

    static Complex<Double2> lanes(Complex<Double2> z, Complex<Double2> w) {
        const auto re = sumOfProducts<factor == Factor::AsGiven>(z.re, w.re, z.im, w.im);
        const auto im = sumOfProducts<factor == Factor::Conjugated>(z.im, w.re, z.re, w.im);
        return {sumOf(re), sumOf(im)};
    }

    static constexpr auto element = mulScalar64fc<factor>;
};

}  // namespace

StatusCode kernelMul_32fc_A11(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                              int32_t len) {
    return mapLanes<Mul32fcA11>(src1, src2, dst, len);
}

StatusCode kernelMul_32fc_A21A24(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                 int32_t len) {
    return patchLanes<Mul32fc<Factor::AsGiven>>(src1, src2, dst, len);
}

StatusCode kernelMul_64fc_A26(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                              int32_t len) {
    return mapLanes<Mul64fcA26>(src1, src2, dst, len);
}

StatusCode kernelMul_64fc_A50A53(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                 int32_t len) {
    return patchLanes<Mul64fc<Factor::AsGiven>>(src1, src2, dst, len);
}

StatusCode kernelMulByConj_32fc_A11(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                    int32_t len) {
    return mapLanes<MulByConjPlain>(src1, src2, dst, len);
}

StatusCode kernelMulByConj_32fc_A21A24(const Complex32f* src1, const Complex32f* src2,
                                       Complex32f* dst, int32_t len) {
    return patchLanes<Mul32fc<Factor::Conjugated>>(src1, src2, dst, len);
}

StatusCode kernelMulByConj_64fc_A26(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                    int32_t len) {
    return mapLanes<MulByConjPlain>(src1, src2, dst, len);
}

StatusCode kernelMulByConj_64fc_A50A53(const Complex64f* src1, const Complex64f* src2,
                                       Complex64f* dst, int32_t len) {
    return patchLanes<Mul64fc<Factor::Conjugated>>(src1, src2, dst, len);
}

}  // namespace qzm

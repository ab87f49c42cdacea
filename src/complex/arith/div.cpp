// z / w = z conj(w) / |w|^2. Either part of the numerator may cancel to any depth, so the higher
// levels form it from exact products.

#include "complex/arith/kernels.h"
#include "complex/arith/products.h"
#include "kernel/drivers.h"
#include "numeric/float80.h"

namespace qzm {
namespace {

template <class V>
V squaredModulus(Complex<V> w) {
    const InOrder u = w.re, v = w.im;
    return (u * u + v * v).value;
}

template <class V>
Complex<V> plainQuotient(Complex<V> z, Complex<V> w) {
    return timesReal(timesConjugateInOrder(z, w), V(LaneOf<V>{1}) / squaredModulus(w));
}

struct Div32fcA11 {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll};

    static Complex<Float4> lanes(Complex<Float4> z, Complex<Float4> w) {
        return timesReal(timesConjugateInOrder(z, w), reciprocalEstimate(squaredModulus(w)));
    }
};

struct Div64fcA26 {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll};

    static constexpr auto lanes = plainQuotient<Double2>;
};

template <class T>
bool isSingular(Complex<T> z, Complex<T> w) {
    return !hasFiniteParts(z) || !hasFiniteParts(w) || isOrigin(w);
}

// A nonzero number over zero and an infinity over a finite number are infinities, a finite number
// over an infinity is a zero, and all else is a NaN.
template <class T>
Complex<T> singularQuotient(Complex<T> z, Complex<T> w) {
    if (isOrigin(w)) {
        if (hasFiniteParts(z) || hasInfinitePart(z)) {
            return timesReal(z, copySign(infinity<T>, w.re));
        }
        const T nan = firstNaNOrDefault({z.re, z.im});
        return {nan, nan};
    }
    if (hasFiniteParts(z) && hasInfinitePart(w)) {
        // Only the signs count. Halving keeps the sum of two large parts from overflowing.
        const T scale = abs(z.re) > 1 && abs(z.im) > 1 ? T{0.5} : T{1};
        const Complex<T> direction = timesConjugateInOrder(timesReal(z, scale), boxed(w));
        return {signOf(direction.re), signOf(direction.im)};
    }
    if (hasInfinitePart(z) && hasFiniteParts(w)) {
        return timesReal(timesConjugateInOrder(boxed(z), w), opaque(infinity<T>));
    }
    // The NaNs in the order in which the numerator meets them. Of its leading products only
    // infinity times zero matters, and units keep the others from overflowing.
    const auto unit = [](T part) { return isFinite(part) && part != 0 ? T{1} : part; };
    return {firstNaNOrDefault({z.re, w.re, unit(z.re) * unit(w.re), z.im, w.im}),
            firstNaNOrDefault({z.im, w.re, unit(z.im) * unit(w.re), z.re, w.im})};
}

Outcome<Complex<float>> divScalar32fc(Complex<float> z, Complex<float> w) {
    if (isSingular(z, w)) return singularQuotient(z, w);
    const Complex<double> divisor = convertParts<double>(w);
    const auto [re, im] = timesConjugateInOrder(convertParts<double>(z), divisor);
    const double square = squaredModulus(divisor);
    const Complex<float> quotient{toFloat(re / square), toFloat(im / square)};
    return {quotient, overflowTestAllFinite(quotient, z, w)};
}

// In doubles, where products of floats are exact and nothing overflows.
struct Div32fc {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll};
    static constexpr int blockSize = 4;

    static Checked<Complex<Float4>> lanes(Complex<Float4> z, Complex<Float4> w) {
        const auto quotient =
            convertParts<float>(plainQuotient(convertParts<double>(z), convertParts<double>(w)));
        return {quotient, hasFiniteParts(quotient)};
    }

    static constexpr auto element = divScalar32fc;
};

// Doubles of moderate size: numerator and reciprocal in two parts each

// 1 / |w|^2 as a head of 26 bits and a correction, from the series in the head's residual.
template <class V>
TwoPart<V> reciprocalOfSquaredModulus(Complex<V> w) {
    const V larger = max(abs(w.re), abs(w.im)), smaller = min(abs(w.re), abs(w.im));
    const V largerHead = leadingBits<26>(larger), smallerHead = leadingBits<26>(smaller);
    const auto heads = fastTwoSum(largerHead * largerHead, smallerHead * smallerHead);
    const V rest = heads.low + ((larger - largerHead) * (larger + largerHead) +
                                (smaller - smallerHead) * (smaller + smallerHead));

    const V head = leadingBits<26>(1.0 / heads.high);
    const V residual = (1.0 - heads.high * head) - rest * head;
    return {head, ((1.0 + residual) * residual) * head};
}

// Rounded to nearest, the errors of two products that cancel have an exact sum.
constexpr auto addLargerFirst = []<class V>(TwoPart<V> p, TwoPart<V> q) -> TwoPart<V> {
    const MaskOf<V> inOrder = abs(q.high) <= abs(p.high);
    const auto sum = fastTwoSum(select(inOrder, p.high, q.high), select(inOrder, q.high, p.high));
    return {sum.high, (sum.low + select(inOrder, p.low, q.low)) + select(inOrder, q.low, p.low)};
};

// Directed rounding doubles those errors, and their sum may need one bit more than a double has.
constexpr auto addCompensated = [](auto p, auto q) { return compensatedSum(p, q); };

// `add` joins two exact products; `multiply` rounds the product of their sum and the reciprocal.
template <class V>
Complex<V> quotientInTwoParts(Complex<V> z, Complex<V> w, auto add, auto multiply) {
    const TwoPart<V> reciprocal = reciprocalOfSquaredModulus(w);
    const auto re = add(productByPieces(z.re, w.re), productByPieces(z.im, w.im));
    const auto im = add(productByPieces(negated(z.re), w.im), productByPieces(z.im, w.re));
    return {multiply(re, reciprocal), multiply(im, reciprocal)};
}

// The product of the two heads is exact, and is added last.
constexpr auto multiplyByHeads = [](TwoPart<Double2> part, TwoPart<Double2> reciprocal) {
    return sumOf(productOfParts(splitByMask<26>(fastTwoSum(part.high, part.low)), reciprocal));
};

constexpr auto multiplyExtended = [](DoubleDouble part, DoubleDouble reciprocal) {
    const auto joined = [](DoubleDouble x) { return Float80{x.high} + Float80{x.low}; };
    return static_cast<double>(joined(part) * joined(reciprocal));
};

// Doubles of any size: in Float80, whose range holds every product

TwoPart<Float80> productExtended(Float80 x, Float80 y) {
    const auto f = splitInHalves(x), g = splitInHalves(y);
    const auto sum = fastTwoSum(f.high * g.high, f.high * g.low + f.low * g.high);
    return {sum.high, f.low * g.low + sum.low};
}

Float80 sumOfProductsExtended(Float80 f, Float80 g, Float80 h, Float80 k) {
    const auto p = productExtended(f, g), q = productExtended(h, k);
    const auto highs = twoSum(p.high, q.high), lows = twoSum(p.low, q.low);
    return ((highs.high + lows.high) + highs.low) + lows.low;
}

Complex<Float80> extended(Complex<double> z) { return {Float80{z.re}, Float80{z.im}}; }
Complex<double> narrowed(Complex<Float80> z) {
    return {static_cast<double>(z.re), static_cast<double>(z.im)};
}

Complex<Float80> quotientExtended(Complex<Float80> z, Complex<Float80> w) {
    const Complex<Float80> parts{sumOfProductsExtended(z.re, w.re, z.im, w.im),
                                 sumOfProductsExtended(z.im, w.re, -z.re, w.im)};
    return timesReal(parts, 1 / squaredModulus(w));
}

// For elements with a zero, infinite or NaN part. Nothing can cancel, and where a part of the
// quotient is exactly zero the numerator gives it its sign.
Complex<double> divScalar64fc(Complex<double> z, Complex<double> w) {
    if (isSingular(z, w)) return singularQuotient(z, w);
    if (w.re == 0) {
        return {z.im == 0 ? timesConjugateInOrder(z, w).re : z.im / w.im,
                z.re == 0 ? timesConjugateInOrder(z, w).im : z.re / negated(w.im)};
    }
    if (w.im == 0) {
        return {z.re == 0 ? timesConjugateInOrder(z, w).re : z.re / w.re,
                z.im == 0 ? timesConjugateInOrder(z, w).im : z.im / w.re};
    }
    if (isOrigin(z)) return timesConjugateInOrder(z, w);
    return narrowed(plainQuotient(extended(z), extended(w)));
}

// Between these bounds the products of pieces are exact and the quotient cannot overflow.
constexpr auto isModerate = [](auto z, auto w) {
    return allPartsWithin(z, w, 0x1p-484, 0x1.00001p511);
};

// Between these no low part is subnormal either.
constexpr auto isFlushProof = [](auto z, auto w) {
    return allPartsWithin(z, w, 0x1p-400, 0x1p400);
};

// Pairs, as far as they come in fours. A pair with one element out of range goes to `element`.
template <const auto& isInRange, const auto& add>
struct Div64fc {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::FlagsOnly, Rounding::Callers,
                                 X87::Extended};
    static constexpr int blockSize = 2;
    static ptrdiff_t blocksEnd(ptrdiff_t len) { return len - len % 4; }

    static Mask2 inRange(Complex<Double2> z, Complex<Double2> w) { return isInRange(z, w); }

    static Complex<Double2> lanes(Complex<Double2> z, Complex<Double2> w) {
        return quotientInTwoParts(z, w, add, multiplyByHeads);
    }

    static Outcome<Complex<double>> element(Complex<double> z, Complex<double> w) {
        if (isInRange(z, w)) return quotientInTwoParts(z, w, add, multiplyExtended);
        if (!hasFiniteParts(z) || !hasFiniteParts(w) || hasZeroPart(z) || hasZeroPart(w)) {
            return divScalar64fc(z, w);
        }
        const Complex<double> quotient = narrowed(quotientExtended(extended(z), extended(w)));
        return {quotient, overflowTestFiniteNonzero(quotient, z, w)};
    }
};

template <const auto& isInRange>
StatusCode divideWithin(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                        int32_t len) {
    return callerRoundsToNearest()
               ? redoBlocks<Div64fc<isInRange, addLargerFirst>>(src1, src2, dst, len)
               : redoBlocks<Div64fc<isInRange, addCompensated>>(src1, src2, dst, len);
}

}  // namespace

StatusCode kernelDiv_32fc_A11(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                              int32_t len) {
    return mapLanes<Div32fcA11>(src1, src2, dst, len);
}

StatusCode kernelDiv_32fc_A21A24(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                                 int32_t len) {
    return patchLanes<Div32fc>(src1, src2, dst, len);
}

StatusCode kernelDiv_64fc_A26(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                              int32_t len) {
    return mapLanes<Div64fcA26>(src1, src2, dst, len);
}

StatusCode kernelDiv_64fc_A50A53(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                                 int32_t len) {
    if (callerFlushesSubnormals()) return divideWithin<isFlushProof>(src1, src2, dst, len);
    return divideWithin<isModerate>(src1, src2, dst, len);
}

}  // namespace qzm

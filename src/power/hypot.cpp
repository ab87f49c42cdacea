// sqrt(a^2 + b^2) as the sum of squares times a refined estimate of its inverse root. The highest
// levels carry the sum in two parts. Sums near the ends of the range go to routines that scale.

#include "power/hypot.h"

#include "numeric/float80.h"
#include "power/kernels.h"
#include "tables/inv_sqrt_tables.h"

namespace qzm {

SplitLegs<double> splitLegsInHalves(Legs<double> legs) {
    const bool farApart = exponentField(legs.longer) - exponentField(legs.shorter) > 6;
    return {legs, splitInHalves(legs.longer).high, splitInHalves(legs.shorter).high, farApart};
}

// s = f * 4^k with f in [1, 4). The exponent's parity and eight fraction bits pick f's seed.
CoupledRoot<double> rootFromSeedTable(double s) {
    const int64_t unbiased = asSigned(bitsOf(s) - bitsOf(1.0));
    const int64_t k = unbiased >> 53;
    return {s, gather(invSqrtSeeds512, (unbiased >> 44) & 511) * powerOfTwo(-k), 3};
}

namespace {

// Three coupled steps from the table's seed, then a Newton step with the root's square in parts.
double hypotScalar64f(double a, double b) {
    if (!isFinite(a) || !isFinite(b)) return hypotOfNonFinite(a, b);
    return hypotByScaling(a, b, [](Legs<double> legs) {
        const auto sum = splitLegsInHalves(legs).sumOfSquares();
        const double s = sumOf(sum);
        const auto g = rootFromSeedTable(s);
        const auto [head, tail] = splitInHalves(g.root);
        const double shortfall = s + ((-head - 2 * tail) * head - tail * tail);
        return g.corrected(-shortfall);
    });
}

// The levels whose results do not depend on the elements around them.
template <auto formula, auto scalar>
struct Hypot {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll};
    static constexpr int width = 4;

    static auto lanes(auto a, auto b) { return formula(a, b); }
    static auto element(auto a, auto b) { return scalar(a, b); }
};

// One coupled step, then a Newton step against both parts of the sum.
struct MethodA24 {
    // What the element routine computes on the x87 unit traps nothing.
    static constexpr X87 x87 = X87::CallersUntrapped;

    static auto sumOfSquares(auto legs) { return splitLegs32f(legs).sumOfSquares(); }

    template <class V>
    static V root(TwoPart<V> sum) {
        const V s = sumOf(sum);
        const CoupledRoot g(s, rsqrtEstimate(s), 1);
        const auto [head, tail] = splitByMask<11>(g.root);
        return g.corrected((((head * head - sum.high) + head * tail) - sum.low) + tail * g.root);
    }
};

// Operands within the method's range take it, whatever their sum; for a caller who flushes
// subnormals, only where the parts of the sum stay normal. Beyond, it computes on the x87 unit,
// whose exponent range holds any square of a float, in the caller's x87 precision and rounding, not
// as MXCSR says. A NaN loses its sign. A zero is recognised by its bits, so that the other operand
// keeps its own even where denormals-are-zero would read it as a zero.
float hypotLane32f(float a, float b) {
    const auto isOrdinary = [](float x) { return magnitudeWithin(x, 0x1.000002p-62f, 0x1p63f); };
    if (isOrdinary(a) && isOrdinary(b)) {
        const auto sum = MethodA24::sumOfSquares(Legs(a, b));
        if (!callerFlushesSubnormals() || isSafeRadicand(sumOf(sum))) return MethodA24::root(sum);
    }
    if (!isFinite(a) || !isFinite(b)) return abs(hypotOfNonFinite(b, a));
    if (isZero(a)) return abs(b);
    if (isZero(b)) return abs(a);
    const Float80 x = a, y = b;
    return static_cast<float>(sqrtOnX87(x * x + y * y));
}

// The series to the fifth degree, against both parts of the sum.
struct MethodA53 {
    static constexpr X87 x87 = X87::Callers;

    static auto sumOfSquares(auto legs) {
        const auto gap = highWord(bitsOf(legs.longer) - bitsOf(legs.shorter));
        return splitLegs64f(legs, gap).expandedSumOfSquares();
    }

    // The root unsummed: the exact product of head and seed, and the rest.
    template <class V>
    static TwoPart<V> rootInTerms(TwoPart<V> sum) {
        const V s = sumOf(sum);
        return sqrtOfPartsInTerms<5>(s, sum, rsqrtSeed64f(s));
    }

    // The exact product is added last, so only that sum rounds noticeably.
    template <class V>
    static V root(TwoPart<V> sum) {
        const TwoPart<V> terms = rootInTerms(sum);
        return terms.low + terms.high;
    }
};

// The legs are scaled so that the longer lies in [1, 2), by -2^(1023 - E) for a longer leg of
// biased exponent E: the bits (0xFFE - E) << 52. The sign goes with the magnitudes, but a short leg
// that the factor takes into the subnormals rounds as the negated product does. At the ends, where
// the factor or the scale back would not be a normal double, 2^1022 and 2^-996 go as far as they
// can. Exact scaling changes no digit of the method's result, and keeps the square of its seed
// normal near the top of the range. Scaled down, the two terms of the root are scaled back each
// on its own and then added, each rounding where the result may be subnormal. Scaled up, the root
// is summed first: its leading term alone may pass the largest double. It is summed first too for a
// caller who flushes subnormals, who would lose the smaller term, subnormal beside a normal result.
double hypotLane64f(double a, double b) {
    if (!isFinite(a) || !isFinite(b)) return hypotOfNonFinite(b, a);
    if (isZero(a)) return abs(b);
    if (isZero(b)) return abs(a);

    const Legs legs(a, b);
    // Under denormals-are-zero a subnormal compares equal to zero: the other leg, exactly, or 0
    // for two subnormals.
    if (legs.shorter == 0) return legs.longer + legs.shorter;

    const uint64_t field = exponentField(legs.longer);
    double factor = fromBits((0xFFE - field) << 52), scale = fromBits(field << 52);
    if (field == 0) factor = 0x1p1022, scale = 0x1p-1022;
    if (field == 0x7FE) factor = 0x1p-996, scale = 0x1p996;
    const Legs scaled(a * factor, b * factor);
    const auto root = MethodA53::rootInTerms(MethodA53::sumOfSquares(scaled));
    if (scale > 1 || callerFlushesSubnormals()) return (root.low + root.high) * scale;
    return root.low * scale + root.high * scale;
}

// The highest levels. One sum that is no safe radicand sends its block to the element routine.
template <class Method, int block, auto scalar>
struct TwoPartHypot {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll, Rounding::Callers,
                                 Method::x87};
    static constexpr int width = 4;
    static constexpr int blockSize = block;
    static constexpr Tail tail = Tail::ByElement;

    template <class V>
    static Checked<V> lanes(V a, V b) {
        const TwoPart<V> sum = Method::sumOfSquares(Legs(a, b));
        return {Method::root(sum), isSafeRadicand(sumOf(sum))};
    }

    static auto element(auto a, auto b) { return scalar(a, b); }
};

}  // namespace

float hypotScalar32f(float a, float b) {
    if (!isFinite(a) || !isFinite(b)) return hypotOfNonFinite(a, b);
    return toFloat(hypotScalar64f(toDouble(a), toDouble(b)));
}

StatusCode kernelHypot_32f_A11(const float* src1, const float* src2, float* dst, int32_t len) {
    return patchLanes<Hypot<hypotByEstimate, hypotScalar32f>>(src1, src2, dst, len);
}

StatusCode kernelHypot_32f_A21(const float* src1, const float* src2, float* dst, int32_t len) {
    return patchLanes<Hypot<hypotByCoupledStep, hypotScalar32f>>(src1, src2, dst, len);
}

StatusCode kernelHypot_32f_A24(const float* src1, const float* src2, float* dst, int32_t len) {
    return redoBlocks<TwoPartHypot<MethodA24, 8, hypotLane32f>>(src1, src2, dst, len);
}

StatusCode kernelHypot_64f_A26(const double* src1, const double* src2, double* dst, int32_t len) {
    return patchLanes<Hypot<hypotBySeries<2>, hypotScalar64f>>(src1, src2, dst, len);
}

StatusCode kernelHypot_64f_A50(const double* src1, const double* src2, double* dst, int32_t len) {
    return patchLanes<Hypot<hypotBySeries<4>, hypotScalar64f>>(src1, src2, dst, len);
}

StatusCode kernelHypot_64f_A53(const double* src1, const double* src2, double* dst, int32_t len) {
    return redoBlocks<TwoPartHypot<MethodA53, 4, hypotLane64f>>(src1, src2, dst, len);
}

}  // namespace qzm

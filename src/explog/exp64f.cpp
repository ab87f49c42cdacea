// e^x on doubles. With n = N k + j the integer nearest x * N / ln 2, and r what is left of x,
// e^x = 2^k * 2^(j/N) * e^r. The levels differ in the table and in the polynomial for e^r - 1.

#include "explog/kernels.h"
#include "kernel/drivers.h"
#include "numeric/exp_reduction.h"
#include "tables/exp2_tables.h"

namespace qzm {
namespace {

// e^x before its scaling: significand * 2^k, with k's low bits in two's complement.
template <class V>
struct Unscaled {
    V significand;
    BitsOf<V> k;
};

// Scales at the ends of the range, where 2^k itself is not a normal number.
Outcome<double> expFinishLane64f(double x, Unscaled<double> y) {
    constexpr double zeroBound = -0x1.74910d52d3052p9;       // -745.13: half the least subnormal
    constexpr double subnormalBound = -0x1.6232bdd7abcd3p9;  // -708.40
    constexpr double overflowBound = 0x1.62e42fefa39fp9;     // 709.78

    if (isNaN(x)) return quieted(x);
    if (isInfinite(x)) return max(x, 0.0);
    if (x >= overflowBound) return {infinity<double>, WarnOverflow};
    if (x <= zeroBound) return {0.0, WarnUnderflow};
    // The first product is exact, so a subnormal result is rounded once.
    if (x <= subnormalBound) {
        return {(y.significand * powerOfTwo(y.k + 1022)) * 0x1p-1022, WarnUnderflow};
    }
    if (x < 1.0) return y.significand * powerOfTwo(y.k);
    // k may be 1024, and the approximation may pass the largest double where e^x does not.
    return min((y.significand * powerOfTwo(y.k - 1)) * 2.0, largestFinite<double>);
}

// A NaN comes back with all its bits set.
Outcome<double> expFinishLane64fA53(double x, Unscaled<double> y) {
    return isNaN(x) ? allBitsSet<double> : expFinishLane64f(x, y);
}

template <class Method, auto finish>
struct Exp64f {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll, Rounding::Nearest};
    static constexpr int width = 4;

    static Mask4 inRange(Double4 x) { return magnitudeBelow(x, normalExpBound64f); }

    static Double4 lanes(Double4 x) {
        const auto y = Method::unscaled(x);
        return y.significand * powerOfTwo(y.k);
    }

    static Outcome<double> element(double x) { return finish(x, Method::unscaled(x)); }
};

// 2^k * 2^(j/128) * (1 + q). Scaling comes last: a scaled table * q could be flushed to zero.
template <class V>
Unscaled<V> timesTable128(ExpReduction<7, V> x, V q) {
    const V table = fromBits(gather(exp2MantTable64f, x.j()) | bitsOf(1.0));
    return {table + table * q, x.k()};
}

// One part of ln 2 / 128 and a quadratic.
struct MethodA26 {
    template <class V>
    static Unscaled<V> unscaled(V x) {
        const auto reduced = reduceForExp<7>(x);
        return timesTable128(reduced, plusHigherTerms(reduced.r, std::array{0.5}));
    }
};

// Two parts of ln 2 / 128 and a quartic.
struct MethodA50 {
    static constexpr Ln2Step<7, double> step{0x1.62e42feep-8, 0x1.a39ef35793c76p-40};
    // (e^r - 1 - r) / r^2
    static constexpr auto higherTerms =
        std::array{0x1.ffffffffffebp-2, 0x1.55555b7bae976p-3, 0x1.55555c2a9c0fap-5};

    template <class V>
    static Unscaled<V> unscaled(V x) {
        const auto reduced = reduceForExp(x, step);
        return timesTable128(reduced, plusHigherTerms(reduced.r, higherTerms));
    }
};

// Two parts of ln 2 / 64, a quintic, and 2^(j/64) as head + tail. The head is added last, so only
// that sum rounds noticeably.
struct MethodA53 {
    template <class V>
    static Unscaled<V> unscaled(V x) {
        const auto [n, r] = reduceForExp(x, shortLn2Over64);
        const V q = r + horner(r, shortExpHigherTerms64f) * (r * r);
        const auto [head, tail] = gather(exp2SplitTable64, n & 63);
        return {(q * (head + tail) + tail) + head, n >> 6};
    }
};

}  // namespace

StatusCode kernelExp_64f_A26(const double* src, double* dst, int32_t len) {
    return redoBlocks<Exp64f<MethodA26, expFinishLane64f>>(src, dst, len);
}

StatusCode kernelExp_64f_A50(const double* src, double* dst, int32_t len) {
    return redoBlocks<Exp64f<MethodA50, expFinishLane64f>>(src, dst, len);
}

StatusCode kernelExp_64f_A53(const double* src, double* dst, int32_t len) {
    return redoBlocks<Exp64f<MethodA53, expFinishLane64fA53>>(src, dst, len);
}

}  // namespace qzm

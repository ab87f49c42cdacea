// e^x - 1. With n = N k + j the integer nearest x * N / ln 2, and r what is left of x, the power
// P = 2^k * 2^(j/N) gives e^x - 1 = (P - 1) + P * (e^r - 1). Near zero P is 1, so nothing cancels.
// The levels differ in how much of P and of the sum's rounding errors they carry.

#include "explog/expm1_tables.h"
#include "explog/kernels.h"
#include "kernel/drivers.h"
#include "numeric/double_double.h"
#include "numeric/exp_reduction.h"
#include "tables/exp2_tables.h"

namespace qzm {
namespace {

// Large arguments, where the 1 no longer counts

double largePower(ExpReduction<6, double> x) {
    const auto [head, excess] = gather(twoPowTable64d, x.j());
    const double q = plusHigherTerms(x.r, expHigherTerms64f);
    // The exponent may be 1024, and 2^1024 is no double.
    return (((q + excess) * head + head) * powerOfTwo(x.k() - 1)) * 2.0;
}

float expm1Scalar32f(float x) {
    const auto n = nearestLn2Step<6>(toDouble(x));
    const double r = (toDouble(x) - n.value * ln2Over64.low) - n.value * ln2Over64.high;
    return toFloat(largePower({n.bits, r}));
}

double expm1Scalar64f(double x) { return largePower(reduceForExp(x, ln2Over64)); }

// 2^n * e^r without a table. n may be 128, so it goes straight into the exponent field.
float expm1Scalar32fA11(float x) {
    // e^r
    constexpr auto quintic = std::array{0x1.000002p0f,  0x1.000002p0f,  0x1.fffd0ap-2f,
                                        0x1.55538cp-3f, 0x1.57636cp-5f, 0x1.12a1dep-7f};

    const auto [n, r] = reduceForExp(x, wholeLn2);
    return addToExponent(horner(r, quintic), n);
}

// What the levels of one precision share

struct Single {
    using Lane = float;

    static constexpr float fastBound = 0x1.5a92d6p6f;   // 86.64, or 125 ln 2
    static constexpr float lastFinite = 0x1.62e42ep6f;  // 88.72

    static constexpr auto& splitTable = expm1SplitTable32f;
    static constexpr int indexBits = 6, headBits = 12;
    static constexpr Ln2Step<indexBits, float> step{0x1.63p-7f, -0x1.bd0106p-19f};
    // (e^r - 1 - r) / r^2
    static constexpr auto higherTerms = std::array{0x1.00001ep-1f, 0x1.55557ep-3f};

    static constexpr auto& fastTable = expm1MantTable32f;
    static constexpr int fastIndexBits = 5;
    static constexpr auto fastTerms = std::array{higherTerms[0]};
};

struct Double {
    using Lane = double;

    static constexpr double fastBound = 0x1.61da04cbafe43p9;   // 707.70, or 1021 ln 2
    static constexpr double lastFinite = 0x1.62e42fefa39efp9;  // 709.78

    static constexpr auto& splitTable = expm1SplitTable64f;
    static constexpr int indexBits = 7, headBits = 26;
    static constexpr Ln2Step<indexBits, double> step{0x1.62e42fef8p-8, 0x1.1cf79abc9e3b4p-43};
    static constexpr auto higherTerms = std::array{0x1.ffffffffffe5cp-2, 0x1.555555555541dp-3,
                                                   0x1.55555c2a9c0f3p-5, 0x1.1111168877f38p-7};

    static constexpr auto& fastTable = exp2MantTable64f;
    static constexpr int fastIndexBits = 7;
    static constexpr auto fastTerms = std::array{higherTerms[0], higherTerms[1]};
};

// The step and the power in one part each.
template <class Precision>
struct OnePartPower : Precision {
    template <class V>
    static V expm1(V x) {
        const auto reduced = reduceForExp<Precision::fastIndexBits>(x);
        const V r = reduced.r, scale = powerOfTwo(reduced.k());
        const V power = fromBits(bitsOf(scale) | gather(Precision::fastTable, reduced.j()));
        const V q = horner(r, Precision::fastTerms) * (r * r) + r;
        return power * q + (power - LaneOf<V>(1));
    }
};

// The power's tail joins after the 1 has cancelled against its head.
struct TwoPartPower : Double {
    template <class V>
    static V expm1(V x) {
        const auto reduced = reduceForExp(x, step);
        const V r = reduced.r, scale = powerOfTwo(reduced.k());
        const V q = hornerInPairs(r, higherTerms) * (r * r) + r;
        const auto [head, tail] = gather(splitTable, reduced.j());
        const V powerLessOne = tail * scale + (head * scale - 1.0);
        return (powerLessOne + 1.0) * q + powerLessOne;
    }
};

// The power and r each have a short head, so the leading terms (head - 1) + head * rHead are exact
// products summed with their errors kept, and only the last sum rounds noticeably.
template <class Precision>
struct Compensated : Precision {
    template <class V>
    static V expm1(V x) {
        const auto n = nearestLn2Step<Precision::indexBits>(x);
        const V rough = x - n.value * Precision::step.high, fine = n.value * Precision::step.low;
        const ExpReduction<Precision::indexBits, V> reduced{n.bits, rough - fine};
        const V r = reduced.r, scale = powerOfTwo(reduced.k());
        // Where n is 0 the power is 1, and r may keep all its bits.
        const V rHead = leadingBitsUnless<Precision::headBits>(rough == x, rough);
        const V rest =
            hornerInPairs(r, Precision::higherTerms) * (r * r) + ((rough - rHead) - fine);

        const auto row = gather(Precision::splitTable, reduced.j());
        const V head = row[0] * scale, tail = row[1] * scale;
        const auto constant = twoSum(head, LaneOf<V>(-1));
        const auto linear = fastTwoSum(constant.high, head * rHead);
        return linear.high +
               ((head * rest + linear.low) + (tail * (rest + rHead) + (constant.low + tail)));
    }
};

template <class Method, auto expOfLarge>
struct Expm1 {
    using T = typename Method::Lane;

    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll, Rounding::Nearest};
    static constexpr int width = 4;

    static Mask4 inRange(Vec<T, 4> x) { return abs(x) <= Method::fastBound; }

    // The sums would turn -0 into +0.
    static Vec<T, 4> lanes(Vec<T, 4> x) { return withSign(Method::expm1(x), signOf(x)); }

    static Outcome<T> element(T x) {
        if (isNaN(x)) return quieted(x);
        if (isNegative(x)) return T(-1);
        if (isInfinite(x)) return x;
        if (x > Method::lastFinite) return {infinity<T>, WarnOverflow};
        return expOfLarge(x);
    }
};

}  // namespace

StatusCode kernelExpm1_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<Expm1<OnePartPower<Single>, expm1Scalar32fA11>>(src, dst, len);
}

StatusCode kernelExpm1_32f_A21A24(const float* src, float* dst, int32_t len) {
    return patchLanes<Expm1<Compensated<Single>, expm1Scalar32f>>(src, dst, len);
}

StatusCode kernelExpm1_64f_A26(const double* src, double* dst, int32_t len) {
    return patchLanes<Expm1<OnePartPower<Double>, expm1Scalar64f>>(src, dst, len);
}

StatusCode kernelExpm1_64f_A50(const double* src, double* dst, int32_t len) {
    return patchLanes<Expm1<TwoPartPower, expm1Scalar64f>>(src, dst, len);
}

StatusCode kernelExpm1_64f_A53(const double* src, double* dst, int32_t len) {
    return patchLanes<Expm1<Compensated<Double>, expm1Scalar64f>>(src, dst, len);
}

}  // namespace qzm

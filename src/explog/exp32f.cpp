// e^x on floats. Every level splits off a power of two and approximates the rest; the bits of the
// shifted product give table index and exponent, so no conversion to an integer is needed.

#include "explog/kernels.h"
#include "kernel/drivers.h"
#include "numeric/exp_reduction.h"
#include "tables/exp2_tables.h"

namespace qzm {
namespace {

constexpr Rules expRules{CheckOrder::PointersFirst, Guard::MaskAll, Rounding::Nearest};

constexpr float overflowBound = 0x1.62e43p6f;         // 88.72: from here e^x rounds to infinity
constexpr float subnormalBound = -normalExpBound32f;  // from here down e^x is subnormal

// e^x = 2^n * e^r, with n the integer nearest x / ln 2 and |r| <= ln 2 / 2.
template <class V, size_t size>
V expByPolynomial(V x, const std::array<LaneOf<V>, size>& expOfRemainder) {
    const auto [n, r] = reduceForExp<0>(x);
    return horner(r, expOfRemainder) * powerOfTwo(n);
}

struct Exp32fA11 {
    static constexpr Rules rules = expRules;
    static constexpr int blockSize = 8;

    // Below this magnitude 2^n is a normal float.
    static constexpr float fastBound = 87.25f;
    // Beyond this one the result is 0 or infinite by a wide margin.
    static constexpr float saturationBound = 160.0f;

    // The leading 1 makes e^0 exact.
    static constexpr auto cubic = std::array{1.0f, 0x1.0002f4p0f, 0x1.01ecaep-1f, 0x1.55551ap-3f};
    // For the ends of the range, in double, where overflow and underflow are the final rounding's.
    static constexpr auto sextic = std::array{
        0x1.00000002662e5p0,  0x1.0000009cef2eep0,  0x1.fffffaa729c2fp-2, 0x1.5554092d1e188p-3,
        0x1.55589d9bc30d4p-5, 0x1.126dbd49cfe0bp-7, 0x1.6ab8cdd691a9dp-10};

    static auto inRange(auto x) { return magnitudeBelow(x, fastBound); }
    static auto lanes(auto x) { return expByPolynomial(x, cubic); }

    static Outcome<float> element(float x) {
        if (inRange(x)) return lanes(x);
        if (isNaN(x)) return x;
        if (isInfinite(x)) return max(x, 0.0f);

        const float clamped = min(max(x, -saturationBound), saturationBound);
        const float y = toFloat(expByPolynomial(toDouble(clamped), sextic));
        if (x >= overflowBound) return {y, WarnOverflow};
        return {y, x <= subnormalBound ? WarnUnderflow : NoError};
    }
};

// A subnormal e^x: 2^n * 2^f in double, rounded once.
float subnormalExp(float x) {
    constexpr auto exp2OfFraction = std::array{
        0x1.00000002614ffp0,  0x1.62e430c7e922cp-1,  0x1.ebfbdadcb0ca8p-3, 0x1.c6aed4b951dp-5,
        0x1.3b2dbbc0f45aep-7, 0x1.5f456a8a729ecp-10, 0x1.41d33371366f6p-13};

    const double t = toDouble(x) * log2e<double>;
    const auto n = roundByShifter(t);
    const double f = t - n.value, square = f * f;
    const double odd = f * oddTerms(square, exp2OfFraction) + exp2OfFraction[0];
    const double even = square * horner<2, 2>(square, exp2OfFraction);
    return toFloat((even + odd) * powerOfTwo(n.bits));
}

// The element routine of the table-driven levels. From the kernel's zeroBound down the result is 0.
template <class Kernel>
Outcome<float> expLane32f(float x) {
    if (Kernel::inRange(x)) return Kernel::lanes(x);
    if (isNaN(x)) return quieted(x);
    if (isInfinite(x)) return max(x, 0.0f);
    if (x >= overflowBound) return {infinity<float>, WarnOverflow};
    if (x <= Kernel::zeroBound) return {0.0f, WarnUnderflow};
    if (x < 0.0f) return {subnormalExp(x), WarnUnderflow};

    // k may be 128 here, and 2^128 is no float.
    const auto [n, r] = reduceForExp(x, ln2Over128_32f);
    return Kernel::rebuild(ExpReduction<7, float>{n - 128, r}) * 2.0f;
}

struct TableDriven {
    static constexpr Rules rules = expRules;

    static auto inRange(auto x) { return magnitudeBelow(x, normalExpBound32f); }
};

// The table's fraction and the exponent k make one float, which scales a quadratic.
struct Exp32fA21 : TableDriven {
    static constexpr int blockSize = 8;
    static constexpr float zeroBound = -0x1.9fe36ap6f;  // -103.97: half the least subnormal

    template <class V>
    static V rebuild(ExpReduction<7, V> x) {
        const V scale = fromBits(bitsOf(powerOfTwo(x.k())) | gather(exp2MantTable32f, x.j()));
        return scale * horner(x.r, std::array{1.0f, 1.0f, 0.5f});
    }

    static auto lanes(auto x) { return rebuild(reduceForExp(x, ln2Over128_32f)); }
    static Outcome<float> element(float x) { return expLane32f<Exp32fA21>(x); }
};

struct Exp32fA24 : TableDriven {
    static constexpr int blockSize = 16;
    static constexpr float zeroBound = -0x1.9d1da2p6f;  // -103.28: the least subnormal

    static auto rebuild(auto x) { return expByHeadAndExcess(x, exp2HiLoTable32f); }
    static auto lanes(auto x) { return rebuild(reduceForExp(x, ln2Over128_32f)); }
    static Outcome<float> element(float x) { return expLane32f<Exp32fA24>(x); }
};

}  // namespace

StatusCode kernelExp_32f_A11(const float* src, float* dst, int32_t len) {
    return redoBlocks<Exp32fA11>(src, dst, len);
}

StatusCode kernelExp_32f_A21(const float* src, float* dst, int32_t len) {
    return redoBlocks<Exp32fA21>(src, dst, len);
}

StatusCode kernelExp_32f_A24(const float* src, float* dst, int32_t len) {
    return redoBlocks<Exp32fA24>(src, dst, len);
}

}  // namespace qzm

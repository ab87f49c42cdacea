// x^(3/2). The lowest levels cube the square root of the next level up, the middle ones multiply
// that of the highest by x, and the highest have methods of their own.

#include "kernel/drivers.h"
#include "power/kernels.h"
#include "power/pow3o2_tables.h"
#include "power/square_root.h"

namespace qzm {
namespace {

// Beyond the safe radicands x^(3/2) underflows or overflows, just as x^2 does.
template <class T>
Outcome<T> pow3o2Lane(T x, T atZero) {
    return isPositiveFinite(x) ? x * x : atZeroOrBeyond(x, atZero, infinity<T>);
}

struct FromSeed {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll};
    static constexpr int width = 4;

    template <class V>
    static Mask4 inRange(V x) {
        return isSafeRadicand(x) || x == LaneOf<V>{0};
    }
};

// A zero keeps its sign.
template <auto squareRoot>
struct CubedRoot : FromSeed {
    static auto lanes(auto x) {
        const auto root = squareRoot(x);
        return (root * root) * root;
    }
    static auto element(auto x) { return pow3o2Lane(x, signOf(x)); }
};

struct RootTimesArgument : FromSeed {
    static auto lanes(auto x) { return sqrtBySplitSeries(x) * x; }
    static auto element(auto x) { return pow3o2Lane(x, {}); }
};

// With x = m * 2^k, x^(3/2) = (m^2 / sqrt(x)) * 2^k * 2^k, in which nothing overflows early. The
// seed and the head of m have eight bits each, so the leading product is exact.
struct Pow3o2_32fA24 : FromSeed {
    static Float4 lanes(Float4 x) {
        const Float4 y = leadingBits<8>(rsqrtEstimate(x));
        const Float4 correction = seedCorrection<3>(splitByMask<8>(x), y);

        const Float4 m = unitSignificand(x);
        const auto [head, tail] = splitByMask<8>(m);
        const Float4 minorTerms = ((correction * m) * m + (y * m) * tail) + (tail * head) * y;
        const Float4 quotient = minorTerms + y * (head * head);

        const Float4 binade = keepBits(x, Format<float>::exponentMask);
        return dropIf(x == 0.0f, (quotient * binade) * binade);
    }

    static Outcome<float> element(float x) { return pow3o2Lane(x, 0.0f); }
};

// x = 4^k * 2^p * c * (1 + u), with p = 0 or 1 and c the nearest of 32 midpoints in [1, 2). So
// x^(3/2) = (head + tail) * (1 + u)^(3/2), with head + tail = 8^k * (2^p c)^(3/2) and |u| <= 1/65.
template <class V>
struct Reduced {
    V head, tail, u;

    explicit Reduced(V x) {
        // One off the exponent field leaves p in its last bit and k + 511 above it.
        const auto word = highWord(x) - 0x00100000;
        const auto row = (word >> 15) & 63, biasedK = word >> 21;
        const V scale = fromHighWord((biasedK + biasedK + biasedK - (3 * 511 - 1023)) << 20);
        const auto [powerHead, powerTail] = gather(pow3o2PowTable64f, row);
        head = powerHead * scale;
        tail = powerTail * scale;

        const V m = unitSignificand(x);
        const V midpoint = leadingBits<6>(m) + 0x1p-6;
        u = (m - midpoint) * gather(pow3o2RecipTable64f, row & 31);
    }
};

// For the ends of the range, which it scales by 2^60 or 2^-60. A NaN comes back as it is.
Outcome<double> pow3o2Scalar64f(double x) {
    // ((1 + u)^(3/2) - 1) / u
    constexpr auto septic = std::array{1.5,
                                       0.375,
                                       -0x1.000000000024ep-4,
                                       0x1.80000000016f2p-6,
                                       -0x1.7fffffa12d892p-7,
                                       0x1.bffffed69dbfdp-8,
                                       -0x1.20126fdb2336dp-8,
                                       0x1.8c275dde58ddep-9};
    // Below the first the result is less than the least subnormal; from the second it overflows.
    constexpr double zeroBound = 0x1.ffp-717, overflowBound = 0x1p683;

    if (isNaN(x)) return x;
    if (!positiveWithin(x, zeroBound, overflowBound)) return pow3o2Lane(x, 0.0);

    const bool isTiny = x < 1.0;
    const auto [head, tail, u] = Reduced(x * (isTiny ? 0x1p60 : 0x1p-60));
    return (((u * horner(u, septic)) * head + tail) + head) * (isTiny ? 0x1p-90 : 0x1p90);
}

struct Pow3o2_64fA53 {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll};
    static constexpr int width = 4;

    // ((1 + u)^(3/2) - 1) / u
    static constexpr auto sextic = std::array{1.5,
                                              0x1.80000000000c6p-2,
                                              -0x1.00000000004d4p-4,
                                              0x1.7fffffc21e7d7p-6,
                                              -0x1.7fffff677ffeap-7,
                                              0x1.c018c0c6839e2p-8,
                                              -0x1.20173e4f13a7fp-8};

    // Here the scaled head is finite, and no flushing of subnormals reaches the result's digits.
    static Mask4 inRange(Double4 x) { return positiveWithin(x, 0x1p-640, 0x1p682); }

    static Double4 lanes(Double4 x) {
        const auto [head, tail, u] = Reduced(x);
        return (horner(u, sextic) * (u * head) + tail) + head;
    }

    static Outcome<double> element(double x) { return pow3o2Scalar64f(x); }
};

}  // namespace

StatusCode kernelPow3o2_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<CubedRoot<sqrtByNewtonStep<Float4>>>(src, dst, len);
}

StatusCode kernelPow3o2_32f_A21(const float* src, float* dst, int32_t len) {
    return patchLanes<RootTimesArgument>(src, dst, len);
}

StatusCode kernelPow3o2_32f_A24(const float* src, float* dst, int32_t len) {
    return patchLanes<Pow3o2_32fA24>(src, dst, len);
}

StatusCode kernelPow3o2_64f_A26(const double* src, double* dst, int32_t len) {
    return patchLanes<CubedRoot<sqrtByQuartic<Double4>>>(src, dst, len);
}

StatusCode kernelPow3o2_64f_A50(const double* src, double* dst, int32_t len) {
    return patchLanes<RootTimesArgument>(src, dst, len);
}

StatusCode kernelPow3o2_64f_A53(const double* src, double* dst, int32_t len) {
    return patchLanes<Pow3o2_64fA53>(src, dst, len);
}

}  // namespace qzm

// The complementary error function. For a = |x|, erfc a = P(a) * exp(-a^2), where P varies slowly
// and is fitted by polynomials; for negative x the result is 2 - erfc a.

#include "kernel/drivers.h"
#include "numeric/constants.h"
#include "numeric/double_double.h"
#include "numeric/exp_reduction.h"
#include "numeric/rows.h"
#include "special/erfc_tables.h"
#include "special/kernels.h"

namespace qzm {
namespace {

// Method::formula(a, sign) serves every a up to zeroBound, from which on the result is 0. Results
// from warningBound on come with a warning.
template <class Method>
struct Erfc {
    using T = std::remove_const_t<decltype(Method::zeroBound)>;

    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll, Rounding::Nearest};
    static constexpr int width = 4;
    static constexpr int blockSize = Method::blockSize;

    static auto inRange(auto x) { return x < Method::warningBound; }
    static auto lanes(auto x) { return Method::formula(min(abs(x), Method::zeroBound), signOf(x)); }

    static Outcome<T> element(T x) {
        if (isNaN(x)) return Method::quietsNaN ? quieted(x) : x;
        if (isInfinite(x)) return T{0};
        return {x < Method::zeroBound ? lanes(x) : T{0}, WarnUnderflow};
    }
};

// 2 where the sign is -0, else 0: the sign bit moved down by one place encodes 2.
template <class V>
V twoIfNegative(V sign) {
    return fromBits(bitsOf(sign) >> 1);
}

// erfc x from erfc |x|.
template <class V>
V reflected(V tail, V sign) {
    return twoIfNegative(sign) + withSign(tail, sign);
}

// The intervals of the levels above A21: up to 1/4, then quarters of octaves.
template <class V>
struct Quarter {
    static constexpr LaneOf<V> firstEnd = 0.25;

    BitsOf<V> row;
    V offset;  // from the interval's start; exact

    explicit Quarter(V a)
        : row(rowAcrossBinades(a, 2, firstEnd)),
          offset(a - keepIf(a >= firstEnd, leadingBits<3>(a))) {}
};

template <class T>
constexpr std::array<T, 5> expQuartic{1, 1, T{1} / 2, T{1} / 6, T{1} / 24};

struct FloatBounds {
    static constexpr float warningBound = 0x1.2639cp3f;  // 9.19: the first subnormal result
    static constexpr float zeroBound = 0x1.41bbf8p3f;    // 10.05: the first that rounds to 0
};

// One polynomial for the whole range, and exp(-a^2) = 2^-k * e^u, all in float.
struct MethodA11 : FloatBounds {
    static constexpr int blockSize = 8;
    static constexpr bool quietsNaN = false;
    // The formula keeps one argument more.
    static constexpr float zeroBound = fromBits(bitsOf(FloatBounds::zeroBound) + 1);

    // P in a - 5
    static constexpr auto fit = std::array{
        0x1.c58834p-4f,   -0x1.5d2878p-6f,  0x1.0303ap-8f,    -0x1.93cfdap-11f, 0x1.9cdap-13f,
        -0x1.86217ap-16f, -0x1.433cf6p-17f, -0x1.aad546p-23f, 0x1.bdfe64p-20f,  -0x1.37b8c2p-23f,
        -0x1.3e58ccp-24f, 0x1.02583ap-27f,  0x1.d9b8dep-30f,  -0x1.dc54cap-33f};

    template <class V>
    static V formula(V a, V sign) {
        const V square = a * a;
        const auto k = roundByShifter(square * log2e<float>);
        // In two steps, since 2^-k may be subnormal.
        const V scale = powerOfTwo(20 - k.bits) * 0x1p-20f;
        const V gaussian = horner(k.value * ln2<float> - square, expQuartic<float>) * scale;

        return reflected(inTwoChains(a - 5.0f, fit) * gaussian, sign);
    }
};

// Floats computed in double, where a^2 is exact and nothing underflows before the last rounding.
// With -a^2 = (128 k + j) * ln 2 / 128 + u, exp(-a^2) = e^u * 2^k * 2^(j/128).
template <class Fit>
struct MethodInDouble : FloatBounds {
    static constexpr int blockSize = 4;
    static constexpr bool quietsNaN = true;
    // -3.83: from here down the result rounds to 2. At the bound itself the fits are too
    // coarse to tell.
    static constexpr float twoBound = -0x1.ea8f94p1f;

    template <class V>
    static V formula(V a, V sign) {
        const auto wide = toDouble(a);
        const auto [n, u] = reduceForExp<7>(-wide * wide);
        const auto gaussian =
            (horner(u, expQuartic<double>) * powerOfTwo(n >> 7)) * gather(twoPowTable128d, n & 127);
        const V y = toFloat(reflected(Fit::at(a) * gaussian, toDouble(sign)));
        return select(withSign(a, sign) <= twoBound, 2.0f, y);
    }
};

struct FitA21 {
    static auto at(auto a) {
        return horner(toDouble(a),
                      coefficientsAt(erfcIntervalRowsA21, rowAcrossBinades(a, 4, 0x1p-6f)));
    }
};

struct FitA24 {
    static auto at(auto a) {
        const Quarter quarter(a);
        return horner(toDouble(quarter.offset), coefficientsAt(erfcIntervalRowsA24, quarter.row));
    }
};

// The double levels work this many binades too high, so that only their last product can underflow.
constexpr int liftExponent = 154;
constexpr double lift = twoTo<double>(liftExponent);

// exp(-a^2) = 2^(j/128) * (1 + excess) * liftedScale / lift.
template <class V>
struct Gaussian {
    BitsOf<V> j;
    V excess, liftedScale;

    explicit Gaussian(V a) {
        constexpr Ln2Step<7, double> step{0x1.62e43p-8, -0x1.05c610ca86c39p-36};
        // (e^u - 1) / u
        constexpr auto series = std::array{1.0, 1.0 / 2, 1.0 / 6, 1.0 / 24, 1.0 / 120};

        // An error in a^2 is a relative error in the result, so a^2 is carried in two parts.
        const auto [head, tail] = splitByMask<26>(a);
        const TwoPart<V> exponent = splitByMask<26>(-head * head);
        const V low = exponent.low + (2.0 * (-head * tail) - tail * tail);

        const auto reduced = reduceForExp(exponent.high, step);
        const V u = reduced.r + low;
        j = reduced.j();
        excess = horner(u, series) * u;
        liftedScale = powerOfTwo(reduced.k() + liftExponent);
    }
};

struct DoubleBounds {
    static constexpr int blockSize = 4;
    static constexpr double zeroBound = 0x1.b39dc41e48bfdp4;  // 27.23: the first that rounds to 0
};

struct MethodA26A50 : DoubleBounds {
    static constexpr bool quietsNaN = false;
    // 26.54: the first subnormal result
    static constexpr double warningBound = 0x1.a8b12fc6e4892p4;

    template <class V>
    static V formula(V a, V sign) {
        const Gaussian gaussian(a);
        const V power = gather(twoPowTable128d, gaussian.j);
        const Quarter quarter(a);
        const V fit = horner(quarter.offset, coefficientsAt(erfcIntervalRowsA26A50, quarter.row));
        const V unscaled = fit * (gaussian.excess * power + power);
        return reflected(unscaled * (gaussian.liftedScale * (1 / lift)), sign);
    }
};

// Both factors as a head of 26 bits and a rest, so that the product of the heads is exact.
struct MethodA53 : DoubleBounds {
    static constexpr bool quietsNaN = true;
    static constexpr double warningBound = zeroBound;

    // The last two steps of Horner's scheme keep their rounding errors.
    template <class V>
    static TwoPart<V> fitAt(V a) {
        const Quarter quarter(a);
        const auto c = coefficientsAt(erfcIntervalRowsA53, quarter.row);
        const V c0Head = c[0], c1Head = c[1], c0Low = c[2], c1Low = c[3];

        TwoPart<V> slope = fastTwoSum(c1Head, horner<4>(quarter.offset, c) * quarter.offset);
        slope.low += c1Low;

        const TwoPart<V> rise =
            productOfParts(splitByMask<26>(slope), splitByMask<26>(quarter.offset));
        const TwoPart<V> sum = fastTwoSum(c0Head, rise.high);
        return splitByMask<26>(TwoPart<V>{sum.high, (sum.low + rise.low) + c0Low});
    }

    template <class V>
    static V formula(V a, V sign) {
        const Gaussian gaussian(a);
        const auto [powerHead, powerTail] = gather(twoPowTable128split, gaussian.j);
        const V powerLow = gaussian.excess * (powerHead + powerTail) + powerTail;

        const auto [high, low] = productOfParts(fitAt(a), {powerHead, powerLow});

        const V scale = withSign(gaussian.liftedScale, sign);
        const TwoPart<V> sum = fastTwoSum(twoIfNegative(sign) * lift, high * scale);
        return ((low * scale + sum.low) + sum.high) * (1 / lift);
    }
};

}  // namespace

StatusCode kernelErfc_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<Erfc<MethodA11>>(src, dst, len);
}

StatusCode kernelErfc_32f_A21(const float* src, float* dst, int32_t len) {
    return patchLanes<Erfc<MethodInDouble<FitA21>>>(src, dst, len);
}

StatusCode kernelErfc_32f_A24(const float* src, float* dst, int32_t len) {
    return patchLanes<Erfc<MethodInDouble<FitA24>>>(src, dst, len);
}

StatusCode kernelErfc_64f_A26A50(const double* src, double* dst, int32_t len) {
    return patchLanes<Erfc<MethodA26A50>>(src, dst, len);
}

StatusCode kernelErfc_64f_A53(const double* src, double* dst, int32_t len) {
    return patchLanes<Erfc<MethodA53>>(src, dst, len);
}

}  // namespace qzm

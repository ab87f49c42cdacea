// asinh x on floats: ln(a + sqrt(a^2 + 1)) for a = |x|, with the sign of x. Near zero that sum
// would lose the low bits of a, and for a huge a the square would overflow.

#include "hyperbolic/kernels.h"
#include "hyperbolic/logarithms.h"

namespace qzm {
namespace {

constexpr Rules asinhRules{CheckOrder::PointersFirst, Guard::MaskAll, Rounding::Nearest};

// An odd polynomial up to about 1, then the logarithm, and ln(2 a) for a huge a.
template <class Method>
struct SeriesOrLogarithm {
    static constexpr Rules rules = asinhRules;
    static constexpr int blockSize = 8;

    // The last float whose square is finite.
    static constexpr float hugeBound = 0x1.fffffep63f;

    static auto inRange(auto x) { return magnitudeBelow(x, hugeBound); }

    template <class V>
    static V lanes(V x) {
        const V a = abs(x);
        const V series = oddPolynomial(a, Method::series);
        const V logarithm = Method::ln(factored(a + Method::root(a * a + 1.0f)));
        return withSign(select(a > Method::seriesBound, logarithm, series), signOf(x));
    }

    template <class V>
    static V fallback(V x) {
        const V huge = withSign(Method::ln(factoredTwice(abs(x))), signOf(x));
        return select(inRange(x), lanes(x), select(isFinite(x), huge, x));
    }
};

// The processor's estimate of the root, as it is.
struct MethodA11 {
    static constexpr float seriesBound = 1.2f;
    // (asinh a - a) / a^3, in a^2
    static constexpr auto series = std::array{-0x1.4de13ep-3f, 0x1.cdc92ep-5f, -0x1.86a53ap-7f};
    // ln m on [1, 2)
    static constexpr auto quartic =
        std::array{-0x1.d07bdp0f, 0x1.8414bcp1f, -0x1.b1cde2p0f, 0x1.1a50c2p-1f, -0x1.308264p-4f};

    static auto root(auto y) { return y * rsqrtEstimate(y); }
    static auto ln(auto y) { return horner(y.significand, quartic) + y.exponent * ln2<float>; }
};

struct MethodA21 {
    static constexpr float seriesBound = 1.0f;
    // (asinh a - a) / a^3, in a^2
    static constexpr auto series = std::array{-0x1.554eeap-3f, 0x1.3227dep-4f,  -0x1.5ed4aap-5f,
                                              0x1.8ab7fp-6f,   -0x1.493288p-7f, 0x1.0e7816p-9f};

    static auto root(auto y) { return sqrt(y); }
    static auto ln(auto y) { return lnByPolynomial(y, lnCoefficientsA21); }
};

// After the last block, hugeBound itself still takes the main formula.
struct Asinh32fA11 : SeriesOrLogarithm<MethodA11> {
    static constexpr Tail tail = Tail::ByElement;

    static float element(float x) { return magnitudeAtMost(x, hugeBound) ? lanes(x) : fallback(x); }
};

using Asinh32fA21 = SeriesOrLogarithm<MethodA21>;

// The logarithm throughout: in float from 4 on, and below that in double.
struct Asinh32fA24 {
    static constexpr Rules rules = asinhRules;
    static constexpr int blockSize = 8;

    // Below this asinh x rounds to x.
    static constexpr float identityBound = 0x1p-27f;

    static Mask4 inRange(Float4 x) { return magnitudeWithin(x, floatPathBound, infinity<float>); }
    static Float4 lanes(Float4 x) { return withSign(lnOfRootSumInFloat(abs(x), 1.0f), signOf(x)); }

    // Tiny arguments, infinities and NaNs come back as they are.
    static Float4 asinhScalar32f(Float4 x) {
        const Mask4 computed = magnitudeWithin(x, identityBound, infinity<float>);
        const Float4 y = lnOfRootSum(keepIf(computed, abs(x)), 1.0f);
        return select(computed, withSign(y, signOf(x)), x);
    }

    static constexpr auto fallback = asinhScalar32f;
};

}  // namespace

StatusCode kernelAsinh_32f_A11(const float* src, float* dst, int32_t len) {
    return redoBlocks<Asinh32fA11>(src, dst, len);
}

StatusCode kernelAsinh_32f_A21(const float* src, float* dst, int32_t len) {
    return redoBlocks<Asinh32fA21>(src, dst, len);
}

StatusCode kernelAsinh_32f_A24(const float* src, float* dst, int32_t len) {
    return redoBlocks<Asinh32fA24>(src, dst, len);
}

}  // namespace qzm

// x^(-1/3) with the sign of x. Most levels divide the negated exponent by three, which makes it
// 2^k * 2^(r/3) * m^(-1/3) with the cube root's own factors.

#include "power/cube_root.h"
#include "power/kernels.h"

namespace qzm {
namespace {

// For the numbers that are not normal. The comparison lets denormals-are-zero decide what is a
// zero.
template <class T>
Outcome<T> invCbrtOfAbnormal(T x, T (*ofNormal)(T)) {
    // NaN is tested first because it fails both later comparisons and would otherwise reach
    // ofNormal.
    if (isNaN(x)) return quieted(x);
    // The reciprocal of an infinity is a zero, and signOf supplies one that carries the sign of x.
    if (isInfinite(x)) return signOf(x);
    // When denormals count as zeros, a subnormal x ends here too and gives a signed infinity with
    // the warning.
    if (x == 0) return {copySign(infinity<T>, x), WarnSingularity};
    // Scaling x by s^3 divides the result by s, so multiplying by s restores it. With s = 2 and x
    // = 1/8, the lifted 1 gives 1, and 1 * 2 = 2 = (1/8)^(-1/3).
    return ofNormal(liftedByCube(x)) * cubeRootLift<T>;
}

// 14 bits of |x|^(-1/3), with the given sign. The product of the two scales is exact.
template <class V>
V invCbrtByQuartic(V x, V sign) {
    // Fitted to m^(-1/3) for m in [1, 2), constant term first. At m = 1 the terms add up to about
    // 0.99998, so even x = 1 is not exact at this stage.
    constexpr auto quartic =
        std::array{0x1.abe756p0f, -0x1.2d3228p0f, 0x1.65c24p-1f, -0x1.c7a4eap-3f, 0x1.d73a6ap-6f};
    // For x = 16 the negated exponent is -4 = 3 * -2 + 2, so the result is 2^-2 * 2^(2/3), about
    // 0.397.
    const auto exponent = ExponentThirds<V>::negatedOf(x);
    const V factor = gatherByDigits(cbrtLaneTable32f, exponent.remainder());
    // The significand is positive, so the sign has to enter through the scale. A zero without a
    // sign bit passed as sign leaves the result positive.
    return horner(unitSignificand(x), quartic) * (withSign(exponent.power(), sign) * factor);
}

// The levels that compute in float hand a NaN back as it came.
template <class Kernel>
struct InFloat : CubeRootKernel {
    static constexpr int blockSize = 16;

    static Outcome<float> element(float x) {
        // Has to precede invCbrtOfAbnormal, which would return quieted(x) and so could change the
        // bits of a signalling NaN.
        if (isNaN(x)) return x;
        // The kernel's own lanes, instantiated for a single float, serve the lifted subnormals, so
        // these go through the same formula as the vectors.
        return invCbrtOfAbnormal(x, Kernel::template lanes<float>);
    }
};

struct InvCbrt32fA11 : InFloat<InvCbrt32fA11> {
    template <class V>
    static V lanes(V x) {
        return invCbrtByQuartic(x, signOf(x));
    }
};

// The quartic and a Newton step, y - (|x| y^3 - 1) * y/3.
struct InvCbrt32fA21 : InFloat<InvCbrt32fA21> {
    template <class V>
    static V lanes(V x) {
        constexpr float third = 1.0f / 3;
        // The unsigned zero keeps y positive, as the step below works on |x| and adds the sign
        // only at the end.
        const V y = invCbrtByQuartic(x, V(0.0f));
        // The grouping matters: y * y * |x| is about |x|^(1/3) and stays in range, while y^3 alone
        // would drop below the smallest normal for |x| near 2^128. With x = 8 and y = 0.51 the
        // excess is about 0.0612, and the step gives about 0.4996 instead of 0.5.
        const V excess = ((y * y) * abs(x)) * y - 1.0f;
        return withSign(y - excess * (y * third), signOf(x));
    }
};

// One polynomial in double, rounded once.
struct InvCbrt32fA24 : CubeRootKernel {
    static constexpr auto octic =
        std::array{0x1.06875c4b4938fp1,  -0x1.72244182a44c4p1,  0x1.02f6503f2b5c3p2,
                   -0x1.f77bd2a84c7a9p1, 0x1.4da6802f9b5a3p1,   -0x1.28ba6ac8d2726p0,
                   0x1.5365a036decd4p-2, -0x1.c3bf3ea4a9829p-5, 0x1.0a2ab3c7b388fp-8};

    template <class V>
    static V lanes(V x) {
        // Widening the significand is exact, and root stays in double until the scaling, so the
        // float rounding comes last.
        const auto root = horner(toDouble(unitSignificand(x)), octic);
        return timesThirds(root, cbrtPairTable32f, ExponentThirds<V>::negatedOf(x), x);
    }

    // Without InFloat there is no early return for NaN here, so a NaN comes back quieted.
    static Outcome<float> element(float x) { return invCbrtOfAbnormal(x, lanes<float>); }
};

// Row j: a cubic in m that is within 2^-29.8 of m^(-1/3) from 1 + j/32 to 1 + (j + 1)/32.
alignas(16) constexpr Table<double, 32, 4> invCbrtCubicTable64f{{
    {0x1.b834f43415315p0, -0x1.451bbad93f39dp0, 0x1.6ddbb9eb835d6p-1, -0x1.5038b2a767435p-3},
    {0x1.b3c8023535c62p0, -0x1.383b1b5332ee4p0, 0x1.54e0836052381p-1, -0x1.2fe98b62821d5p-3},
    {0x1.af874c83a506ep0, -0x1.2c386a5ad7aa6p0, 0x1.3e435b38964fdp-1, -0x1.1386928271814p-3},
    {0x1.ab6fe336087a9p0, -0x1.20fee8dcdec92p0, 0x1.29bba88875191p-1, -0x1.f4fbad643123ep-4},
    {0x1.a77f1bbfc01ccp0, -0x1.167c4ba0bb789p0, 0x1.170b3c8bb2431p-1, -0x1.c8abd5bc90e52p-4},
    {0x1.a3b288d86f3d8p0, -0x1.0ca0625ac6a8p0, 0x1.05fc985d6fdfep-1, -0x1.a1528224d1c02p-4},
    {0x1.a007f3857857bp0, -0x1.035ccd50a61ep0, 0x1.ecc30af071f0bp-2, -0x1.7e44fdc4351c2p-4},
    {0x1.9c7d551679307p0, -0x1.f5497dbc1dbap-1, 0x1.d023dfa66326p-2, -0x1.5ef32454f388ap-4},
    {0x1.9910d1ee6a138p0, -0x1.e4d98d6ad4f98p-1, 0x1.b5d5e8aab9a69p-2, -0x1.42e2b6429f713p-4},
    {0x1.95c0b4f9daeebp0, -0x1.d5554a4b48a9dp-1, 0x1.9d9c328ffece8p-2, -0x1.29ab9623928fcp-4},
    {0x1.928b6bb846401p0, -0x1.c6aa4a0838f1dp-1, 0x1.8741515a85c7dp-2, -0x1.12f4bdb94dbf8p-4},
    {0x1.8f6f82c2df54bp0, -0x1.b8c7f63a4646fp-1, 0x1.72964c2d1e43fp-2, -0x1.fce3884f52d83p-5},
    {0x1.8c6ba2bed8b2ep0, -0x1.ab9f54855aac6p-1, 0x1.5f71b5d041c09p-2, -0x1.d7c1af77b832bp-5},
    {0x1.897e8dac0d12dp0, -0x1.9f22d676b7154p-1, 0x1.4daee9fba4a01p-2, -0x1.b612285740a84p-5},
    {0x1.86a71c835b592p0, -0x1.93462febaed0ep-1, 0x1.3d2d68e3fc3e2p-2, -0x1.9772466a52922p-5},
    {0x1.83e43d19ff773p0, -0x1.87fe32ffa923cp-1, 0x1.2dd04bd0c9c5bp-2, -0x1.7b8c32be2eb4fp-5},
    {0x1.8134f040d3fd3p0, -0x1.7d40b0ac1812dp-1, 0x1.1f7dce7c50db8p-2, -0x1.6215071c44ca1p-5},
    {0x1.7e984817c326ep0, -0x1.73045d68e096ep-1, 0x1.121ee9c9d8adp-2, -0x1.4acb38e65d7bep-5},
    {0x1.7c0d668ecf771p0, -0x1.6940b938e4c48p-1, 0x1.059efcff867dfp-2, -0x1.35754540d42d4p-5},
    {0x1.79937c0f0e168p0, -0x1.5fedfaa64ddap-1, 0x1.f3d70664cb638p-3, -0x1.21e092fa24d2cp-5},
    {0x1.7729c646b895fp0, -0x1.5704fc45e3b4p-1, 0x1.dde7a5f6afdb1p-3, -0x1.0fe080d8bf70dp-5},
    {0x1.74cf8f142732bp0, -0x1.4e7f2c69020c5p-1, 0x1.c951cdbfe2c6dp-3, -0x1.fe9b317778391p-6},
    {0x1.72842b8c15d4dp0, -0x1.46567eb337dedp-1, 0x1.b5fa5a3d8c0cp-3, -0x1.e009c2c5a02b9p-6},
    {0x1.7046fb181126cp0, -0x1.3e855f53d6585p-1, 0x1.a3c8bb8d26e8bp-3, -0x1.c3ce93a3855d7p-6},
    {0x1.6e1766aa5204fp0, -0x1.3706a7ad14707p-1, 0x1.92a6ac5b006d4p-3, -0x1.a9b25455ea7dp-6},
    {0x1.6bf4e004a7158p0, -0x1.2fd5943a478a7p-1, 0x1.827ff206a6621p-3, -0x1.9183ad2e79d4cp-6},
    {0x1.69dee1105912fp0, -0x1.28edbb8d4cab5p-1, 0x1.734224b139a44p-3, -0x1.7b1682d11291ap-6},
    {0x1.67d4eb45383eep0, -0x1.224b0640d06dap-1, 0x1.64dc7e1d17194p-3, -0x1.6643543fa5787p-6},
    {0x1.65d6871e3a37cp0, -0x1.1be9a7c1daec6p-1, 0x1.573fae711789cp-3, -0x1.52e6aec667423p-6},
    {0x1.63e3439a40789p0, -0x1.15c617d705372p-1, 0x1.4a5db61556f16p-3, -0x1.40e0b486a33e3p-6},
    {0x1.61fab5c7ca3b7p0, -0x1.0fdd0ccf25a24p-1, 0x1.3e29c3fd4db66p-3, -0x1.3014b2e5b826ap-6},
    {0x1.601c785a79566p0, -0x1.0a2b764428343p-1, 0x1.329817cc11b5cp-3, -0x1.2068c695578edp-6},
}};

// The cubic and a Newton step, y * (m y^3 - 4) * -1/3. The table's factor includes the -1/3.
template <class V>
V invCbrtCore64f(V x) {
    const V m = unitSignificand(x);
    // The top five fraction bits choose the row, and the cubic takes m itself, not its distance
    // from the row's start. For x = 10, m = 1.25 selects row 8 and y is about 0.92832.
    const V y = horner(m, gather(invCbrtCubicTable64f, rowBelow(x, 5)));
    const auto exponent = ExponentThirds<V>::negatedOf(x);
    const V factor = gatherByDigits(invCbrtPairTable64f, exponent.remainder());
    // The step works on m rather than x, so no intermediate can leave the range. It turns a
    // relative error e into about 2e^2, which brings the cubic's 2^-29.8 below 2^-57 and leaves
    // mainly rounding. For an exact y the bracket is -3, which the -1/3 in the factor turns back
    // into 1.
    return (y * ((y * y) * (m * y) - 4.0)) * (withSign(exponent.power(), signOf(x)) * factor);
}

Outcome<double> invCbrtLane64f(double x) { return invCbrtOfAbnormal(x, invCbrtCore64f<double>); }

struct InvCbrt64fA26A50 : CubeRootKernel {
    static Double4 lanes(Double4 x) { return invCbrtCore64f(x); }
    static Outcome<double> element(double x) { return invCbrtLane64f(x); }
};

// 2^-k * (2^r c)^(-1/3) * (1 + u)^(-1/3), from the exponent as it stands.
template <class V>
V invCbrtLane64fA53(V x) {
    // Coefficients of ((1 + u)^(-1/3) - 1) / u, starting -1/3, 2/9, -14/81. The missing 1 stands
    // for the table value itself, to which the series is only a correction.
    constexpr auto series = std::array{
        -0x1.5555555555555p-2, 0x1.c71c71c71c71cp-3, -0x1.61f9add3c0ca3p-3, 0x1.26fabb85d0196p-3,
        -0x1.ff4c33f90ef5fp-4, 0x1.c67c9dd3d11bbp-4, -0x1.9b33ca7a65562p-4, 0x1.791d4f50a7b47p-4};
    // The exponent is not negated here, so the remainder belongs in the table's (2^r c)^(-1/3).
    // For x = 16, 4 = 3 * 1 + 1 gives 2^-1 * 2^(-1/3), about 0.397. The sign rides on the scale
    // and so reaches every part of the sum.
    const V scale = withSign(ExponentThirds<V>::of(x).inversePower(), signOf(x));
    return MidpointExpansion(x, invCbrtTables64fA53, scale).sum(series);
}

struct InvCbrt64fA53 : CubeRootKernel {
    static Double4 lanes(Double4 x) { return invCbrtLane64fA53(x); }
    static Outcome<double> element(double x) {
        return invCbrtOfAbnormal(x, invCbrtLane64fA53<double>);
    }
};

}  // namespace

// The five entry points differ only in the kernel type they give to patchLanes.
StatusCode kernelInvCbrt_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<InvCbrt32fA11>(src, dst, len);
}

StatusCode kernelInvCbrt_32f_A21(const float* src, float* dst, int32_t len) {
    return patchLanes<InvCbrt32fA21>(src, dst, len);
}

StatusCode kernelInvCbrt_32f_A24(const float* src, float* dst, int32_t len) {
    return patchLanes<InvCbrt32fA24>(src, dst, len);
}

StatusCode kernelInvCbrt_64f_A26A50(const double* src, double* dst, int32_t len) {
    return patchLanes<InvCbrt64fA26A50>(src, dst, len);
}

StatusCode kernelInvCbrt_64f_A53(const double* src, double* dst, int32_t len) {
    return patchLanes<InvCbrt64fA53>(src, dst, len);
}

}  // namespace qzm

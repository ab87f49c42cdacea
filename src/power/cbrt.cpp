// The real cube root: 2^k * 2^(r/3) * m^(1/3). Floats take m^(1/3) from one polynomial, doubles
// from a table of 32 midpoints and a series.

#include "power/cube_root.h"
#include "power/kernels.h"

namespace qzm {
namespace {

struct Cbrt32f : CubeRootKernel {
    static constexpr int blockSize = 16;

    static float element(float x) { return cbrtLane32f(x); }
};

struct Cbrt32fA11 : Cbrt32f {
    static Float4 lanes(Float4 x) { return cbrtByCubic(x); }
};

// A block with a number that is not normal goes whole to the element routine.
struct Cbrt32fA21 : Cbrt32f {
    // In m - 1, so that the roots of powers of eight are exact.
    static constexpr auto septic =
        std::array{1.0f,           0x1.5554b2p-2f,  -0x1.c6d1a4p-4f, 0x1.f3f56p-5f, -0x1.35ee1cp-5f,
                   0x1.5bb9e4p-6f, -0x1.1321c8p-7f, 0x1.a4fd4ep-10f};

    static Float4 lanes(Float4 x) {
        const Float4 root = horner(unitSignificand(x) - 1.0f, septic);
        return timesThirds(root, cbrtLaneTable32f, ExponentThirds<Float4>::of(x), x);
    }
};

struct Cbrt32fA24 : Cbrt32f {
    static Float4 lanes(Float4 x) { return cbrtInDouble(x); }
};

template <class V>
V cbrtFromMidpoint(V x, const auto& table, const auto& series) {
    const V scale = withSign(ExponentThirds<V>::of(x).power(), signOf(x));
    return MidpointExpansion(x, table, scale).sum(series);
}

template <class V>
V cbrtCore64f(V x) {
    // ((1 + u)^(1/3) - 1) / u, fitted.
    constexpr auto series =
        std::array{0x1.55555555555f1p-2, -0x1.c71c71c71d347p-4, 0x1.f9add36935873p-5,
                   -0x1.511e8c911a96p-5, 0x1.ee8e4463c649dp-6,  -0x1.80b146062413p-6};
    return cbrtFromMidpoint(x, cbrtTable64f, series);
}

template <class V>
V cbrtCore64fA53(V x) {
    constexpr auto binomialSeries =
        std::array{1.0 / 3,    -1.0 / 9,      5.0 / 81,      -10.0 / 243,
                   22.0 / 729, -154.0 / 6561, 374.0 / 19683, -935.0 / 59049};
    return cbrtFromMidpoint(x, cbrtTable64fA53, binomialSeries);
}

double cbrtLane64f(double x) { return cbrtOfAny(x, cbrtCore64f<double>); }
double cbrtLane64fA53(double x) { return cbrtOfAny(x, cbrtCore64fA53<double>); }

template <auto core, auto lane>
struct Cbrt64f : CubeRootKernel {
    static Double4 lanes(Double4 x) { return core(x); }
    static double element(double x) { return lane(x); }
};

}  // namespace

StatusCode kernelCbrt_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<Cbrt32fA11>(src, dst, len);
}

StatusCode kernelCbrt_32f_A21(const float* src, float* dst, int32_t len) {
    return redoBlocks<Cbrt32fA21>(src, dst, len);
}

StatusCode kernelCbrt_32f_A24(const float* src, float* dst, int32_t len) {
    return patchLanes<Cbrt32fA24>(src, dst, len);
}

StatusCode kernelCbrt_64f_A26A50(const double* src, double* dst, int32_t len) {
    return patchLanes<Cbrt64f<cbrtCore64f<Double4>, cbrtLane64f>>(src, dst, len);
}

StatusCode kernelCbrt_64f_A53(const double* src, double* dst, int32_t len) {
    return patchLanes<Cbrt64f<cbrtCore64fA53<Double4>, cbrtLane64fA53>>(src, dst, len);
}

}  // namespace qzm

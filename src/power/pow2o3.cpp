// |x|^(2/3) = 2^2k * 2^(2r/3) * m^(2/3). The lower levels of floats follow the cube root; the
// others take m^(2/3) from a table of 32 midpoints and a series.

#include "power/cube_root.h"
#include "power/kernels.h"

namespace qzm {
namespace {

auto squared(auto x) { return x * x; }

struct FromCubeRoot : CubeRootKernel {
    static constexpr int blockSize = 16;

    static float element(float x) { return squared(cbrtLane32f(x)); }
};

struct Pow2o3_32fA11 : FromCubeRoot {
    static Float4 lanes(Float4 x) { return squared(cbrtByCubic(x)); }
};

// A block with a number that is not normal goes whole to the element routine.
struct Pow2o3_32fA21 : FromCubeRoot {
    // In m - 1, so that powers of eight give exact results.
    static constexpr auto septic = std::array{
        1.0f,           0x1.555514p-1f,  -0x1.c6ec12p-4f, 0x1.9114dap-5f, -0x1.b80f0ap-6f,
        0x1.cc6c82p-7f, -0x1.5f1cdap-8f, 0x1.07e984p-10f};

    static Float4 lanes(Float4 x) {
        const auto exponent = ExponentThirds<Float4>::of(x);
        const Float4 factor = gatherByDigits(pow2o3LaneTable32f, exponent.remainder());
        return (horner(unitSignificand(x) - 1.0f, septic) * factor) * exponent.squaredPower();
    }
};

// For the numbers that are not normal. The comparison lets denormals-are-zero decide what is a
// zero.
template <class T>
T pow2o3OfAbnormal(T x, const auto& table, const auto& binomialSeries) {
    if (!isFinite(x) || x == 0) return x * x;

    // A cube that makes any subnormal normal, and its power -2/3.
    constexpr T lift = 0x1p99, drop = 0x1p-66;
    const T lifted = x * lift;
    const T scale = ExponentThirds<T>::of(lifted).squaredPower() * drop;
    const auto [u, head, tail] = MidpointExpansion(lifted, table, scale);
    return head + (tail + (u * horner(u, binomialSeries)) * head);
}

float pow2o3Scalar32f(float x) {
    constexpr auto binomialSeries = std::array{2.0f / 3, -1.0f / 9, 4.0f / 81, -7.0f / 243};
    return pow2o3OfAbnormal(x, pow2o3Table32f, binomialSeries);
}

double pow2o3Scalar64f(double x) {
    constexpr auto binomialSeries =
        std::array{2.0 / 3,    -1.0 / 9,     4.0 / 81,      -7.0 / 243,
                   14.0 / 729, -91.0 / 6561, 208.0 / 19683, -494.0 / 59049};
    return pow2o3OfAbnormal(x, pow2o3Table64fA53, binomialSeries);
}

// ((1 + u)^(2/3) - 1) / u for each level.
constexpr auto seriesA24 = std::array{0x1.555556p-1f, -0x1.c72292p-4f, 0x1.949ec6p-5f};
constexpr auto seriesA26 = std::array{2.0 / 3, -1.0 / 9, 4.0 / 81};
constexpr auto seriesA50 =
    std::array{0x1.5555555555555p-1,  -0x1.c71c71c71d521p-4, 0x1.948b0fa0ac59dp-5,
               -0x1.d7f79165bafafp-6, 0x1.3ab53150873bcp-6,  -0x1.c6a85e62359abp-7};
constexpr auto seriesA53 = std::array{
    0x1.5555555555555p-1, -0x1.c71c71c71cd7p-4,  0x1.948b0fcd71f02p-5, -0x1.d7f791d664b46p-6,
    0x1.3aa50b1954e55p-6, -0x1.c69d9bf1d426fp-7, 0x1.5a6eaa3effaf7p-7};

template <const auto& table, const auto& series>
struct FromMidpoint : CubeRootKernel {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll};

    template <class V>
    static V lanes(V x) {
        return MidpointExpansion(x, table, ExponentThirds<V>::of(x).squaredPower()).sum(series);
    }

    static float element(float x) { return pow2o3Scalar32f(x); }
    static double element(double x) { return pow2o3Scalar64f(x); }
};

}  // namespace

StatusCode kernelPow2o3_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<Pow2o3_32fA11>(src, dst, len);
}

StatusCode kernelPow2o3_32f_A21(const float* src, float* dst, int32_t len) {
    return redoBlocks<Pow2o3_32fA21>(src, dst, len);
}

StatusCode kernelPow2o3_32f_A24(const float* src, float* dst, int32_t len) {
    return patchLanes<FromMidpoint<pow2o3VecTable32f, seriesA24>>(src, dst, len);
}

StatusCode kernelPow2o3_64f_A26(const double* src, double* dst, int32_t len) {
    return patchLanes<FromMidpoint<pow2o3Table64f, seriesA26>>(src, dst, len);
}

StatusCode kernelPow2o3_64f_A50(const double* src, double* dst, int32_t len) {
    return patchLanes<FromMidpoint<pow2o3Table64f, seriesA50>>(src, dst, len);
}

StatusCode kernelPow2o3_64f_A53(const double* src, double* dst, int32_t len) {
    return patchLanes<FromMidpoint<pow2o3Table64fA53, seriesA53>>(src, dst, len);
}

}  // namespace qzm

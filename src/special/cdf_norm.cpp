// The normal distribution function, from its upper tail Q and its density F. With |x| = n + w and
// n the nearest node of a table, and u = n w,
//
//     Q(|x|) = Q(n) - F(n) * w * (1 - u/2 + u^2 (1/6 - u/24 + ...) + w^2 (-1/6 + u/8 - ...) + ...),
//
// with fitted coefficients. The result is Q for negative x and 1 - Q for positive x. The tables are
// `lift` times too large, so that only the last product can underflow.

#include <limits>

#include "kernel/drivers.h"
#include "numeric/double_double.h"
#include "special/cdf_norm32f_tables.h"
#include "special/cdf_norm64f_tables.h"
#include "special/cdf_norm_scalar.h"
#include "special/kernels.h"
#include "special/nodes.h"

namespace qzm {
namespace {

// Method::upperTail(row, w, u) is the expansion. Magnitudes below Method::tiny count as tiny
// itself, which keeps the powers of w from underflowing.
template <class Method, auto scalarRoutine>
struct CdfNorm {
    using T = std::remove_const_t<decltype(Method::lift)>;

    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll, Rounding::Nearest};
    static constexpr int width = 4;
    // The clamp. Its row stands for Q = 0, so that the magnitudes that round to it give 1, or +0
    // for a negative x.
    static constexpr T lastNode = T(Method::rows.size() - 1) / Method::nodesPerUnit;

    static Mask4 inRange(Vec<T, 4> x) { return x > cdfNormLowerBound<T>; }

    // Above the bound Phi is more than half the least subnormal, so a lane there whose result
    // comes to no more than that half, and so rounds to 0, is wrong: a magnitude that rounds to the
    // clamp's node, or an expansion that lands just under the half. The element routine redoes
    // such lanes. The test reads the scaled value, which no flush setting touches: a result that
    // only flushing makes 0 stands.
    static constexpr T halfLeastScaled = std::numeric_limits<T>::denorm_min() * Method::lift / 2;

    static Checked<Vec<T, 4>> lanes(Vec<T, 4> x) {
        const auto a = min(abs(x), lastNode);
        const auto node = nearestNode<Method::nodesPerUnit>(a);
        const auto w = max(a, Method::tiny) - node.value;
        const auto tail = Method::upperTail(gather(Method::rows, node.row), w, node.value * w);
        const auto scaled = abs(tail - keepIf(x > T{0}, Vec<T, 4>(Method::lift)));
        return {scaled * (1 / Method::lift), scaled > halfLeastScaled};
    }

    static Outcome<T> element(T x) { return scalarRoutine(x); }
};

template <class V>
using PlainRow = std::array<V, 2>;

// The row of a high level: Q(n) = tailHead + F(n) * tailRest. The first word is tailHead. The
// second holds F(n), whose exponent counts from one below tailHead's, and above it tailRest in
// units of the last place of restBase.
template <class V>
struct PackedRow {
    using T = LaneOf<V>;

    V tailHead, tailRest, density;

    PackedRow(const std::array<BitsOf<V>, 2>& words) : tailHead(fromBits(words[0])) {
        constexpr T restBase = T{1} / (1 << (8 * sizeof(T) - packedFieldBits<T>));
        const auto baseExponent = (words[0] & Format<T>::exponentMask) - bitsOf(smallestNormal<T>);
        density = fromBits(baseExponent + (words[1] & packedFieldMask<T>));
        tailRest = fromBits(words[1] >> packedFieldBits<T> | bitsOf(restBase)) - restBase;
    }

    // Q(n) - F(n) * (w + lowOrders + highOrders). The rounding error of the leading difference is
    // added back.
    template <int densityHeadBits>
    V expand(V w, V lowOrders, V highOrders) const {
        const auto [densityHead, densityLow] = splitByMask<densityHeadBits>(density);
        const V small = (lowOrders + (highOrders - tailRest)) * density + w * densityLow;
        const V drop = densityHead * w, leading = tailHead - drop;
        return leading - (small + (drop - (tailHead - leading)));
    }
};

struct MethodA11 {
    static constexpr auto& rows = cdfNormNodeRowsA11;
    static constexpr int nodesPerUnit = 32;
    static constexpr float lift = 0x1p48f, tiny = 0x1p-48f;

    static constexpr auto timesU = std::array{-0x1.ffff16p-2f, 0x1.569e06p-3f, -0x1.56c28ep-5f};

    static Float4 upperTail(const PlainRow<Float4>& row, Float4 w, Float4 u) {
        const auto [tail, density] = row;
        return tail - w * ((horner(u, timesU) * u) * density + density);
    }
};

struct MethodA21 {
    static constexpr auto& rows = cdfNormNodeRowsA21;
    static constexpr int nodesPerUnit = 64;
    static constexpr float lift = 0x1p48f, tiny = 0x1p-48f;

    static constexpr auto timesU =
        std::array{-0x1.fffff8p-2f, 0x1.55554cp-3f, -0x1.559e44p-5f, 0x1.114f94p-7f};
    static constexpr auto timesW2 = std::array{-0x1.569db6p-3f, 0x1.00b66cp-3f};

    static Float4 upperTail(const PlainRow<Float4>& row, Float4 w, Float4 u) {
        const auto [tail, density] = row;
        const Float4 higherTerms = horner(u, timesU) * u + horner(u, timesW2) * (w * w);
        return tail - w * (higherTerms * density + density);
    }
};

struct MethodA24 {
    static constexpr auto& rows = cdfNormNodeRowsA24;
    static constexpr int nodesPerUnit = 64;
    static constexpr float lift = 0x1p64f, tiny = 0x1p-32f;

    static constexpr auto timesU2 =
        std::array{0x1.55555p-3f, -0x1.55554ep-5f, 0x1.114528p-7f, -0x1.6c5faep-10f};
    static constexpr auto timesW2 = std::array{-0x1.555516p-3f, 0x1.0088cap-3f, -0x1.9a5d02p-5f};

    static Float4 upperTail(const PackedRow<Float4>& row, Float4 w, Float4 u) {
        return row.expand<9>(w, (horner(u, timesU2) * (u * u) - u * 0.5f) * w,
                             horner(u, timesW2) * w * w * w);
    }
};

struct DoubleScaling {
    static constexpr double lift = 0x1p128, tiny = 0x1p-128;

    // higherTerms is the bracket of the expansion, less its leading 1.
    static Double4 expand(const PlainRow<Double4>& row, Double4 w, Double4 higherTerms) {
        const auto [tail, density] = row;
        const Double4 linear = density * w;
        return tail - (higherTerms * linear + linear);
    }
};

struct MethodA26 : DoubleScaling {
    static constexpr auto& rows = cdfNormNodeRowsA26;
    static constexpr int nodesPerUnit = 64;

    static constexpr double timesU = -0x1.ffffffffeb794p-2;
    static constexpr auto timesU2 =
        std::array{0x1.555555933bc54p-3,   -0x1.555555adc4eap-5,  0x1.111066671a484p-7,
                   -0x1.6c15c3da087d4p-10, 0x1.a1f05f5094fb6p-13, -0x1.a1fdd30652ea1p-16};
    static constexpr auto timesW2 = std::array{-0x1.554ee2f28f34dp-3, 0x1.fff6f976a22c5p-4,
                                               -0x1.9e0a0fbe743d2p-5, 0x1.cbc5887df9127p-7};

    static Double4 upperTail(const PlainRow<Double4>& row, Double4 w, Double4 u) {
        return expand(row, w,
                      horner(u, timesU2) * (u * u) + (timesU * u + horner(u, timesW2) * (w * w)));
    }
};

struct MethodA50 : DoubleScaling {
    static constexpr auto& rows = cdfNormNodeRowsA50;
    static constexpr int nodesPerUnit = 128;

    static constexpr auto timesU2 =
        std::array{0x1.55555555554cfp-3,  -0x1.555555555548ap-5, 0x1.11111111ab082p-7,
                   -0x1.6c16c16d0642p-10, 0x1.a019f5aeed25fp-13, -0x1.a019f4f234617p-16,
                   0x1.72360bac04e7p-19,  -0x1.282c89a04c65fp-22};
    static constexpr double minusSixth = -0x1.5555555554addp-3;
    static constexpr auto timesW2U =
        std::array{0x1.000000037973p-3,   -0x1.9999999f3d838p-5, 0x1.c71c4b73b20b6p-7,
                   -0x1.8618412bc79ecp-9, 0x1.117abf1fea28cp-11, -0x1.441df86900a46p-14};
    static constexpr auto timesW4 = std::array{0x1.9998f9d0729dap-6, -0x1.5554e249ff4a7p-6,
                                               0x1.256e8e6045cdfp-7, -0x1.56433674ba5c2p-9};

    static Double4 upperTail(const PlainRow<Double4>& row, Double4 w, Double4 u) {
        const Double4 w2 = w * w;
        const Double4 timesW2 = horner(u, timesW2U) * u + (horner(u, timesW4) * w2 + minusSixth);
        return expand(row, w, horner(u, timesU2) * (u * u) + (timesW2 * w2 - u * 0.5));
    }
};

struct MethodA53 : DoubleScaling {
    static constexpr auto& rows = cdfNormNodeRowsA53;
    static constexpr int nodesPerUnit = 128;

    static constexpr auto timesU2 =
        std::array{0x1.5555555555555p-3,   -0x1.55555555554d9p-5,  0x1.111111111108fp-7,
                   -0x1.6c16c16cc1d1dp-10, 0x1.a01a01a0f4f8cp-13,  -0x1.a019f74e3697p-16,
                   0x1.71de30b781626p-19,  -0x1.282607c399dbfp-22, 0x1.aec468d02a083p-26};
    static constexpr double minusSixth = -0x1.5555555555019p-3;
    static constexpr auto timesW2U = std::array{
        0x1.ffffffffff778p-4,  -0x1.9999999d359a6p-5,  0x1.c71c71cb27ab6p-7, -0x1.861848a3ac063p-9,
        0x1.1110ffd4fa97fp-11, -0x1.44103d0fa9378p-14, 0x1.4d516d3db4588p-17};
    static constexpr auto timesW4 =
        std::array{0x1.999999b2e0d33p-6, -0x1.55550d7299c73p-6, 0x1.24921081babfp-7,
                   -0x1.561b8921c8bc7p-9, 0x1.30107685fc1efp-11};
    static constexpr auto timesW6 = std::array{-0x1.898a47706cfa8p-9, 0x1.5766603986421p-9};

    static Double4 upperTail(const PackedRow<Double4>& row, Double4 w, Double4 u) {
        const Double4 w2 = w * w;
        const Double4 fromW4 = (horner(u, timesW6) * w2 + horner(u, timesW4)) * w2;
        const Double4 timesW2 = horner(u, timesW2U) * u + (fromW4 + minusSixth);
        return row.expand<10>(w, (horner(u, timesU2) * (u * u) - u * 0.5) * w, timesW2 * (w2 * w));
    }
};

}  // namespace

StatusCode kernelCdfNorm_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<CdfNorm<MethodA11, cdfNormScalar32f>>(src, dst, len);
}

StatusCode kernelCdfNorm_32f_A21(const float* src, float* dst, int32_t len) {
    return patchLanes<CdfNorm<MethodA21, cdfNormScalar32f>>(src, dst, len);
}

StatusCode kernelCdfNorm_32f_A24(const float* src, float* dst, int32_t len) {
    return patchLanes<CdfNorm<MethodA24, cdfNormScalar32f>>(src, dst, len);
}

StatusCode kernelCdfNorm_64f_A26(const double* src, double* dst, int32_t len) {
    return patchLanes<CdfNorm<MethodA26, cdfNormScalar64f>>(src, dst, len);
}

StatusCode kernelCdfNorm_64f_A50(const double* src, double* dst, int32_t len) {
    return patchLanes<CdfNorm<MethodA50, cdfNormScalar64f>>(src, dst, len);
}

StatusCode kernelCdfNorm_64f_A53(const double* src, double* dst, int32_t len) {
    return patchLanes<CdfNorm<MethodA53, cdfNormScalar64f>>(src, dst, len);
}

}  // namespace qzm

// The error function. With |x| = n + r and n the nearest node of a table, t = n r and s = r^2,
//
//     erf |x| = erf n + erf' n * r * (1 - t + 2/3 t^2 - ... + s * (-1/3 + t/2 - ...) + ...),
//
// with fitted coefficients. Nothing branches: large arguments are clamped to a node where erf is 1,
// and a minimum with |x|, which changes no number, lets a NaN back in.

#include "kernel/drivers.h"
#include "special/erf_tables.h"
#include "special/kernels.h"
#include "special/nodes.h"

namespace qzm {
namespace {

// x times a polynomial in x^2, and 1 beyond 3.
struct Erf32fA11 {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll, Rounding::Nearest};

    static constexpr auto quotient =
        std::array{0x1.20d52cp0f,  -0x1.7f7ae6p-2f,  0x1.bec8b2p-4f,  -0x1.7e9abcp-6f,
                   0x1.c95eaap-9f, -0x1.62bd96p-12f, 0x1.3c4538p-16f, -0x1.e79522p-22f};

    static Float4 lanes(Float4 x) {
        return select(abs(x) > 3.0f, withSign(1.0f, signOf(x)), x * horner(x * x, quotient));
    }
};

template <class T>
struct ByNodes {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll, Rounding::Nearest};
    static constexpr int width = 4;
    static constexpr T lastNode = T(std::is_same_v<T, float> ? 503 : 767) / 128;
};

template <class Kernel, class V>
struct Expansion {
    BitsOf<V> row;
    V r, t, s;

    explicit Expansion(V x) {
        const V a = min(abs(x), Kernel::lastNode);
        auto node = nearestNode<Kernel::nodesPerUnit>(a);
        // Beside the first nodes the correction would be no small part of the result.
        if constexpr (requires { Kernel::nodeZeroBound; }) {
            node.value = dropIf(a < Kernel::nodeZeroBound, node.value);
        }
        row = node.row;
        r = a - node.value;
        t = node.value * r;
        // A square that small is of no account, and its underflow would be slow.
        const V kept = keepIf(a > Kernel::dropBound, r);
        s = kept * kept;
    }
};

struct Erf32fA21 : ByNodes<float> {
    static constexpr int nodesPerUnit = 128;
    static constexpr float dropBound = 0x1p-32f;

    static Float4 lanes(Float4 x) {
        constexpr float minusThird = -0x1.5555bcp-2f;

        const Expansion<Erf32fA21, Float4> e(x);
        const auto [value, slope] = gather(erfNodeRowsA21, e.row);
        const Float4 r = min(e.r, abs(x));
        return withSign((r * (minusThird * e.s - e.t) + r) * slope + value, signOf(x));
    }
};

// Series::higherTerms is the bracket of the expansion, less its leading 1.
template <class Series>
struct Erf64fPlain : ByNodes<double> {
    static constexpr int nodesPerUnit = 128;
    static constexpr double dropBound = 0x1p-256;

    static Double4 lanes(Double4 x) {
        const Expansion<Erf64fPlain, Double4> e(x);
        const auto [value, slope] = gather(erfNodeRowsA26A50, e.row);
        const Double4 linear = slope * flipSign(min(e.r, abs(x)), signOf(x));
        return (Series::higherTerms(e.t, e.s) * linear + linear) + flipSign(value, signOf(x));
    }
};

struct SeriesA26 {
    static constexpr auto timesT = std::array{-0x1.0000180001429p0, 0x1.55557bbbbdca6p-1};
    static constexpr auto timesS = std::array{-0x1.5555c88892f64p-2, 0x1.0000400005666p-1};

    static Double4 higherTerms(Double4 t, Double4 s) {
        return horner(t, timesT) * t + horner(t, timesS) * s;
    }
};

struct SeriesA50 {
    static constexpr auto timesT2 = std::array{0x1.5555555554b0cp-1, -0x1.55555555547f6p-2,
                                               0x1.1111235a363b1p-3, -0x1.6c16db05bdea5p-5};
    static constexpr auto timesST =
        std::array{0x1.fffffffffd4cdp-2, -0x1.9999c2be2dda8p-2, 0x1.c71ca1c71eb57p-3};
    static constexpr auto timesS2 = std::array{0x1.9999e2be2f122p-4, -0x1.5555800001b4fp-3};

    static Double4 higherTerms(Double4 t, Double4 s) {
        const Double4 timesS = horner(t, timesST) * t + (horner(t, timesS2) * s - 1.0 / 3);
        return timesS * s + (horner(t, timesT2) * (t * t) - t);
    }
};

// The high levels. A packed row holds erf n as a head and a few further bits, and exp(-n^2). Those
// bits and the correction are summed `lift` times too large, and the head is added last.
// Kernel::factorExcess is the bracket of the expansion times 2 / sqrt(pi), less 1.
template <class Kernel, class V>
V erfByPackedRow(V x) {
    using T = LaneOf<V>;
    // The head is stored so small that three bits hold its exponent field.
    constexpr T headScale = twoTo<T>(Format<T>::bias - 7);

    const Expansion<Kernel, V> e(x);
    const auto [packed, gaussian] = gather(Kernel::rows, e.row);
    const V head = min(fromBits(packed & packedFieldMask<T>), abs(x)) * headScale;
    // The further bits, as the last places of a number just above 1, are relative to the head.
    const V rest = fromBits(packed >> Kernel::restShift | bitsOf(T{1})) * head - head;
    const V linear = fromBits(gaussian) * e.r;
    const V lifted = (Kernel::factorExcess(e.t, e.s) * linear + rest) + linear;
    // A NaN comes back positive.
    return withSign(lifted * (1 / Kernel::lift) + head, keepIf(x == x, signOf(x)));
}

struct Erf32fA24 : ByNodes<float> {
    static constexpr auto& rows = erfNodeRowsA24;
    static constexpr int nodesPerUnit = 256, restShift = 26;
    static constexpr float nodeZeroBound = 3.5f / nodesPerUnit, dropBound = 0x1p-48f, lift = 0x1p6f;

    static constexpr auto timesT = std::array{-0x1.20dd78p0f, 0x1.81274cp-1f};
    static constexpr auto inS = std::array{0x1.06eba8p-3f, -0x1.812764p-2f};

    static Float4 factorExcess(Float4 t, Float4 s) {
        return horner(t, timesT) * t + horner(s, inS);
    }
    static Float4 lanes(Float4 x) { return erfByPackedRow<Erf32fA24>(x); }
};

struct Erf64fA53 : ByNodes<double> {
    static constexpr auto& rows = erfNodeRowsA53;
    static constexpr int nodesPerUnit = 128, restShift = 32;
    static constexpr double nodeZeroBound = 3.5 / nodesPerUnit, dropBound = 0x1p-256, lift = 0x1p32;

    static constexpr auto inT =
        std::array{0x1.06eba8214db69p-3, -0x1.20dd750429b6dp0, 0x1.812746b036e4cp-1,
                   -0x1.812746b036adp-2, 0x1.341f806247cecp-3, -0x1.9ad4ac8de7654p-5};
    static constexpr auto timesS = std::array{-0x1.812746b0379e7p-2, 0x1.20dd75042830ep-1,
                                              -0x1.ce2f500d00e98p-2, 0x1.00c4f4df93fe6p-2};
    static constexpr auto timesS2 =
        std::array{0x1.ce2f21a042be2p-4, -0x1.81277cd9c0edfp-3, 0x1.4a21da72d2522p-3};
    static constexpr double timesS3 = -0x1.b82ce31288b51p-6, timesS4 = 0x1.565bcd0e6a53fp-8;

    static Double4 factorExcess(Double4 t, Double4 s) {
        return horner(s, std::array<Double4, 5>{horner(t, inT), horner(t, timesS),
                                                horner(t, timesS2), timesS3, timesS4});
    }
    static Double4 lanes(Double4 x) { return erfByPackedRow<Erf64fA53>(x); }
};

}  // namespace

StatusCode kernelErf_32f_A11(const float* src, float* dst, int32_t len) {
    return mapLanes<Erf32fA11>(src, dst, len);
}

StatusCode kernelErf_32f_A21(const float* src, float* dst, int32_t len) {
    return mapLanes<Erf32fA21>(src, dst, len);
}

StatusCode kernelErf_32f_A24(const float* src, float* dst, int32_t len) {
    return mapLanes<Erf32fA24>(src, dst, len);
}

StatusCode kernelErf_64f_A26(const double* src, double* dst, int32_t len) {
    return mapLanes<Erf64fPlain<SeriesA26>>(src, dst, len);
}

StatusCode kernelErf_64f_A50(const double* src, double* dst, int32_t len) {
    return mapLanes<Erf64fPlain<SeriesA50>>(src, dst, len);
}

StatusCode kernelErf_64f_A53(const double* src, double* dst, int32_t len) {
    return mapLanes<Erf64fA53>(src, dst, len);
}

}  // namespace qzm

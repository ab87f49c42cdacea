// tanh x by piecewise polynomials, with no exponential and no division. The leading bits of |x|
// pick a piece, whose polynomial is evaluated in double whatever the type of x.

#include "hyperbolic/kernels.h"
#include "hyperbolic/tanh_tables.h"
#include "kernel/drivers.h"
#include "numeric/double_double.h"
#include "numeric/rows.h"

namespace qzm {
namespace {

// From here on tanh rounds to 1.
template <class T>
constexpr T saturationBound = sizeof(T) == 4 ? 10 : 20;

// The number of the piece that holds a. Piece 0 ends at `firstEnd`; from there every binade has
// 2^bits pieces, up to the saturation bound.
template <int bits, class V>
BitsOf<V> pieceOf(V a, LaneOf<V> firstEnd) {
    return rowAcrossBinades(min(a, saturationBound<LaneOf<V>>), bits, firstEnd);
}

// Columns `first` to `last` of a row.
template <size_t first, size_t last, class V, size_t size>
std::array<V, last + 1 - first> columns(const std::array<V, size>& row) {
    return [&]<size_t... k>(std::index_sequence<k...>) { return std::array{row[first + k]...}; }
    (std::make_index_sequence<last + 1 - first>{});
}

struct Tanh {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll, Rounding::Nearest};

    static auto inRange(auto x) { return isFinite(x); }

    static float element(float x) { return isNaN(x) ? quieted(x) : copySign(1.0f, x); }
    static double element(double x) { return isNaN(x) ? x : copySign(1.0, x); }
};

// Polynomials in |x| itself: double precision absorbs their cancellation.
template <const auto& tanhPieceTable, int bits, int firstExponent>
struct Tanh32f : Tanh {
    static Float4 lanes(Float4 x) {
        const Float4 a = abs(x);
        const auto polynomial = gather(tanhPieceTable, pieceOf<bits>(a, powerOfTwo(firstExponent)));
        return withSign(toFloat(horner(toDouble(a), polynomial)), signOf(x));
    }
};

using Tanh32fA11 = Tanh32f<tanhPieceTableA11, 4, -5>;
using Tanh32fA21 = Tanh32f<tanhPieceTableA21, 4, -5>;
using Tanh32fA24 = Tanh32f<tanhPieceTableA24, 2, -3>;

// Polynomials in the distance t from the middle of the piece, which is exact.
struct Tanh64fA26A50 : Tanh {
    static Double2 lanes(Double2 x) {
        const Double2 a = abs(x);
        const auto row = gather(tanhPieceTableA26A50, pieceOf<2>(a, 0.125));
        const Double2 base = row[14], scale = row[15];
        return withSign(horner(scale * a - base, columns<0, 13>(row)), signOf(x));
    }
};

// As above, with the last two steps of c0 + t (c1 + t (c2 + ...)) carried in two parts.
struct Tanh64fA53 : Tanh {
    // Below this tanh x rounds to x. Flush-to-zero could cost such an x its low part.
    static constexpr double identityBound = 0x1p-900;

    static Double2 lanes(Double2 x) {
        const Double2 a = abs(x);
        const auto row = gather(tanhPieceTableA53, pieceOf<3>(a, 0.125));
        const Double2 c0Low = row[0], c0High = row[1], c1 = row[2], negBase = row[12];

        const Double2 t = a + negBase;
        const auto slope = twoSum(c1, t * horner(t, columns<3, 11>(row)));
        const auto rise = productOfParts(splitByMask<26>(slope), splitByMask<26>(t));
        const auto sum = twoSum(c0High, rise.high);
        const Double2 y = sum.high + ((sum.low + rise.low) + c0Low);
        return withSign(select(a < identityBound, a, y), signOf(x));
    }
};

}  // namespace

StatusCode kernelTanh_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<Tanh32fA11>(src, dst, len);
}

StatusCode kernelTanh_32f_A21(const float* src, float* dst, int32_t len) {
    return patchLanes<Tanh32fA21>(src, dst, len);
}

StatusCode kernelTanh_32f_A24(const float* src, float* dst, int32_t len) {
    return patchLanes<Tanh32fA24>(src, dst, len);
}

StatusCode kernelTanh_64f_A26A50(const double* src, double* dst, int32_t len) {
    return patchLanes<Tanh64fA26A50>(src, dst, len);
}

StatusCode kernelTanh_64f_A53(const double* src, double* dst, int32_t len) {
    return patchLanes<Tanh64fA53>(src, dst, len);
}

}  // namespace qzm

// Add, Sub and Conj treat each part by itself, so they take the arrays as they lie in memory.

#include "complex/arith/kernels.h"
#include "complex/overflow.h"
#include "kernel/drivers.h"
#include "numeric/in_order.h"

namespace qzm {
namespace {

template <class T, Guard guard>
struct PartByPart {
    static constexpr Rules rules{CheckOrder::LengthFirst, guard};
    static constexpr bool interleaved = true;
    static constexpr int width = 2;
    static constexpr int blockSize = 8;
    static constexpr Tail tail = Tail::ByElement;
};

Mask4 isSurelyFinite(Float4 x) { return abs(x) < infinity<float>; }

// In one comparison: read as a float, the high word is a NaN from just above 2^1017 on.
Mask4 isSurelyFinite(Double4 x) {
    const Float4 high = fromBits(highWord(x));
    return high == high;
}

// Of two NaNs, the part of src1 comes out.
constexpr auto plus = [](auto x, auto y) { return (InOrder(x) + y).value; };
constexpr auto minus = [](auto x, auto y) { return (InOrder(x) - y).value; };

// Only an infinite part in the result makes the arguments worth a look.
template <class T, class Operation>
struct Sum : PartByPart<T, Guard::MaskAll> {
    static constexpr Operation combine{};

    static Checked<Vec<T, 4>> lanes(Vec<T, 4> z, Vec<T, 4> w) {
        const auto parts = combine(z, w);
        return {parts, isSurelyFinite(parts)};
    }

    static Outcome<Complex<T>> element(Complex<T> z, Complex<T> w) {
        const Complex<T> sum{combine(z.re, w.re), combine(z.im, w.im)};
        return {sum, overflowTestNoInfinite(sum, z, w)};
    }
};

// No arithmetic: even a signalling NaN keeps its bits.
template <class T>
struct Conj : PartByPart<T, Guard::FlagsOnly> {
    static constexpr std::array<T, 4> signs{0.0, -0.0, 0.0, -0.0};

    static Vec<T, 4> lanes(Vec<T, 4> z) { return flipSign(z, loadLanes<4>(signs.data())); }
    static Complex<T> element(Complex<T> z) { return {z.re, flipSign(z.im, signs[1])}; }
};

}  // namespace

StatusCode kernelAdd_32fc(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                          int32_t len) {
    return redoBlocks<Sum<float, decltype(plus)>>(src1, src2, dst, len);
}

StatusCode kernelAdd_64fc(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                          int32_t len) {
    return redoBlocks<Sum<double, decltype(plus)>>(src1, src2, dst, len);
}

StatusCode kernelSub_32fc(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                          int32_t len) {
    return redoBlocks<Sum<float, decltype(minus)>>(src1, src2, dst, len);
}

StatusCode kernelSub_64fc(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                          int32_t len) {
    return redoBlocks<Sum<double, decltype(minus)>>(src1, src2, dst, len);
}

StatusCode kernelConj_32fc(const Complex32f* src, Complex32f* dst, int32_t len) {
    return redoBlocks<Conj<float>>(src, dst, len);
}

StatusCode kernelConj_64fc(const Complex64f* src, Complex64f* dst, int32_t len) {
    return redoBlocks<Conj<double>>(src, dst, len);
}

}  // namespace qzm

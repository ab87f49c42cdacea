// Add, Sub, Mul, Sqr and Abs: one IEEE operation per element. Of two NaNs, a difference hands on
// src1's, and a sum or a product src2's: the NaNs that the library has always given on doubles.

#include "arith/kernels.h"
#include "kernel/drivers.h"
#include "numeric/in_order.h"

namespace qzm {
namespace {

// Eight vectors a step leave the loop nothing to do but load and store.
template <class T, Guard guard = Guard::MaskAll>
struct OneOperation {
    static constexpr Rules rules{CheckOrder::LengthFirst, guard};
    static constexpr int blockSize = 128 / sizeof(T);
};

template <class T>
struct Add : OneOperation<T> {
    static auto lanes(auto a, auto b) { return (InOrder(b) + a).value; }
    static T element(T a, T b) { return (InOrder(b) + a).value; }
};

template <class T>
struct Sub : OneOperation<T> {
    static auto lanes(auto a, auto b) { return (InOrder(a) - b).value; }
    static T element(T a, T b) { return (InOrder(a) - b).value; }
};

template <class T>
struct Mul : OneOperation<T> {
    static auto lanes(auto a, auto b) { return (InOrder(b) * a).value; }
    static T element(T a, T b) { return (InOrder(b) * a).value; }
};

template <class T>
struct Sqr : OneOperation<T> {
    static auto lanes(auto x) { return x * x; }
    static T element(T x) { return x * x; }
};

// A product with +1 or -1, not a cleared sign bit: a NaN becomes quiet and keeps its sign, and the
// caller's flush settings apply.
template <class T>
struct Abs : OneOperation<T, Guard::FlagsOnly> {
    static auto lanes(auto x) { return x * withSign(T{1}, signOf(x)); }
};

// Whether storing dst[i] changes a source element that a later step has yet to read.
template <class T>
bool feedsForward(const T* src, const T* dst, int32_t len) {
    const uintptr_t distance = reinterpret_cast<uintptr_t>(dst) - reinterpret_cast<uintptr_t>(src);
    return distance != 0 && distance < static_cast<uintptr_t>(len) * sizeof(T);
}

// Gives the results of the plain forward loop however the arrays overlap.
template <class K, class T, class... Sources>
StatusCode inIndexOrder(T* dst, int32_t len, const Sources*... src) {
    if ((feedsForward(src, dst, len) || ...)) return perElement<K>(src..., dst, len);
    return mapLanes<K>(src..., dst, len);
}

}  // namespace

StatusCode kernelAdd_32f(const float* src1, const float* src2, float* dst, int32_t len) {
    return mapLanes<Add<float>>(src1, src2, dst, len);
}

StatusCode kernelAdd_64f(const double* src1, const double* src2, double* dst, int32_t len) {
    return inIndexOrder<Add<double>>(dst, len, src1, src2);
}

StatusCode kernelSub_32f(const float* src1, const float* src2, float* dst, int32_t len) {
    return mapLanes<Sub<float>>(src1, src2, dst, len);
}

StatusCode kernelSub_64f(const double* src1, const double* src2, double* dst, int32_t len) {
    return inIndexOrder<Sub<double>>(dst, len, src1, src2);
}

StatusCode kernelMul_32f(const float* src1, const float* src2, float* dst, int32_t len) {
    return mapLanes<Mul<float>>(src1, src2, dst, len);
}

StatusCode kernelMul_64f(const double* src1, const double* src2, double* dst, int32_t len) {
    return inIndexOrder<Mul<double>>(dst, len, src1, src2);
}

StatusCode kernelSqr_32f(const float* src, float* dst, int32_t len) {
    return inIndexOrder<Sqr<float>>(dst, len, src);
}

StatusCode kernelSqr_64f(const double* src, double* dst, int32_t len) {
    return inIndexOrder<Sqr<double>>(dst, len, src);
}

StatusCode kernelAbs_32f(const float* src, float* dst, int32_t len) {
    return mapLanes<Abs<float>>(src, dst, len);
}

StatusCode kernelAbs_64f(const double* src, double* dst, int32_t len) {
    return mapLanes<Abs<double>>(src, dst, len);
}

}  // namespace qzm

// The complex sine and cosine, hyperbolic and circular. With z = x + iy,
//   sinh z = sinh x cos y + i cosh x sin y,    sin z = sinh(iz) / i,
//   cosh z = cosh x cos y + i sinh x sin y,    cos z = cosh(iz).

#include "complex/elementary/kernels.h"
#include "complex/elementary/per_element.h"

namespace qzm {
namespace {

// From 2048 on, no sine or cosine brings a part back into the range of double.
SineCosineExt hyperbolicFactors(double x) {
    if (magnitudeBelow(x, 2048.0) || isNaN(x)) return sinhCoshExt(x);
    return {copySign(infinity<double>, x), infinity<double>};
}

Complex<double> sinhScalar64fc(Complex<double> z) {
    const auto [x, y] = z;
    if (isZero(y)) return toDoubleParts(sinhExt(x), y);
    if (!isFinite(y)) {
        const Float80 nan = sinExt(y);
        return toDoubleParts(isZero(x) || !isFinite(x) ? sinhExt(x) : nan, nan);
    }
    const auto [sinY, cosY] = sinCosExt(y);
    const auto [sinhX, coshX] = hyperbolicFactors(x);
    return toDoubleParts(sinhX * cosY, coshX * sinY);
}

Complex<double> coshScalar64fc(Complex<double> z) {
    const auto [x, y] = z;
    if (isZero(y)) return toDoubleParts(coshExt(x), isNaN(x) ? y : flipSign(y, signOf(x)));
    if (!isFinite(y)) {
        const Float80 nan = cosExt(y);
        if (isZero(x)) return toDoubleParts(nan, isNaN(y) ? -x : flipSign(x, signOf(y)));
        return toDoubleParts(isFinite(x) ? nan : coshExt(x), nan);
    }
    const auto [sinY, cosY] = sinCosExt(y);
    const auto [sinhX, coshX] = hyperbolicFactors(x);
    return toDoubleParts(coshX * cosY, sinhX * sinY);
}

Complex<double> sinScalar64fc(Complex<double> z) { return overI(sinhScalar64fc(timesI(z))); }
Complex<double> cosScalar64fc(Complex<double> z) { return coshScalar64fc(timesI(z)); }

}  // namespace

StatusCode kernelSin_32fc(const Complex32f* src, Complex32f* dst, int32_t len) {
    return perElement<ByRoutineWithOverflow<sinScalar64fc>>(src, dst, len);
}

StatusCode kernelSin_64fc(const Complex64f* src, Complex64f* dst, int32_t len) {
    return perElement<ByRoutineWithOverflow<sinScalar64fc>>(src, dst, len);
}

StatusCode kernelCos_32fc(const Complex32f* src, Complex32f* dst, int32_t len) {
    return perElement<ByRoutineWithOverflow<cosScalar64fc>>(src, dst, len);
}

StatusCode kernelCos_64fc(const Complex64f* src, Complex64f* dst, int32_t len) {
    return perElement<ByRoutineWithOverflow<cosScalar64fc>>(src, dst, len);
}

StatusCode kernelSinh_32fc(const Complex32f* src, Complex32f* dst, int32_t len) {
    return perElement<ByRoutineWithOverflow<sinhScalar64fc>>(src, dst, len);
}

StatusCode kernelSinh_64fc(const Complex64f* src, Complex64f* dst, int32_t len) {
    return perElement<ByRoutineWithOverflow<sinhScalar64fc>>(src, dst, len);
}

StatusCode kernelCosh_32fc(const Complex32f* src, Complex32f* dst, int32_t len) {
    return perElement<ByRoutineWithOverflow<coshScalar64fc>>(src, dst, len);
}

StatusCode kernelCosh_64fc(const Complex64f* src, Complex64f* dst, int32_t len) {
    return perElement<ByRoutineWithOverflow<coshScalar64fc>>(src, dst, len);
}

}  // namespace qzm

// The complex tangent, hyperbolic and circular. With z = x + iy,
//   tanh z = (sinh x cosh x + i sin y cos y) / (sinh^2 x + cos^2 y),    tan z = tanh(iz) / i.
// The divisor is a sum of squares, so nothing cancels even beside the poles.

#include "complex/elementary/kernels.h"
#include "complex/elementary/per_element.h"

namespace qzm {
namespace {

// The zero to which the imaginary part tends as |x| grows.
double vanishingPart(double y) {
    if (!isFinite(y)) return isNaN(y) ? 0.0 : signOf(y);
    const auto [sinY, cosY] = sinCosExt(y);
    return isNegative(sinY * cosY) ? -0.0 : 0.0;
}

Complex<double> tanhScalar64fc(Complex<double> z) {
    // From here on the imaginary part is below the least subnormal.
    constexpr double saturationBound = 512;

    const auto [x, y] = z;
    if (isNaN(x)) return {quieted(x), isZero(y) ? y : quieted(x)};
    if (isInfinite(x)) return {copySign(1.0, x), vanishingPart(y)};
    if (isZero(x) || !isFinite(y)) {
        const Float80 tanY = tanExt(y);
        return toDoubleParts(isFinite(y) ? x : tanY, tanY);
    }
    if (!magnitudeBelow(x, saturationBound)) {
        if (!isZero(y)) raiseUnderflow<double>();
        return {copySign(1.0, x), vanishingPart(y)};
    }
    const auto [sinY, cosY] = sinCosExt(y);
    const auto [sinhX, coshX] = sinhCoshExt(x);
    const Float80 divisor = sinhX * sinhX + cosY * cosY;
    return toDoubleParts((sinhX * coshX) / divisor, (sinY * cosY) / divisor);
}

Complex<double> tanScalar64fc(Complex<double> z) { return overI(tanhScalar64fc(timesI(z))); }

}  // namespace

StatusCode kernelTan_32fc(const Complex32f* src, Complex32f* dst, int32_t len) {
    return perElement<ByRoutine<tanScalar64fc>>(src, dst, len);
}

StatusCode kernelTan_64fc(const Complex64f* src, Complex64f* dst, int32_t len) {
    return perElement<ByRoutine<tanScalar64fc>>(src, dst, len);
}

StatusCode kernelTanh_32fc(const Complex32f* src, Complex32f* dst, int32_t len) {
    return perElement<ByRoutine<tanhScalar64fc>>(src, dst, len);
}

StatusCode kernelTanh_64fc(const Complex64f* src, Complex64f* dst, int32_t len) {
    return perElement<ByRoutine<tanhScalar64fc>>(src, dst, len);
}

}  // namespace qzm

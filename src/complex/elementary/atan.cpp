// The complex arc tangent, hyperbolic and circular. With z = x + iy,
//   atanh z = ln(|1 + z|^2 / |1 - z|^2) / 4 + i atan2(2y, 1 - |z|^2) / 2,
//   atan z = atanh(iz) / i.
// Each part has a second form for where the first one cancels.

#include "complex/elementary/kernels.h"
#include "complex/elementary/per_element.h"
#include "numeric/constants.h"

namespace qzm {
namespace {

// A difference below this share of its terms has lost too many bits.
constexpr double nearBound = 0.03;

Float80 realPart(Float80 x, Float80 y) {
    const Float80 toMinusOne = (x + 1) * (x + 1) + y * y, toOne = (x - 1) * (x - 1) + y * y;
    if (abs(toMinusOne - toOne) > nearBound * toOne) return 0.25L * logExt(toMinusOne / toOne);
    return 0.5L * atanhExt(2 * x / ((x * x + 1) + y * y));
}

Float80 imaginaryPart(Float80 x, Float80 y) {
    const Float80 depth = (1 - x * x) - y * y;
    if (abs(depth) >= nearBound) return 0.5L * atan2Ext(2 * y, depth);
    return 0.5L * (atan2Ext(y, x + 1) - atan2Ext(-y, 1 - x));
}

Complex<double> atanhScalar64fc(Complex<double> z) {
    const auto [x, y] = z;
    const double rightAngle = copySign(pi<double> / 2, y);
    if (isZero(x)) return toDoubleParts(x, atanExt(y));
    if (hasInfinitePart(z)) return {isNaN(x) ? 0.0 : signOf(x), isNaN(y) ? quieted(y) : rightAngle};
    if (!hasFiniteParts(z)) return {nonFiniteModulus(z), nonFiniteModulus(z)};
    if (isZero(y)) {
        return abs(Float80(x)) <= 1 ? toDoubleParts(atanhExt(x), y)
                                    : toDoubleParts(realPart(x, 0), rightAngle);
    }
    return toDoubleParts(realPart(x, y), imaginaryPart(x, y));
}

Complex<double> atanScalar64fc(Complex<double> z) { return overI(atanhScalar64fc(timesI(z))); }

}  // namespace

StatusCode kernelAtan_32fc(const Complex32f* src, Complex32f* dst, int32_t len) {
    return perElement<ByRoutine<atanScalar64fc>>(src, dst, len);
}

StatusCode kernelAtan_64fc(const Complex64f* src, Complex64f* dst, int32_t len) {
    return perElement<ByRoutine<atanScalar64fc>>(src, dst, len);
}

StatusCode kernelAtanh_32fc(const Complex32f* src, Complex32f* dst, int32_t len) {
    return perElement<ByRoutine<atanhScalar64fc>>(src, dst, len);
}

StatusCode kernelAtanh_64fc(const Complex64f* src, Complex64f* dst, int32_t len) {
    return perElement<ByRoutine<atanhScalar64fc>>(src, dst, len);
}

}  // namespace qzm

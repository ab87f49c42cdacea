// The principal square root of one element x + iy. Its greater part, sqrt((|z| + |x|) / 2), has no
// cancellation, and the lesser is |y| / 2 divided by that. The sign of x tells which is real.

#include "complex/elementary/scalar.h"

namespace qzm {
namespace {

struct Magnitudes {
    Float80 greater, lesser;
};

// For x, y >= 0, where y is not infinite.
Magnitudes magnitudesOfRoot(double x, double y) {
    if (isInfinite(x)) return {x, isNaN(y) ? quieted(y) : 0.0};
    if (isZero(x)) {
        const Float80 both = sqrtExt(0.5L * y);
        return {both, both};
    }
    if (isZero(y) && !isNaN(x)) return {sqrtExt(x), 0};
    const Float80 modulus = sqrtExt(Float80(x) * x + Float80(y) * y);
    const Float80 greater = sqrtExt((modulus + x) * 0.5L);
    return {greater, (0.5L * y) / greater};
}

}  // namespace

Complex<double> sqrtScalar64fc(Complex<double> z) {
    if (isInfinite(z.im)) return {infinity<double>, z.im};
    const auto [greater, lesser] = magnitudesOfRoot(abs(z.re), abs(z.im));
    const auto [re, im] =
        isNegative(z.re) ? toDoubleParts(lesser, greater) : toDoubleParts(greater, lesser);
    return {re, isNaN(z.im) ? im : copySign(im, z.im)};
}

}  // namespace qzm

// ln(x + iy) = ln(x^2 + y^2) / 2 + i atan2(y, x) for one element.

#include "complex/elementary/scalar.h"
#include "numeric/double_double.h"

namespace qzm {
namespace {

// What rounding took from the square of a double (Dekker).
Float80 errorOfSquare(Float80 x) {
    const auto [head, tail] = splitInHalves(x);
    return ((head * head - x * x) + head * (2 * tail)) + tail * tail;
}

// Near the unit circle x^2 + y^2 - 1 cancels, and the three rounding errors are put back.
Float80 lnOfSquaredModulus(Float80 x, Float80 y, double nearBound) {
    const Float80 sum = x * x + y * y;
    if (abs(sum - 1) > nearBound) return logExt(sum);
    const Float80 errors = (errorOfSquare(x) + errorOfSquare(y)) + twoSum(x * x, y * y).low;
    return log1pExt((sum - 1) + errors);
}

}  // namespace

Complex<Float80> lnExtended(Complex<double> z, double nearBound) {
    const Float80 angle = atan2Ext(z.im, z.re);
    if (!hasFiniteParts(z)) return {nonFiniteModulus(z), angle};
    return {0.5L * lnOfSquaredModulus(z.re, z.im, nearBound), angle};
}

Complex<double> lnScalar64fc(Complex<double> z) {
    const auto [re, im] = lnExtended(z);
    return toDoubleParts(re, im);
}

}  // namespace qzm

// The complex common logarithm: ln z times log10 e, before either part is rounded.

#include "complex/elementary/kernels.h"
#include "complex/elementary/per_element.h"
#include "numeric/constants.h"

namespace qzm {
namespace {

Complex<double> log10Scalar64fc(Complex<double> z) {
    // The pole raises divide-by-zero, for a caller that has unmasked it.
    if (isZero(z.re) && isZero(z.im)) opaque(-1.0 / opaque(0.0));
    const auto [re, im] = lnExtended(z);
    return toDoubleParts(re * log10e<Float80>, im * log10e<Float80>);
}

}  // namespace

StatusCode kernelLog10_32fc(const Complex32f* src, Complex32f* dst, int32_t len) {
    return perElement<ByRoutine<log10Scalar64fc>>(src, dst, len);
}

StatusCode kernelLog10_64fc(const Complex64f* src, Complex64f* dst, int32_t len) {
    return perElement<ByRoutine<log10Scalar64fc>>(src, dst, len);
}

}  // namespace qzm

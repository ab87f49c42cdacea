// Complex powers: z^w = e^(w ln z), with whatever that gives for zeros, infinities and NaNs. The
// absolute error of w ln z becomes the relative error of the result, so it all stays in Float80.

#include "complex/elementary/kernels.h"
#include "complex/elementary/per_element.h"

namespace qzm {
namespace {

Complex<double> powScalar64fc(Complex<double> z, Complex<double> w) {
    // A large w magnifies the rounding of |z|^2 wherever its logarithm is small.
    constexpr double nearBound = 0.5;

    const auto [lnModulus, angle] = lnExtended(z, nearBound);
    // Of two NaNs the x87 unit hands on the larger, but a quiet one before a signalling one. The
    // exponent's parts are widened first, which quiets them, so that the NaN that comes out does
    // not depend on whether the compiler multiplies by a part where it lies in memory.
    const Float80 re = opaque(Float80(w.re)), im = opaque(Float80(w.im));
    return expOfExtended({re * lnModulus - im * angle, re * angle + im * lnModulus});
}

constexpr auto& powers = perElement<ByRoutineWithOverflow<powScalar64fc>>;

}  // namespace

StatusCode kernelPow_32fc(const Complex32f* src1, const Complex32f* src2, Complex32f* dst,
                          int32_t len) {
    return powers(src1, src2, dst, len);
}

StatusCode kernelPow_64fc(const Complex64f* src1, const Complex64f* src2, Complex64f* dst,
                          int32_t len) {
    return powers(src1, src2, dst, len);
}

StatusCode kernelPowx_32fc(const Complex32f* src, Complex32f exponent, Complex32f* dst,
                           int32_t len) {
    return powers(src, exponent, dst, len);
}

StatusCode kernelPowx_64fc(const Complex64f* src, Complex64f exponent, Complex64f* dst,
                           int32_t len) {
    return powers(src, exponent, dst, len);
}

}  // namespace qzm

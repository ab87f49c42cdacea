// The complex arc sine and arc cosine and their hyperbolic kin, after Hull, Fairgrieve and Tang.
// For z = x + iy in the first quadrant let A = (|z + 1| + |z - 1|) / 2 and B = x / A. Then
//   asin z = asin B + i acosh A,    acos z = acos B - i acosh A.
// Where A or B is near 1, its distance from 1 is put together from terms that do not cancel.

#include "complex/elementary/kernels.h"
#include "complex/elementary/per_element.h"
#include "numeric/constants.h"

namespace qzm {
namespace {

// The ellipse with foci -1 and 1 through a point with positive finite coordinates.
class Ellipse {
public:
    Ellipse(Float80 x, Float80 y)
        : x_(x),
          y_(y),
          toFarFocus_(sqrtExt((x + 1) * (x + 1) + y * y)),
          toNearFocus_(sqrtExt((x - 1) * (x - 1) + y * y)),
          a_((toFarFocus_ + toNearFocus_) * 0.5L) {}

    Float80 asinB() const {
        constexpr Float80 crossover = 0.9L;
        return x_ <= crossover * a_ ? asinExt(x_ / a_) : atan2Ext(x_, otherLeg());
    }

    Float80 acosB() const {
        constexpr Float80 crossover = 0.6417L;
        return x_ < crossover * a_ ? acosExt(x_ / a_) : atan2Ext(otherLeg(), x_);
    }

    Float80 acoshA() const {
        if (a_ > 1.5L) return logExt(a_ + sqrtExt(a_ * a_ - 1));
        const Float80 nearExcess = x_ < 1 ? (y_ * y_) / nearSum() : nearSum();
        const Float80 aMinusOne = 0.5L * ((y_ * y_) / farSum() + nearExcess);
        return log1pExt(aMinusOne + sqrtExt(aMinusOne * (a_ + 1)));
    }

private:
    // The distance to a focus plus its horizontal part. Their difference is y^2 over this sum.
    Float80 farSum() const { return toFarFocus_ + (x_ + 1); }
    Float80 nearSum() const { return toNearFocus_ + abs(x_ - 1); }

    // sqrt(A^2 - x^2)
    Float80 otherLeg() const {
        const Float80 sum = a_ + x_;
        if (x_ <= 1) return sqrtExt((sum * 0.5L) * ((y_ * y_) / farSum() + nearSum()));
        return y_ * sqrtExt(0.5L * (sum / farSum() + sum / nearSum()));
    }

    Float80 x_, y_, toFarFocus_, toNearFocus_, a_;
};

// The magnitudes of the parts of acos z. Those of acosh z are the same in the other order.
Complex<double> acosMagnitudes(Complex<double> z) {
    const double x = z.re, y = abs(z.im);
    if (isZero(x)) return toDoubleParts(pi<Float80> / 2, asinhExt(y));
    if (!hasFiniteParts(z)) return toDoubleParts(atan2Ext(y, x), nonFiniteModulus(z));
    if (isZero(y)) {
        if (magnitudeBelow(x, 1.0)) return toDoubleParts(acosExt(x), 0);
        return toDoubleParts(isNegative(x) ? pi<Float80> : 0, acoshExt(abs(x)));
    }
    const Ellipse ellipse(abs(x), y);
    const Float80 angle = ellipse.acosB();
    return toDoubleParts(isNegative(x) ? pi<Float80> - angle : angle, ellipse.acoshA());
}

Complex<double> acosScalar64fc(Complex<double> z) {
    const auto [angle, magnitude] = acosMagnitudes(z);
    return {angle, isNaN(z.im) ? magnitude : copySign(magnitude, -z.im)};
}

Complex<double> acoshScalar64fc(Complex<double> z) {
    const auto [angle, magnitude] = acosMagnitudes(z);
    return {magnitude, isNaN(z.im) ? quieted(z.im) : copySign(angle, z.im)};
}

// For x, y >= 0: the arc sine of y + ix, with its parts exchanged.
Complex<double> asinhOfMagnitudes(double x, double y) {
    if (isZero(y)) return toDoubleParts(asinhExt(x), 0);
    if (!isFinite(x) || !isFinite(y))
        return toDoubleParts(nonFiniteModulus({x, y}), atan2Ext(y, x));
    if (isZero(x)) {
        return magnitudeBelow(y, 1.0) ? toDoubleParts(0, asinExt(y))
                                      : toDoubleParts(acoshExt(y), pi<Float80> / 2);
    }
    const Ellipse ellipse(y, x);
    return toDoubleParts(ellipse.acoshA(), ellipse.asinB());
}

Complex<double> asinhScalar64fc(Complex<double> z) {
    const auto [re, im] = asinhOfMagnitudes(abs(z.re), abs(z.im));
    return {isNaN(z.re) ? re : copySign(re, z.re), copySign(im, z.im)};
}

Complex<double> asinScalar64fc(Complex<double> z) { return overI(asinhScalar64fc(timesI(z))); }

}  // namespace

StatusCode kernelAsin_32fc(const Complex32f* src, Complex32f* dst, int32_t len) {
    return perElement<ByRoutine<asinScalar64fc>>(src, dst, len);
}

StatusCode kernelAsin_64fc(const Complex64f* src, Complex64f* dst, int32_t len) {
    return perElement<ByRoutine<asinScalar64fc>>(src, dst, len);
}

StatusCode kernelAcos_32fc(const Complex32f* src, Complex32f* dst, int32_t len) {
    return perElement<ByRoutine<acosScalar64fc>>(src, dst, len);
}

StatusCode kernelAcos_64fc(const Complex64f* src, Complex64f* dst, int32_t len) {
    return perElement<ByRoutine<acosScalar64fc>>(src, dst, len);
}

StatusCode kernelAsinh_32fc(const Complex32f* src, Complex32f* dst, int32_t len) {
    return perElement<ByRoutine<asinhScalar64fc>>(src, dst, len);
}

StatusCode kernelAsinh_64fc(const Complex64f* src, Complex64f* dst, int32_t len) {
    return perElement<ByRoutine<asinhScalar64fc>>(src, dst, len);
}

StatusCode kernelAcosh_32fc(const Complex32f* src, Complex32f* dst, int32_t len) {
    return perElement<ByRoutine<acoshScalar64fc>>(src, dst, len);
}

StatusCode kernelAcosh_64fc(const Complex64f* src, Complex64f* dst, int32_t len) {
    return perElement<ByRoutine<acoshScalar64fc>>(src, dst, len);
}

}  // namespace qzm

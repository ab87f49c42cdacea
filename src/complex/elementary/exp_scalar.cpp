// e^(x + iy) = e^x (cos y + i sin y) for one element. e^x is a Float80, so only the final rounding
// of each part overflows or underflows.

#include "complex/elementary/scalar.h"

namespace qzm {
namespace {

template <auto exp, auto sin, auto cos, auto sinCos>
[[gnu::noinline]] Complex<double> expBy(Float80 x, Float80 y) {
    // From here on no sine or cosine of a double brings a part back into the range of double.
    constexpr Float80 hugeBound = 2048;
    constexpr Float80 inf = infinity<Float80>;

    if (y == 0) return toDoubleParts(exp(x), y);
    if (!isFinite(y)) {
        if (x == -inf) return {0.0, y < 0 ? -0.0 : 0.0};
        return toDoubleParts(x == inf ? inf : sin(y), sin(y));
    }
    if (abs(x) >= hugeBound) {
        const Float80 modulus = x > 0 ? inf : 0;
        return toDoubleParts(modulus * cos(y), modulus * sin(y));
    }
    const auto [sine, cosine] = sinCos(y);
    const Float80 modulus = exp(x);
    return toDoubleParts(modulus * cosine, modulus * sine);
}

// The widening belongs inside the x87 setting: of a signalling NaN or a subnormal, it could trap.
[[gnu::noinline]] Complex<double> expAtOwnPrecision(Complex<double> z) {
    return expBy<expExt2, sinExt2, cosExt2, sinCosExt2>(z.re, z.im);
}

}  // namespace

Complex<double> expOfExtended(Complex<Float80> z) {
    return expBy<expExt, sinExt, cosExt, sinCosExt>(z.re, z.im);
}

Complex<double> expScalar64fc(Complex<double> z) { return expOfExtended({z.re, z.im}); }

// The final roundings must be to nearest too, or an overflow could end as a finite number.
Outcome<Complex<double>> expScalarStatus64fc(Complex<double> z) {
    const X87Setting setting;
    const Complex<double> result = expAtOwnPrecision(z);
    return {result, overflowTestFiniteNonzero(result, z)};
}

}  // namespace qzm

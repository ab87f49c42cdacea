#include <numbers>

#include "support/reference.h"

namespace qzm::test {
namespace {

// Enough to absorb the tails' magnification of an error in the argument.
constexpr mpfr_prec_t workingPrecision = 128;

int cdfNorm(mpfr_ptr result, mpfr_srcptr x, mpfr_rnd_t rounding) {
    Real z(2, workingPrecision);
    mpfr_rec_sqrt(z, z, MPFR_RNDN);
    mpfr_mul(z, z, x, MPFR_RNDN);
    mpfr_neg(z, z, MPFR_RNDN);
    mpfr_erfc(z, z, MPFR_RNDN);
    return mpfr_div_2ui(result, z, 1, rounding);
}

template <class T>
T plainCdfNorm(T x) {
    return std::erfc(x * -(std::numbers::sqrt2_v<T> / 2)) / 2;
}

// In the tail, rounding x / sqrt 2 costs more bits than long double has to spare. The factor
// exp(z^2 - x^2 / 2) wins them back.
template <class T>
T screenCdfNorm(T x) {
    if (std::is_same_v<T, double> || !(x < -4 && x > -40)) return plainCdfNorm(x);
    const T z = x * -(std::numbers::sqrt2_v<T> / 2), square = z * z;
    return plainCdfNorm(x) * (1 + (std::fma(z, z, -square) - std::fma(x, x / 2, -square)));
}

// The x with erf x = centre and erfc |x| = tail, by Halley's iteration on the C library's
// functions. Only the smaller of |centre| and tail need be exact. Either start is good to 10 bits.
template <class T>
T estimateInverse(T centre, T tail) {
    constexpr T halfRootPi = 1 / (2 * std::numbers::inv_sqrtpi_v<T>);
    if (!(tail > 0)) return tail == 0 ? centre * T(inf) : T(qnan);

    const T a = std::abs(centre);
    if (a < T(0x1p-40)) return halfRootPi * centre;

    const bool isCentral = a < T(0.5);
    T x = halfRootPi * a * (1 + a * a * (T(0.2618) + T(0.17) * a * a));
    if (!isCentral) {
        const T t = std::sqrt(-2 * std::log(tail / 2));
        const T numerator = (T(0.010328) * t + T(0.802853)) * t + T(2.515517);
        const T denominator = ((T(0.001308) * t + T(0.189269)) * t + T(1.432788)) * t + 1;
        x = (t - numerator / denominator) / std::numbers::sqrt2_v<T>;
    }
    for (int round = 0; round < 2; ++round) {
        const T excess = isCentral ? std::erf(x) - a : tail - std::erfc(x);
        const T step = excess * halfRootPi * std::exp(x * x);
        x -= step / (1 + x * step);
    }
    return std::copysign(x, centre);
}

// Newton's iteration on MPFR's erf or erfc, from the estimate until it has converged.
int invert(mpfr_ptr result, long double centre, long double tail, mpfr_rnd_t rounding) {
    Real x(std::abs(estimateInverse(centre, tail)), workingPrecision);
    Real step(0, workingPrecision), factor(0, workingPrecision);
    while (mpfr_regular_p(x)) {
        if (tail > 0.5) {
            mpfr_erf(step, x, MPFR_RNDN);
            mpfr_sub(step, step, Real(std::abs(centre)), MPFR_RNDN);
        } else {
            mpfr_erfc(step, x, MPFR_RNDN);
            mpfr_sub(step, Real(tail), step, MPFR_RNDN);
        }
        mpfr_sqr(factor, x, MPFR_RNDN);
        mpfr_exp(factor, factor, MPFR_RNDN);
        mpfr_mul(step, step, factor, MPFR_RNDN);
        mpfr_const_pi(factor, MPFR_RNDN);
        mpfr_sqrt(factor, factor, MPFR_RNDN);
        mpfr_mul(step, step, factor, MPFR_RNDN);
        mpfr_div_2ui(step, step, 1, MPFR_RNDN);
        mpfr_sub(x, x, step, MPFR_RNDN);
        if (std::abs(step.value()) < 0x1p-55L * x.value()) break;
    }
    return mpfr_mul_si(result, x, std::signbit(centre) ? -1 : 1, rounding);
}

int erfInv(mpfr_ptr result, mpfr_srcptr argument, mpfr_rnd_t rounding) {
    const long double x = mpfr_get_ld(argument, MPFR_RNDN);
    return invert(result, x, 1 - std::abs(x), rounding);
}

int erfcInv(mpfr_ptr result, mpfr_srcptr argument, mpfr_rnd_t rounding) {
    const long double y = mpfr_get_ld(argument, MPFR_RNDN);
    return invert(result, 1 - y, std::min(y, 2 - y), rounding);
}

int cdfNormInv(mpfr_ptr result, mpfr_srcptr argument, mpfr_rnd_t rounding) {
    const long double t = 2 * mpfr_get_ld(argument, MPFR_RNDN);
    Real x(0, workingPrecision), root(2, workingPrecision);
    invert(x, t - 1, std::min(t, 2 - t), MPFR_RNDN);
    mpfr_sqrt(root, root, MPFR_RNDN);
    return mpfr_mul(result, x, root, rounding);
}

// The C library has no inverses; they are timed against its erfc.
constexpr auto plainErfc = [](auto x) { return std::erfc(x); };

const Reference references[]{
    {"Erf", mpfr_erf, [](auto x) { return std::erf(x); }},
    {"Erfc", mpfr_erfc, plainErfc},
    {"CdfNorm", cdfNorm, [](auto x) { return plainCdfNorm(x); },
     [](auto x) { return screenCdfNorm(x); }},
    {"ErfInv", erfInv, plainErfc, [](auto x) { return estimateInverse(x, 1 - std::abs(x)); }},
    {"ErfcInv", erfcInv, plainErfc,
     [](auto y) { return estimateInverse(1 - y, std::min(y, 2 - y)); }},
    {"CdfNormInv", cdfNormInv, plainErfc,
     [](auto p) {
         return std::numbers::sqrt2_v<decltype(p)> *
                estimateInverse(2 * p - 1, 2 * std::min(p, 1 - p));
     }},
};

}  // namespace
}  // namespace qzm::test

#include "support/reference.h"

namespace qzm::test {
namespace {

// MPC takes ever longer as tanh nears 1. From 400 on no double shows a difference.
int saturatingTanh(mpc_ptr result, mpc_srcptr z, mpc_rnd_t rounding) {
    mpc_set(result, z, rounding);
    mpfr_min(mpc_realref(result), mpc_realref(result), Real(400), MPFR_RNDN);
    mpfr_max(mpc_realref(result), mpc_realref(result), Real(-400), MPFR_RNDN);
    return mpc_tanh(result, result, rounding);
}

int saturatingTan(mpc_ptr result, mpc_srcptr z, mpc_rnd_t rounding) {
    mpc_mul_i(result, z, 1, rounding);
    saturatingTanh(result, result, rounding);
    return mpc_mul_i(result, result, -1, rounding);
}

// A power beyond the range of long double is scaled into it. It still overflows any double, and a
// part that is negligible against the modulus stays so.
int boundedPow(mpc_ptr result, mpc_srcptr z, mpc_srcptr w, mpc_rnd_t rounding) {
    mpc_pow(result, z, w, rounding);
    Real modulus;
    mpc_abs(modulus, result, MPFR_RNDN);
    const long excess = mpfr_regular_p(modulus) ? mpfr_get_exp(modulus) - 16000 : 0;
    return mpc_div_2si(result, result, std::max(excess, 0L), rounding);
}

const Reference references[]{
    {"Sin", mpc_sin, [](auto z) { return std::sin(z); }},
    {"Cos", mpc_cos, [](auto z) { return std::cos(z); }},
    {"Tan", saturatingTan, [](auto z) { return std::tan(z); }},
    {"Sinh", mpc_sinh, [](auto z) { return std::sinh(z); }},
    {"Cosh", mpc_cosh, [](auto z) { return std::cosh(z); }},
    {"Tanh", saturatingTanh, [](auto z) { return std::tanh(z); }},
    {"Asin", mpc_asin, [](auto z) { return std::asin(z); }},
    {"Acos", mpc_acos, [](auto z) { return std::acos(z); }},
    {"Atan", mpc_atan, [](auto z) { return std::atan(z); }},
    {"Asinh", mpc_asinh, [](auto z) { return std::asinh(z); }},
    {"Acosh", mpc_acosh, [](auto z) { return std::acosh(z); }},
    {"Atanh", mpc_atanh, [](auto z) { return std::atanh(z); }},
    {"Log10", mpc_log10, [](auto z) { return std::log10(z); }},
    {"Pow", boundedPow, [](auto z, auto w) { return std::pow(z, w); }},
    {"Powx", boundedPow, [](auto z, auto w) { return std::pow(z, w); }},
};

}  // namespace
}  // namespace qzm::test

/*
 * Pairs each trigonometric function's name with an MPFR evaluation and a standard library one.
 */
#include "support/reference.h"

namespace qzm::test {
namespace {

// mpfr_sin_cos writes the sine first, so the imaginary part leads.
int exactCis(mpc_ptr z, mpfr_srcptr x, mpc_rnd_t) {
    return mpfr_sin_cos(mpc_imagref(z), mpc_realref(z), x, MPFR_RNDN);
}

// SinCos gives the sine first, CIS the cosine.
const Reference references[]{
    {"Sin", mpfr_sin, [](auto x) { return std::sin(x); }},
    {"Cos", mpfr_cos, [](auto x) { return std::cos(x); }},
    {"Tan", mpfr_tan, [](auto x) { return std::tan(x); }},
    {"SinCos", mpfr_sin_cos, [](auto x) { return std::pair(std::sin(x), std::cos(x)); }},
    {"CIS", exactCis, [](auto x) { return std::complex(std::cos(x), std::sin(x)); }},
};

}  // namespace
}  // namespace qzm::test

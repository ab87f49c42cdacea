/*
 * Pairs each family of roots with an MPFR function and a generic lambda; two of the MPFR functions
 * are built here from a root and a second rounded step.
 */
#include "support/reference.h"

namespace qzm::test {
namespace {

int powerThreeHalves(mpfr_ptr y, mpfr_srcptr x, mpfr_rnd_t mode) {
    // x is read again after y is written, so the two must not be the same variable.
    mpfr_sqrt(y, x, mode);
    return mpfr_mul(y, y, x, mode);
}

// Unlike mpfr_rec_sqrt, it keeps the sign of a zero.
int inverseRoot(mpfr_ptr y, mpfr_srcptr x, mpfr_rnd_t mode) {
    // The root of -0 is -0, and 1 / -0 then gives -inf.
    mpfr_sqrt(y, x, mode);
    return mpfr_ui_div(y, 1, y, mode);
}

const Reference references[]{
    {"Sqrt", mpfr_sqrt, [](auto x) { return std::sqrt(x); }},
    {"InvSqrt", inverseRoot, [](auto x) { return 1 / std::sqrt(x); }},
    {"Pow3o2", powerThreeHalves, [](auto x) { return x * std::sqrt(x); }},
    {"Hypot", mpfr_hypot, [](auto a, auto b) { return std::hypot(a, b); }},
};

}  // namespace
}  // namespace qzm::test

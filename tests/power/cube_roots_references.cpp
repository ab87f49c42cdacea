/*
 * Supplies MPFR and standard library references for the cube root family, composing those that
 * MPFR is not asked for directly.
 */
#include "support/reference.h"

namespace qzm::test {
namespace {

int inverseCubeRoot(mpfr_ptr y, mpfr_srcptr x, mpfr_rnd_t rounding) {
    mpfr_cbrt(y, x, rounding);
    // y is both divisor and result, so the result carries two roundings.
    return mpfr_ui_div(y, 1, y, rounding);
}

int squaredCubeRoot(mpfr_ptr y, mpfr_srcptr x, mpfr_rnd_t rounding) {
    mpfr_cbrt(y, x, rounding);
    // Squares in place, with a second rounding.
    return mpfr_sqr(y, y, rounding);
}

const Reference references[]{
    {"Cbrt", mpfr_cbrt, [](auto x) { return std::cbrt(x); }},
    {"InvCbrt", inverseCubeRoot, [](auto x) { return 1 / std::cbrt(x); }},
    {"Pow2o3", squaredCubeRoot,
     [](auto x) {
         const auto root = std::cbrt(x);
         return root * root;
     }},
};

}  // namespace
}  // namespace qzm::test

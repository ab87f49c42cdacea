/*
 * Pairs each operation's name with an MPFR function and a plain C++ expression for either element
 * type.
 */
#include "support/reference.h"

namespace qzm::test {
namespace {

// Puts the reciprocal into the three-argument form of the other one-source MPFR functions.
int inverse(mpfr_ptr y, mpfr_srcptr x, mpfr_rnd_t mode) { return mpfr_ui_div(y, 1, x, mode); }

// Rint and NearbyInt share mpfr_rint, as they differ only in raising the inexact flag.
const Reference references[]{
    {"Add", mpfr_add, [](auto a, auto b) { return a + b; }},
    {"Sub", mpfr_sub, [](auto a, auto b) { return a - b; }},
    {"Mul", mpfr_mul, [](auto a, auto b) { return a * b; }},
    {"Div", mpfr_div, [](auto a, auto b) { return a / b; }},
    {"Sqr", mpfr_sqr, [](auto x) { return x * x; }},
    {"Abs", mpfr_abs, [](auto x) { return std::abs(x); }},
    {"Inv", inverse, [](auto x) { return 1 / x; }},
    {"Ceil", mpfr_rint_ceil, [](auto x) { return std::ceil(x); }},
    {"Floor", mpfr_rint_floor, [](auto x) { return std::floor(x); }},
    {"Trunc", mpfr_rint_trunc, [](auto x) { return std::trunc(x); }},
    {"Round", mpfr_rint_round, [](auto x) { return std::round(x); }},
    {"Rint", mpfr_rint, [](auto x) { return std::rint(x); }},
    {"NearbyInt", mpfr_rint, [](auto x) { return std::nearbyint(x); }},
    {"Modf", mpfr_modf,
     [](auto x) {
         // std::modf returns the fraction, so the pair is reordered to put the whole part first,
         // as mpfr_modf does.
         decltype(x) whole;
         const auto fraction = std::modf(x, &whole);
         return std::pair{whole, fraction};
     }},
};

}  // namespace
}  // namespace qzm::test

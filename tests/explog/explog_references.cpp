/*
 * Pairs each function name with its MPFR routine and a generic lambda, which lets the standard
 * library's overload follow the argument's type.
 */
#include "support/reference.h"

namespace qzm::test {
namespace {

const Reference references[]{
    {"Exp", mpfr_exp, [](auto x) { return std::exp(x); }},
    {"Expm1", mpfr_expm1, [](auto x) { return std::expm1(x); }},
    {"Ln", mpfr_log, [](auto x) { return std::log(x); }},
    {"Log10", mpfr_log10, [](auto x) { return std::log10(x); }},
    {"Log1p", mpfr_log1p, [](auto x) { return std::log1p(x); }},
};

}  // namespace
}  // namespace qzm::test

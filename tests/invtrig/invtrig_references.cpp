/*
 * Ties inverse trigonometric names to their MPFR and standard library counterparts.
 */
#include "support/reference.h"

namespace qzm::test {
namespace {

// Generic lambdas let one entry serve both precisions; Atan2 takes y first.
const Reference references[]{
    {"Asin", mpfr_asin, [](auto x) { return std::asin(x); }},
    {"Acos", mpfr_acos, [](auto x) { return std::acos(x); }},
    {"Atan", mpfr_atan, [](auto x) { return std::atan(x); }},
    {"Atan2", mpfr_atan2, [](auto y, auto x) { return std::atan2(y, x); }},
};

}  // namespace
}  // namespace qzm::test

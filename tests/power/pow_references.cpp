/*
 * Gives Pow and Powx one and the same reference, mpfr_pow beside std::pow.
 */
#include "support/reference.h"

namespace qzm::test {
namespace {

constexpr auto power = [](auto x, auto y) { return std::pow(x, y); };

const Reference references[]{
    {"Pow", mpfr_pow, power},
    {"Powx", mpfr_pow, power},
};

}  // namespace
}  // namespace qzm::test

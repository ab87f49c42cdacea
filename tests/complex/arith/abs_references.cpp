/*
 * Pairs the MPC absolute value with the standard library's as references.
 */
#include "support/reference.h"

namespace qzm::test {
namespace {

const Reference reference{"Abs", mpc_abs, [](auto z) { return std::abs(z); }};

}  // namespace
}  // namespace qzm::test

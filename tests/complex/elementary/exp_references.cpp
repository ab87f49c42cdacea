/*
 * Pairs the MPC exponential with the standard library's as references.
 */
#include "support/reference.h"

namespace qzm::test {
namespace {

const Reference exp{"Exp", mpc_exp, [](auto z) { return std::exp(z); }};

}  // namespace
}  // namespace qzm::test

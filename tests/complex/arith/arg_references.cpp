/*
 * Pairs the MPC argument with the standard library's as references.
 */
#include "support/reference.h"

namespace qzm::test {
namespace {

const Reference arg{"Arg", mpc_arg, [](auto z) { return std::arg(z); }};

}  // namespace
}  // namespace qzm::test

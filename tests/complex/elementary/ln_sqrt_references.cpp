/*
 * Pairs Ln and Sqrt with their MPC and standard library counterparts.
 */
#include "support/reference.h"

namespace qzm::test {
namespace {

const Reference ln{"Ln", mpc_log, [](auto z) { return std::log(z); }};
const Reference squareRoot{"Sqrt", mpc_sqrt, [](auto z) { return std::sqrt(z); }};

}  // namespace
}  // namespace qzm::test

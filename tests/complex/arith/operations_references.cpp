#include "support/reference.h"

namespace qzm::test {
namespace {

int mulByConj(mpc_ptr result, mpc_srcptr z, mpc_srcptr w, mpc_rnd_t rounding) {
    mpc_conj(result, w, rounding);
    return mpc_mul(result, z, result, rounding);
}

// Where a part cancels, the plain formulas are no screen even one precision up.
const Reference references[]{
    {"Conj", mpc_conj, [](auto z) { return std::conj(z); }},
    {"Add", mpc_add, [](auto z, auto w) { return z + w; }},
    {"Sub", mpc_sub, [](auto z, auto w) { return z - w; }},
    {"Mul", mpc_mul, [](auto z, auto w) { return z * w; }, unscreened},
    {"MulByConj", mulByConj, [](auto z, auto w) { return z * std::conj(w); }, unscreened},
    {"Div", mpc_div, [](auto z, auto w) { return z / w; }, unscreened},
};

}  // namespace
}  // namespace qzm::test

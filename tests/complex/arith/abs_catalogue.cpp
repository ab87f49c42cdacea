/*
 * Lists the float and double absolute values with their accuracy bounds, and the special inputs
 * with the results they must give. Each Function joins its argument draws to one row per exported
 * level. The special cases choose levels by wildcard on the export names, so one row can check
 * both precisions.
 */
#include <cfloat>

#include "power/legs.h"
#include "support/catalogue.h"

namespace qzm::test {
namespace {

constexpr unsigned traits = LengthFirst | MaskAll;

const Draw modest = eitherSign(uniform(0.01, 100));

// The bounds allow for the poorest estimate of 1/sqrt(x) that a processor may have.

const Function abs32fc{"complex/arith",
                       {modest, modest},
                       legSamplers(),
                       {{EXPORT(Abs_32fc_A11), traits, twoToThe(-11.4)},
                        {EXPORT(Abs_32fc_A21), traits, 1.5},
                        {EXPORT(Abs_32fc_A24), traits, 0.65}}};

const Function abs64fc{"complex/arith",
                       {modest, modest},
                       legSamplers(),
                       {{EXPORT(Abs_64fc_A26), traits, twoToThe(-32.8)},
                        {EXPORT(Abs_64fc_A50), traits, 2.85},
                        {EXPORT(Abs_64fc_A53), traits, 1.0}}};

// An infinite part outweighs a NaN: {inf, qnan} gives inf, while a signalling NaN beside 1 gives a
// NaN. {3e38, 3e38} has a modulus near 4.24e38, above FLT_MAX, so there inf is the rounded result.
const SpecialCases absCases{
    {"Abs_??fc_*", {-0.0, -0.0}, {0.0}},
    {"Abs_32fc_A2? Abs_64fc_A53", {3, -4}, {5.0}},
    {"Abs_??fc_*", {-inf, 0}, {inf}},
    {"Abs_??fc_*", {inf, qnan}, {inf}},
    {"Abs_??fc_*", {qnan, -inf}, {inf}},
    {"Abs_??fc_*", {signallingNaN, 1}, {anyNaN}},
    {"Abs_??fc_*", {1, -signallingNaN}, {anyNaN}},

    // The squares overflow or underflow.
    {"Abs_32fc_*", {1e-20, 0}, {1e-20}},
    {"Abs_32fc_*", {1e-30, 0}, {1e-30}},
    {"Abs_32fc_*", {2e19, 0}, {2e19}},
    {"Abs_32fc_*", {3e38, 3e38}, {inf}},
    {"Abs_32fc_*", {1.2e-19, 1e-19}, {about(1.5620498856104923e-19)}, NoError, flushBoth},
    {"Abs_64fc_*", {0x3p-1074, 0x4p-1074}, {0x5p-1074}},
    {"Abs_64fc_*", {1e300, 1e300}, {1.4142135623730952e+300}},
    {"Abs_64fc_*", {DBL_MAX, 1}, {DBL_MAX}},
    {"Abs_64fc_*", {DBL_MAX, DBL_MAX}, {inf}},
};

}  // namespace
}  // namespace qzm::test

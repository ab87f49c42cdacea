/*
 * Lists the float and double argument functions with their accuracy bounds, and the special inputs
 * with the angles they must give. Both precisions draw everyday parts from -10 to 10 and share
 * planeSamplers. Of the six rows, only the one for Arg_64fc_A53 carries an exception.
 */
#include <numbers>

#include "invtrig/plane.h"

namespace qzm::test {
namespace {

using std::numbers::pi;

constexpr unsigned traits = LengthFirst | MaskAll;

const Function arg32fc{"complex/arith",
                       {uniform(-10, 10), uniform(-10, 10)},
                       planeSamplers(),
                       {{EXPORT(Arg_32fc_A11), traits, twoToThe(-12.0)},
                        {EXPORT(Arg_32fc_A21), traits, 5.8},
                        {EXPORT(Arg_32fc_A24), traits, 0.9}}};

const Function arg64fc{"complex/arith",
                       {uniform(-10, 10), uniform(-10, 10)},
                       planeSamplers(),
                       {{EXPORT(Arg_64fc_A26), traits, twoToThe(-28.4)},
                        {EXPORT(Arg_64fc_A50), traits, 5.2},
                        {EXPORT(Arg_64fc_A53), traits, 0.82, {nearUnderflow64fA53()}}}};

// Inputs are {re, im}, so the signs of zeros choose the angle: {-0.0, 0.0} gives pi and {0.0,
// -0.0} gives -0.0. With {qnan, -signallingNaN} the imaginary part's NaN comes out, quieted and
// with its sign.
const SpecialCases argCases{
    {"Arg_*", {0.0, -0.0}, {-0.0}},
    {"Arg_*", {-0.0, 0.0}, {pi}},
    {"Arg_*", {-3, -0.0}, {-pi}},
    {"Arg_*", {0.0, 2}, {pi / 2}},
    {"Arg_*", {-inf, inf}, {3 * pi / 4}},
    {"Arg_*", {inf, -1}, {-0.0}},
    {"Arg_*", {1, -inf}, {-pi / 2}},
    {"Arg_*", {qnan, -signallingNaN}, {-quietedNaN}},
    {"Arg_*", {signallingNaN, inf}, {quietedNaN}},

    // Out of range, even the fast levels are correctly rounded.
    {"Arg_32fc_*", {0x1p123, 1}, {0x1p-123}},
    {"Arg_64fc_*", {0x1p993, 1}, {0x1p-993}},
    {"Arg_64fc_*", {1, 1e-310}, {1e-310}},

    {"Arg_32fc_*", {0x1.1p-125, 0x1.4p-125}, {about(0.866302262552679)}, NoError, flushToZero},
    {"Arg_64fc_*", {0x1p-1020, 0x1.2p-1020}, {about(0.844153986113171)}, NoError, flushToZero},

    // An angle that underflows keeps the sign of the imaginary part.
    {"Arg_32fc_A24", {0x1.bddd6ep122, 0x1.ccc59ap-89}, {0.0}, NoError, downward},
};

}  // namespace
}  // namespace qzm::test

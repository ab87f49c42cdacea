/*
 * Holds the test data for arcsine and arccosine on floats and doubles. Each Function joins a
 * sampler confined to the domain, a list of harsher samplers, and one row per accuracy level with
 * its flags and error bound. The list of special cases then pins single arguments to expected
 * results, with a status and a floating-point setting where these matter. The constants are built
 * from top to bottom, so the sampler lists must stay above the functions that use them.
 */
#include <numbers>

#include "support/catalogue.h"

namespace qzm::test {
namespace {

using std::numbers::pi;

// The choice belongs to the export, not to the function: Acos_32f_A11 takes pointersFirst while
// the other two Acos_32f levels take lengthFirst.
constexpr unsigned lengthFirst = LengthFirst | MaskAll, pointersFirst = PointersFirst | MaskAll;

// The errors are largest just above 1/2, where the outer half begins.
const std::vector<Sampler> samplers{anyFinite(), eitherSign(anyBetween(0x1p-30, 1)),
                                    eitherSign(uniform(0.45, 0.65)), eitherSign(around({0.5, 1}))};
// Every float is tried on 32f. On 64f the aims add the switch from the inner half to the outer, and
// the end of the domain, where w and its root estimate are small.
const std::vector<Sampler> samplers64f = [] {
    // Works on a copy, so the aims added below do not reach the 32f functions.
    std::vector<Sampler> all = samplers;
    all.push_back(aimed(eitherSign(beside({0.5, 1}))));
    // The band is 1/2 - 1/32 to 1/2 + 1/32, so it lies evenly about the switch.
    all.push_back(aimed(eitherSign(anyBetween(0.46875, 0.53125))));
    return all;
}();

// The first sampler stays within [-1, 1]; anyFinite in the list also goes outside, where the
// result is a NaN with WarnDomain.
const Function asin32f{"invtrig",
                       uniform(-1, 1),
                       samplers,
                       {{EXPORT(Asin_32f_A11), pointersFirst, twoToThe(-13.6)},
                        {EXPORT(Asin_32f_A21), pointersFirst, 2.5},
                        {EXPORT(Asin_32f_A24), pointersFirst, 1.0}}};

const Function asin64f{"invtrig",
                       uniform(-1, 1),
                       samplers64f,
                       {{EXPORT(Asin_64f_A26), lengthFirst, twoToThe(-29.4)},
                        {EXPORT(Asin_64f_A50), lengthFirst, 3.5},
                        {EXPORT(Asin_64f_A53), lengthFirst, 0.97}}};

const Function acos32f{"invtrig",
                       uniform(-1, 1),
                       samplers,
                       {{EXPORT(Acos_32f_A11), pointersFirst, twoToThe(-14.5)},
                        {EXPORT(Acos_32f_A21), lengthFirst, 2.9},
                        {EXPORT(Acos_32f_A24), lengthFirst, 0.9}}};

const Function acos64f{"invtrig",
                       uniform(-1, 1),
                       samplers64f,
                       {{EXPORT(Acos_64f_A26), lengthFirst, twoToThe(-30.3)},
                        {EXPORT(Acos_64f_A50), lengthFirst, 2.6},
                        {EXPORT(Acos_64f_A53), lengthFirst, 0.92}}};

// A row names its exports by patterns parted by spaces, where ? stands for one character and * for
// the rest. The ends of the domain check each other: for the float 1 - 2^-24, 1.57045106 +
// 0.00034527 = pi/2, and for the double 1 - 2^-53 the arccosine is about sqrt(2 * 2^-53) = 2^-26.
// Rounded upward, acos(-1) is the double after pi, since the nearest double lies below the true
// value.
const SpecialCases asinCases{
    {"Asin_??f_*", {0.0}, {0.0}},
    {"Asin_??f_*", {-0.0}, {-0.0}},
    {"Asin_32f_*", {-0x1p-149}, {-0x1p-149}},
    {"Asin_64f_*", {-0x1p-1074}, {-0x1p-1074}},
    {"Asin_??f_*", {1}, {pi / 2}},
    {"Asin_??f_*", {-1}, {-pi / 2}},
    {"Acos_??f_*", {-0.0}, {pi / 2}},
    {"Acos_??f_*", {1}, {0.0}},
    {"Acos_??f_*", {-1}, {pi}},
    {"Acos_64f_*", {-1}, {3.1415926535897936}, NoError, upward},

    // Either side of the domain's ends.
    {"Asin_32f_*", {0x1.fffffep-1}, {about(1.5704510598101804)}},
    {"Acos_32f_*", {0x1.fffffep-1}, {about(0.0003452669847162036)}},
    {"Asin_64f_*", {0x1.fffffffffffffp-1}, {1.5707963118937354}},
    {"Acos_64f_*", {0x1.fffffffffffffp-1}, {about(0x1p-26)}},
    {"Asin_32f_* Acos_32f_*", {0x1.000002p0}, {invalidNaN}, WarnDomain},
    {"Asin_64f_* Acos_64f_*", {-0x1.0000000000001p0}, {invalidNaN}, WarnDomain},
    {"Asin_??f_* Acos_??f_*", {inf}, {invalidNaN}, WarnDomain},
    {"Asin_??f_* Acos_??f_*", {-inf}, {invalidNaN}, WarnDomain},

    // Where the halves meet.
    {"Asin_32f_A11", {0.5}, {0.5235802}},
    {"Asin_32f_A21", {0.5}, {pi / 6}},
    {"Acos_32f_A2?", {-0.5}, {2 * pi / 3}},
    {"Asin_64f_A5?", {0.49999999999999994}, {0.5235987755982988}},
    {"Acos_64f_A5?", {0.49999999999999994}, {1.0471975511965979}},

    {"Asin_32f_* Acos_32f_A11", {-signallingNaN}, {-signallingNaN}},
    {"Asin_64f_A26 Asin_64f_A50", {bits64(0xFFF00000FFFFFFFF)}, {bits64(0xFFF80000FFFFFFFF)}},
    {"Asin_64f_A53", {bits64(0xFFF00000FFFFFFFF)}, {bits64(0xFFF80000FC000000)}},
    {"Acos_32f_A2? Acos_64f_*", {signallingNaN}, {-quietedNaN}},
    {"Acos_32f_A21 Acos_64f_A26 Acos_64f_A50", {-signallingNaN}, {-quietedNaN}},
    {"Acos_32f_A24 Acos_64f_A53", {-signallingNaN}, {quietedNaN}},
};

}  // namespace
}  // namespace qzm::test

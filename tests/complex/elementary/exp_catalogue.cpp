#include <cmath>
#include <numbers>

#include "support/catalogue.h"

namespace qzm::test {
namespace {

using std::numbers::ln2, std::numbers::pi;

// Beside a multiple of `step`, where a part vanishes or the table's row changes.
Draw besideMultiple(double step, double limit) {
    return eitherSign([=](Random& random) {
        return around({std::ceil(random.unit() * limit / step) * step})(random);
    });
}

// `largest` and `least` are the logarithms of the largest and the least number of the precision.
std::vector<Sampler> samplers(double least, double largest, double realBound, double angleBound) {
    const Draw anyReal = uniform(least - 2, largest + 2), small = uniform(-10, 10);
    const Draw tiny = eitherSign(anyBetween(0, 1));
    return {{anyReal, uniform(-520, 520)},
            {small, uniform(-angleBound, angleBound)},
            {small, besideMultiple(pi / 2, 512)},
            {small, besideMultiple(pi / 2, angleBound)},
            {small, besideMultiple(pi / 64, 7)},
            {small, besideMultiple(pi / 512, 7)},
            {small, eitherSign(around({512, angleBound}))},
            {around({least, -realBound, -512, 512, realBound, largest}), small},
            {uniform(2 * least, 2.1 * largest), tiny},
            {tiny, tiny},
            {anyReal, anyFinite()},
            {small, eitherSign(anyBetween(1e-9, 1e9))},
            // Where e^x leaves the range or a method's, and where its table's row changes.
            aimed({beside({least, -realBound, -512, 512, realBound, largest}), small}),
            aimed({besideEdges(ln2 / 128, 0, least, largest), small}),
            aimed({besideEdges(ln2 / 128, ln2 / 256, least, largest), small}),
            // Where the angle leaves a method's range, where its table's row changes, and where
            // its reduction by quarter turns does.
            aimed({small, eitherSign(beside({512, angleBound}))}),
            aimed({small, eitherSign(besideEdges(pi / 256, pi / 512, 0, 7))}),
            aimed({small, eitherSign(besideEdges(pi / 32, pi / 64, 0, 7))}),
            aimed({small, eitherSign(besideEdges(pi / 2, pi / 4, 0, 7))})};
}

constexpr unsigned traits = LengthFirst | Nearest | X87Extended;

const Function exp32fc{"complex/elementary",
                       {uniform(-10, 10), uniform(-10, 10)},
                       samplers(-103.279, 88.7228, 87.33655, 10000),
                       {{EXPORT(Exp_32fc_A11), traits | FlagsOnly, twoToThe(-21.5)},
                        {EXPORT(Exp_32fc_A21), traits | FlagsOnly, 4.4},
                        {EXPORT(Exp_32fc_A24), traits | FlagsOnly, 0.501}}};

const Function exp64fc{"complex/elementary",
                       {uniform(-10, 10), uniform(-10, 10)},
                       samplers(-744.44, 709.7827, 708.396, 65536),
                       {{EXPORT(Exp_64fc_A26), traits | MaskAll | ByBlock, twoToThe(-51.3)},
                        {EXPORT(Exp_64fc_A50), traits | MaskAll | ByBlock, 2.1},
                        {EXPORT(Exp_64fc_A53), traits | FlagsOnly, 0.62}}};

const SpecialCases expCases{
    {"Exp_??fc_*", {0.0, 0.0}, {1, 0.0}},
    {"Exp_??fc_*", {-0.0, -0.0}, {1, -0.0}},
    {"Exp_??fc_*", {1, -0.0}, {about(2.718281828459045), -0.0}},
    // The tail of e^x is negative here, and its product with a zero has the other sign.
    {"Exp_??fc_*", {-1e-20, -0.0}, {1, -0.0}},
    {"Exp_??fc_*", {-1e-20, 0.0}, {1, 0.0}},

    {"Exp_??fc_*", {inf, -0.0}, {inf, -0.0}},
    {"Exp_??fc_*", {inf, 2}, {-inf, inf}},
    {"Exp_??fc_*", {inf, inf}, {inf, anyNaN}},
    {"Exp_??fc_*", {inf, qnan}, {inf, anyNaN}},
    {"Exp_??fc_*", {-inf, -2}, {-0.0, -0.0}},
    {"Exp_??fc_*", {-inf, -inf}, {0.0, -0.0}},
    {"Exp_??fc_*", {-inf, qnan}, {0.0, 0.0}},
    {"Exp_??fc_*", {1, inf}, {anyNaN, anyNaN}},
    {"Exp_??fc_*", {1, signallingNaN}, {anyNaN, anyNaN}},
    {"Exp_??fc_*", {signallingNaN, 1}, {anyNaN, anyNaN}},
    {"Exp_??fc_*", {qnan, -0.0}, {anyNaN, -0.0}},

    // A zero part suppresses the warning, and underflow has none.
    {"Exp_??fc_*", {1000, 0.0}, {inf, 0.0}},
    {"Exp_??fc_*", {720, -1}, {inf, -inf}, WarnOverflow},
    {"Exp_??fc_*", {1e30, 2}, {-inf, inf}, WarnOverflow},
    {"Exp_??fc_*", {-750, 2}, {-0.0, 0.0}},
    {"Exp_??fc_*", {-1e30, -1}, {0.0, -0.0}},
    {"Exp_32fc_*", {100, -0.0}, {inf, -0.0}},
    {"Exp_32fc_*", {100, 600}, {-inf, inf}, WarnOverflow},
    {"Exp_32fc_*", {89, 1}, {about(2.4257481586550582e+38), inf}, WarnOverflow},
    {"Exp_32fc_*", {89, 0.5}, {inf, about(2.1524350439569948e+38)}, WarnOverflow},
    {"Exp_32fc_*", {89, 0.75}, {about(3.284999725343083e+38), about(3.060294115046866e+38)}},
    {"Exp_32fc_*", {-200, -2}, {-0.0, -0.0}},
    {"Exp_64fc_*", {710, 1}, {about(1.2070325234545281e+308), inf}, WarnOverflow},
    {"Exp_64fc_*", {710, 0.75}, {about(1.6345891035228982e+308), about(1.522777422305087e+308)}},
    {"Exp_64fc_*", {-500, -1e-300}, {about(7.124576406741286e-218), -0.0}},

    // Just past the angles whose reduction by three parts of pi is exact.
    {"Exp_64fc_*", {1, 65550.5}, {about(-1.0623368892905745), about(-2.5020984058551887)}},
    {"Exp_64fc_*", {1, -65567.25}, {about(-1.6244861568671092), about(-2.1794726025068036)}},
    // The double nearest of all to a multiple of pi/2.
    {"Exp_64fc_*", {0.0, 0x1.6ac5b262ca1ffp849}, {about(-4.687165924254628e-19), about(1.0)}},

    // A normal part whose last bits lie among the subnormal numbers.
    {"Exp_64fc_*", {0.0, 1e-305}, {1, 1e-305}, NoError, flushToZero},

    // An argument out of range does not reach the formula, where it would be invalid and trap.
    {"Exp_32fc_A24 Exp_64fc_A53", {inf, 0.0}, {inf, 0.0}, NoError, {.mxcsr = 0x1F00}},
    // With the x87 unit truncating and trapping.
    {"Exp_??fc_*", {3000, 1}, {inf, inf}, WarnOverflow, {.x87Control = 0x0C40}},
};

}  // namespace
}  // namespace qzm::test

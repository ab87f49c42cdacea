#include <numbers>

#include "support/catalogue.h"

namespace qzm::test {
namespace {

using std::numbers::ln2;

constexpr unsigned traits = LengthFirst | MaskAll | Nearest;

// The hardest arguments are those of the first few table steps, where most of the power cancels.
const Function expm1For32f{"explog",
                           uniform(-10, 10),
                           {anyFinite(), uniform(-90, 90), eitherSign(anyBetween(0x1p-30, 1)),
                            uniform(-0.04, 0.04), around({-86.643394, 86.643394, 88.72284})},
                           {{EXPORT(Expm1_32f_A11), traits, twoToThe(-15.2)},
                            {EXPORT(Expm1_32f_A21), traits, 0.58},
                            {EXPORT(Expm1_32f_A24), traits, 0.58}}};

const Function expm1For64f{
    "explog",
    uniform(-10, 10),
    {anyFinite(), uniform(-711, 711), eitherSign(anyBetween(0x1p-60, 1)), uniform(-0.02, 0.02),
     around({-707.7032713517041, 707.7032713517041, 709.7827128933841}),
     // Where the nearest multiple of ln 2 / 64 changes, first of all where the power stops being
     // 1, and the end of the lanes' range.
     aimed(besideEdges(ln2 / 64, ln2 / 128, -40, 709.8)),
     aimed(beside({-707.7032713517041, 707.7032713517041, 709.782712893384}))},
    {{EXPORT(Expm1_64f_A26), traits, twoToThe(-30.1)},
     {EXPORT(Expm1_64f_A50), traits, 3.1},
     {EXPORT(Expm1_64f_A53), traits, 0.63}}};

const SpecialCases expm1Cases{
    {"Expm1_*", {0.0}, {0.0}},
    {"Expm1_*", {-0.0}, {-0.0}},
    {"Expm1_*", {inf}, {inf}},
    {"Expm1_*", {-inf}, {-1.0}},
    {"Expm1_*", {-800}, {-1.0}},
    {"Expm1_*", {signallingNaN}, {quietedNaN}},
    {"Expm1_32f_*", {0x1p-149}, {0x1p-149}},
    {"Expm1_64f_*", {-0x1p-1074}, {-0x1p-1074}},

    // Either side of the overflow threshold.
    {"Expm1_32f_*", {bits32(0x42B17217)}, {about(3.4027985374118487e+38)}},
    {"Expm1_32f_*", {bits32(0x42B17218)}, {inf}, WarnOverflow},
    {"Expm1_64f_*", {709.782712893384}, {about(1.7976931348622732e+308)}},
    {"Expm1_64f_*", {709.7827128933841}, {inf}, WarnOverflow},

    // Directed rounding must not push a tiny argument into the next table step.
    {"Expm1_*", {1e-30}, {1e-30}, NoError, upward},
    {"Expm1_*", {-1e-30}, {-1e-30}, NoError, downward},
};

}  // namespace
}  // namespace qzm::test

/*
 * Describes the exponentials to the tests: where to draw arguments, how large an error each export
 * may have, and what it must return at special arguments. The two function tables pair samplers,
 * crowded around the thresholds, with the exports and their bounds. The special cases reach the
 * same exports through name patterns, so a renamed export needs both changed.
 */
#include <numbers>

#include "support/catalogue.h"

namespace qzm::test {
namespace {

using std::numbers::ln2;

constexpr unsigned traits = PointersFirst | MaskAll | Nearest;

// The everyday range stays far from trouble, while the samplers run past both ends: a float result
// overflows above about 88.72 and its least subnormal is reached near -103.28.
const Function exp32f{
    "explog",
    uniform(-20, 20),
    {anyFinite(), uniform(-105, 90), around({87.25, 87.33655, 88.72013, 88.72284}),
     around({-87.25, -87.33655, -103.27894, -103.97208, -160})},
    {{EXPORT(Exp_32f_A11), traits, twoToThe(-12.3)},
     {EXPORT(Exp_32f_A21), traits, 2.0},
     {EXPORT(Exp_32f_A24), traits, 0.58}}};

// The second argument of besideEdges is half the first, because the nearest multiple changes
// midway between two multiples: for steps of ln 2 / 128, at odd multiples of ln 2 / 256.
const Function exp64f{
    "explog",
    uniform(-20, 20),
    {anyFinite(), uniform(-746, 711), eitherSign(anyBetween(0x1p-60, 1)),
     around({708.39599609375, 709.7772976810359, 709.78000528721, 709.7827128933841}),
     around({-708.39599609375, -708.3964185322642, -745.1332191019412}),
     // Where the nearest multiple of ln 2 / 128 (A26, A50) or ln 2 / 64 (A53) changes, and the
     // ends of the scaling's range.
     aimed(besideEdges(ln2 / 128, ln2 / 256, -745.2, 709.8)),
     aimed(besideEdges(ln2 / 64, ln2 / 128, -745.2, 709.8)),
     aimed(beside({-745.1332191019412, -708.3964185322642, 709.782712893384}))},
    {{EXPORT(Exp_64f_A26), traits, twoToThe(-28.1)},
     {EXPORT(Exp_64f_A50), traits, 4.0},
     {EXPORT(Exp_64f_A53), traits, 0.55}}};

// An infinite argument has an exact result and gives no warning, unlike 1e30 and -1e30. At the
// bottom the float versions part: A21 returns 2^-149 down to about -103.972, the logarithm of
// 2^-150, but A24 returns zero already below about -103.279, the logarithm of 2^-149.
const SpecialCases expCases{
    {"Exp_??f_*", {0.0}, {1.0}},
    {"Exp_??f_*", {-0.0}, {1.0}},
    {"Exp_??f_*", {inf}, {inf}},
    {"Exp_??f_*", {-inf}, {0.0}},
    {"Exp_??f_*", {1e30}, {inf}, WarnOverflow},
    {"Exp_??f_*", {-1e30}, {0.0}, WarnUnderflow},

    {"Exp_32f_A11", {signallingNaN}, {signallingNaN}},
    {"Exp_32f_A2? Exp_64f_A26 Exp_64f_A50", {signallingNaN}, {quietedNaN}},
    {"Exp_64f_A53", {qnan}, {bits64(0xFFFFFFFFFFFFFFFF)}},

    // Either side of each threshold.
    {"Exp_32f_*", {bits32(0x42B17217)}, {about(3.4027985374118487e+38)}},
    {"Exp_32f_*", {bits32(0x42B17218)}, {inf}, WarnOverflow},
    {"Exp_32f_*", {bits32(0xC2AEAC4F)}, {about(1.1754996739254907e-38)}},
    {"Exp_32f_*", {bits32(0xC2AEAC50)}, {about(1.1754907056089184e-38)}, WarnUnderflow},
    {"Exp_32f_A21", {bits32(0xC2CFF1B4)}, {0x1p-149}, WarnUnderflow},
    {"Exp_32f_A21", {bits32(0xC2CFF1B5)}, {0.0}, WarnUnderflow},
    {"Exp_32f_A24", {bits32(0xC2CE8ED0)}, {0x1p-149}, WarnUnderflow},
    {"Exp_32f_A24", {bits32(0xC2CE8ED1)}, {0.0}, WarnUnderflow},
    {"Exp_64f_*", {709.782712893384}, {about(1.7976931348622732e308)}},
    {"Exp_64f_*", {709.7827128933841}, {inf}, WarnOverflow},
    {"Exp_64f_*", {-708.3964185322641}, {about(2.2250738585072626e-308)}},
    {"Exp_64f_*", {-708.3964185322642}, {about(2.2250738585070097e-308)}, WarnUnderflow},
    {"Exp_64f_*", {-745.1332191019411}, {0x1p-1074}, WarnUnderflow},
    {"Exp_64f_*", {-745.1332191019412}, {0.0}, WarnUnderflow},

    // The caller's settings must not spoil a normal result.
    {"Exp_64f_*", {709.778}, {about(1.7892407320621642e+308)}, NoError, upward},
    {"Exp_64f_*", {-703}, {about(4.9088439016919216e-306)}, NoError, flushToZero},
};

}  // namespace
}  // namespace qzm::test

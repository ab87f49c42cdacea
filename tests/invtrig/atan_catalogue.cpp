/*
 * Holds the test data for the arctangent of one argument and of two, on floats and doubles. Each
 * Function joins everyday samplers, harsher ones and a row per accuracy level with its flags and
 * error bound. Atan lists its own samplers, while Atan2 takes those of planeSamplers, which yield
 * points instead of single numbers. The two lists of special cases pin exact arguments to results,
 * statuses and floating-point settings.
 */
#include <numbers>

#include "invtrig/plane.h"

namespace qzm::test {
namespace {

using std::numbers::pi;

// Both sets include MaskAll and differ in the other flag, which is chosen export by export:
// Atan_64f_A53 has pointersFirst, the lower 64f levels lengthFirst.
constexpr unsigned lengthFirst = LengthFirst | MaskAll, pointersFirst = PointersFirst | MaskAll;

// The wide sampler runs from 2^-14, where the angle all but equals its argument, to 2^27, where it
// all but equals pi/2.
const Function atan32f{"invtrig",
                       uniform(-10, 10),
                       {anyFinite(), uniform(-1.5, 1.5), eitherSign(anyBetween(0x1p-14, 0x1p27)),
                        eitherSign(around({0.4375, 0.53125, 0.72, 1, 2.29, 0x1p126}))},
                       {{EXPORT(Atan_32f_A11), pointersFirst, twoToThe(-11.3)},
                        {EXPORT(Atan_32f_A21), pointersFirst, 4.5},
                        {EXPORT(Atan_32f_A24), pointersFirst, 0.98}}};

// The thresholds given as fractions repeat the decimals above them, as 7/16 = 0.4375 and 39/16 =
// 2.4375: around samples their neighbourhood, and the aimed beside their two sides.
const Function atan64f{
    "invtrig",
    uniform(-10, 10),
    {anyFinite(), uniform(-1.5, 1.5), eitherSign(anyBetween(0x1p-28, 0x1p56)),
     eitherSign(around({0x1p-1020, 0.4375, 0.5, 0.6875, 1, 1.1875, 1.5, 2.4375, 0x1p993})),
     // The ends of the vector range, the switch from a to 1/a, and the A53 pivots' thresholds.
     aimed(eitherSign(beside({0x1p-1020, 7.0 / 16, 11.0 / 16, 1, 19.0 / 16, 39.0 / 16, 0x1p993}))),
     // Where the lower levels' polynomial nears the end of its range, on both sides of the switch,
     // and the worst case that sampling elsewhere found there.
     aimed(eitherSign(anyBetween(0.96875, 1.03125))), aimed(around({0x1.004fc1e60b966p+0}))},
    {{EXPORT(Atan_64f_A26), lengthFirst, twoToThe(-28.4)},
     {EXPORT(Atan_64f_A50), lengthFirst, 5.2},
     {EXPORT(Atan_64f_A53), pointersFirst, 0.9}}};

// The same planeSamplers call serves floats and doubles, because the samplers ask the Random which
// precision it is drawing for. A11 adds ByBlock, since a zero in a block of eight changes how its
// neighbours are computed.
const Function atan2On32f{"invtrig",
                          {uniform(-10, 10), uniform(-10, 10)},
                          planeSamplers(),
                          {{EXPORT(Atan2_32f_A11), pointersFirst | ByBlock, twoToThe(-12.0)},
                           {EXPORT(Atan2_32f_A21), lengthFirst, 5.8},
                           {EXPORT(Atan2_32f_A24), lengthFirst, 0.9}}};

// The exception for A53 covers points whose smaller coordinate is below 2^-1018 of the larger, and
// gives them 2.0 in place of 0.82.
const Function atan2On64f{"invtrig",
                          {uniform(-10, 10), uniform(-10, 10)},
                          planeSamplers(),
                          {{EXPORT(Atan2_64f_A26), lengthFirst, twoToThe(-28.4)},
                           {EXPORT(Atan2_64f_A50), lengthFirst, 5.2},
                           {EXPORT(Atan2_64f_A53), lengthFirst, 0.82, {nearUnderflow64fA53()}}}};

// An argument of -3e38 already gives -pi/2, as its reciprocal is too small to move the rounded
// result. NaN signs depend on the level: A50 turns a negative signalling NaN into a positive quiet
// one, where the other levels keep the sign. Rounded upward, A26 returns 2^-1021 one unit larger.
const SpecialCases atanCases{
    {"Atan_??f_*", {0.0}, {0.0}},
    {"Atan_??f_*", {-0.0}, {-0.0}},
    {"Atan_??f_*", {0.0}, {0.0}, NoError, downward},
    {"Atan_??f_*", {inf}, {pi / 2}},
    {"Atan_??f_*", {-inf}, {-pi / 2}},
    {"Atan_??f_*", {-3e38}, {-pi / 2}},
    {"Atan_??f_*", {signallingNaN}, {quietedNaN}},
    {"Atan_32f_* Atan_64f_A26 Atan_64f_A53", {-signallingNaN}, {-quietedNaN}},
    {"Atan_64f_A50", {-signallingNaN}, {quietedNaN}},

    // The fast polynomials do not begin with 1.
    {"Atan_32f_A2?", {-0x1p-149}, {-0x1p-149}},
    {"Atan_32f_A11", {0x1p-20}, {0x1p-20 * bits32(0x3F7FFDE4)}},
    {"Atan_64f_*", {-0x1p-1074}, {-0x1p-1074}},
    {"Atan_64f_*", {0x1p-1021}, {0x1p-1021}},
    {"Atan_64f_A26", {0x1p-1021}, {0x1.0000000000001p-1021}, NoError, upward},
    // Beyond 1 the reciprocal rounds in the caller's mode before its sign is turned.
    {"Atan_64f_A50", {0x1.e36565e4d5834p+0}, {0x1.1571572c9f279p+0}, NoError, downward},

    {"Atan_32f_A24 Atan_64f_A5?", {-1.0}, {-pi / 4}},
    {"Atan_64f_A53", {0.5}, {0.4636476090008061}},
    {"Atan_64f_A53", {-1.5}, {-0.982793723247329}},
};

// Arguments come as y, then x, so {5, 0.0} gives pi/2. The sign of a zero x matters: {0.0, -0.0}
// gives pi, not 0. Some rows sit on the edge of the format: 2^-74 / 2^1000 = 2^-1074, the least
// subnormal. For {2^-1021, -2^-1074} the angle is pi/2 + 2^-53, which rounds to the double after
// pi/2. With denormalsAreZero, {2^-149, -2^-149} is read as {0, -0} and gives pi, while 2^-950 /
// (3 * 2^64) stays a normal number and must survive.
const SpecialCases atan2Cases{
    {"Atan2_*", {0.0, 0.0}, {0.0}},
    {"Atan2_*", {-0.0, 0.0}, {-0.0}},
    {"Atan2_*", {0.0, -0.0}, {pi}},
    {"Atan2_*", {-0.0, -1}, {-pi}},
    {"Atan2_*", {5, 0.0}, {pi / 2}},
    {"Atan2_*", {-5, -0.0}, {-pi / 2}},
    {"Atan2_*", {inf, -3}, {pi / 2}},
    {"Atan2_*", {-inf, inf}, {-pi / 4}},
    {"Atan2_*", {inf, -inf}, {3 * pi / 4}},
    {"Atan2_*", {1, -inf}, {pi}},
    {"Atan2_*", {-1, inf}, {-0.0}},
    {"Atan2_*", {-signallingNaN, qnan}, {-quietedNaN}},
    {"Atan2_*", {-inf, signallingNaN}, {quietedNaN}},

    // Out of range, even the fast levels are correctly rounded.
    {"Atan2_32f_*", {0x1p123, 0x1p123}, {pi / 4}},
    {"Atan2_32f_*", {1, 0x1p123}, {0x1p-123}},
    {"Atan2_32f_A11", {0x1p-125, 1}, {0x1p-125}},
    {"Atan2_64f_*", {0x1p-1021, -0x1p-1021}, {3 * pi / 4}},
    {"Atan2_64f_*", {1, 0x1p993}, {0x1p-993}},
    {"Atan2_64f_*", {0x1p-74, 0x1p1000}, {0x1p-1074}},
    {"Atan2_64f_*", {0x1p-1021, -0x1p-1074}, {1.5707963267948968}},

    {"Atan2_64f_*", {0x1p-1000, -1}, {pi}},
    {"Atan2_64f_A50", {-3, 4}, {-0.6435011087932845}},
    {"Atan2_64f_A53", {-3, 4}, {-0.6435011087932844}},
    {"Atan2_64f_A53", {-0.5, -1}, {-2.677945044588987}},

    // The caller's settings apply, and spoil no result.
    {"Atan2_64f_*", {0.0, -1}, {3.1415926535897936}, NoError, upward},
    {"Atan2_32f_*", {0x1p-100, 0x1p100}, {0.0}, NoError, downward},
    {"Atan2_64f_*", {0x1p-1074, 0x1p-1074}, {0.0}, NoError, flushToZero},
    {"Atan2_32f_*", {0x1p-149, -0x1p-149}, {pi}, NoError, denormalsAreZero},
    {"Atan2_32f_*", {0x1.4p-125, 0x1.1p-125}, {about(0.866302262552679)}, NoError, flushToZero},
    {"Atan2_64f_*", {0x1.2p-1020, 0x1p-1020}, {about(0.844153986113171)}, NoError, flushToZero},
    {"Atan2_64f_*",
     {-0x1.7141a0031bcbcp992, 0x1.4c55d88b6d206p991},
     {about(-1.1479371956276245)},
     NoError,
     flushToZero},
    {"Atan2_64f_*", {0x1p-950, 0x3p64}, {about(0x1p-1014 / 3)}, NoError, denormalsAreZero},
};

}  // namespace
}  // namespace qzm::test

#include <cmath>

#include "support/catalogue.h"

namespace qzm::test {
namespace {

constexpr unsigned lengthFirst = LengthFirst | MaskAll | Nearest;
constexpr unsigned pointersFirst = PointersFirst | MaskAll | Nearest;

// Beside the multiples of `step` up to `last`: the nodes, and the midpoints where the row changes.
Draw besideMultiples(double step, double last) {
    std::vector<double> points;
    for (double x = step; x <= last; x += step) points.push_back(x);
    return eitherSign(around(points));
}

const Function erf32f{"special",
                      uniform(-3, 3),
                      {anyFinite(), uniform(-4.1, 4.1), uniform(-0.1, 0.1),
                       eitherSign(anyBetween(0x1p-50, 1)), besideMultiples(0x1p-9, 4),
                       eitherSign(around({0x1p-126, 0x1p-48, 0x1p-32, 3.5 / 256, 3, 3.9296875}))},
                      {{EXPORT(Erf_32f_A11), pointersFirst, twoToThe(-13.0)},
                       {EXPORT(Erf_32f_A21), lengthFirst, 2.0},
                       {EXPORT(Erf_32f_A24), lengthFirst, 0.8}}};

const Function erf64f{
    "special",
    uniform(-3, 3),
    {anyFinite(), uniform(-6.1, 6.1), uniform(-0.1, 0.1), eitherSign(anyBetween(0x1p-60, 1)),
     besideMultiples(0x1p-8, 6), eitherSign(around({0x1p-1022, 0x1p-256, 3.5 / 128, 5.9921875})),
     // Where the row changes, midway between the nodes, and where the method does.
     aimed(eitherSign(besideEdges(0x1p-8, 0x1p-9, 0, 6))),
     aimed(eitherSign(beside({0x1p-256, 3.5 / 128, 5.9921875})))},
    {{EXPORT(Erf_64f_A26), lengthFirst, twoToThe(-34.1)},
     {EXPORT(Erf_64f_A50), lengthFirst, 2.55},
     {EXPORT(Erf_64f_A53), lengthFirst, 0.8}}};

const SpecialCases erfCases{
    {"Erf_??f_*", {0.0}, {0.0}},
    {"Erf_32f_* Erf_64f_A5?", {-0.0}, {-0.0}},
    {"Erf_64f_A26", {-0.0}, {0.0}},
    {"Erf_??f_*", {inf}, {1.0}},
    {"Erf_??f_*", {-inf}, {-1.0}},
    {"Erf_32f_*", {3.9296875}, {1.0}},
    {"Erf_64f_*", {-5.9921875}, {-1.0}},
    {"Erf_32f_*", {-0x1p-149}, {-0x1p-149}},
    {"Erf_64f_*", {-0x1p-1074}, {-0x1p-1074}},

    {"Erf_??f_*", {signallingNaN}, {quietedNaN}},
    {"Erf_32f_A?1 Erf_64f_A26 Erf_64f_A50", {-signallingNaN}, {-quietedNaN}},
    {"Erf_32f_A24 Erf_64f_A53", {-signallingNaN}, {quietedNaN}},

    // The one polynomial ends at 3.
    {"Erf_32f_A11", {3}, {0.9998756647109985}},
    {"Erf_32f_A11", {bits32(0x40400001)}, {1.0}},

    // Rounding upward must not pair node 0 with the row of node 4.
    {"Erf_32f_*", {0.0125}, {about(0.014104005211418608)}, NoError, upward},
    {"Erf_64f_*", {0.025}, {about(0.028203603304328015)}, NoError, upward},
};

// The ends of the fitted intervals: numbers with few significant bits.
std::vector<double> intervalEnds(int perOctave) {
    std::vector<double> points;
    for (int k = 0; k < 11 * perOctave; ++k) {
        points.push_back(std::ldexp(1 + double(k % perOctave) / perOctave, k / perOctave - 6));
    }
    return points;
}
Draw besideIntervalEnds(int perOctave) { return eitherSign(around(intervalEnds(perOctave))); }

const Function erfc32f{
    "special",
    uniform(-3, 6),
    {anyFinite(), uniform(-4, 10.2), eitherSign(anyBetween(0x1p-30, 11)), besideIntervalEnds(16),
     around({-10.054195, -3.8325067, 9.1945496, 10.054195})},
    {{EXPORT(Erfc_32f_A11), pointersFirst, twoToThe(-11.8)},
     {EXPORT(Erfc_32f_A21), pointersFirst, 2.15},
     {EXPORT(Erfc_32f_A24), pointersFirst, 0.55}}};

const Function erfc64f{
    "special",
    uniform(-3, 6),
    {anyFinite(), uniform(-6, 27.3), uniform(25.5, 27.3), eitherSign(anyBetween(0x1p-60, 28)),
     besideIntervalEnds(4), around({-27.226017111108366, 26.543258454250978, 27.226017111108366}),
     aimed(eitherSign(beside(intervalEnds(4))))},
    {{EXPORT(Erfc_64f_A26), pointersFirst, twoToThe(-50.6)},
     {EXPORT(Erfc_64f_A50), pointersFirst, 4.0},
     {EXPORT(Erfc_64f_A53), pointersFirst, 0.67}}};

const SpecialCases erfcCases{
    {"Erfc_32f_A2? Erfc_64f_*", {0.0}, {1.0}},
    {"Erfc_32f_A2? Erfc_64f_*", {-0.0}, {1.0}},
    {"Erfc_32f_A11", {0.0}, {0.9997934699058533}},
    {"Erfc_32f_A11", {-0.0}, {1.000206470489502}},
    {"Erfc_32f_A24", {0x1.fffffep-28}, {1.0}},
    {"Erfc_64f_A53", {0x1.fffffffffffffp-56}, {1.0}},
    {"Erfc_??f_*", {inf}, {0.0}},
    {"Erfc_??f_*", {-inf}, {2.0}},
    {"Erfc_??f_*", {1e30}, {0.0}, WarnUnderflow},
    {"Erfc_??f_*", {-1e30}, {2.0}},

    {"Erfc_32f_A2? Erfc_64f_A53", {-signallingNaN}, {-quietedNaN}},
    {"Erfc_32f_A11 Erfc_64f_A26 Erfc_64f_A50", {-signallingNaN}, {-signallingNaN}},
    {"Erfc_64f_A53", {bits64(0x7FF0000000000001)}, {bits64(0x7FF8000000000001)}},

    // Either side of each threshold.
    {"Erfc_32f_A2?", {-3.8325066566467285}, {2.0}},
    {"Erfc_32f_A2?", {-3.832506418228149}, {1.9999998807907104}},
    {"Erfc_32f_*", {9.194548606872559}, {about(1.175512663982318e-38)}},
    {"Erfc_32f_*", {9.194549560546875}, {about(1.1754919284271987e-38)}, WarnUnderflow},
    {"Erfc_32f_*", {bits32(0x4120DDFB)}, {0x1p-149}, WarnUnderflow},
    {"Erfc_32f_A2?", {bits32(0x4120DDFC)}, {0.0}, WarnUnderflow},
    {"Erfc_32f_A11", {bits32(0x4120DDFC)}, {0x1p-149}, WarnUnderflow},
    {"Erfc_32f_A11", {bits32(0x4120DDFD)}, {0.0}, WarnUnderflow},
    {"Erfc_64f_*", {26.543258454250978}, {about(2.2250738585076055e-308)}},
    {"Erfc_64f_A26 Erfc_64f_A50",
     {26.54325845425098},
     {about(2.2250738585071856e-308)},
     WarnUnderflow},
    {"Erfc_64f_A26 Erfc_64f_A50", {27.226017111108362}, {0x1p-1074}, WarnUnderflow},
    {"Erfc_64f_A53", {27.226017111108362}, {0x1p-1074}},
    {"Erfc_64f_*", {27.226017111108366}, {0.0}, WarnUnderflow},

    // The low part of a result just above the subnormals must not be flushed.
    {"Erfc_64f_*", {26.5}, {about(2.2109076642637343e-307)}, NoError, flushToZero},
};

const Function cdfNorm32f{
    "special",
    uniform(-5, 5),
    {anyFinite(), uniform(-14.3, 5.5), eitherSign(anyBetween(0x1p-50, 15)),
     besideMultiples(0x1p-7, 14.25), around({-14.170185, -14.1640625, -12.949953, 5.419983})},
    {{EXPORT(CdfNorm_32f_A11), lengthFirst, twoToThe(-16.3)},
     {EXPORT(CdfNorm_32f_A21), lengthFirst, 1.65},
     {EXPORT(CdfNorm_32f_A24), lengthFirst, 0.85}}};

const Function cdfNorm64f{
    "special",
    uniform(-5, 5),
    {anyFinite(), uniform(-38.6, 8.4), eitherSign(anyBetween(0x1p-60, 40)),
     besideMultiples(0x1p-8, 38.5),
     around({-38.485408335567335, -37.5193793471445, 8.292361075813595}),
     // Where the row changes, midway between the nodes, and where the range test ends.
     aimed(eitherSign(besideEdges(0x1p-8, 0x1p-9, 0, 38.5))), aimed(beside({-38.485408335567335}))},
    {{EXPORT(CdfNorm_64f_A26), lengthFirst, twoToThe(-31.4)},
     {EXPORT(CdfNorm_64f_A50), lengthFirst, 1.9},
     {EXPORT(CdfNorm_64f_A53), lengthFirst, 0.8}}};

const SpecialCases cdfNormCases{
    {"CdfNorm_??f_*", {0.0}, {0.5}},
    {"CdfNorm_??f_*", {-0.0}, {0.5}},
    {"CdfNorm_??f_*", {inf}, {1.0}},
    {"CdfNorm_??f_*", {-inf}, {0.0}},
    {"CdfNorm_??f_*", {8.3}, {1.0}},
    {"CdfNorm_??f_*", {-1e30}, {0.0}, WarnUnderflow},
    {"CdfNorm_??f_*", {-signallingNaN}, {-quietedNaN}},

    // Only a result of 0 warns, and only below the bound: above it Phi is more than half the
    // least subnormal. Between -14.1640625 and the bound Phi is 0.500 to 0.546 of 2^-149, and the
    // grid of 1/64 rounds these magnitudes to its last node, whose row stands for 0; just above
    // the bound of the doubles Phi is 1.00000000000054 times 2^-1075.
    {"CdfNorm_32f_*", {-14.1640625}, {0x1p-149}},
    {"CdfNorm_32f_*", {-14.164063453674316}, {0x1p-149}},
    {"CdfNorm_32f_*", {-14.168}, {0x1p-149}},
    {"CdfNorm_32f_*", {-14.170184135437012}, {0x1p-149}},
    {"CdfNorm_32f_*", {-14.170185089111328}, {0x1p-149}},
    {"CdfNorm_32f_*", {-14.170186042785645}, {0.0}, WarnUnderflow},
    {"CdfNorm_64f_*", {-38.4}, {13 * 0x1p-1074}},
    {"CdfNorm_64f_*", {-38.48540833556733}, {0x1p-1074}},
    {"CdfNorm_64f_*", {-38.485408335567335}, {0x1p-1074}},
    {"CdfNorm_64f_*", {-38.48540833556734}, {0.0}, WarnUnderflow},
};

}  // namespace
}  // namespace qzm::test

#include <cmath>

#include "support/catalogue.h"

namespace qzm::test {
namespace {

constexpr unsigned traits = LengthFirst | MaskAll | Nearest;
constexpr unsigned fast64f = LengthFirst | FlagsOnly | Nearest;
constexpr unsigned accurate64f = PointersFirst | MaskAll | Nearest;

// Results are smallest against their errors near 1, and where a reduction changes its exponent.
const std::vector<Sampler> positiveFloats{anyFinite(), anyBetween(0x1p-149, 0x1p-125),
                                          anyBetween(0.25, 4), uniform(0.97, 1.03),
                                          around({1, 2.0 / 3, 4.0 / 3, 0x1p-126})};

const std::vector<Sampler> positiveDoubles{
    anyFinite(), anyBetween(0x1p-1074, 0x1p-1021), anyBetween(0.25, 4), uniform(0.995, 1.005),
    around({1, 1 + 0x1p-10, 1 - 0x1p-11, 0.74951171875, 1.4990234375, 0x1p-1022}),
    // Where the table's row changes, as the significand's tenth bit rounds to the ninth, and
    // where the exponent steps up.
    aimed(besideEdges(1.0 / 512, 1 + 1.0 / 1024, 1, 1.5)),
    aimed(besideEdges(1.0 / 1024, 0.5 + 1.0 / 2048, 0.74951171875, 1)),
    aimed(beside({1, 0.74951171875, 1.4990234375, 0x1p-1022}))};

const Function ln32f{"explog",
                     uniform(0.01, 100),
                     positiveFloats,
                     {{EXPORT(Ln_32f_A11), traits, twoToThe(-10.45)},
                      {EXPORT(Ln_32f_A21), traits, 4.0},
                      {EXPORT(Ln_32f_A24), traits, 0.99}}};

const Function ln64f{"explog",
                     uniform(0.01, 100),
                     positiveDoubles,
                     {{EXPORT(Ln_64f_A26), fast64f, twoToThe(-31.9)},
                      {EXPORT(Ln_64f_A50), accurate64f, 0.6},
                      {EXPORT(Ln_64f_A53), accurate64f, 0.6}}};

const Function log10For32f{"explog",
                           uniform(0.01, 100),
                           positiveFloats,
                           {{EXPORT(Log10_32f_A11), traits, twoToThe(-13.9)},
                            {EXPORT(Log10_32f_A21), traits, 2.7},
                            {EXPORT(Log10_32f_A24), traits, 0.85}}};

const Function log10For64f{"explog",
                           uniform(0.01, 100),
                           positiveDoubles,
                           {{EXPORT(Log10_64f_A26), fast64f, twoToThe(-31.9)},
                            {EXPORT(Log10_64f_A50), accurate64f, 0.61},
                            {EXPORT(Log10_64f_A53), accurate64f, 0.61}}};

const Function log1p32f{"explog",
                        uniform(-0.9, 10),
                        {anyFinite(), eitherSign(anyBetween(0x1p-30, 1)), uniform(-1, 1),
                         uniform(-0.02, 0.02), anyBetween(0x1p117, 0x1.fffffep127),
                         around({-1, -1.0 / 3, 1.0 / 3, -0x1p-12, 0x1p-12, 0x1p118, 0x1p127})},
                        {{EXPORT(Log1p_32f_A11), traits, twoToThe(-12.7)},
                         {EXPORT(Log1p_32f_A21), traits, 2.2},
                         {EXPORT(Log1p_32f_A24), traits, 0.7}}};

// Here a poor estimate picks the second-best table row, and the remainder may exceed the result.
// The bounds are measured with estimates as far off as the instruction set allows.
Exception byEstimate(double bound) {
    return {"2^-14 < abs(x) < 2^-7, where the error depends on the processor's reciprocal estimate",
            [](const Point& x) { return std::abs(x[0]) > 0x1p-14 && std::abs(x[0]) < 0x1p-7; },
            bound};
}

const Function log1p64f{
    "explog",
    uniform(-0.9, 10),
    {anyFinite(), eitherSign(anyBetween(0x1p-60, 1)), uniform(-1, 1), uniform(-0.005, 0.005),
     anyBetween(0x1p1012, 0x1.fffffffffffffp1023),
     around({-1, -0.293, 0.414, -0x1p-31, 0x1p-31, 0x1p1013}),
     // Where the method and the region of the reciprocal estimate change.
     aimed(eitherSign(beside({0x1p-31, 0x1p-14, 0x1p-7}))), aimed(beside({-0.293, 0.414}))},
    {{EXPORT(Log1p_64f_A26), traits, twoToThe(-33.1), {byEstimate(twoToThe(-29.3))}},
     {EXPORT(Log1p_64f_A50), traits, 1.7, {byEstimate(6.5)}},
     {EXPORT(Log1p_64f_A53), traits, 0.62, {byEstimate(2.3)}}}};

constexpr const char* lnAndLog10 = "Ln_??f_* Log10_??f_*";

const SpecialCases logarithmCases{
    {lnAndLog10, {1.0}, {0.0}},
    {lnAndLog10, {1.0}, {0.0}, NoError, downward},
    {lnAndLog10, {1.0}, {0.0}, NoError, upward},
    {lnAndLog10, {inf}, {inf}},
    {lnAndLog10, {0.0}, {-inf}, WarnSingularity},
    {lnAndLog10, {-0.0}, {-inf}, WarnSingularity},
    {lnAndLog10, {-1.0}, {invalidNaN}, WarnDomain},
    {lnAndLog10, {-inf}, {invalidNaN}, WarnDomain},
    {"Ln_32f_* Log10_32f_* Log1p_*", {signallingNaN}, {quietedNaN}},
    {"Ln_64f_* Log10_64f_*", {signallingNaN}, {signallingNaN}},
    {"Ln_??f_* Log10_??f_* Log1p_*", {-qnan}, {-qnan}},
    {"Log10_32f_A24 Log10_64f_A5?", {1000}, {3.0}},

    // Subnormals count, unless the caller has made them zeros.
    {"Ln_32f_*", {0x1p-149}, {about(-103.27892990343184)}},
    {"Ln_64f_*", {0x1p-1074}, {about(-744.4400719213812)}},
    {"Log10_32f_*", {0x1p-149}, {about(-44.8534693539332)}},
    {"Log10_64f_*", {0x1p-1074}, {about(-323.3062153431158)}},
    {"Ln_32f_* Log10_32f_*", {-0x1p-149}, {invalidNaN}, WarnDomain},
    {"Ln_64f_* Log10_64f_*", {-0x1p-1074}, {invalidNaN}, WarnDomain},
    {"Ln_32f_* Log10_32f_*", {0x1p-130}, {-inf}, WarnSingularity, denormalsAreZero},
    {"Ln_64f_* Log10_64f_*", {0x1p-1030}, {-inf}, WarnSingularity, denormalsAreZero},

    // The far end of the table's first row, where the series alone is the result.
    {"Ln_64f_*", {0x1.003fffffp0}, {about(0.000976085740451967)}},
    {"Log10_64f_*", {0x1.003fffffp0}, {about(0.00042390865094273897)}},

    {"Log1p_*", {0.0}, {0.0}},
    {"Log1p_32f_* Log1p_64f_A5?", {-0.0}, {-0.0}},
    {"Log1p_64f_A26", {-0.0}, {0.0}},
    {"Log1p_*", {inf}, {inf}},
    {"Log1p_*", {-inf}, {invalidNaN}, WarnDomain},
    {"Log1p_*", {-1.0}, {-inf}, WarnSingularity},
    {"Log1p_32f_*", {-1 - 0x1p-23}, {invalidNaN}, WarnDomain},
    {"Log1p_64f_*", {-1 - 0x1p-52}, {invalidNaN}, WarnDomain},
    {"Log1p_32f_*", {-1 + 0x1p-24}, {about(-16.635532333438686)}},
    {"Log1p_64f_*", {-1 + 0x1p-53}, {about(-36.7368005696771)}},

    // A tiny argument comes through whole: the table cancels e ln 2 exactly, in any rounding mode.
    {"Log1p_64f_*", {1e-300}, {1e-300}},
    {"Log1p_*", {1e-30}, {1e-30}, NoError, upward},
    {"Log1p_*", {-1e-30}, {-1e-30}, NoError, downward},
};

}  // namespace
}  // namespace qzm::test

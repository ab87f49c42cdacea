#include <cmath>

#include "support/catalogue.h"

namespace qzm::test {
namespace {

constexpr unsigned traits = PointersFirst | MaskAll | Nearest;

// Distances from 1 on a logarithmic scale, down to one unit in the last place.
double distanceFromOne(Random& random) {
    return std::exp2(random.between(random.isSingle() ? -24 : -53, 0));
}
const Draw aboveOne = [](Random& random) { return 1 + distanceFromOne(random); };
const Draw belowOne = [](Random& random) { return 1 - distanceFromOne(random); };

// The bounds of Asinh at A11 and A24, Acosh on floats and Atanh at A11 leave room for reciprocal
// estimates that are as far off as any processor's may be.
const Function asinh32f{
    "hyperbolic",
    uniform(-20, 20),
    {anyFinite(), uniform(-4, 4), eitherSign(anyBetween(0x1p-29, 4)),
     eitherSign(anyBetween(4, 3e38)), eitherSign(around({0x1p-27, 1, 1.2, 4, 1e19, 0x1p64}))},
    {{EXPORT(Asinh_32f_A11), traits | ByBlockOnSomeProcessors, twoToThe(-11.45)},
     {EXPORT(Asinh_32f_A21), traits, 3.6},
     {EXPORT(Asinh_32f_A24), traits, 0.98}}};

const Function asinh64f{"hyperbolic",
                        uniform(-20, 20),
                        {anyFinite(), uniform(-1.5, 1.5), eitherSign(anyBetween(0x1p-30, 0x1p30)),
                         eitherSign(around({0.125, 0.5625, 0x1p28, 1e154, 0x1p512})),
                         // Where the series, the rational function and the logarithms take over.
                         aimed(eitherSign(beside({0.125, 0.5625, 0x1p28, 1e154, 0x1p512})))},
                        {{EXPORT(Asinh_64f_A26), traits, twoToThe(-51)},
                         {EXPORT(Asinh_64f_A50), traits, 2.35},
                         {EXPORT(Asinh_64f_A53), traits, 0.525}}};

const Function acosh32f{
    "hyperbolic",
    uniform(1, 20),
    {anyFinite(), aboveOne, uniform(1, 4), anyBetween(4, 3e38), around({1, 1.5, 4, 1e19, 0x1p64})},
    {{EXPORT(Acosh_32f_A11), traits, twoToThe(-12.3)},
     {EXPORT(Acosh_32f_A21), traits, 0.97},
     {EXPORT(Acosh_32f_A24), traits, 0.97}}};

const Function acosh64f{"hyperbolic",
                        uniform(1, 20),
                        {anyFinite(), aboveOne, uniform(1, 2), anyBetween(1, 0x1p30),
                         around({1, 1.0625, 1.13001, 0x1p28, 0x1p512}),
                         // Where the formula near 1 hands over, and where the 1 stops counting.
                         aimed(beside({1, 1.0625, 1.13001, 0x1p28, 0x1p512}))},
                        {{EXPORT(Acosh_64f_A26), traits, twoToThe(-50.1)},
                         {EXPORT(Acosh_64f_A50), traits, 4.0},
                         {EXPORT(Acosh_64f_A53), traits, 0.52}}};

constexpr unsigned atanhTraits = PointersFirst | MaskAll | StatusByBlock;

const Function atanh32f{"hyperbolic",
                        uniform(-0.999, 0.999),
                        {anyFinite(), eitherSign(belowOne), eitherSign(anyBetween(0x1p-14, 1)),
                         eitherSign(around({0.5, 0.6, 0.6875, 0.75, 1}))},
                        {{EXPORT(Atanh_32f_A11), atanhTraits, twoToThe(-11.45)},
                         {EXPORT(Atanh_32f_A21), atanhTraits, 3.1},
                         {EXPORT(Atanh_32f_A24), atanhTraits, 0.95}}};

const Function atanh64f{"hyperbolic",
                        uniform(-0.999, 0.999),
                        {anyFinite(), eitherSign(belowOne), eitherSign(anyBetween(0x1p-28, 1)),
                         eitherSign(around({0x1p-8, 0.5, 0.6, 1})),
                         // Where the series hands over, and the end of the domain.
                         aimed(eitherSign(beside({0x1p-8, 0.5, 0.6, 1})))},
                        {{EXPORT(Atanh_64f_A26), atanhTraits, twoToThe(-50.05)},
                         {EXPORT(Atanh_64f_A50), atanhTraits, 5.1},
                         {EXPORT(Atanh_64f_A53), traits | X87Extended | ByBlock, 0.7}}};

const SpecialCases asinhCases{
    {"Asinh_??f_*", {0.0}, {0.0}},
    {"Asinh_??f_*", {-0.0}, {-0.0}},
    {"Asinh_??f_*", {0.0}, {0.0}, NoError, downward},
    {"Asinh_32f_*", {-0x1p-149}, {-0x1p-149}},
    {"Asinh_64f_*", {-0x1p-1074}, {-0x1p-1074}},
    {"Asinh_32f_*", {-0x1.fffffep127}, {about(-89.4159862326283)}},
    {"Asinh_64f_*", {-0x1.fffffffffffffp1023}, {about(-710.475860073944)}},
    {"Asinh_??f_*", {inf}, {inf}},
    {"Asinh_??f_*", {-inf}, {-inf}},
    {"Asinh_32f_*", {-signallingNaN}, {-signallingNaN}},
    {"Asinh_64f_*", {-signallingNaN}, {-quietedNaN}},
};

const SpecialCases acoshCases{
    {"Acosh_??f_*", {1.0}, {0.0}},
    {"Acosh_??f_*", {1.0}, {0.0}, NoError, downward},
    {"Acosh_??f_*", {1.0}, {0.0}, NoError, upward},
    {"Acosh_32f_*", {0x1.fffffep127}, {about(89.4159862326283)}},
    {"Acosh_64f_*", {0x1.fffffffffffffp1023}, {about(710.475860073944)}},
    {"Acosh_??f_*", {inf}, {inf}},

    {"Acosh_32f_A11 Acosh_64f_*", {1 - 0x1p-24}, {invalidNaN}, WarnDomain},
    {"Acosh_32f_A2?", {1 - 0x1p-24}, {bits32(0x7FFFFFFF)}, WarnDomain},
    {"Acosh_64f_*", {1 - 0x1p-53}, {invalidNaN}, WarnDomain},
    {"Acosh_??f_*", {-0.0}, {anyNaN}, WarnDomain},
    {"Acosh_??f_*", {-5}, {anyNaN}, WarnDomain},
    {"Acosh_??f_*", {-inf}, {anyNaN}, WarnDomain},

    {"Acosh_32f_*", {signallingNaN}, {signallingNaN}},
    {"Acosh_64f_*", {signallingNaN}, {quietedNaN}},
    {"Acosh_32f_A2?", {-signallingNaN}, {-signallingNaN}},
    {"Acosh_32f_A11 Acosh_64f_*", {-signallingNaN}, {-quietedNaN}},
};

const SpecialCases atanhCases{
    {"Atanh_??f_*", {0.0}, {0.0}, NoError, downward},
    {"Atanh_??f_*", {-0.0}, {-0.0}},
    {"Atanh_32f_*", {-0x1p-149}, {-0x1p-149}},
    {"Atanh_64f_*", {-0x1p-1074}, {-0x1p-1074}},
    {"Atanh_64f_A53", {0x1p-1074}, {0x1p-1074}, NoError, flushBoth},
    {"Atanh_??f_*", {1.0}, {inf}, WarnSingularity},
    {"Atanh_??f_*", {-1.0}, {-inf}, WarnSingularity},

    {"Atanh_32f_*", {1 + 0x1p-23}, {invalidNaN}, WarnDomain},
    {"Atanh_64f_A26 Atanh_64f_A50", {1 + 0x1p-52}, {invalidNaN}, WarnDomain},
    {"Atanh_64f_A53", {1 + 0x1p-52}, {bits64(0x7FFFFFFFFFFFFFFF)}, WarnDomain},
    {"Atanh_32f_* Atanh_64f_A26 Atanh_64f_A50", {-inf}, {invalidNaN}, WarnDomain},
    {"Atanh_64f_A53", {-inf}, {bits64(0xFFFFFFFFFFFFFFFF)}, WarnDomain},

    {"Atanh_32f_* Atanh_64f_A26 Atanh_64f_A50", {signallingNaN}, {signallingNaN}},
    {"Atanh_64f_A53", {-signallingNaN}, {bits64(0xFFFFFFFFFFFFFFFF)}},
};

}  // namespace
}  // namespace qzm::test

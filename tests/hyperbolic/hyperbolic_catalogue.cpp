#include <cmath>
#include <numbers>

#include "support/catalogue.h"

namespace qzm::test {
namespace {

using std::numbers::ln2;

constexpr unsigned lengthFirst = LengthFirst | MaskAll | Nearest;
constexpr unsigned pointersFirst = PointersFirst | MaskAll | Nearest;

const std::vector<Sampler> sinhCoshArguments32f{
    anyFinite(),
    uniform(-90, 90),
    uniform(-2, 2),
    eitherSign(anyBetween(0x1p-14, 16)),
    eitherSign(around({0.02166085, 0.3465736, 1.364633, 11.06869, 16})),
    eitherSign(around({87.33653, 88.02427, 88.70117, 89.41599})),
    eitherSign(around({0x1.48867ap+0, 0x1.59be84p+0, 0x1.2b50a8p+0}))};

const std::vector<Sampler> sinhCoshArguments64f{
    anyFinite(), uniform(-711, 711), uniform(-1, 1), eitherSign(anyBetween(0x1p-30, 32)),
    eitherSign(anyBetween(0x1p-9, 0.3)),
    eitherSign(around({0.034999996423721313, 0.2474665641784668, 707.7001953125, 708.4013671875,
                       708.4018337446123, 710.4704448615958, 710.475860073944})),
    // Where the nearest node changes, a multiple of ln 2 / 128 (A26, A50) or ln 2 / 64 (A53), and
    // where A53 changes its method: the series, the exact difference of the heads, the wrapping
    // exponent, and overflow.
    aimed(eitherSign(besideEdges(ln2 / 128, ln2 / 256, 0, 711))),
    aimed(eitherSign(besideEdges(ln2 / 64, ln2 / 128, 0, 711))),
    aimed(eitherSign(beside({0x1.1eb85p-5, 0x1.facfcp-3, 0x1.62336f49c3c5p9, 710.475860073944})))};

// The A24 cubics are fitted to 0.6 ulp. Below node 32 the cubic gives sinh x - x, which is rounded
// before x is added: from node 17 on that rounding alone costs a sixteenth to an eighth of an ulp,
// and the last place of the cubic's constant as much again. The cubic of node 31 is fixed, not
// fitted.
const Exception belowNode31{
    "|x| from 0.7148 to 1.3213, where sinh x - x is rounded before x is added",
    [](const Point& p) { return std::abs(p[0]) > 0.7148 && std::abs(p[0]) < 1.3213; }, 0.70};
const Exception nearNode31{
    "|x| from 1.3213 to 1.3647, where the cubic is fixed, not fitted",
    [](const Point& p) { return std::abs(p[0]) > 1.3213 && std::abs(p[0]) < 1.3647; }, 0.72};

const Function sinh32f{"hyperbolic",
                       uniform(-20, 20),
                       sinhCoshArguments32f,
                       {{EXPORT(Sinh_32f_A11), lengthFirst, twoToThe(-13.55)},
                        {EXPORT(Sinh_32f_A21), lengthFirst, 2.05},
                        {EXPORT(Sinh_32f_A24), lengthFirst, 0.59, {belowNode31, nearNode31}}}};

const Exception besideALargerElement{
    "|x| from 0.0054 to 0.0271, when the other element of its pair is larger",
    [](const Point& p) { return std::abs(p[0]) > 0.0054 && std::abs(p[0]) < 0.0271; }, 1.56};

const Function sinh64f{
    "hyperbolic",
    uniform(-20, 20),
    sinhCoshArguments64f,
    {{EXPORT(Sinh_64f_A26), lengthFirst, twoToThe(-51.4)},
     {EXPORT(Sinh_64f_A50), lengthFirst, 2.2},
     {EXPORT(Sinh_64f_A53), pointersFirst | ByBlock, 0.96, {besideALargerElement}}}};

const Function cosh32f{"hyperbolic",
                       uniform(-20, 20),
                       sinhCoshArguments32f,
                       {{EXPORT(Cosh_32f_A11), lengthFirst, twoToThe(-14.85)},
                        {EXPORT(Cosh_32f_A21), lengthFirst, 1.9},
                        {EXPORT(Cosh_32f_A24), pointersFirst, 0.77}}};

const Function cosh64f{"hyperbolic",
                       uniform(-20, 20),
                       sinhCoshArguments64f,
                       {{EXPORT(Cosh_64f_A26), lengthFirst, twoToThe(-51.4)},
                        {EXPORT(Cosh_64f_A50), lengthFirst, 1.56},
                        {EXPORT(Cosh_64f_A53), lengthFirst, 0.77}}};

const Function tanh32f{"hyperbolic",
                       uniform(-5, 5),
                       {anyFinite(), uniform(-11, 11), eitherSign(anyBetween(0x1p-13, 16)),
                        eitherSign(around({0x1p-5, 0x1p-3, 8, 10}))},
                       {{EXPORT(Tanh_32f_A11), pointersFirst, twoToThe(-12.25)},
                        {EXPORT(Tanh_32f_A21), pointersFirst, 1.05},
                        {EXPORT(Tanh_32f_A24), pointersFirst, 0.52}}};

// Where a piece ends: the first at 1/8, then eight to a binade (four at A26 and A50) up to
// saturation at 20.
std::vector<double> tanhPieceEnds64f() {
    std::vector<double> ends{0x1p-900};
    for (int exponent = -3; exponent <= 4; ++exponent) {
        for (int k = 0; k < 8; ++k) ends.push_back(std::ldexp(1 + k / 8.0, exponent));
    }
    ends.push_back(20);
    return ends;
}

const Function tanh64f{
    "hyperbolic",
    uniform(-5, 5),
    {anyFinite(), uniform(-21, 21), eitherSign(anyBetween(0x1p-28, 1)),
     eitherSign(anyBetween(0x1p-4, 32)), eitherSign(around({0x1p-900, 0x1p-3, 16, 18, 20})),
     aimed(eitherSign(beside(tanhPieceEnds64f())))},
    {{EXPORT(Tanh_64f_A26), pointersFirst, twoToThe(-52.05)},
     {EXPORT(Tanh_64f_A50), pointersFirst, 1.42},
     {EXPORT(Tanh_64f_A53), pointersFirst, 0.77}}};

const SpecialCases cases{
    {"Sinh_??f_* Tanh_??f_*", {0.0}, {0.0}},
    {"Sinh_??f_* Tanh_??f_*", {-0.0}, {-0.0}},
    {"Cosh_??f_*", {-0.0}, {1.0}},
    {"Sinh_??f_* Cosh_??f_*", {inf}, {inf}},
    {"Sinh_??f_*", {-inf}, {-inf}},
    {"Cosh_??f_*", {-inf}, {inf}},
    {"Tanh_??f_*", {inf}, {1.0}},
    {"Tanh_??f_*", {-inf}, {-1.0}},

    {"Sinh_32f_* Sinh_64f_A26 Sinh_64f_A50 Cosh_??f_* Tanh_32f_*", {-signallingNaN}, {-quietedNaN}},
    {"Sinh_64f_A53", {qnan}, {bits64(0xFFFFFFFFFFFFFFFF)}},
    {"Tanh_64f_*", {-signallingNaN}, {-signallingNaN}},

    // Tiny arguments come back unchanged, except at A11.
    {"Sinh_32f_A2? Tanh_32f_A2?", {-0x1p-149}, {-0x1p-149}},
    {"Sinh_64f_* Tanh_64f_*", {-0x1p-1074}, {-0x1p-1074}},
    {"Sinh_32f_A11", {0x1p-100}, {0x1p-100 * 0.9999356865882874}},
    {"Tanh_32f_A11", {0x1p-12}, {0.0002441008109599352}},

    // Either side of overflow, and saturation.
    {"Sinh_32f_* Cosh_32f_*", {bits32(0x42B2D4FC)}, {about(3.4028196375086208e+38)}},
    {"Sinh_32f_*", {bits32(0xC2B2D4FD)}, {-inf}, WarnOverflow},
    {"Cosh_32f_*", {bits32(0xC2B2D4FD)}, {inf}, WarnOverflow},
    {"Sinh_64f_* Cosh_64f_*", {710.4758600739439}, {about(1.7976931348621744e+308)}},
    {"Sinh_64f_*", {-710.475860073944}, {-inf}, WarnOverflow},
    {"Cosh_64f_*", {-710.475860073944}, {inf}, WarnOverflow},
    {"Sinh_??f_* Cosh_??f_*", {3e38}, {inf}, WarnOverflow},
    {"Tanh_32f_*", {-10}, {-1.0}},
    {"Tanh_64f_*", {-20}, {-1.0}},
    {"Tanh_??f_*", {3e38}, {1.0}},

    // The caller's settings must not spoil a result.
    {"Sinh_??f_* Tanh_??f_*", {0.0}, {0.0}, NoError, downward},
    {"Sinh_32f_A2? Sinh_64f_*", {1e-30}, {1e-30}, NoError, upward},
    {"Sinh_64f_*", {708.399}, {about(2.252924770922782e+307)}, NoError, upward},
    {"Tanh_64f_*", {1.2345678901234567e-305}, {1.2345678901234567e-305}, NoError, flushToZero},
};

}  // namespace
}  // namespace qzm::test

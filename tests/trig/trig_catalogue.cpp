#include <cmath>
#include <numbers>

#include "support/catalogue.h"

namespace qzm::test {
namespace {

constexpr unsigned lengthFirst = LengthFirst | MaskAll | Nearest;
constexpr unsigned pointersFirst = PointersFirst | MaskAll | Nearest;

// The number nearest a multiple of pi/2 below the limit, or one of its neighbours.
Draw besideQuarterTurns(double limit) {
    return eitherSign([limit](Random& random) {
        constexpr long double quarterTurn = std::numbers::pi_v<long double> / 2;
        const double multiple = std::floor(std::pow(limit / 1.5708, std::sqrt(random.unit())));
        const int steps = static_cast<int>(random.bits() % 5) - 2;
        const double lastPlace =
            std::ldexp(1, std::ilogb(multiple * quarterTurn) - (random.isSingle() ? 23 : 52));
        return static_cast<double>(multiple * quarterTurn) + steps * lastPlace;
    });
}

// One large argument takes its whole block off the fast path, so each path has samplers that keep
// below its limit.
const std::vector<Sampler> angles32f{
    anyFinite(),
    uniform(-4000, 4000),
    uniform(-10000, 10000),
    eitherSign(anyBetween(0x1p-149, 4)),
    eitherSign(anyBetween(0x1p-24, 0x1p33)),
    besideQuarterTurns(4000),
    besideQuarterTurns(10000),
    besideQuarterTurns(0x1p24),
    eitherSign(around({0x1p-20, 4000, 10000, 12800, 0x1p17, 0x1p23, 0x1p30}))};

const std::vector<Sampler> angles64f{
    anyFinite(), uniform(-65536, 65536), uniform(-90112, 90112), uniform(-128000, 128000),
    uniform(-8388600, 8388600), uniform(-0x1p24, 0x1p24),
    eitherSign(anyBetween(0x1p-1074, 0x1p-30)), eitherSign(anyBetween(0x1p-30, 4)),
    eitherSign(anyBetween(0x1p-24, 0x1p60)), besideQuarterTurns(65536), besideQuarterTurns(0x1p23),
    besideQuarterTurns(0x1p33), eitherSign(around({65536, 65568})),
    // The worst cases found for Tan at A53, and for Tan at A26 and the element routine of SinCos.
    eitherSign(around({0x1.bb0e7d92c6beep15})), eitherSign(around({0x1.65a1dd290660fp16})),
    eitherSign(around({0x1p-252, 0x1p-20, 12800, 90112, 128000, 0x1p17, 0x1p23, 0x1p24, 0x1p30})),
    // Midway between multiples of pi/2, where the reduction's quadrant changes and a tangent
    // nears 1, on the fast path and beyond it, and where the reductions change their method.
    aimed(eitherSign(besideEdges(std::numbers::pi / 2, std::numbers::pi / 4, 0, 65536))),
    aimed(eitherSign(besideEdges(std::numbers::pi / 2, std::numbers::pi / 4, 65536, 0x1p24))),
    aimed(eitherSign(beside({0x1p-252, 0x1p-20, 12800, 65536, 90112, 128000, 0x1p23, 0x1p24})))};

Function ofFloats(std::vector<Export> levels) {
    return {"trig", uniform(-100, 100), angles32f, levels};
}
Function ofDoubles(std::vector<Export> levels) {
    return {"trig", uniform(-100, 100), angles64f, levels};
}

const Exception besideOne{
    "the result's magnitude is between 0.8 and 1.2",
    [](const Point& x) { return std::abs(std::abs(std::tan(x[0])) - 1) < 0.2; }, 1.05};

const Function functions[]{
    ofFloats({{EXPORT(Sin_32f_A11), pointersFirst | ByBlock, 1.55e-4},
              {EXPORT(Sin_32f_A21), pointersFirst | ByBlock, 2.5},
              {EXPORT(Sin_32f_A24), pointersFirst | ByBlock, 0.81}}),
    ofFloats({{EXPORT(Cos_32f_A11), lengthFirst | ByBlock, 1.45e-4},
              {EXPORT(Cos_32f_A21), lengthFirst | ByBlock, 2.5},
              {EXPORT(Cos_32f_A24), pointersFirst | ByBlock, 0.81}}),
    ofFloats({{EXPORT(Tan_32f_A11), pointersFirst | ByBlock, 8.2e-5},
              {EXPORT(Tan_32f_A21), pointersFirst | ByBlock, 4.0},
              {EXPORT(Tan_32f_A24), pointersFirst | ByBlock, 0.95}}),
    ofFloats({{EXPORT(SinCos_32f_A11), pointersFirst | ByBlock, 8.2e-5},
              {EXPORT(SinCos_32f_A21), pointersFirst | ByBlock, 2.9},
              {EXPORT(SinCos_32f_A24), pointersFirst | ByBlock, 0.57}}),
    ofFloats({{EXPORT(CIS_32fc_A11), lengthFirst | ByBlock, 1.45e-4},
              {EXPORT(CIS_32fc_A21), lengthFirst | ByBlock, 2.5},
              {EXPORT(CIS_32fc_A24), pointersFirst | ByBlock, 0.57}}),

    ofDoubles({{EXPORT(Sin_64f_A26), lengthFirst, 6.2e-9},
               {EXPORT(Sin_64f_A50), lengthFirst | ByBlock, 4.0},
               {EXPORT(Sin_64f_A53), lengthFirst | ByBlock, 0.51}}),
    ofDoubles({{EXPORT(Cos_64f_A26), lengthFirst, 6.2e-9},
               {EXPORT(Cos_64f_A50), lengthFirst | ByBlock, 4.0},
               {EXPORT(Cos_64f_A53), lengthFirst | ByBlock, 0.51}}),
    ofDoubles({{EXPORT(Tan_64f_A26), pointersFirst | ByBlock, 8.1e-11},
               {EXPORT(Tan_64f_A50), pointersFirst | ByBlock, 4.6},
               {EXPORT(Tan_64f_A53), lengthFirst | X87Extended | ByBlock, 0.92, {besideOne}}}),
    ofDoubles({{EXPORT(SinCos_64f_A26), LengthFirst | FlagsOnly | Nearest | ByBlock, 3.7e-11},
               {EXPORT(SinCos_64f_A50), pointersFirst | ByBlock, 2.9},
               {EXPORT(SinCos_64f_A53), pointersFirst | ByBlock, 0.61}}),
    ofDoubles({{EXPORT(CIS_64fc_A26), lengthFirst, 6.2e-9},
               {EXPORT(CIS_64fc_A50), lengthFirst | ByBlock, 4.0},
               {EXPORT(CIS_64fc_A53), pointersFirst | ByBlock, 0.61}}),
};

// Of all doubles the nearest to a multiple of pi/2, and the nearest on every fast path.
constexpr double hardest = 0x1.6ac5b262ca1ffp849, hardestModerate = 0x1.6c6cbc45dc8dep5;
const double negativeNaN = -signallingNaN, oddNaN32 = bits32(0x7F800001);

const SpecialCases trigCases{
    {"Sin_??f_* Tan_??f_*", {0.0}, {0.0}},
    {"Sin_??f_* Tan_??f_*", {-0.0}, {-0.0}},
    {"Cos_32f_A2? Cos_64f_A5?", {-0.0}, {1.0}},
    {"SinCos_*", {0.0}, {0.0, 1.0}},
    {"SinCos_*", {-0.0}, {-0.0, 1.0}},
    {"CIS_32fc_A2? CIS_64fc_A5?", {0.0}, {1.0, 0.0}},
    {"CIS_32fc_A2? CIS_64fc_A5?", {-0.0}, {1.0, -0.0}},
    {"Sin_32f_* Tan_32f_*", {-0x1p-149}, {-0x1p-149}},
    {"Sin_64f_* Tan_64f_*", {-0x1p-1074}, {-0x1p-1074}},
    // Terms of the float tangent that a compiler once laid down with the bytes of doubles.
    {"Tan_32f_*", {-0x1.46ba5cp-25}, {about(-3.8036141347674877e-08)}},
    {"Tan_32f_*", {-0x1.12ea52p+1}, {about(1.5364286941711314)}},
    {"Sin_32f_* Tan_32f_*", {-0x1p-149}, {-0.0}, NoError, denormalsAreZero},
    {"SinCos_32f_*", {-0x1p-149}, {-0.0, 1.0}, NoError, denormalsAreZero},
    {"CIS_32fc_A2?", {0x1p-149}, {1.0, 0.0}, NoError, denormalsAreZero},

    // The fast levels do not clamp.
    {"Cos_32f_A11", {0.0}, {bits32(0x3F800473)}},
    {"CIS_32fc_A11", {-0.0}, {bits32(0x3F800473), -0.0}},
    {"Cos_64f_A26", {0.0}, {1.0000000060538703}},
    {"CIS_64fc_A26", {-0.0}, {1.0000000060538703, -0.0}},

    {"Sin_??f_* Cos_??f_* Tan_??f_* SinCos_*", {inf}, {invalidNaN, invalidNaN}, WarnDomain},
    {"Sin_??f_* Cos_??f_* Tan_??f_* SinCos_*", {-inf}, {invalidNaN, invalidNaN}, WarnDomain},
    {"CIS_*", {inf}, {invalidNaN, invalidNaN}},
    {"CIS_*", {-inf}, {invalidNaN, invalidNaN}},

    // A NaN keeps its sign, except where CIS takes its last bit for a parity.
    {"Sin_??f_* Cos_??f_* Tan_??f_* SinCos_* CIS_32fc_A24 CIS_64fc_A53",
     {negativeNaN},
     {-quietedNaN, -quietedNaN}},
    {"Sin_32f_* Cos_32f_*", {oddNaN32}, {bits32(0x7FC00001)}},
    {"Sin_64f_A53 Cos_64f_*", {bits64(0x7FF0000000000001)}, {bits64(0x7FF8000000000001)}},
    {"CIS_32fc_A?1 CIS_64fc_A26 CIS_64fc_A50", {qnan}, {-qnan, qnan}},
    {"CIS_32fc_A?1", {oddNaN32}, {bits32(0x7FC00001), bits32(0xFFC00001)}},

    // Where the reduction cancels most.
    {"Cos_64f_*", {hardest}, {about(-4.687165924254628e-19)}},
    {"Tan_64f_*", {hardest}, {about(-2.133485385753704e+18)}},
    {"SinCos_64f_*", {-hardest}, {about(-1), about(-4.687165924254628e-19)}},
    {"CIS_64fc_*", {-hardest}, {about(-4.687165924254628e-19), about(-1)}},
    {"Cos_64f_*", {hardestModerate}, {about(-6.189806365883577e-19)}},
    {"Tan_64f_*", {hardestModerate}, {about(-1.6155594228467482e+18)}},
    {"Sin_32f_*", {2023.1857}, {about(3.3485654430057654e-08)}},
    {"Cos_32f_*", {0x1.f37c8ap95}, {about(-1.6147697982476211e-09)}},
    {"Tan_32f_*", {0x1.f37c8ap95}, {about(-619283318.9506139)}},

    // Just beyond 2^16, a multiple of the first part of pi/256 is no longer exact.
    {"Sin_64f_*", {65568}, {about(0.17929822747776245)}},
    {"Cos_64f_*", {65568}, {about(-0.9837947680402314)}},

    {"Sin_32f_*", {0.001}, {about(0.0009999998808307693)}, NoError, upward},
    {"Tan_64f_*", {200002}, {about(-2.6754505888315405)}, NoError, upward},
};

}  // namespace
}  // namespace qzm::test

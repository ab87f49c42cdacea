/*
 * Describes the arithmetic and rounding exports for the tests: which arguments to draw, which
 * flags an export carries and how far its results may stray. Builders make single-export entries
 * for the simple operations, while the exports of a division or reciprocal share one entry and so
 * the same draws. The tables of special cases then pin down single results, status codes and
 * rounding modes, with name patterns that let a row cover several exports.
 */
#include <cfloat>
#include <cmath>

#include "support/catalogue.h"

namespace qzm::test {
namespace {

// Far from zero and from overflow: products stay within 10^4, quotients between 0.001 and 1000.
const Draw modest = eitherSign(uniform(0.1, 100));
const Sampler twoModest{modest, modest}, anyTwo{anyFinite(), anyFinite()};

// The source count in the export's own shape picks the draws, so Add gets a pair and Sqr a single
// argument.
Function oneOperation(Export only) {
    const bool binary = only.shape().sources == 2;
    return {"arith", binary ? twoModest : modest, {binary ? anyTwo : anyFinite()}, {only}};
}

Function rounding(Export only) {
    // Halves tell the tie rules apart: 2.5 goes to 2 under ties to even, but to 3 away from zero.
    // Floats are spaced by 0.5 from 2^22 and by 1 from 2^23, where the last fractions vanish; for
    // doubles this happens at 2^51 and 2^52.
    const Draw beside =
        around({0.5, 1, 1.5, 2.5, 1000.5, 0x1p22, 0x1p23, 0x1p24, 0x1p51, 0x1p52, 0x1p53});
    return {"arith",
            uniform(-1000, 1000),
            {anyFinite(), eitherSign(anyBetween(0.1, 0x1p54)), eitherSign(beside)},
            {only}};
}

// A bound of 0.5 ulp demands correct rounding, and 0 the exact value. Flags belong to the single
// export, not to the operation: Round_32f has PointersFirst where Round_64f has LengthFirst.
const Function exactFunctions[]{
    oneOperation({EXPORT(Add_32f_A24), LengthFirst | MaskAll, 0.5}),
    oneOperation({EXPORT(Add_64f_A53), LengthFirst | MaskAll, 0.5}),
    oneOperation({EXPORT(Sub_32f_A24), LengthFirst | MaskAll, 0.5}),
    oneOperation({EXPORT(Sub_64f_A53), LengthFirst | MaskAll, 0.5}),
    oneOperation({EXPORT(Mul_32f_A24), LengthFirst | MaskAll, 0.5}),
    oneOperation({EXPORT(Mul_64f_A53), LengthFirst | MaskAll, 0.5}),
    oneOperation({EXPORT(Sqr_32f_A24), LengthFirst | MaskAll, 0.5}),
    oneOperation({EXPORT(Sqr_64f_A53), LengthFirst | MaskAll, 0.5}),
    oneOperation({EXPORT(Abs_32f_A24), LengthFirst | FlagsOnly, 0}),
    oneOperation({EXPORT(Abs_64f_A53), LengthFirst | FlagsOnly, 0}),
    rounding({EXPORT(Ceil_32f), PointersFirst | SetRounding, 0}),
    rounding({EXPORT(Ceil_64f), PointersFirst | SetRounding, 0}),
    rounding({EXPORT(Floor_32f), PointersFirst | SetRounding, 0}),
    rounding({EXPORT(Floor_64f), PointersFirst | SetRounding, 0}),
    rounding({EXPORT(Trunc_32f), PointersFirst | SetRounding, 0}),
    rounding({EXPORT(Trunc_64f), PointersFirst | SetRounding, 0}),
    rounding({EXPORT(Modf_32f), PointersFirst | SetRounding, 0}),
    rounding({EXPORT(Modf_64f), PointersFirst | SetRounding, 0}),
    rounding({EXPORT(Rint_32f), PointersFirst | FlagsOnly | RoundsAsCaller, 0}),
    rounding({EXPORT(Rint_64f), PointersFirst | FlagsOnly | RoundsAsCaller, 0}),
    rounding({EXPORT(NearbyInt_32f), PointersFirst | FlagsOnly | RoundsAsCaller, 0}),
    rounding({EXPORT(NearbyInt_64f), PointersFirst | FlagsOnly | RoundsAsCaller, 0}),
    rounding({EXPORT(Round_32f), PointersFirst | MaskAll | Nearest, 0}),
    rounding({EXPORT(Round_64f), LengthFirst | MaskAll | Nearest, 0}),
};

// The bounds at A11 and A21 allow for the poorest reciprocal estimate that a processor may have.
const Draw endsOfEstimate = eitherSign(around({0x1p-128, 0x1p-126, 0x1p126}));

// The second sampler takes the divisor to where a reciprocal estimate is hardest: 1 / 2^126 is the
// smallest normal float, a divisor below 2^-126 is itself subnormal, and 1 / 2^-128 overflows.
const Function div32f{"arith",
                      twoModest,
                      {anyTwo, {modest, endsOfEstimate}},
                      {{EXPORT(Div_32f_A11), PointersFirst | MaskAll, twoToThe(-11.4)},
                       {EXPORT(Div_32f_A21), PointersFirst | MaskAll, 4.7},
                       {EXPORT(Div_32f_A24), LengthFirst | MaskAll, 0.5}}};

const Function inv32f{"arith",
                      modest,
                      {anyFinite(), endsOfEstimate},
                      {{EXPORT(Inv_32f_A11), PointersFirst | MaskAll, twoToThe(-11.4)},
                       {EXPORT(Inv_32f_A21), PointersFirst | MaskAll, 4.0},
                       {EXPORT(Inv_32f_A24), PointersFirst | MaskAll, 0.5}}};

// Just above or below a power of two from 2^low to 2^high, where a rounding's relative error, and a
// result's error in ulps, can be at their largest.
Draw besidePowersOfTwo(int low, int high) {
    // Built on the first call and still alive when the returned lambda runs, which copies only low
    // and high. Both ends of the power count, so -4 and 4 give nine values; low must not exceed
    // high.
    static const Draw mantissa = beside({1, 2});
    return [=](Random& random) {
        const int power = low + static_cast<int>(random.bits() % (high - low + 1));
        return random.sign() * std::ldexp(mantissa(random), power);
    };
}

// A block of four goes to the element routine where its divisors' product has no normal float
// image: four divisors near 2^-37.5 or near 2^32.
const Draw besideImageLimits = eitherSign(beside({0x1.6a09e667f3bcdp-38, 0x1p32}));

// ByBlock is here because the divisors of a block are multiplied together, so the path of an
// element depends on its neighbours.
constexpr unsigned jointOnX87 = PointersFirst | FlagsOnly | X87Extended | Nearest | ByBlock;

// Four divisors of 2^32 multiply to 2^128, just past the largest float. In the last sampler
// 2^-1022 over 2^4 gives the subnormal 2^-1026, and DBL_MAX over 2^-4 overflows.
const Function div64f{"arith",
                      twoModest,
                      {anyTwo,
                       {anyFinite(), eitherSign(anyBetween(0x1p-60, 0x1p60))},
                       aimed({anyFinite(), besideImageLimits}),
                       aimed({besidePowersOfTwo(-60, 60), besidePowersOfTwo(-60, 60)}),
                       // Results that leave the normal range.
                       aimed({eitherSign(beside({0x1p-1022, 0x1p-1000, 0x1p-1074, DBL_MAX})),
                              besidePowersOfTwo(-4, 4)})},
                      {{EXPORT(Div_64f_A26), jointOnX87, twoToThe(-52.9)},
                       {EXPORT(Div_64f_A50), jointOnX87, 0.504},
                       {EXPORT(Div_64f_A53), LengthFirst | MaskAll, 0.5}}};

// In blocks of the joint formula, and now and then in a block that an element outside its range
// sends to the element routine.
Point besidePowersInBlocks(Random& random) {
    // One draw in eight may be any finite number. Four draws in a row avoid that with a chance of
    // 0.875^4, about 0.59.
    static const Draw usual = besidePowersOfTwo(-255, 255);
    return Point{random.unit() < 0.125 ? anyFinite()(random) : usual(random)};
}

// The range follows from fourth powers: 0x1.6a09fp-256 is just above 2^-255.5, whose fourth power
// 2^-1022 is the smallest normal double, and 0x1.6a09ep255 is just below 2^255.5, whose fourth
// power 2^1022 still has a normal reciprocal.
const Function inv64f{
    "arith",
    modest,
    {anyFinite(), eitherSign(anyBetween(0x1p-255, 0x1p255)), around({0x1.6a09fp-256}),
     around({0x1.6a09ep255, 0x1p256}),
     // The ends of the range of the joint formula.
     aimed(eitherSign(beside({0x1.6a09fp-256, 0x1.6a09ep255}))), aimed(besidePowersInBlocks)},
    {{EXPORT(Inv_64f_A26), PointersFirst | MaskAll | ByBlock, twoToThe(-51.0)},
     {EXPORT(Inv_64f_A50), PointersFirst | MaskAll | ByBlock, 3.6},
     {EXPORT(Inv_64f_A53), LengthFirst | MaskAll, 0.5}}};

// The NaN rows fix the operand order even for sums and products, where swapping the sources would
// hand on the other NaN. The row with 1 + 2^-30 shows that the caller's mode counts: upward gives
// the next float above 1, to nearest would give 1.
const SpecialCases arithmeticCases{
    {"Add_??f_*", {inf, -inf}, {invalidNaN}},
    {"Add_??f_*", {-0.0, -0.0}, {-0.0}},
    {"Add_32f_*", {1, 0x1p-30}, {1 + 0x1p-23}, NoError, upward},
    {"Sub_??f_*", {3, 3}, {0.0}},
    {"Sub_??f_*", {3, 3}, {-0.0}, NoError, downward},
    {"Mul_??f_*", {0, inf}, {invalidNaN}},
    {"Mul_32f_*", {3e38, -3e38}, {-inf}},
    {"Mul_64f_*", {0x1p-1000, 0x1p-30}, {0.0}, NoError, flushToZero},
    // Of two NaNs, a difference hands on src1's, a sum or a product src2's, quieted.
    {"Sub_??f_*", {nanA, nanB}, {chosen(nanA)}},
    {"Sub_??f_*", {nanB, nanC}, {chosen(nanB)}},
    {"Sub_??f_*", {nanD, nanA}, {chosen(quiet(nanD))}},
    {"Sub_??f_*", {nanC, nanD}, {chosen(quiet(nanC))}},
    {"Add_??f_* Mul_??f_*", {nanA, nanB}, {chosen(nanB)}},
    {"Add_??f_* Mul_??f_*", {nanB, nanC}, {chosen(quiet(nanC))}},
    {"Add_??f_* Mul_??f_*", {nanD, nanA}, {chosen(nanA)}},
    {"Add_??f_* Mul_??f_*", {nanC, nanD}, {chosen(quiet(nanD))}},
    {"Sqr_*", {-0.0}, {0.0}},
    {"Sqr_*", {signallingNaN}, {quietedNaN}},
    {"Abs_??f_*", {-0.0}, {0.0}},
    {"Abs_??f_*", {-inf}, {inf}},
    {"Abs_??f_*", {-signallingNaN}, {-quietedNaN}},
    {"Abs_32f_*", {-0x1p-149}, {0.0}, NoError, flushToZero},
    {"Abs_64f_*", {-0x1p-1074}, {0.0}, NoError, denormalsAreZero},
};

// Exports differ in when they warn, hence the split rows: for inf / 0 Div_64f_A53 gives no
// warning, the others do. 1e77 lies beyond the joint range: its fourth power 1e308 has the
// reciprocal 1e-308, which flushToZero would turn into 0.
const SpecialCases divisionCases{
    {"Div_??f_*", {1, 0}, {inf}, WarnSingularity},
    {"Div_??f_*", {1, -0.0}, {-inf}, WarnSingularity},
    {"Div_??f_*", {0, 0}, {anyNaN}, WarnSingularity},
    {"Div_32f_A24 Div_64f_A26 Div_64f_A50", {qnan, 0}, {anyNaN}, WarnSingularity},
    {"Div_32f_A11 Div_32f_A21 Div_64f_A53", {qnan, 0}, {anyNaN}},
    {"Div_32f_* Div_64f_A26 Div_64f_A50", {inf, 0}, {inf}, WarnSingularity},
    {"Div_64f_A53", {inf, 0}, {inf}},
    {"Div_??f_*", {-inf, 3}, {-inf}},
    {"Div_??f_*", {-0.0, 3}, {-0.0}},
    {"Div_??f_*", {-3, inf}, {-0.0}},
    {"Div_??f_*", {inf, inf}, {anyNaN}},
    {"Div_??f_*", {1, signallingNaN}, {anyNaN}},
    {"Div_32f_*", {1, 0x1p126}, {0x1p-126}},
    {"Div_32f_A24", {1, 0x1p-149}, {inf}, WarnSingularity, denormalsAreZero},
    {"Div_32f_A11 Div_32f_A21", {1, 0x1p-149}, {inf}, NoError, denormalsAreZero},

    {"Inv_*", {0}, {inf}, WarnSingularity},
    {"Inv_*", {-0.0}, {-inf}, WarnSingularity},
    {"Inv_*", {-inf}, {-0.0}},
    {"Inv_*", {signallingNaN}, {anyNaN}},
    {"Inv_32f_*", {0x1p126}, {0x1p-126}},
    {"Inv_32f_*", {0x1p-149}, {inf}},
    {"Inv_64f_*", {0x1p-1074}, {inf}},
    // The fourth power of this one has a subnormal reciprocal.
    {"Inv_64f_*", {1e77}, {about(1 / 1e77)}, NoError, flushToZero},
};

// Modf is left out because its rows need two expected values.
constexpr const char* allRounding = "Ceil_* Floor_* Trunc_* Rint_* NearbyInt_* Round_*";

// Several rows catch shortcuts. 0x1.fffffep-2 is the float just below 0.5, and adding 0.5 to it
// rounds to 1, so taking the floor of that sum would fail. Adding and subtracting a large constant
// would turn 0.3 into -0.0 when rounding downward.
const SpecialCases roundingCases{
    {allRounding, {0.0}, {0.0}},
    {allRounding, {-0.0}, {-0.0}},
    {allRounding, {0.0}, {0.0}, NoError, downward},
    {allRounding, {-inf}, {-inf}},
    {allRounding, {-signallingNaN}, {-quietedNaN}},
    {allRounding, {0x1p23 + 1}, {0x1p23 + 1}},
    {"Floor_* Trunc_* Rint_* NearbyInt_*", {0.5}, {0.0}},
    {"Ceil_* Trunc_* Rint_* NearbyInt_*", {-0.5}, {-0.0}},
    {"Floor_* Round_*", {-2.5}, {-3}},
    {"Ceil_* Rint_* NearbyInt_* Round_*", {8388607.5}, {8388608}},
    {"Ceil_32f", {0x1p-149}, {1}},
    {"Ceil_32f", {0x1p-149}, {0.0}, NoError, denormalsAreZero},
    {"Rint_* NearbyInt_*", {2.5}, {2}},
    {"Rint_* NearbyInt_*", {2.25}, {3}, NoError, upward},
    {"Rint_* NearbyInt_*", {-2.25}, {-3}, NoError, downward},
    {"Rint_* NearbyInt_*", {-2.75}, {-2}, NoError, towardZero},
    {"Rint_* NearbyInt_*", {0.3}, {0.0}, NoError, downward},
    {"Round_*", {2.7}, {3}, NoError, downward},
    {"Round_32f", {0x1.fffffep-2}, {0.0}},
    {"Round_64f", {-0x1.fffffffffffffp-2}, {-0.0}},
    {"Modf_*", {-0.0}, {-0.0, -0.0}},
    {"Modf_*", {-0.5}, {-0.0, -0.5}},
    {"Modf_*", {-3}, {-3, -0.0}},
    {"Modf_*", {-0x1p60}, {-0x1p60, -0.0}},
    {"Modf_*", {-inf}, {-inf, -0.0}},
    {"Modf_*", {signallingNaN}, {quietedNaN, quietedNaN}},
};

}  // namespace
}  // namespace qzm::test

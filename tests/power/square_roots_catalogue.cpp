#include <cfloat>

#include "power/legs.h"
#include "support/catalogue.h"

namespace qzm::test {
namespace {

constexpr unsigned pointersFirst = PointersFirst | MaskAll, lengthFirst = LengthFirst | MaskAll;

const Draw modest = uniform(0.01, 100);

const std::vector<Sampler> radicands32f{anyFinite(), anyBetween(1, 4),
                                        anyBetween(0x1p-149, 0x1p-96), anyBetween(0x1p120, FLT_MAX),
                                        around({0x1p-126, 0x1p-100, 1, 4, 0x1p124})};
const std::vector<Sampler> radicands64f{
    anyFinite(), anyBetween(1, 4), anyBetween(0x1p-1074, 0x1p-950), anyBetween(0x1p1016, DBL_MAX),
    around({0x1p-1022, 0x1p-960, 1, 4, 0x1p1020}),
    // Where the exponent's parity and the scaling change.
    aimed(beside({0x1p-1022, 0x1p-960, 1, 2, 4, 0x1p1020}))};

// The bounds allow for the poorest estimate of 1/sqrt(x) that a processor may have.

const Function sqrt32f{"power",
                       modest,
                       radicands32f,
                       {{EXPORT(Sqrt_32f_A11), pointersFirst, twoToThe(-11.4)},
                        {EXPORT(Sqrt_32f_A21), pointersFirst, 5.5},
                        {EXPORT(Sqrt_32f_A24), pointersFirst, 1.0}}};

const Function sqrt64f{"power",
                       modest,
                       radicands64f,
                       {{EXPORT(Sqrt_64f_A26), pointersFirst, twoToThe(-32.8)},
                        {EXPORT(Sqrt_64f_A50), pointersFirst, 2.5},
                        {EXPORT(Sqrt_64f_A53), pointersFirst, 1.0}}};

const Function invSqrt32f{
    "power",
    modest,
    radicands32f,
    {{EXPORT(InvSqrt_32f_A11), pointersFirst, twoToThe(-11.4)},
     {EXPORT(InvSqrt_32f_A21), pointersFirst, 5.6},
     {EXPORT(InvSqrt_32f_A24), pointersFirst | ByBlock | StatusByBlock, 1.0}}};

const Function invSqrt64f{"power",
                          modest,
                          radicands64f,
                          {{EXPORT(InvSqrt_64f_A26), pointersFirst, twoToThe(-51.8)},
                           {EXPORT(InvSqrt_64f_A50), pointersFirst, 1.5},
                           {EXPORT(InvSqrt_64f_A53), pointersFirst, 1.0}}};

const Function pow3o2_32f{"power",
                          modest,
                          {anyFinite(), anyBetween(1, 4), anyBetween(0x1p-102, 0x1p-80),
                           around({0x1p-100, 0x1p-84, 0x1.428a2fp85, 0x1p124})},
                          {{EXPORT(Pow3o2_32f_A11), pointersFirst, twoToThe(-19.4)},
                           {EXPORT(Pow3o2_32f_A21), pointersFirst, 1.75},
                           {EXPORT(Pow3o2_32f_A24), pointersFirst, 0.9}}};

const Function pow3o2_64f{
    "power",
    modest,
    {anyFinite(), anyBetween(1, 4), anyBetween(0x1p-720, 0x1p-630), anyBetween(0x1p681, 0x1p684),
     around({0x1.ffp-717, 0x1p-640, 0x1p682, 0x1.965fea53d6e3dp682, 0x1p683})},
    {{EXPORT(Pow3o2_64f_A26), pointersFirst, twoToThe(-49.5)},
     {EXPORT(Pow3o2_64f_A50), pointersFirst, 1.85},
     {EXPORT(Pow3o2_64f_A53), lengthFirst, 0.59}}};

const Sampler modestLegs{eitherSign(modest), eitherSign(modest)};

// Operands just above 2^-62 keep the A24 method, and the low parts of their sum and of their root's
// square fall on the subnormal grid.
const Exception tinySum32fA24{"a^2 + b^2 below 2^-120",
                              [](const Point& p) { return p[0] * p[0] + p[1] * p[1] < 0x1p-120; },
                              0.7};

const Function hypot32f{"power",
                        modestLegs,
                        legSamplers(),
                        {{EXPORT(Hypot_32f_A11), lengthFirst, twoToThe(-11.4)},
                         {EXPORT(Hypot_32f_A21), lengthFirst, 1.5},
                         {EXPORT(Hypot_32f_A24),
                          pointersFirst | ByBlockWhenDirected | X87AsCaller,
                          0.65,
                          {tinySum32fA24}}}};

// A shorter leg from equal to too far apart to count, beside `longer`, in either order.
Point besideLonger(double longer, Random& random) {
    const double ratio = std::exp2(-random.between(0, random.unit() < 0.7 ? 8 : 60));
    const double shorter = random.sign() * longer * ratio;
    longer *= random.sign();
    return random.sign() > 0 ? Point{longer, shorter} : Point{shorter, longer};
}

std::vector<Sampler> legSamplers64f() {
    std::vector<Sampler> all = legSamplers();
    // Where the sum leaves each level's fast range, and where the result becomes subnormal or
    // overflows.
    all.push_back(aimed(+[](Random& random) {
        static const Draw sum = beside({0x1p-67, 0x1.00001p66, 0x1p-960, 0x1p1020});
        static const Draw result = beside({0x1p-1022, DBL_MAX});
        return legsOf(random.sign() > 0 ? std::sqrt(sum(random)) : result(random), random);
    }));
    // Where the element routines' scaling of the longer leg changes.
    all.push_back(aimed(+[](Random& random) {
        static const Draw longer = beside({0x1p-1022, 0x1p-998, 0x1p1023, DBL_MAX});
        return besideLonger(longer(random), random);
    }));
    // Where the shorter leg's head is dropped: six binades apart.
    all.push_back(aimed(+[](Random& random) {
        static const Draw ratio = beside({0x1p-5, 0x1p-6, 0x1p-7});
        const double longer = anyFinite()(random) * 0x1p-8;
        return random.sign() > 0 ? Point{longer, longer * ratio(random)}
                                 : Point{longer * ratio(random), longer};
    }));
    // The edges of the seed table's rows, for sums that leave the fast range.
    all.push_back(aimed(+[](Random& random) {
        static const Draw fraction = besideEdges(0x1p-8, 0, 1, 2);
        const int binade = static_cast<int>(random.bits() % 1800) - 900;
        const double sum = std::ldexp(fraction(random), binade + (binade < 0 ? -120 : 120));
        return legsOf(std::sqrt(sum), random);
    }));
    return all;
}

const Function hypot64f{"power",
                        modestLegs,
                        legSamplers64f(),
                        {{EXPORT(Hypot_64f_A26), lengthFirst, twoToThe(-32.8)},
                         {EXPORT(Hypot_64f_A50), lengthFirst, 2.85},
                         {EXPORT(Hypot_64f_A53), pointersFirst | ByBlockWhenDirected, 1.0}}};

const SpecialCases rootCases{
    {"Sqrt_??f_* Pow3o2_*", {0.0}, {0.0}},
    {"Sqrt_??f_* Pow3o2_*", {0.0}, {0.0}, NoError, downward},
    {"Sqrt_??f_* Pow3o2_*_A11 Pow3o2_*_A26", {-0.0}, {-0.0}},
    {"Pow3o2_32f_A2? Pow3o2_64f_A5?", {-0.0}, {0.0}},
    {"InvSqrt_*", {0.0}, {inf}, WarnSingularity},
    {"InvSqrt_*", {-0.0}, {-inf}, WarnSingularity},
    {"Sqrt_??f_* Pow3o2_*", {inf}, {inf}},
    {"InvSqrt_*", {inf}, {0.0}},

    {"Sqrt_??f_* InvSqrt_* Pow3o2_*", {-2}, {invalidNaN}, WarnDomain},
    {"Sqrt_??f_* InvSqrt_* Pow3o2_*", {-inf}, {invalidNaN}, WarnDomain},
    {"Sqrt_32f_* InvSqrt_32f_* Pow3o2_32f_*", {-0x1p-149}, {invalidNaN}, WarnDomain},
    {"Sqrt_64f_* InvSqrt_64f_* Pow3o2_64f_*", {-0x1p-1074}, {invalidNaN}, WarnDomain},
    {"Sqrt_??f_* InvSqrt_* Pow3o2_32f_* Pow3o2_64f_A26 Pow3o2_64f_A50",
     {-signallingNaN},
     {-quietedNaN}},
    {"Pow3o2_64f_A53", {-signallingNaN}, {-signallingNaN}},

    // Pow3o2 overflows and underflows silently, and only where the true result does.
    {"Pow3o2_32f_*", {0x1p85}, {about(2.4061596916800453e+38)}},
    {"Pow3o2_32f_*", {0x1p86}, {inf}},
    {"Pow3o2_32f_*", {0x1p-140}, {0.0}},
    {"Pow3o2_32f_*", {0x1p-140}, {0x1p-149}, NoError, upward},
    {"Pow3o2_64f_*", {0x1p682}, {about(0x1p1023)}},
    {"Pow3o2_64f_*", {0x1.96p682}, {about(1.7952075524133032e+308)}},
    {"Pow3o2_64f_*", {0x1.97p682}, {inf}},
    {"Pow3o2_64f_*", {0x1p-716}, {0x1p-1074}},
    {"Pow3o2_64f_*", {0x1p-717}, {0.0}},

    // Flushing must not spoil a normal result.
    {"Sqrt_32f_*", {0x1.8p126}, {about(1.129627759907448e+19)}, NoError, flushBoth},
    {"InvSqrt_32f_*", {0x1.8p126}, {about(8.85247366868827e-20)}, NoError, flushBoth},
    {"Sqrt_64f_*", {1e308}, {about(1e+154)}, NoError, flushBoth},
    {"InvSqrt_64f_*", {1e308}, {about(1e-154)}, NoError, flushBoth},
    {"Sqrt_64f_*", {1e-307}, {about(3.1622776601683795e-154)}, NoError, flushBoth},
    {"Pow3o2_64f_*", {0x1.1p-680}, {about(9.74760295238995e-308)}, NoError, flushBoth},

    // Under denormals-are-zero a subnormal is a zero.
    {"Sqrt_32f_* Pow3o2_32f_*", {1e-40}, {0.0}, NoError, denormalsAreZero},
    {"Sqrt_64f_* Pow3o2_64f_*", {1e-310}, {0.0}, NoError, denormalsAreZero},
    {"Sqrt_64f_*", {-1e-310}, {-0.0}, NoError, denormalsAreZero},
    {"InvSqrt_32f_*", {1e-40}, {inf}, WarnSingularity, denormalsAreZero},
    {"InvSqrt_64f_*", {1e-310}, {inf}, WarnSingularity, denormalsAreZero},
};

const SpecialCases hypotCases{
    {"Hypot_*", {-0.0, -0.0}, {0.0}},
    {"Hypot_32f_A2? Hypot_64f_A53", {3, -4}, {5.0}},
    {"Hypot_*", {-inf, 1}, {inf}},
    {"Hypot_*", {inf, qnan}, {inf}},
    {"Hypot_*", {qnan, -inf}, {inf}},

    // Which NaN comes back, and with which sign.
    {"Hypot_32f_A?1 Hypot_64f_*", {1, -signallingNaN}, {-quietedNaN}},
    {"Hypot_32f_A24", {-signallingNaN, 1}, {quietedNaN}},
    {"Hypot_32f_A?1 Hypot_64f_A26 Hypot_64f_A50", {qnan, signallingNaN}, {qnan}},
    {"Hypot_32f_A24 Hypot_64f_A53", {qnan, signallingNaN}, {quietedNaN}},

    // The squares overflow or underflow.
    {"Hypot_32f_*", {1e-20, 0}, {1e-20}},
    {"Hypot_32f_*", {1e-25, 1e-25}, {about(1.414213590008923e-25)}},
    {"Hypot_32f_*", {1e30, 1e30}, {about(1.414213583653426e+30)}},
    {"Hypot_32f_*", {3e38, 3e38}, {inf}},
    {"Hypot_64f_*", {0, -0x1.9e3779b97f4a7p600}, {0x1.9e3779b97f4a7p600}},
    {"Hypot_64f_*", {0x1p-1074, 0x1p-1074}, {0x1p-1074}},
    {"Hypot_64f_*", {DBL_MAX, 1}, {DBL_MAX}},
    {"Hypot_64f_*", {DBL_MAX, DBL_MAX}, {inf}},

    // With an estimate that errs upward, the root's leading term alone passes the largest double.
    {"Hypot_64f_*", {0x1.f8p1023, 0x1.68p1021}, {about(1.797597125127307e+308)}},

    // Nothing traps on an x87 unit that has every exception unmasked.
    {"Hypot_32f_*", {3e38, 3e38}, {inf}, NoError, {.x87Control = 0x0340}},

    // Beyond the method's range the x87 unit rounds the squares, their sum and its root to the
    // caller's precision, and the root again to float. The true result lies a hair below a float
    // midpoint; at 53 bits the sum rounds up, its root falls on the midpoint, and the tie goes to
    // the even float above.
    {"Hypot_32f_A24", {0x1.12d542p81, 0x1.e07ab8p72}, {0x1.12d5aap81}},
    {"Hypot_32f_A24",
     {0x1.12d542p81, 0x1.e07ab8p72},
     {0x1.12d5acp81},
     NoError,
     {.x87Control = 0x027F}},
    // There neither flush setting applies.
    {"Hypot_32f_A24", {0x1p-140, 0x1p-140}, {0x1.6ap-140}, NoError, flushBoth},
    {"Hypot_32f_A?1", {0x1p-140, 0x1p-140}, {0.0}, NoError, flushBoth},

    // Flushing must not spoil a normal result.
    {"Hypot_32f_*", {1.2e-19, 1e-19}, {about(1.5620498856104923e-19)}, NoError, flushBoth},
    {"Hypot_32f_*", {0x1.0cp-62, 0x1.0dp-62}, {about(0x1.7bb78d4de7e4dp-62)}, NoError, flushBoth},
    {"Hypot_64f_*", {1e154, 1}, {about(1e154)}, NoError, flushBoth},

    // Operands within the method's range take it even where their squares are tiny or large.
    {"Hypot_32f_A24", {0x1.97d4b8p-57, 0x1.04fdcep-52}, {0x1.054d6cp-52}},
    {"Hypot_32f_A24", {0x1.8p62, -0x1.8p62}, {about(0x1.0f876ccdf6cd9p63)}},

    // Under denormals-are-zero a zero operand still leaves the other its bits.
    {"Hypot_32f_A24", {-0.0, -0x1p-140}, {0x1p-140}, NoError, denormalsAreZero},
    {"Hypot_32f_A24", {0x1p-140, 0.0}, {0x1p-140}, NoError, denormalsAreZero},
    {"Hypot_64f_A53", {-0.0, -0x1p-1060}, {0x1p-1060}, NoError, denormalsAreZero},
    {"Hypot_64f_A53", {0x1p-1060, 0.0}, {0x1p-1060}, NoError, denormalsAreZero},
    {"Hypot_64f_A53", {0x1p-1060, 0x1p-1070}, {0.0}, NoError, denormalsAreZero},

    // Scaled back from a subnormal sum, the two terms of the root are rounded each on its own:
    // here to one unit above the nearest.
    {"Hypot_64f_A53",
     {-0x0.0153aa3ced271p-1022, 0x0.fbb0374fe0b94p-1022},
     {0x0.fbb11c81d75afp-1022}},

    // Outside the method's range A24 computes on the x87 unit, which rounds as its own control word
    // says, whatever the MXCSR's mode.
    {"Hypot_32f_A24", {0x1.08475p-61, 0x1.043a58p+120}, {0x1.043a58p+120}, NoError, upward},
    {"Hypot_32f_A24",
     {0x1.08475p-61, 0x1.043a58p+120},
     {0x1.043a5ap+120},
     NoError,
     {.x87Control = 0x0B7F}},

    // Rounding upward, the scaling of a subnormal operand rounds away from zero.
    {"Hypot_64f_A53",
     {-0x1.41e0f365c2c5ep+509, -0x0.babf8d4bb61dap-1022},
     {0x1.41e0f365c2c5fp+509},
     NoError,
     upward},
};

}  // namespace
}  // namespace qzm::test

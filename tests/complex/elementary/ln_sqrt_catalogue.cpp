// The complex logarithm and square root.

#include "complex/elementary/unit_circle.h"
#include "invtrig/plane.h"

namespace qzm::test {
namespace {

using std::numbers::pi;

// Both Ln and Sqrt pass this one apart from their lists of samplers.
const Sampler everyday{uniform(-4, 4), uniform(-4, 4)};

// The list comes by value, so lnSamplers can be extended for both precisions and stays as it was.
// The caller's samplers come first, those of the plane after them.
std::vector<Sampler> wholePlaneAnd(std::vector<Sampler> samplers) {
    for (const Sampler& sampler : planeSamplers()) samplers.push_back(sampler);
    return samplers;
}

// Ln

Point withSquaredModulus(Random& random, double square) {
    // Callers choose |z|^2, hence the root: a square of 0.97 puts z at a distance of about 0.985
    // from 0, at any angle.
    const std::complex z = std::polar(std::sqrt(square), random.between(-pi, pi));
    return {z.real(), z.imag()};
}

// Where the series hands over to a reduction, and the rows that the reduction uses there.
Point atEdgeOfSeries(Random& random) {
    static const Draw square = around({15.0 / 16, 0.97, 1.03, 17.0 / 16});
    return withSquaredModulus(random, square(random));
}
// Reaches past the outer edges above, 15/16 and 17/16, on both sides.
Point inRing(Random& random) { return withSquaredModulus(random, random.between(0.85, 1.15)); }

// |z|^2 - 1 is the square of the small part.
Point besideOne(Random& random) {
    // The lowest exponents make the square vanish or turn subnormal: 2^-80 squared is 2^-160,
    // below the least float, and 2^-520 squared is 2^-1040, a subnormal double.
    const double small = std::exp2(random.between(random.isSingle() ? -80 : -520, -5));
    return inRatio(random, small, 1);
}

// Each part inside or beyond either end of the range of the formulas for doubles.
Point atEndsOfRange(Random& random) {
    // The squares lie near 2^940 to 2^1006 or their reciprocals, so even their sum stays finite.
    // Each call draws its own direction, so one part may be huge and the other tiny.
    const auto part = [&] { return std::exp2(random.sign() * random.between(470, 503)); };
    return {random.sign() * part(), random.sign() * part()};
}

// Must stay above the definitions that read it, since objects in one source file are initialised
// in order of definition.
const std::vector<Sampler> lnSamplers{nearUnitCircle, atEdgeOfSeries, inRing, besideOne,
                                      onUnitCircle};

std::vector<Sampler> ln64fcSamplers() {
    std::vector samplers = wholePlaneAnd(lnSamplers);
    // For doubles only: 2^470 and 2^-470 both lie outside the range of float.
    samplers.push_back(atEndsOfRange);
    return samplers;
}

constexpr unsigned lnTraits = LengthFirst | MaskAll | X87Extended;

// 2^-12 can only be a relative error, as rounding alone may cost half an ulp. The plain numbers
// count ulps.
const Function ln32fc{"complex/elementary",
                      everyday,
                      wholePlaneAnd(lnSamplers),
                      {{EXPORT(Ln_32fc_A11), lnTraits, twoToThe(-12.0)},
                       {EXPORT(Ln_32fc_A21), lnTraits, 4.1},
                       {EXPORT(Ln_32fc_A24), lnTraits, 0.9}}};

const Function ln64fc{"complex/elementary",
                      everyday,
                      ln64fcSamplers(),
                      {{EXPORT(Ln_64fc_A26), lnTraits, twoToThe(-28.4), {besideUnitCircle}},
                       {EXPORT(Ln_64fc_A50), lnTraits, 5.5, {besideUnitCircle}},
                       {EXPORT(Ln_64fc_A53), lnTraits, 0.8, {besideUnitCircle}}}};

// On the negative real axis the sign of the zero picks the side of the cut: (-1, 0) gives pi and
// (-1, -0) gives -pi. An infinite part makes the real part infinite even beside a NaN.
const SpecialCases lnCases{
    {"Ln_??fc_*", {0.0, 0.0}, {-inf, 0.0}},
    {"Ln_??fc_*", {-0.0, -0.0}, {-inf, -pi}},
    {"Ln_??fc_*", {1, -0.0}, {0.0, -0.0}},
    {"Ln_??fc_*", {-1, 0.0}, {0.0, pi}},
    {"Ln_??fc_*", {-1, -0.0}, {0.0, -pi}},
    {"Ln_??fc_*", {0.0, -1}, {0.0, -pi / 2}},
    {"Ln_??fc_*", {5, inf}, {inf, pi / 2}},
    {"Ln_??fc_*", {inf, -1}, {inf, -0.0}},
    {"Ln_??fc_*", {-inf, inf}, {inf, 3 * pi / 4}},
    {"Ln_??fc_*", {qnan, -inf}, {inf, anyNaN}},
    {"Ln_??fc_*", {1, signallingNaN}, {anyNaN, anyNaN}},

    // x * x + y * y rounds to 1.
    {"Ln_64fc_*",
     {0.5403023058681398, 0.8414709848078965},
     {about(2.4228383963033683e-17), about(1.0)}},

    // The rounding mode moves neither the table's row nor its pivot, and a tiny square survives
    // beside 1.
    {"Ln_64fc_A26",
     {1.5, 0.1},
     {about(0.40768240664209726), about(0.06656816377582381)},
     NoError,
     upward},
    {"Ln_64fc_A26",
     {1.5, 0.1},
     {about(0.40768240664209726), about(0.06656816377582381)},
     NoError,
     downward},
    {"Ln_64fc_*", {1, 0x1p-100}, {about(0x1p-201), about(0x1p-100)}, NoError, downward},
    {"Ln_64fc_A26", {1, 0x1p-100}, {about(0x1p-201), about(0x1p-100)}, NoError, upward},
    {"Ln_64fc_A50",
     {0x1.56212e9ea2015p-1, 0x1.91d7054741be4p-1},
     {about(0.03031231090821783), about(0.8654855704928881)},
     NoError,
     upward},
    // An angle that underflows keeps its sign.
    {"Ln_32fc_A24", {0x1p100, 0x1p-100}, {about(69.31471805599453), 0.0}, NoError, downward},
};

// Sqrt

// One part is so far below the other that it drops out of |z|, or nearly.
Point withNegligiblePart(Random& random) {
    // A ratio r changes |z| by about r^2 / 2 of itself: a gap of 26 gives 2^-53, and one of 34
    // gives 2^-69.
    const double gap = (random.isSingle() ? 30 : 70) + random.between(-4, 4);
    return inRatio(random, std::exp2(-gap), anyScale(random));
}

// The lesser part of the root is subnormal, or nearly, or vanishes.
Point withTinyRoot(Random& random) {
    const bool single = random.isSingle();
    const double large = single ? random.between(60, 127) : random.between(120, 1023);
    const double root = single ? random.between(-152, -124) : random.between(-1078, -1020);
    // For a large positive x the root is about sqrt(x) + i y / (2 sqrt(x)), so y is built
    // backwards from the wanted part. With large = 100 and root = -140, y is 2^-89, and dividing
    // it by 2^51 gives 2^-140. A negative x swaps the parts of the root. The lower limits on large
    // keep y itself a normal number: at worst 2^-121 for float and 2^-1017 for double.
    return {random.sign() * std::exp2(large), random.sign() * std::exp2(root + 1 + large / 2)};
}

Point nearOverflow(Random& random) {
    // Here |z| can overflow although its root is only near 2^64 or 2^512. The draw depends on the
    // precision, so it must not be static as in atEdgeOfSeries.
    const Draw huge = eitherSign(anyBetween(random.isSingle() ? 0x1p125 : 0x1p1021, inf));
    return {huge(random), huge(random)};
}

// The last two samplers keep to the axes, where a part of the root can be an exact zero whose sign
// counts.
const std::vector<Sampler> sqrtSamplers = wholePlaneAnd({withNegligiblePart,
                                                         withTinyRoot,
                                                         nearOverflow,
                                                         {anyFinite(), constant(0)},
                                                         {constant(-0.0), anyFinite()}});

constexpr unsigned sqrtTraits = LengthFirst | FlagsOnly | X87Extended;

const Function sqrt32fc{"complex/elementary",
                        everyday,
                        sqrtSamplers,
                        {{EXPORT(Sqrt_32fc_A11), sqrtTraits, twoToThe(-21.7)},
                         {EXPORT(Sqrt_32fc_A21), sqrtTraits, 4.0},
                         {EXPORT(Sqrt_32fc_A24), sqrtTraits, 0.535}}};

// 2^-52.9 is about 0.54 * 2^-52, so all three bounds leave little beyond the final rounding.
const Function sqrt64fc{"complex/elementary",
                        everyday,
                        sqrtSamplers,
                        {{EXPORT(Sqrt_64fc_A26), sqrtTraits, twoToThe(-52.9)},
                         {EXPORT(Sqrt_64fc_A50), sqrtTraits, 0.505},
                         {EXPORT(Sqrt_64fc_A53), sqrtTraits, 0.505}}};

// The imaginary part of the root takes the sign of the argument's, even for zeros. In the case
// near 2.5 * 2^-1074, a true tie would round to the even 2 * 2^-1074, so the expected 3 * 2^-1074
// exposes a lost low part. In the last case 2^-574 / 2^501 = 2^-1075 is below the least subnormal
// and rounds down to +0.
const SpecialCases sqrtCases{
    {"Sqrt_??fc_*", {-0.0, 0.0}, {0.0, 0.0}},
    {"Sqrt_??fc_*", {0.0, -0.0}, {0.0, -0.0}},
    {"Sqrt_??fc_*", {-4, 0.0}, {0.0, about(2)}},
    {"Sqrt_??fc_*", {-4, -0.0}, {0.0, about(-2)}},
    {"Sqrt_??fc_*", {4, -0.0}, {about(2), -0.0}},
    {"Sqrt_??fc_*", {qnan, -inf}, {inf, -inf}},
    {"Sqrt_??fc_*", {-inf, inf}, {inf, inf}},
    {"Sqrt_??fc_*", {inf, -1}, {inf, -0.0}},
    {"Sqrt_??fc_*", {-inf, -1}, {0.0, -inf}},
    {"Sqrt_32fc_*", {inf, qnan}, {inf, anyNaN}},
    {"Sqrt_32fc_*", {-inf, qnan}, {anyNaN, inf}},
    {"Sqrt_32fc_*", {signallingNaN, 0.0}, {anyNaN, anyNaN}},
    {"Sqrt_64fc_*", {inf, signallingNaN}, {inf, signallingNaN}},
    {"Sqrt_64fc_*", {-inf, -signallingNaN}, {-signallingNaN, inf}},
    {"Sqrt_64fc_*", {signallingNaN, -1}, {quietedNaN, -quietedNaN}},
    {"Sqrt_64fc_*", {1, signallingNaN}, {quietedNaN, quietedNaN}},

    // A little over 2.5 * 2^-1074: only the low part shows that this is no tie.
    {"Sqrt_64fc_*",
     {0x1.0000000000006p1000, 0x1.4000000000004p-572},
     {0x1.0000000000003p500, 0x3p-1074}},

    // No zero takes its sign from the rounding mode.
    {"Sqrt_??fc_*", {0.0, 0.0}, {0.0, 0.0}, NoError, downward},
    {"Sqrt_64fc_*", {4, 0.0}, {about(2), 0.0}, NoError, downward},
    {"Sqrt_64fc_*", {-4, 0.0}, {0.0, about(2)}, NoError, downward},
    {"Sqrt_64fc_*", {0x1p1000, 0x1p-574}, {about(0x1p500), 0.0}, NoError, downward},
};

}  // namespace
}  // namespace qzm::test

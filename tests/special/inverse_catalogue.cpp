#include <algorithm>
#include <cmath>

#include "special/inverse_slices.h"
#include "support/catalogue.h"

namespace qzm::test {
namespace {

constexpr unsigned erfInvTraits = LengthFirst | MaskAll | Nearest;
constexpr unsigned fromEndsTraits = LengthFirst | FlagsOnly;

// A distance from an end of the domain, in any slice of the tables, and half the time at its edge.
double anySlice(Random& random) {
    const int octaves = random.isSingle() ? 24 : 53;
    double significand = random.between(1, 2);
    if (random.sign() > 0) significand = around({std::round(16 * significand) / 16})(random);
    return std::ldexp(significand, -1 - static_cast<int>(random.unit() * octaves));
}

// In every slice, from either end of the domain.
Draw nearEnds(double low, double high) {
    return [=](Random& random) {
        const double distance = anySlice(random) * (high - low) / 2;
        return random.sign() > 0 ? low + distance : high - distance;
    };
}

// At the edges of the slices, from either end of the domain: each side of one, as `beside` draws.
Draw besideSliceEdges(double low, double high) {
    static const Draw edges = [] {
        std::vector<double> points;
        for (int k = 16; k <= 32; ++k) points.push_back(k / 16.0);
        return beside(points);
    }();
    return [=](Random& random) {
        const int octaves = random.isSingle() ? 24 : 53;
        const double significand = edges(random);
        const double distance =
            std::ldexp(significand, -1 - static_cast<int>(random.unit() * octaves)) * (high - low) /
            2;
        return random.sign() > 0 ? low + distance : high - distance;
    };
}

// At the edges or the centre of a slice of the double tables, beside them or across the slice, from
// either end of the domain.
Draw inSlices(double low, double high) {
    return [=](Random& random) {
        const auto slice = static_cast<int>(random.bits() % sliceCount);
        const auto mark = static_cast<int>(random.bits() % (2 * markedPlaces));
        const double distance = placeInSlice(slice, mark, random.unit()) * (high - low) / 2;
        return random.sign() > 0 ? low + distance : high - distance;
    };
}

const Function erfInv32f{"special",
                         uniform(-0.999, 0.999),
                         {anyFinite(), nearEnds(-1, 1), eitherSign(anyBetween(0x1p-26, 1)),
                          eitherSign(around({0x1.20dd76p-126, 0x1p-24, 1})),
                          eitherSign(around({0x1.fffe3ap-2, 0x1.ca787ep-2}))},
                         {{EXPORT(ErfInv_32f_A11), erfInvTraits, twoToThe(-13.8)},
                          {EXPORT(ErfInv_32f_A21), erfInvTraits, 2.9},
                          {EXPORT(ErfInv_32f_A24), erfInvTraits, 0.51}}};

// At A50 the polynomial's value is rounded to a double before it is multiplied by the distance,
// itself rounded where it is coarser than the argument. Where the result lies just below a power of
// two, and those two factors well above one, each rounding can be worth most of an ulp of the
// result, and the product adds its own.
//
// c0 is the polynomial's value at a slice's centre, where no other coefficient can make up for its
// rounding: in some rows that rounding with the others passes 2 ulp whatever c0 is stored. In a few
// others the roundings pass it by themselves, in a narrow band where the result lies just below a
// power of two and the polynomial's value above it, and the distance is rounded too.
//
// The points at which the result passes a power of two: erf, erfc and the normal distribution at
// 1/2, 1, 2, 4 and 8.
const std::vector<double> erfInvCrossings{0x1.0a7ef5c18edd2p-1, 0x1.af767a741088bp-1,
                                          0x1.fd9ae142795e3p-1, 0x1.ffffff7b91176p-1};
const std::vector<double> erfcInvCrossings{0x1.eb02147ce245cp-2, 0x1.4226162fbddd5p-3,
                                           0x1.328f5ec350e67p-8, 0x1.08ddd13bd35e7p-26};
const std::vector<double> cdfNormInvCrossings{0x1.3bf143b9aa712p-2, 0x1.44ed0bb7cb20bp-3,
                                              0x1.74bcf82c9d860p-6, 0x1.09ad7954afff8p-15,
                                              0x1.669d2c90d55cep-51};

const Function erfInv64f{
    "special",
    uniform(-0.999, 0.999),
    {anyFinite(), inSlices(-1, 1), eitherSign(anyBetween(0x1p-56, 1)),
     eitherSign(anyBetween(0, 0x1p-1020)),
     eitherSign(around({0x1.20dd750429b6dp-1022, 0x1p-54, 0x1.00001p-53, 1})),
     eitherSign(around({0x1.7fffffffb1495p-1, 0x1.6c36c97b5dd15p-1, 0x1.000000002d2c4p-3})),
     aimed(besideSliceEdges(-1, 1)), aimed(eitherSign(beside({0.6875, 0.75}))),
     aimed(eitherSign(around(erfInvCrossings)))},
    {{EXPORT(ErfInv_64f_A26), erfInvTraits, twoToThe(-26.9)},
     {EXPORT(ErfInv_64f_A50), erfInvTraits, 1.95},
     {EXPORT(ErfInv_64f_A53), erfInvTraits, 0.51}}};

const Function erfcInv32f{
    "special",
    uniform(0.001, 1.999),
    {anyFinite(), nearEnds(0, 2), anyBetween(0, 2), around({0x1p-126, 0x1p-24, 1, 2}),
     around({0x1.0000b8p-1, 0x1.04be2ap-2})},
    {{EXPORT(ErfcInv_32f_A11), fromEndsTraits, twoToThe(-13.8)},
     {EXPORT(ErfcInv_32f_A21), fromEndsTraits, 3.0},
     {EXPORT(ErfcInv_32f_A24), fromEndsTraits, 0.51}}};

// The row of u in the tables of A50 and A53, which cut each octave of u into 4 slices, counted
// downward from 1: row 1 holds u from 7/8 to 1. Arguments outside (0, 1), NaNs among them, have
// none.
int rowOf(double u) {
    if (!(u > 0 && u < 1)) return 0;
    int exponent;
    const double significand = 2 * std::frexp(u, &exponent);
    return 4 * -exponent + 4 - static_cast<int>(4 * (significand - 1));
}

bool inRows(double u, std::initializer_list<int> rows) {
    return u > 0 && std::ranges::find(rows, rowOf(u)) != rows.end();
}

// Rows 7 to 11: the result lies just below a power of two, y - 1 is rounded where y is below 1/2,
// and c0 lies 0.19 to 0.42 of its last place from the quotient at the centre.
const Exception erfcInvC0Rounding{
    "y from 0.156 to 0.375 or from 1.625 to 1.844, where the result lies just below a power of "
    "two: the rounding of c0",
    [](const Point& p) {
        return inRows(std::min(p[0], 2 - p[0]), {7, 8, 9, 10, 11});
    },
    2.7};

// Rows 31 and 32, for y below 1, where y - 1 is rounded. Where the result lies just below 2 and the
// polynomial's value above it, the last step of Horner's scheme is worth nearly an ulp of the
// result, the rounding of y - 1 half of one, the product another half and the step before about a
// hundredth: up to 2.012 ulp together, whatever the coefficients.
const Exception erfcInvRoundings{
    "y from 2^-8 to 1.5 * 2^-8, where the result lies just below 2 and the polynomial's value "
    "above, and y - 1 is rounded: the roundings of the evaluation",
    [](const Point& p) {
        return p[0] < 1 && inRows(p[0], {31, 32});
    },
    2.02};

const Function erfcInv64f{
    "special",
    uniform(0.001, 1.999),
    {anyFinite(), inSlices(0, 2), anyBetween(0, 2), anyBetween(0x1p-150, 0x1p-53),
     around({0x1p-1060, 0x1p-1022, 0x1p-53, 1, 2}),
     around({0x1.0009483529d2fp-2, 0x1.2fbf8b2ea48efp-2, 0x1.284b5ca11913dp-2, 0x1.284b5c9f9ae35p-2,
             0x1.373b23155213cp-8, 0x1.08ddd14f7cb68p-26, 0x1.ff4ab2dd777a5p-2,
             0x1.3d50108fa96c1p-8, 0x1.4007b4941d3bfp-8}),
     aimed(besideSliceEdges(0, 2)), aimed(around(erfcInvCrossings))},
    {{EXPORT(ErfcInv_64f_A26), fromEndsTraits, twoToThe(-26.9)},
     {EXPORT(ErfcInv_64f_A50), fromEndsTraits, 2.0, {erfcInvC0Rounding, erfcInvRoundings}},
     {EXPORT(ErfcInv_64f_A53), fromEndsTraits, 0.51}}};

const Function cdfNormInv32f{
    "special",
    uniform(0.0005, 0.9995),
    {anyFinite(), nearEnds(0, 1), anyBetween(0, 1), around({0x1p-126, 0x1p-25, 0.5, 1})},
    {{EXPORT(CdfNormInv_32f_A11), fromEndsTraits, twoToThe(-13.8)},
     {EXPORT(CdfNormInv_32f_A21), fromEndsTraits, 3.1},
     {EXPORT(CdfNormInv_32f_A24), fromEndsTraits, 0.51}}};

// Below one quarter 2p - 1 is rounded as well. In rows 5 to 7, 17 and 18 c0 lies up to 0.41 of its
// last place from the quotient at the centre.
const Exception cdfNormInvC0Rounding{
    "p from 0.0234 to 0.0313 or from 0.156 to 0.25, or as far below 1, where the result lies just "
    "below a power of two or 2p - 1 is rounded: the rounding of c0",
    [](const Point& p) {
        return inRows(2 * std::min(p[0], 1 - p[0]), {5, 6, 7, 17, 18});
    },
    2.75};

// Row 56, for p below 1/2, where 2p - 1 is rounded: there the same four roundings take up to 2.007
// ulp just above -4.
const Exception cdfNormInvRoundings{
    "p from 2^-15 to 1.25 * 2^-15, where the result lies just above -4 and the polynomial's value "
    "beyond it, and 2p - 1 is rounded: the roundings of the evaluation",
    [](const Point& p) { return p[0] < 0.5 && inRows(2 * p[0], {56}); }, 2.02};

const Function cdfNormInv64f{
    "special",
    uniform(0.0005, 0.9995),
    {anyFinite(), inSlices(0, 1), anyBetween(0, 1), anyBetween(0x1p-150, 0x1p-54),
     around({0x1p-1060, 0x1p-1022, 0x1p-54, 0.5, 1}),
     around({0x1.d90207aa9d238p-6, 0x1.d90207a8cc418p-6, 0x1.dbcaf3e0be278p-6, 0x1.aa91931ade158p-6,
             0x1.75d8ecd7849a9p-6, 0x1.e19f2cf383498p-6, 0x1.09f0c918bf001p-15,
             0x1.09df84f4fcfffp-15}),
     aimed(besideSliceEdges(0, 1)), aimed(around(cdfNormInvCrossings))},
    {{EXPORT(CdfNormInv_64f_A26), fromEndsTraits, twoToThe(-26.9)},
     {EXPORT(CdfNormInv_64f_A50), fromEndsTraits, 2.0, {cdfNormInvC0Rounding, cdfNormInvRoundings}},
     {EXPORT(CdfNormInv_64f_A53), fromEndsTraits, 0.51}}};

constexpr const char* allInverses = "ErfInv_* ErfcInv_* CdfNormInv_*";

const SpecialCases inverseCases{
    {allInverses, {inf}, {invalidNaN}, WarnDomain},
    {allInverses, {-inf}, {invalidNaN}, WarnDomain},
    {allInverses, {-signallingNaN}, {-quietedNaN}},
    {"ErfInv_32f_* CdfNormInv_32f_*", {1 + 0x1p-23}, {invalidNaN}, WarnDomain},
    {"ErfInv_64f_* CdfNormInv_64f_*", {1 + 0x1p-52}, {invalidNaN}, WarnDomain},
    {"ErfcInv_32f_*", {2 + 0x1p-22}, {invalidNaN}, WarnDomain},
    {"ErfcInv_64f_*", {2 + 0x1p-51}, {invalidNaN}, WarnDomain},

    {"ErfInv_* CdfNormInv_*", {1}, {inf}, WarnSingularity},
    {"ErfInv_*", {-1}, {-inf}, WarnSingularity},
    {"ErfcInv_*", {2}, {-inf}, WarnSingularity},
    {"ErfcInv_*", {0.0}, {inf}, WarnSingularity},
    {"ErfcInv_*", {-0.0}, {inf}, WarnSingularity},
    {"CdfNormInv_*", {0.0}, {-inf}, WarnSingularity},
    {"CdfNormInv_*", {-0.0}, {-inf}, WarnSingularity},

    // The centres.
    {"ErfInv_*", {0.0}, {0.0}},
    {"ErfInv_*", {-0.0}, {-0.0}},
    {"ErfcInv_*", {1}, {0.0}},
    {"CdfNormInv_*", {0.5}, {0.0}, NoError, downward},

    // Tiny results are rounded once, also either side of the smallest normal number.
    {"ErfInv_32f_*", {-0x1p-149}, {-0x1p-149}},
    {"ErfInv_64f_*", {-0x1p-1074}, {-0x1p-1074}},
    {"ErfInv_64f_A5?", {0x1.20dd750429b6cp-1022}, {2.225073858507201e-308}, NoError, upward},
    {"ErfInv_64f_A5?", {0x1.20dd750429b6dp-1022}, {2.2250738585072014e-308}},

    // Subnormal arguments keep their meaning under denormals-are-zero.
    {"ErfcInv_32f_*", {0x1p-149}, {about(10.019834265884624)}, NoError, denormalsAreZero},
    {"ErfcInv_64f_*", {0x1p-1074}, {about(27.21329321081294881)}, NoError, denormalsAreZero},
    {"CdfNormInv_32f_*", {0x1p-149}, {about(-14.121426613350499)}, NoError, denormalsAreZero},
    {"CdfNormInv_64f_*", {0x1p-1074}, {about(-38.46740561714434625)}, NoError, denormalsAreZero},
    {"ErfcInv_32f_* CdfNormInv_32f_*", {-0x1p-149}, {invalidNaN}, WarnDomain, denormalsAreZero},
    {"ErfcInv_64f_* CdfNormInv_64f_*", {-0x1p-1074}, {invalidNaN}, WarnDomain, denormalsAreZero},
};

}  // namespace
}  // namespace qzm::test

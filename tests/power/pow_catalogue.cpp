#include <cmath>

#include "support/catalogue.h"

namespace qzm::test {
namespace {

// What counts is the product y log2 x. Pow draws y for each point, Powx for each batch; the base
// follows from it.
enum class Exponent { PerPoint, PerBatch };

template <Exponent kind>
double drawExponent(Random& random, const Draw& draw) {
    Random shared = random.perBatch();
    return draw(kind == Exponent::PerBatch ? shared : random);
}

Point withProduct(double y, double product) { return {std::exp2(product / y), y}; }

// From results that round to zero to those that overflow.
double anyProduct(Random& random) {
    return random.isSingle() ? random.between(-162, 130) : random.between(-1087, 1026);
}

template <Exponent kind>
Point wholeRange(Random& random) {
    const double y = drawExponent<kind>(random, eitherSign(anyBetween(1, 0x1p14)));
    return withProduct(y, anyProduct(random));
}

// Bases near 1, where the logarithm's error is magnified most.
template <Exponent kind>
Point hugeExponent(Random& random) {
    const Draw magnitude = anyBetween(0x1p12, random.isSingle() ? 0x1p31 : 0x1p63);
    return withProduct(drawExponent<kind>(random, eitherSign(magnitude)), anyProduct(random));
}

// The largest products, with bases where a logarithm's series is at its worst: at the ends of the
// reduced range, or of the table rows beside 1.
template <Exponent kind>
Point worstLogarithm(Random& random) {
    static constexpr std::array floats{2.0 / 3, 4.0 / 3, 1 - 0x1p-7, 1 + 0x1p-9};
    static constexpr std::array doubles{1 - 0.00109, 1 + 0x1p-11};
    const bool single = random.isSingle();
    const uint64_t which = random.perBatch().bits();
    const double base = single ? floats[which % floats.size()] : doubles[which % doubles.size()];
    const double largest = (single ? 126 : 1022) / std::log2(base);
    const double y = largest * drawExponent<kind>(random, eitherSign(uniform(0.7, 1)));
    return {std::pow(base, random.between(0.97, 1.03)), y};
}

// Where the lanes hand over to the scalar routines, and where those change their scaling.
template <Exponent kind>
Point thresholds(Random& random) {
    static const Draw floats = around({93.502, 125.948, 125.996, 128, 136, 150, 2048});
    static const Draw doubles = around({960, 999.9995, 1021.9995, 1024, 1032, 1075, 2048});
    const double y = drawExponent<kind>(random, eitherSign(anyBetween(2, 0x1p10)));
    return withProduct(y, eitherSign(random.isSingle() ? floats : doubles)(random));
}

// A negative base always takes the scalar routine.
template <Exponent kind>
Point negativeBase(Random& random) {
    const Draw magnitude = anyBetween(1, random.isSingle() ? 0x1p26 : 0x1p55);
    const double y = std::round(drawExponent<kind>(random, eitherSign(magnitude)));
    return {-withProduct(y, anyProduct(random))[0], y};
}

template <Exponent kind>
Point smallWholeExponent(Random& random) {
    const double y = std::floor(drawExponent<kind>(random, uniform(1, 6)));
    return {random.sign() * withProduct(y, anyProduct(random))[0], y};
}

template <Exponent kind>
Point subnormalBase(Random& random) {
    const Draw base =
        random.isSingle() ? anyBetween(0x1p-149, 0x1p-124) : anyBetween(0x1p-1074, 0x1p-1020);
    return {base(random), drawExponent<kind>(random, uniform(-1, 1))};
}

// A base within 2^-5 of 1, where the logarithm's relative error is greatest, with an exponent that
// takes the result toward either end of the range, where all of that error shows.
template <Exponent kind>
Point nearOne(Random& random) {
    static const Draw base = beside({1});
    const double x = base(random);
    const double largest =
        (random.isSingle() ? 126 : 1022) / std::max(std::abs(std::log2(x)), 0x1p-40);
    return {x, largest * drawExponent<kind>(random, eitherSign(uniform(0.1, 1)))};
}

template <Exponent kind>
const std::vector<Sampler> samplers{aimed(nearOne<kind>),
                                    {anyFinite(), anyFinite()},
                                    {anyFinite(), uniform(-1, 1)},
                                    {around({0.5, 1, 1.4142, 2}), uniform(-100, 100)},
                                    wholeRange<kind>,
                                    hugeExponent<kind>,
                                    worstLogarithm<kind>,
                                    thresholds<kind>,
                                    negativeBase<kind>,
                                    smallWholeExponent<kind>,
                                    subnormalBase<kind>};

const Sampler everyday{uniform(0.1, 10), uniform(-10, 10)};

constexpr unsigned traits = LengthFirst | MaskAll | Nearest;
constexpr unsigned blockTraits = PointersFirst | MaskAll | Nearest | ByBlock;

// Near 1 the logarithm's relative error is greatest, and a huge exponent shows all of it.
Exception nearOne32f(double bound) {
    const auto applies = [](const Point& p) {
        return std::abs(std::abs(p[0]) - 1) < 0x1p-5 && std::abs(p[1]) > 1000;
    };
    return {"|x| within 2^-5 of 1 and |y| above 1000", applies, bound};
}

const Exception nearOne64f{
    "x within 2^-8 of 1 and |y| above 50000",
    [](const Point& p) { return std::abs(p[0] - 1) < 0x1p-8 && std::abs(p[1]) > 50000; }, 1.3};

const Function pow32f{"power",
                      everyday,
                      samplers<Exponent::PerPoint>,
                      {{EXPORT(Pow_32f_A11), traits, twoToThe(-11.3)},
                       {EXPORT(Pow_32f_A21), traits, 7.5, {nearOne32f(9)}},
                       {EXPORT(Pow_32f_A24), blockTraits, 0.65, {nearOne32f(3.3)}}}};

const Function powx32f{"power",
                       everyday,
                       samplers<Exponent::PerBatch>,
                       {{EXPORT(Powx_32f_A11), traits, twoToThe(-11.4)},
                        {EXPORT(Powx_32f_A21), blockTraits, 3.3},
                        {EXPORT(Powx_32f_A24), blockTraits, 0.65, {nearOne32f(3.3)}}}};

const Function pow64f{"power",
                      everyday,
                      samplers<Exponent::PerPoint>,
                      {{EXPORT(Pow_64f_A26), traits, twoToThe(-26.8)},
                       {EXPORT(Pow_64f_A50), traits, 1.7},
                       {EXPORT(Pow_64f_A53), traits, 0.57, {nearOne64f}}}};

const Function powx64f{"power",
                       everyday,
                       samplers<Exponent::PerBatch>,
                       {{EXPORT(Powx_64f_A26), traits, twoToThe(-26.8)},
                        {EXPORT(Powx_64f_A50), traits, 2.2},
                        {EXPORT(Powx_64f_A53), traits, 0.57, {nearOne64f}}}};

constexpr auto all = "Pow_??f_* Powx_??f_*";
constexpr auto floats = "Pow_32f_* Powx_32f_*";
constexpr auto doubles = "Pow_64f_* Powx_64f_*";
constexpr auto exactAtOne = "Pow_??f_* Powx_32f_A2? Powx_64f_*";
constexpr auto quietingNaNs = "Pow_32f_A?1 Powx_32f_A11 Pow_64f_* Powx_64f_*";
constexpr auto keepingNaNs = "Pow_32f_A24 Powx_32f_A2?";

const SpecialCases powCases{
    {exactAtOne, {1, 100}, {1.0}},
    {exactAtOne, {1, 100}, {1.0}, NoError, upward},
    {exactAtOne, {7, -0.0}, {1.0}},
    {"Powx_32f_A11", {1, 100}, {bits32(0x3F7FFB0D)}},
    {doubles, {1, 0x1p1020}, {1.0}},
    {all, {1, qnan}, {1.0}},
    {all, {1, -inf}, {1.0}},
    {all, {qnan, -0.0}, {1.0}},

    {quietingNaNs, {signallingNaN, 5}, {quietedNaN}},
    {quietingNaNs, {5, signallingNaN}, {quietedNaN}},
    {quietingNaNs, {signallingNaN, qnan}, {quietedNaN}},
    {keepingNaNs, {signallingNaN, qnan}, {signallingNaN}},
    {keepingNaNs, {5, signallingNaN}, {signallingNaN}},
    {doubles, {5, bits64(0x7FF0000000000001)}, {bits64(0x7FF8000000000001)}},
    {"Powx_32f_A11 Powx_64f_*", {signallingNaN, 1}, {signallingNaN}},

    {all, {-0.0, -3}, {-inf}, WarnDomain},
    {all, {-0.0, -2}, {inf}, WarnDomain},
    {all, {-0.0, -inf}, {inf}, WarnDomain},
    {all, {0.0, -0.5}, {inf}, WarnDomain},
    {all, {-0.0, 3}, {-0.0}},
    {all, {-0.0, 2}, {0.0}},
    {all, {-0.0, 0.5}, {0.0}},

    {all, {-1, inf}, {1.0}},
    {all, {-0.5, inf}, {0.0}},
    {all, {0.5, -inf}, {inf}},
    {all, {2, inf}, {inf}},
    {all, {-2, -inf}, {0.0}},
    {all, {-inf, 5}, {-inf}},
    {all, {-inf, 0.5}, {inf}},
    {all, {-inf, -3}, {-0.0}},
    {all, {inf, -1}, {0.0}},

    // Which exponents are whole, and which of those odd.
    {all, {-1, 0.5}, {invalidNaN}, WarnDomain},
    {all, {-8, 1.5}, {invalidNaN}, WarnDomain},
    {all, {-2, -1}, {-0.5}},
    {all, {-2, 5}, {-32.0}},
    {all, {-1, 0x1p100}, {1.0}},
    {floats, {-1, 0x1p23 - 0.5}, {invalidNaN}, WarnDomain},
    {floats, {-1, 0x1p24 - 1}, {-1.0}},
    {floats, {-1, 0x1p24 + 2}, {1.0}},
    {doubles, {-1, 0x1p52 - 0.5}, {invalidNaN}, WarnDomain},
    {doubles, {-1, 0x1p53 - 1}, {-1.0}},
    {doubles, {-1, 0x1p53 + 2}, {1.0}},

    // The ends of the range give no warning, and keep the sign.
    {all, {-2, 5001}, {-inf}},
    {all, {-2, -5001}, {-0.0}},
    {floats, {2, 128}, {inf}},
    {floats, {2, -149}, {0x1p-149}},
    {floats, {-2, -151}, {-0.0}},
    {floats, {0x1p-140, 0.5}, {0x1p-70}},
    {doubles, {2, 1024}, {inf}},
    {doubles, {2, -1074}, {0x1p-1074}},
    {doubles, {-2, -1077}, {-0.0}},
    {doubles, {0x1p-1074, 0.5}, {0x1p-537}},

    // The order of the products shows in the last bit of a fourth power.
    {"Powx_32f_A21", {1.2, 4}, {0x1.096bbap1}},
    {"Powx_32f_A11", {1.2, 4}, {0x1.096bbcp1}},

    {doubles, {0x1.ff72p-1, 650000}, {about(1.0163270834126566e-306)}},
    {doubles, {2, -1020.003}, {about(8.881807019420598e-308)}, NoError, flushToZero},
    {floats, {1e-40, 0.5}, {0.0}, NoError, denormalsAreZero},
    {"Pow_32f_A?1 Powx_32f_A11", {-1e-40, -1}, {-inf}, WarnDomain, denormalsAreZero},
    {doubles, {-1e-310, -1}, {-inf}, WarnDomain, denormalsAreZero},

    // Under denormals-are-zero a subnormal result of a scalar routine is 0, with the sign applied
    // last. The routines for floats that compute in double round to a subnormal float.
    {doubles, {2, -1040}, {0.0}, NoError, denormalsAreZero},
    {doubles, {2, -1030}, {0.0}, NoError, denormalsAreZero},
    {doubles, {-2, -1041}, {-0.0}, NoError, denormalsAreZero},
    {"Pow_32f_A11 Pow_32f_A21", {0x1.9bee18p-26, 0x1.6p+2}, {0.0}, NoError, denormalsAreZero},
    {"Pow_32f_A11 Pow_32f_A21", {2, -130}, {0.0}, NoError, denormalsAreZero},
    {"Pow_32f_A11 Pow_32f_A21", {-2, -141}, {-0.0}, NoError, denormalsAreZero},
    {"Pow_32f_A24 Powx_32f_*", {2, -140}, {0x1p-140}, NoError, denormalsAreZero},

    // The routines that keep a NaN's bits also read a zero from the bits: a subnormal base is no
    // zero there, though the logarithm's arithmetic then takes it for one, ln 0 being about -732.
    {keepingNaNs, {-1e-40, -1}, {-inf}, NoError, denormalsAreZero},
    {keepingNaNs, {bits32(0x00000001), -1}, {inf}, NoError, denormalsAreZero},
    {keepingNaNs, {bits32(0x80000001), 0.5}, {invalidNaN}, WarnDomain, denormalsAreZero},
    {keepingNaNs, {bits32(0x00000001), bits32(0x00000001)}, {1.0}, NoError, denormalsAreZero},
};

}  // namespace
}  // namespace qzm::test

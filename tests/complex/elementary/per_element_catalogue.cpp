// The complex functions that go element by element. Each circular function takes its samplers and
// its special cases from its hyperbolic twin, turned by a right angle.

#include <cmath>
#include <complex>
#include <numbers>

#include "complex/elementary/unit_circle.h"

namespace qzm::test {
namespace {

constexpr double pi = std::numbers::pi;

// Samplers

// Draws for the real and the imaginary part of a hyperbolic function's argument.
using Regions = std::vector<std::pair<Draw, Draw>>;

std::vector<Sampler> upright(const Regions& regions, std::vector<Sampler> samplers = {}) {
    for (const auto& [x, y] : regions) samplers.emplace_back(eitherSign(x), eitherSign(y));
    return samplers;
}

std::vector<Sampler> turned(Regions regions, std::vector<Sampler> samplers = {}) {
    for (auto& [x, y] : regions) std::swap(x, y);
    return upright(regions, samplers);
}

const Draw zero = constant(0), any = anyBetween(0, inf), moderate = anyBetween(0x1p-40, 0x1p40);
const Sampler everyday{uniform(-4, 4), uniform(-4, 4)};

const Regions growing{{any, any},
                      {anyBetween(0x1p-40, 64), moderate},
                      {uniform(0, 200), any},
                      {uniform(700, 1500), any},
                      {around({0.5, 26.166, 89.416, 512, 710.476, 2048}), uniform(0, 7)},
                      {anyBetween(0x1p-70, 2), around({pi / 2, pi, 1001 * pi / 2, 0x1p17, 0x1p30})},
                      {zero, moderate},
                      {anyBetween(0x1p-40, 800), zero}};

const Regions branching{{any, any},
                        {moderate, moderate},
                        {uniform(0, 1.6), uniform(0, 1.6)},
                        {around({0.6417, 0.9, 1, 1.5, 135}), anyBetween(0x1p-70, 2)},
                        {anyBetween(0x1p-70, 2), around({0.6417, 0.9, 1, 1.5})},
                        {constant(1), any},
                        {any, constant(1)},
                        {zero, moderate},
                        {moderate, zero}};

// The same regions, aimed; `turn` swaps the parts, as `turned` does.
std::vector<Sampler> aimedAt(const Regions& regions, bool turn, std::vector<Sampler> samplers) {
    for (Sampler& sampler : turn ? turned(regions) : upright(regions)) {
        samplers.push_back(aimed(sampler));
    }
    return samplers;
}

// Where the real functions of the parts change their method or the result leaves the range, and
// where the angle's reduction changes.
const Regions growingAims{
    {beside({0.5, 26.166, 89.416, 512, 710.476, 2048}), uniform(0, 7)},
    {anyBetween(0x1p-70, 2), beside({pi / 2, pi, 1001 * pi / 2, 0x1p17, 0x1p30})},
    {beside({0x1p-5, 0x1p-11, 0x1p-18, 0x1p-26, 0x1p-67}), beside({0x1p-5, 0x1p-11, 0x1p-19})},
    // Beside an axis.
    {anyBetween(0x1p-40, 800), anyBetween(0x1p-1074, 0x1p-60)},
    {anyBetween(0x1p-1074, 0x1p-60), anyBetween(0x1p-40, 0x1p30)}};

std::vector<Sampler> growingSamplers(bool turn) {
    return aimedAt(growingAims, turn, turn ? turned(growing) : upright(growing));
}

// z = sin(u + iv) lies on the ellipse A = cosh v with B = sin u: beside the switches of the arc
// sine's and arc cosine's real part between x / A and the other leg, and of acosh A between the
// logarithm and the form near 1.
Point onEllipse(double u, double v, Random& random) {
    const std::complex z = std::sin(std::complex(u, v));
    return {random.sign() * z.real(), random.sign() * z.imag()};
}

Point besideCrossoverOfB(Random& random) {
    static const Draw u = beside({std::asin(0.9), std::asin(0.6417)});
    return onEllipse(u(random), anyBetween(0x1p-60, 40)(random), random);
}

Point besideCrossoverOfA(Random& random) {
    static const Draw v = beside({std::acosh(1.5)});
    return onEllipse(random.between(0, pi / 2), v(random), random);
}

const Regions branchingAims{{beside({1}), anyBetween(0x1p-70, 2)},
                            {beside({1}), anyBetween(0x1p-1074, 0x1p-70)},
                            {anyBetween(0x1p-70, 0x1p30), anyBetween(0x1p-1074, 0x1p-70)},
                            {anyBetween(0x1p-1074, 0x1p-70), anyBetween(0x1p-70, 0x1p30)}};

// The same point with its parts swapped, for a function turned by a right angle.
template <Point (*draw)(Random&)>
Point swapped(Random& random) {
    const Point p = draw(random);
    return {p[1], p[0]};
}

// The branching regions, turned or not, then these curves and the aims beside the axes.
template <Point (*first)(Random&), Point (*second)(Random&)>
std::vector<Sampler> besideCurves(bool turn, std::vector<Sampler> samplers) {
    samplers.push_back(aimed(turn ? Sampler(swapped<first>) : Sampler(first)));
    samplers.push_back(aimed(turn ? Sampler(swapped<second>) : Sampler(second)));
    return aimedAt(branchingAims, turn, samplers);
}

std::vector<Sampler> ellipse(bool turn) {
    return besideCurves<besideCrossoverOfB, besideCrossoverOfA>(
        turn, turn ? turned(branching) : upright(branching));
}

// Where each part of the arc tangent changes its form: 1 - |z|^2 = +-0.03, and
// 4x = 0.03 |1 - z|^2.
Point besideDepthBound(Random& random) {
    static const Draw radius = beside({std::sqrt(0.97), std::sqrt(1.03)});
    const std::complex z = std::polar(radius(random), random.between(-pi, pi));
    return {z.real(), z.imag()};
}

Point besideRealBound(Random& random) {
    static const Draw factor = beside({1});
    const double x = random.between(0.0076, 134.3);
    const double y = std::sqrt(std::max(0.0, 4 * x / 0.03 - (x - 1) * (x - 1))) * factor(random);
    return {random.sign() * x, random.sign() * y};
}

std::vector<Sampler> arcTangent(bool turn) {
    const std::vector<Sampler> circle{nearUnitCircle, onUnitCircle};
    return besideCurves<besideDepthBound, besideRealBound>(
        turn, turn ? turned(branching, circle) : upright(branching, circle));
}

Point withExponent(Point base, Random& random, double reach) {
    return {base[0], base[1], random.between(-reach, reach), random.between(-reach, reach)};
}

// Results all over the range and beyond it, from bases whose logarithm is small.
Point steepPower(Random& random) {
    Random shared = random.perBatch();
    const double exponent = shared.sign() * std::exp2(shared.between(0, 24));
    const double reach = (random.isSingle() ? 110 : 750) / std::abs(exponent);
    const std::complex z =
        std::exp(std::complex(random.between(-reach, reach), random.between(-reach, reach)) / 1.06);
    return {z.real(), z.imag(), exponent, shared.between(-1, 1)};
}

// w ln z = s for an s whose real part lies beside one of the ends of the range of e^s.
Point besideExponentBounds(Random& random) {
    Random shared = random.perBatch();
    const std::complex w(shared.sign() * std::exp2(shared.between(0, 10)), shared.between(-1, 1));
    static const Draw wide = beside({-2048, -745.13, -744.44, -708.396, 709.7827, 2048});
    static const Draw single = beside({-2048, -103.98, -103.279, -87.33655, 88.7228, 2048});
    const double target = (random.isSingle() ? single : wide)(random);
    const std::complex z = std::exp(std::complex(target, random.between(-3, 3)) / w);
    return {z.real(), z.imag(), w.real(), w.imag()};
}

const Sampler everydayPower{uniform(-4, 4), uniform(-4, 4), uniform(-3, 3), uniform(-3, 3)};
const std::vector<Sampler> powers{
    {anyFinite(), anyFinite(), uniform(-1.1, 1.1), uniform(-1, 1)},
    {constant(-1), zero, anyBetween(1, 0x1p50), zero},
    {anyBetween(0.1, 10), zero, uniform(-330, 330), zero},
    {uniform(-4, 4), uniform(-4, 4), eitherSign(anyBetween(0x1p-70, 300)),
     eitherSign(anyBetween(0x1p-70, 300))},
    +[](Random& random) { return withExponent(nearUnitCircle(random), random, 200); },
    steepPower,
    // Where |z|^2 begins to be carried with its rounding errors, and the exponent magnifies them.
    aimed(+[](Random& random) {
        static const Draw radius = beside({std::sqrt(0.5), std::sqrt(1.5)});
        const std::complex z = std::polar(radius(random), random.between(-pi, pi));
        Random shared = random.perBatch();
        return withExponent({z.real(), z.imag()}, shared, 300);
    }),
    // Where the real part of w ln z lets the result overflow or underflow, or goes past the bound
    // beyond which the element routine computes no exponential.
    aimed(besideExponentBounds)};

// Exports

template <int exponent>
bool productExceeds(const Point& p) {
    const double product = std::abs(std::complex(p[2], p[3]) * std::log(std::complex(p[0], p[1])));
    return std::isfinite(product) && product > std::ldexp(1.0, exponent);
}

const std::vector<Exception> none;
const std::vector<Exception> log10Of64fc{besideUnitCircle};
const std::vector<Exception> powerOf32fc{
    {"|w ln z| above 2^28: the error grows by about 1 ulp for every 2^39", productExceeds<28>,
     inf}};
const std::vector<Exception> powerOf64fc{
    {"|w ln z| above 1024: the error grows by about 1 ulp for every 1000", productExceeds<10>, inf},
    {"|w ln z| from 64 to 1024", productExceeds<6>, 1.9}};

// The three levels run one kernel, so one bound in ulp serves them all.
Export level(const char* name, Callable callable, unsigned traits, double ulps,
             std::vector<Exception> exceptions) {
    Export result{name, callable, LengthFirst | FlagsOnly | X87Extended | traits, ulps, exceptions};
    if (result.isRelative()) {
        const double relative = callable.shape.single ? 0x1p-23 : 0x1p-52;
        result.bound *= relative;
        for (Exception& exception : result.exceptions) exception.bound *= relative;
    }
    return result;
}

#define LEVELS(record, a, b, c, ...)                                \
    std::vector<Export>({level(EXPORT(record##_A##a), __VA_ARGS__), \
                         level(EXPORT(record##_A##b), __VA_ARGS__), \
                         level(EXPORT(record##_A##c), __VA_ARGS__)})

// On 64fc the x87 unit does all the rounding, whatever the caller's mode.
#define PER_ELEMENT(f, everyday, samplers, traits, bound64, exceptions32, exceptions64) \
    const Function f##32fc("complex/elementary", everyday, samplers,                    \
                           LEVELS(f##_32fc, 11, 21, 24, traits, 0.501, exceptions32));  \
    const Function f##64fc("complex/elementary", everyday, samplers,                    \
                           LEVELS(f##_64fc, 26, 50, 53, traits | Nearest, bound64, exceptions64))
#define BY_PARTS(f, samplers, bound64) PER_ELEMENT(f, everyday, samplers, 0, bound64, none, none)

BY_PARTS(Sinh, growingSamplers(false), 0.505);
BY_PARTS(Cosh, growingSamplers(false), 0.505);
BY_PARTS(Tanh, growingSamplers(false), 0.505);
BY_PARTS(Sin, growingSamplers(true), 0.505);
BY_PARTS(Cos, growingSamplers(true), 0.505);
BY_PARTS(Tan, growingSamplers(true), 0.505);
BY_PARTS(Asinh, ellipse(true), 0.505);
BY_PARTS(Acosh, ellipse(false), 0.505);
BY_PARTS(Atanh, arcTangent(false), 0.55);
BY_PARTS(Asin, ellipse(false), 0.505);
BY_PARTS(Acos, ellipse(false), 0.505);
BY_PARTS(Atan, arcTangent(true), 0.55);
// The logarithm's switches: x beside 1, where ln |z| cancels, and either part beside an axis.
PER_ELEMENT(Log10, everyday,
            aimedAt(branchingAims, false, upright(branching, {nearUnitCircle, onUnitCircle})), 0,
            0.53, none, log10Of64fc);
PER_ELEMENT(Pow, everydayPower, powers, ByModulus, 0.6, powerOf32fc, powerOf64fc);
PER_ELEMENT(Powx, everydayPower, powers, ByModulus, 0.6, powerOf32fc, powerOf64fc);

// Special cases

struct Case {
    double x, y;
    Expected re, im;
    StatusCode status = NoError;
};

Expected operator-(Expected part) { return {-part.value, part.match}; }

enum Parity { Odd, Even, Neither };

// Enters each case with its mirror images: f(conj z) = conj f(z), and f(-z) = -+f(z). The sign of
// a NaN means nothing, so a NaN is not mirrored. `circular` names f(iz), over i if f is odd.
struct Mirrored {
    Mirrored(const char* exports, const char* circular, Parity parity, std::vector<Case> cases) {
        for (const Case& c : std::vector(cases)) {
            if (!std::isnan(c.y)) cases.push_back({c.x, -c.y, c.re, -c.im, c.status});
        }
        for (const Case& c : std::vector(cases)) {
            if (std::isnan(c.x)) continue;
            if (parity == Odd) cases.push_back({-c.x, c.y, -c.re, c.im, c.status});
            if (parity == Even) cases.push_back({-c.x, c.y, c.re, -c.im, c.status});
        }
        for (const auto& [x, y, re, im, status] : cases) {
            SpecialCases{{exports, {x, y}, {re, im}, status}};
            if (circular == nullptr) continue;
            SpecialCases{{circular,
                          {y, -x},
                          parity == Odd ? std::array{im, -re} : std::array{re, im},
                          status}};
        }
    }
};

const Mirrored sinhCases{"Sinh_??fc_*",
                         "Sin_??fc_*",
                         Odd,
                         {{0, 0, 0.0, 0.0},
                          {0, 2, -0.0, about(0.9092974268256817)},
                          {0, inf, 0.0, anyNaN},
                          {0, qnan, 0.0, anyNaN},
                          {1, 0, about(1.1752011936438014), 0.0},
                          {1, inf, anyNaN, anyNaN},
                          {1, signallingNaN, anyNaN, anyNaN},
                          {1000, 0, inf, 0.0},
                          {1000, 2, -inf, inf, WarnOverflow},
                          {3000, 4, -inf, -inf, WarnOverflow},
                          {inf, 0, inf, 0.0},
                          {inf, 0.5, inf, inf},
                          {inf, 2, -inf, inf},
                          {inf, inf, inf, anyNaN},
                          {inf, qnan, inf, anyNaN},
                          {qnan, 0, anyNaN, 0.0},
                          {signallingNaN, 1, anyNaN, anyNaN},
                          {qnan, inf, anyNaN, anyNaN}}};

const Mirrored coshCases{"Cosh_??fc_*",
                         "Cos_??fc_*",
                         Even,
                         {{0, 0, 1.0, 0.0},
                          {0, 100, about(0.8623188722876839), -0.0},
                          {0, inf, anyNaN, 0.0},
                          {0, qnan, anyNaN, -0.0},
                          {1, 0, about(1.5430806348152437), 0.0},
                          {1, inf, anyNaN, anyNaN},
                          {1, signallingNaN, anyNaN, anyNaN},
                          {1000, 0, inf, 0.0},
                          {1000, 2, -inf, inf, WarnOverflow},
                          {3000, 4, -inf, -inf, WarnOverflow},
                          {inf, 0, inf, 0.0},
                          {inf, 0.5, inf, inf},
                          {inf, 2, -inf, inf},
                          {inf, inf, inf, anyNaN},
                          {inf, qnan, inf, anyNaN},
                          {qnan, 0, anyNaN, 0.0},
                          {signallingNaN, 1, anyNaN, anyNaN},
                          {qnan, inf, anyNaN, anyNaN}}};

const Mirrored tanhCases{"Tanh_??fc_*",
                         "Tan_??fc_*",
                         Odd,
                         {{0, 0, 0.0, 0.0},
                          {0, 2, 0.0, about(-2.185039863261519)},
                          {0, inf, anyNaN, anyNaN},
                          {0, qnan, anyNaN, anyNaN},
                          {1, 0, about(0.7615941559557649), 0.0},
                          {600, inf, anyNaN, anyNaN},
                          {1, signallingNaN, anyNaN, anyNaN},
                          {600, 0, 1.0, 0.0},
                          {600, 1, 1.0, 0.0},
                          {600, 2, 1.0, -0.0},
                          {inf, 0, 1.0, 0.0},
                          {inf, 2, 1.0, -0.0},
                          {inf, inf, 1.0, 0.0},
                          {inf, qnan, 1.0, 0.0},
                          {signallingNaN, 0, anyNaN, 0.0},
                          {qnan, 1, anyNaN, anyNaN},
                          {qnan, inf, anyNaN, anyNaN}}};

const Expected acosh2 = about(1.3169578969248168), asinh2 = about(1.4436354751788103);

const Mirrored asinhCases{"Asinh_??fc_*",
                          "Asin_??fc_*",
                          Odd,
                          {{0, 0, 0.0, 0.0},
                           {0, 0.5, 0.0, about(pi / 6)},
                           {0, 1, 0.0, pi / 2},
                           {0, 2, acosh2, pi / 2},
                           {0, inf, inf, pi / 2},
                           {0, qnan, anyNaN, anyNaN},
                           {2, 0, asinh2, 0.0},
                           {1, inf, inf, pi / 2},
                           {1, signallingNaN, anyNaN, anyNaN},
                           {inf, 0, inf, 0.0},
                           {inf, 1, inf, 0.0},
                           {inf, inf, inf, pi / 4},
                           {inf, qnan, inf, anyNaN},
                           {signallingNaN, 0, anyNaN, 0.0},
                           {qnan, 1, anyNaN, anyNaN},
                           {qnan, inf, inf, anyNaN}}};

const Mirrored atanhCases{"Atanh_??fc_*",
                          "Atan_??fc_*",
                          Odd,
                          {{0, 0, 0.0, 0.0},
                           {0, 1, 0.0, pi / 4},
                           {0, inf, 0.0, pi / 2},
                           {0, qnan, 0.0, anyNaN},
                           {0.5, 0, about(0.5493061443340549), 0.0},
                           {1, 0, inf, 0.0},
                           {2, 0, about(0.5493061443340549), pi / 2},
                           {1, inf, 0.0, pi / 2},
                           {1, signallingNaN, anyNaN, anyNaN},
                           {inf, 0, 0.0, pi / 2},
                           {inf, 1, 0.0, pi / 2},
                           {inf, inf, 0.0, pi / 2},
                           {inf, signallingNaN, 0.0, anyNaN},
                           {signallingNaN, 0, anyNaN, anyNaN},
                           {qnan, 1, anyNaN, anyNaN},
                           {qnan, inf, 0.0, pi / 2}}};

// In the upper half plane acos z = acosh(z) / i.
std::vector<Case> overI(std::vector<Case> cases) {
    for (Case& c : cases) c = {c.x, c.y, c.im, -c.re};
    return cases;
}

const std::vector<Case> upperAcosh{{0, 0, 0.0, pi / 2},
                                   {-0.0, 0, 0.0, pi / 2},
                                   {0, 2, asinh2, pi / 2},
                                   {0, inf, inf, pi / 2},
                                   {0.5, 0, 0.0, about(1.0471975511965979)},
                                   {1, 0, 0.0, 0.0},
                                   {-1, 0, 0.0, pi},
                                   {2, 0, acosh2, 0.0},
                                   {-2, 0, acosh2, pi},
                                   {-1, inf, inf, pi / 2},
                                   {1, signallingNaN, anyNaN, anyNaN},
                                   {inf, 0, inf, 0.0},
                                   {inf, 5, inf, 0.0},
                                   {-inf, 0, inf, pi},
                                   {-inf, 5, inf, pi},
                                   {inf, inf, inf, pi / 4},
                                   {-inf, inf, inf, 2.356194490192345},
                                   {signallingNaN, 0, anyNaN, anyNaN},
                                   {qnan, 1, anyNaN, anyNaN},
                                   {qnan, inf, inf, anyNaN}};

const Mirrored acoshCases{"Acosh_??fc_*", nullptr, Neither, upperAcosh};
const Mirrored acosCases{"Acos_??fc_*", nullptr, Neither, overI(upperAcosh)};

constexpr double rightAngle10 = 0.6821881769209207;  // pi/2 * log10 e

const Mirrored log10Cases{"Log10_??fc_*",
                          nullptr,
                          Neither,
                          {{0, 0, -inf, 0.0},
                           {-0.0, 0, -inf, 2 * rightAngle10},
                           {1, 0, 0.0, 0.0},
                           {100, 0, 2.0, 0.0},
                           {-1, 0, 0.0, 2 * rightAngle10},
                           {5, inf, inf, rightAngle10},
                           {1, signallingNaN, anyNaN, anyNaN},
                           {inf, 1, inf, 0.0},
                           {-inf, 1, inf, 2 * rightAngle10},
                           {inf, inf, inf, rightAngle10 / 2},
                           {-inf, inf, inf, 1.0232822653813811},
                           {-inf, qnan, inf, anyNaN},
                           {signallingNaN, 0, anyNaN, anyNaN},
                           {qnan, inf, inf, anyNaN}}};

const SpecialCases otherCases{
    // A NaN part that the arc tangent carries over comes back quiet, its sign and payload kept.
    {"Atanh_??fc_*", {0, -signallingNaN}, {0.0, -quietedNaN}},
    {"Atanh_??fc_*", {-0.0, qnan}, {-0.0, qnan}},
    {"Atan_??fc_*", {-signallingNaN, -0.0}, {-quietedNaN, -0.0}},
    {"Atan_??fc_*", {qnan, 0}, {qnan, 0.0}},

    // Where acos and acosh part ways.
    {"Acos_??fc_*", {0, qnan}, {pi / 2, anyNaN}},
    {"Acosh_??fc_*", {0, qnan}, {anyNaN, anyNaN}},
    {"Acos_??fc_*", {-inf, qnan}, {anyNaN, inf}},
    {"Acosh_??fc_*", {-inf, qnan}, {inf, anyNaN}},

    // An overflow of one part, of the rounding to float alone, and beside a subnormal part.
    {"Cosh_64fc_*", {711, 1.5}, {about(2.1478033373565022e+307), inf}, WarnOverflow},
    {"Cos_32fc_*", {1, 100}, {inf, -inf}, WarnOverflow},
    {"Sinh_64fc_*", {1000, 0x1p-1074}, {inf, about(4.866722286500082e+110)}, WarnOverflow},

    // Directed rounding must not stop a huge result short of infinity, nor push tanh past 1.
    {"Sinh_??fc_* Cosh_??fc_*", {3000, 1}, {inf, inf}, WarnOverflow, downward},
    {"Sinh_??fc_* Cosh_??fc_*", {3000, 4}, {-inf, -inf}, WarnOverflow, towardZero},
    {"Tanh_??fc_*", {-600, 1}, {-1.0, 0.0}, NoError, downward},

    // The parts are widened, and the result narrowed, on the processor: a subnormal part is zero
    // under denormals-are-zero, and a constant result part rounds in the caller's mode.
    {"Sinh_32fc_* Tanh_32fc_* Tan_32fc_* Atan_32fc_* Atanh_32fc_* Asin_32fc_*",
     {-0x1p-149, 0},
     {-0.0, 0.0},
     NoError,
     denormalsAreZero},
    {"Cosh_32fc_*", {0x1p-149, 1}, {about(0.5403023058681398), 0.0}, NoError, denormalsAreZero},
    {"Acos_32fc_*", {0, 0}, {bits32(0x3FC90FDA), -0.0}, NoError, downward},

    // The special values of exp(w ln z).
    {"Pow*_??fc_*", {0, 0, 0, 0}, {anyNaN, anyNaN}},
    {"Pow*_??fc_*", {0, 0, 1, 0}, {0.0, 0.0}},
    {"Pow*_??fc_*", {0, 0, -1, 0}, {inf, anyNaN}},
    {"Pow*_??fc_*", {2, 0, 0, 0}, {1.0, 0.0}},
    {"Pow*_??fc_*", {inf, 0, 2, 0}, {inf, anyNaN}},
    {"Pow*_??fc_*", {1, 1, qnan, 1}, {anyNaN, anyNaN}},
    {"Pow*_??fc_*", {-4, 0, 0.5, 0}, {about(0), about(2)}},
    {"Pow*_??fc_*", {-4, -0.0, 0.5, 0}, {about(0), about(-2)}},
    {"Pow*_??fc_*", {2, 0, 10, 0}, {1024.0, 0.0}},

    // A zero part in either argument suppresses the warning. The signs are those of the phase.
    {"Pow*_??fc_*", {10, 1, 400, 1}, {-inf, -inf}, WarnOverflow},
    {"Pow*_??fc_*", {10, 1, 4000, 0}, {-inf, inf}},
    {"Pow*_??fc_*", {10, 0, 400, 1}, {-inf, inf}},
    {"Pow*_??fc_*", {10, 0, -4000, 1}, {-0.0, 0.0}},

    // With ln z rounded to double, the first would be 605 ulp off and the second finite.
    {"Pow*_64fc_*", {10, 0, 300, 0}, {about(1e300), 0.0}},
    {"Pow*_64fc_*", {2, 0, 1024, 0}, {inf, 0.0}},
};

}  // namespace
}  // namespace qzm::test

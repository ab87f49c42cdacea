// The conjugate and the four operations.

#include <cfloat>
#include <cmath>

#include "support/catalogue.h"

namespace qzm::test {
namespace {

// Samplers

Sampler allParts(Draw magnitude) {
    // One draw stands in all four places, so both operands get the same range of magnitudes, with
    // either sign.
    const Draw part = eitherSign(magnitude);
    return {part, part, part, part};
}

// The two terms in one part of the product, and of the quotient, agree to the last bit or nearly.
Point cancelling(Random& random, int reach) {
    const auto part = [&](int exponent) {
        return std::ldexp(eitherSign(anyBetween(1, 2))(random), exponent);
    };
    // The two operands get separate scales, so the product's exponent can reach about twice
    // `reach` either way. With 120 for floats that is far past both overflow and underflow.
    const int first = static_cast<int>(random.between(-reach, reach));
    const int second = static_cast<int>(random.between(-reach, reach));
    // The tilt sets b's scale apart from a's by a factor of up to 2^5, so the cancelling terms do
    // not always come from parts of like size.
    const int tilt = static_cast<int>(random.between(-5, 5));
    const double a = part(first), b = part(first + tilt), c = part(second);
    // In half of the points the terms cancel but for rounding. In the others the nudge leaves a
    // remainder of 2^-53 to 2^-10 of a term.
    const double nudge = random.bits() % 2 == 0 ? 1 : 1 + std::exp2(random.between(-53, -10));
    // This makes |b d| equal to |a c| but for rounding and the nudge: a = 3, b = 2, c = 4 give d =
    // 6, and a c - b d = 12 - 12. With the other sign a c + b d cancels, which is the real part of
    // the quotient's numerator. Dividing first matters: a / b stays within about 2^6 either way,
    // while a * c could overflow when the reach is 1015.
    const double d = random.sign() * (a / b * c * nudge);
    // Exchanging c and d moves the cancellation to the imaginary part, which is then a c + b d in
    // the product and b d - a c in the product by the conjugate.
    return random.bits() % 2 == 0 ? Point{a, b, c, d} : Point{a, b, d, c};
}

Point cancellingNearOne(Random& random) { return cancelling(random, 8); }
Point cancellingAnywhere(Random& random) {
    // The reach leaves room for the tilt and for d, whose exponent can pass c's by about 6: 120
    // keeps the parts below 2^128 for floats, and 1015 keeps them below 2^1024 for doubles.
    return cancelling(random, random.isSingle() ? 120 : 1015);
}

Point withZeroParts(Random& random) {
    // The parts beside the zeros come from the whole range in half of the points and are modest in
    // the others.
    const Draw magnitude = random.bits() % 2 == 0 ? anyBetween(0, inf) : uniform(0.01, 100);
    Point point = allParts(magnitude)(random);
    // Multiplying by zero instead of assigning it keeps the sign, so -3 becomes -0.0 and zeros of
    // both signs are tried.
    point[random.bits() % 2] *= 0;
    if (random.bits() % 2 == 0) point[2 + random.bits() % 2] *= 0;
    // Up to here src1 has a zero made for it in every point, and src2 has one only beside it.
    // Exchanging the operands in a third of the points also gives a zero part to src2 alone, which
    // matters for a divisor.
    if (random.bits() % 3 == 0) return {point[2], point[3], point[0], point[1]};
    return point;
}

// The first two bounds are for the parts of src1 and the last two for those of src2, so that
// operands of very different scale meet.
Sampler between(double low1, double high1, double low2, double high2) {
    const Draw first = eitherSign(anyBetween(low1, high1));
    const Draw second = eitherSign(anyBetween(low2, high2));
    return {first, first, second, second};
}

// The vector comes by value and is extended in place, so a caller's own ranges stay in front of
// the four samplers that both precisions share.
std::vector<Sampler> wholeRangeAnd(std::vector<Sampler> samplers) {
    samplers.insert(samplers.end(), {allParts(anyBetween(0, inf)), cancellingNearOne,
                                     cancellingAnywhere, withZeroParts});
    return samplers;
}

const Draw modest = eitherSign(uniform(0.01, 100));
const Sampler everyday{modest, modest, modest, modest};

// Beside the whole range, sums are drawn from its two ends: near 2^-120 a difference can fall
// below the least normal float, 2^-126, and near the top a sum can overflow.
const std::vector<Sampler> terms32{allParts(anyBetween(0, inf)), allParts(anyBetween(0, 0x1p-120)),
                                   allParts(anyBetween(0x1p120, inf))};
const std::vector<Sampler> terms64{allParts(anyBetween(0, inf)), allParts(anyBetween(0, 0x1p-1015)),
                                   allParts(anyBetween(0x1p1015, inf))};

// The products of these ranges straddle the limits of floats: 2^-77 to 2^-55 squared runs from
// 2^-154 to 2^-110, across the subnormal numbers, and 2^60 to 2^66 squared runs from 2^120 to
// 2^132, across the overflow at 2^128. The last two pair a small operand with a large one.
const std::vector<Sampler> factors32 = wholeRangeAnd(
    {allParts(anyBetween(0x1p-77, 0x1p-55)), allParts(anyBetween(0x1p60, 0x1p66)),
     between(0x1p-90, 0x1p-60, 0x1p55, 0x1p64), between(0x1p60, 0x1p70, 0x1p-66, 0x1p-58)});
const std::vector<Sampler> factors64 = wholeRangeAnd(
    {allParts(anyBetween(0x1p-484, 0x1p511)), allParts(anyBetween(0x1p-540, 0x1p-505)),
     allParts(anyBetween(0x1p505, 0x1p514)), allParts(anyBetween(0x1p-490, 0x1p-450)),
     allParts(around({0x1p-484, 0x1p-459, 0x1.6a09ep510, 0x1.00001p511})),
     between(0, 0x1p-1000, 0x1p-10, 0x1p60), between(0x1p1000, inf, 0x1p-20, 0x1p20),
     between(0x1p-10, 0x1p10, 0x1p495, 0x1p511)});

// The limits of the plain formulas

// Zero is in range: it is exact.
template <int limit>
bool isOutOfRange(long double x) {
    // The limits themselves are in range: with 125, both 2^125 and 2^-125 pass. A NaN fails the
    // comparison and so counts as in range.
    return x != 0 && std::abs(std::log2(x)) > limit;
}

// In the x87 format's wider exponent range neither the modulus nor a product of two overflows:
// 2^1023 times 2^1023 is 2^2046, which a double could not hold.
long double modulus(double re, double im) {
    return std::hypot(static_cast<long double>(re), static_cast<long double>(im));
}

template <int limit>
bool productOutOfRange(const Point& p) {
    // The product of the moduli bounds each of the four terms, so one comparison covers both parts
    // of the result.
    return isOutOfRange<limit>(modulus(p[0], p[1]) * modulus(p[2], p[3]));
}

template <int limit>
bool quotientOutOfRange(const Point& p) {
    const long double divisor = modulus(p[2], p[3]);
    // A zero divisor needs its own test, because isOutOfRange lets zero pass. The numerator has
    // the modulus |src1| |src2| and is scaled by the reciprocal of |src2|^2, so both must be in
    // range. A divisor of 2^63 is out at limit 125, since its square is 2^126, even if the
    // quotient itself is ordinary.
    return divisor == 0 || productOutOfRange<limit>(p) || isOutOfRange<limit>(divisor * divisor);
}

template <int exponent>
bool productIsBelow(const Point& p) {
    // A zero product has the logarithm -infinity and so counts as below, unlike in isOutOfRange.
    return std::log2(modulus(p[0], p[1]) * modulus(p[2], p[3])) < exponent;
}

template <int exponent>
bool productOrSquareIsBelow(const Point& p) {
    // Passing src2 as both operands gives |src2|^2, the other quantity that the quotient's formula
    // has to form.
    return productIsBelow<exponent>(p) || productIsBelow<exponent>({p[2], p[3], p[2], p[3]});
}

// The bound of inf sets no limit to the error where a condition holds. The second condition is
// wider at the small end, 2^-110 instead of 2^-125, and is for flushing alone.
const std::vector<Exception> plainProduct32{
    {"|src1| |src2| outside 2^-125 to 2^125", productOutOfRange<125>, inf},
    {"|src1| |src2| below 2^-110, when subnormals are flushed", productIsBelow<-110>, inf, true}};
const std::vector<Exception> plainProduct64{
    {"|src1| |src2| outside 2^-1021 to 2^1021", productOutOfRange<1021>, inf},
    {"|src1| |src2| below 2^-990, when subnormals are flushed", productIsBelow<-990>, inf, true}};
// The same limits as for the product, but the square of the divisor must keep to them as well.
const std::vector<Exception> plainQuotient32{
    {"|src1| |src2| or |src2|^2 outside 2^-125 to 2^125", quotientOutOfRange<125>, inf},
    {"|src1| |src2| or |src2|^2 below 2^-110, when subnormals are flushed",
     productOrSquareIsBelow<-110>, inf, true}};
const std::vector<Exception> plainQuotient64{
    {"|src1| |src2| or |src2|^2 outside 2^-1021 to 2^1021", quotientOutOfRange<1021>, inf},
    {"|src1| |src2| or |src2|^2 below 2^-990, when subnormals are flushed",
     productOrSquareIsBelow<-990>, inf, true}};

// The correction to the reciprocal of |w|^2 is subnormal there.
const std::vector<Exception> hugeDivisor{{"the divisor's larger part from 2^508 to 2^511",
                                          [](const Point& p) {
                                              const double larger =
                                                  std::fmax(std::abs(p[2]), std::abs(p[3]));
                                              // The range is half open: 2^508 belongs to it and
                                              // 0x1.00001p511 does not. At 2^508 the reciprocal of
                                              // |w|^2 is at most 2^-1016, and a correction 2^-53
                                              // times as large is about 2^-1069, below the least
                                              // normal double, 2^-1022.
                                              return larger >= 0x1p508 && larger < 0x1.00001p511;
                                          },
                                          3}};

// Functions

constexpr const char* family = "complex/arith";
// The plain formulas can lose a part that cancels, though the error stays small beside the whole
// result, so the rows of the fast levels add ByModulus.
constexpr unsigned traits = LengthFirst | MaskAll, plain = traits | ByModulus;
// Only the two accurate quotients of doubles use this. The last bit there can depend on the other
// element of a pair, as the test ComplexDiv shows.
constexpr unsigned inPairs = LengthFirst | FlagsOnly | X87Extended | ByBlock;

// The conjugate only flips a sign, so its bound is 0. A bound of 0.5 asks for correct rounding,
// and 0.501 leaves hardly any room beyond it.
const Function functions[]{
    {family,
     {modest, modest},
     {{anyFinite(), anyFinite()}},
     {{EXPORT(Conj_32fc_A24), LengthFirst | FlagsOnly, 0}}},
    {family,
     {modest, modest},
     {{anyFinite(), anyFinite()}},
     {{EXPORT(Conj_64fc_A53), LengthFirst | FlagsOnly, 0}}},
    {family, everyday, terms32, {{EXPORT(Add_32fc_A24), traits, 0.5}}},
    {family, everyday, terms64, {{EXPORT(Add_64fc_A53), traits, 0.5}}},
    {family, everyday, terms32, {{EXPORT(Sub_32fc_A24), traits, 0.5}}},
    {family, everyday, terms64, {{EXPORT(Sub_64fc_A53), traits, 0.5}}},
    {family,
     everyday,
     factors32,
     {{EXPORT(Mul_32fc_A11), plain, twoToThe(-22.5), plainProduct32},
      {EXPORT(Mul_32fc_A21), traits, 0.501},
      {EXPORT(Mul_32fc_A24), traits, 0.501}}},
    {family,
     everyday,
     factors64,
     {{EXPORT(Mul_64fc_A26), plain, twoToThe(-51.5), plainProduct64},
      {EXPORT(Mul_64fc_A50), traits, 0.501},
      {EXPORT(Mul_64fc_A53), traits, 0.501}}},
    {family,
     everyday,
     factors32,
     {{EXPORT(MulByConj_32fc_A11), plain, twoToThe(-22.5), plainProduct32},
      {EXPORT(MulByConj_32fc_A21), traits, 0.501},
      {EXPORT(MulByConj_32fc_A24), traits, 0.501}}},
    {family,
     everyday,
     factors64,
     {{EXPORT(MulByConj_64fc_A26), plain, twoToThe(-51.5), plainProduct64},
      {EXPORT(MulByConj_64fc_A50), traits, 0.501},
      {EXPORT(MulByConj_64fc_A53), traits, 0.501}}},
    // The fast level allows for the poorest reciprocal estimate that a processor may have.
    {family,
     everyday,
     factors32,
     {{EXPORT(Div_32fc_A11), plain, twoToThe(-11.4), plainQuotient32},
      {EXPORT(Div_32fc_A21), traits, 0.501},
      {EXPORT(Div_32fc_A24), traits, 0.501}}},
    {family,
     everyday,
     factors64,
     {{EXPORT(Div_64fc_A26), plain, twoToThe(-50.4), plainQuotient64},
      {EXPORT(Div_64fc_A50), inPairs, 1.0, hugeDivisor},
      {EXPORT(Div_64fc_A53), inPairs, 1.0, hugeDivisor}}},
};

// Special cases

const SpecialCases sumCases{
    {"Conj_*", {1, 0.0}, {1, -0.0}},
    {"Conj_*", {-inf, -0.0}, {-inf, 0.0}},
    {"Conj_*", {signallingNaN, signallingNaN}, {signallingNaN, -signallingNaN}},
    {"Conj_32fc_*", {0x1p-149, 0x1p-149}, {0x1p-149, -0x1p-149}, NoError, flushBoth},

    {"Add_??fc_*", {inf, -0.0, -inf, -0.0}, {invalidNaN, -0.0}},
    {"Sub_??fc_*", {1, 1, 1, inf}, {0.0, -inf}},
    {"Add_32fc_*", {3e38, 0, 3e38, 0}, {inf, 0.0}, WarnOverflow},
    {"Add_32fc_*", {3e38, 0, 3e38, 0}, {FLT_MAX, 0.0}, NoError, towardZero},
    {"Add_64fc_*", {1e308, 0, 1e308, 0}, {inf, 0.0}, WarnOverflow},
    {"Sub_32fc_*", {1, -3e38, 2, 3e38}, {-1, -inf}, WarnOverflow},
    {"Sub_64fc_*", {1, -1e308, 2, 1e308}, {-1, -inf}, WarnOverflow},
    // An infinity in the other part hides an overflow; a NaN does not.
    {"Add_32fc_*", {inf, 3e38, 0, 3e38}, {inf, inf}},
    {"Add_32fc_*", {qnan, 3e38, 0, 3e38}, {qnan, inf}, WarnOverflow},
    {"Sub_64fc_*", {1e308, 0, -1e308, signallingNaN}, {inf, quietedNaN}, WarnOverflow},
    // Of two NaNs in a part, src1's comes out.
    {"Add_??fc_* Sub_??fc_*", {nanA, nanB, nanC, nanD}, {chosen(nanA), chosen(nanB)}},
    {"Add_??fc_* Sub_??fc_*", {nanC, nanD, nanB, nanA}, {chosen(quiet(nanC)), chosen(quiet(nanD))}},
};

// Each question mark stands for one character: A2? takes in A21 and A24, and A5? takes in A50 and
// A53. The fast levels, A11 and A26, treat NaNs and infinities otherwise and have rows of their
// own.
constexpr const char* mul = "Mul_32fc_A2? Mul_64fc_A5?";
constexpr const char* mulByConj = "MulByConj_32fc_A2? MulByConj_64fc_A5?";
// The star also takes in MulByConj, so this is for inputs where the conjugate makes no difference
// to the expected parts.
constexpr const char* products = "Mul*_32fc_A2? Mul*_64fc_A5?";

// Inputs are {a, b, c, d}: {1, 2, 3, 4} gives 3 - 8 = -5 and 4 + 6 = 10, or with the conjugate 3 +
// 8 = 11 and 6 - 4 = 2. Infinite results at the accurate levels agree with putting 1 for an
// infinity and 0 for the part beside it: {2, 3, inf, -inf} acts as (2 + 3i)(1 - i) = 5 + i, so
// both parts are infinite. {inf, 1, 1, 0} acts as 1 + 0i, and its zero part times infinity is
// invalid.
const SpecialCases productCases{
    {"Mul_??fc_*", {1, 2, 3, 4}, {-5, 10}},
    {"MulByConj_*", {1, 2, 3, 4}, {11, 2}},
    {"Mul_??fc_*", {-0.0, 5, 3, 0}, {-0.0, 15}},
    {"MulByConj_*", {0, -0.0, 3, 4}, {0.0, -0.0}},
    {"Mul_64fc_A5?", {0.1, 0.2, 0.3, 0.7}, {bits64(0xBFBC28F5C28F5C29), about(0.13)}},
    {"Mul_64fc_A26", {0.1, 0.2, 0.3, 0.7}, {bits64(0xBFBC28F5C28F5C28), about(0.13)}},
    // The term -bd is rounded with its sign.
    {"Mul_64fc_*", {0, 1 + 0x1p-52, 0, 1 + 0x1p-52}, {-1 - 0x1p-51, 0.0}, NoError, upward},

    {products, {inf, 1, 1, 0}, {inf, invalidNaN}},
    {products, {0, 0, inf, 1}, {invalidNaN, invalidNaN}},
    {products, {signallingNaN, 1, inf, 0}, {quietedNaN, quietedNaN}},
    {products, {inf, signallingNaN, 0, 0}, {quietedNaN, quietedNaN}},
    {products, {1, signallingNaN, -qnan, 1}, {-qnan, quietedNaN}},
    {products, {1, 1, 1, signallingNaN}, {quietedNaN, quietedNaN}},
    {mul, {qnan, inf, 2, 3}, {-inf, inf}},
    {mul, {2, 3, inf, -inf}, {inf, inf}},
    {mul, {inf, inf, qnan, inf}, {-inf, inf}},
    {mulByConj, {qnan, inf, 2, 3}, {inf, inf}},
    {mulByConj, {2, 3, inf, -inf}, {-inf, inf}},
    {"Mul_32fc_A2?", {inf, inf, 3e38, 3e38}, {invalidNaN, inf}},

    {"Mul_32fc_A2?", {3e38, 3e38, 3e38, -3e38}, {inf, 0.0}, WarnOverflow},
    {"MulByConj_32fc_A2?", {3e38, 3e38, 3e38, -3e38}, {0.0, inf}, WarnOverflow},
    {"Mul*_32fc_A11", {3e38, 0, 3e38, 0}, {inf, 0.0}},
    {"Mul_64fc_A5?", {1e300, 1e300, 1e300, -1e300}, {inf, 0.0}, WarnOverflow},
    {"MulByConj_64fc_A5?", {1e300, 1e300, 1e300, -1e300}, {0.0, inf}, WarnOverflow},
    {"Mul_64fc_A26", {1e300, 1e300, 1e300, -1e300}, {inf, anyNaN}},
    {"Mul*_64fc_A5?", {1e300, 0, 1e300, 0}, {inf, 0.0}, WarnOverflow},

    {"Mul_32fc_A2?", {1e-30, 1e-30, 1e-30, 1e-30}, {0.0, 0.0}},
    {"Mul_64fc_A5?", {0x1p-537, 0x1p-537, 0x1p-537, -0x1p-537}, {0x1p-1073, 0.0}},
    {"Mul_64fc_A5?", {1, 0x1p-500, 1, 0x1p-500}, {1, 0x1p-499}},
    // A term that underflows keeps its sign beside one that is exactly zero.
    {"Mul_64fc_A5?", {1, -0x1p-600, 0x1p-600, 0}, {0x1p-600, -0.0}},
    {"Mul_64fc_A26", {1, -0x1p-600, 0x1p-600, 0}, {0x1p-600, 0.0}},
    // Flushing to zero, the accurate levels take a subnormal part for the zero that it becomes
    // times 1.
    {"Mul_64fc_A5?",
     {0, bits64(0x000030C02C0FEA23), bits64(0xD01DD8C1E8B79351), bits64(0x5C8293576309080C)},
     {-0.0, 0.0},
     NoError,
     flushToZero},
    {"MulByConj_64fc_A5?",
     {0, bits64(0x000030C02C0FEA23), bits64(0xD01DD8C1E8B79351), bits64(0x5C8293576309080C)},
     {0.0, -0.0},
     NoError,
     flushToZero},

    // The fast levels hand on the first NaN of each operation: (a + ib)(c + id) is
    // ((d -b) + (c a)) + i((d a) + (c b)) at 64fc, (a + ib)(c - id) is
    // ((a c) + (b d)) + i((b c) - (a d)). The float product has its own test.
    {"Mul_64fc_A26", {nanA, nanB, nanC, nanD}, {chosen(quiet(nanD)), chosen(quiet(nanD))}},
    {"Mul_64fc_A26", {nanA, nanB, nanC, 1}, {chosen(-nanB), chosen(nanA)}},
    {"Mul_64fc_A26", {nanA, 1, nanB, 2}, {chosen(nanB), chosen(nanA)}},
    {"MulByConj_32fc_A11 MulByConj_64fc_A26",
     {nanA, nanB, nanC, nanD},
     {chosen(nanA), chosen(nanB)}},
    {"MulByConj_32fc_A11 MulByConj_64fc_A26", {1, nanA, nanB, nanC}, {chosen(nanB), chosen(nanA)}},
    // A subtraction keeps the sign of a NaN that it hands on.
    {"MulByConj_32fc_A11 MulByConj_64fc_A26", {nanA, 1, 2, nanB}, {chosen(nanA), chosen(nanA)}},
    {"MulByConj_32fc_A11 MulByConj_64fc_A26", {1, 1, 2, nanB}, {nanB, nanB}},
};

constexpr const char* quotients = "Div_32fc_A2? Div_64fc_A5?";

// This is the default MXCSR, 0x1F80, without the overflow mask, 0x400, so an overflow in an
// intermediate step traps even if the result hides it.
constexpr Environment overflowUnmasked{0x1B80};

// {1, 2, 3, 4} gives (3 + 8) / 25 = 0.44 and (6 - 4) / 25 = 0.08. An infinite divisor gives zeros
// that still carry signs: {1, 1, qnan, inf} acts as (1 + i) / i = 1 - i, hence {0.0, -0.0}. In the
// last row the numerator is 4 and -2 times 2^511 and |w|^2 is 2^1023, which gives 2^-510 and
// -2^-511.
const SpecialCases quotientCases{
    {"Div_??fc_*", {1, 2, 3, 4}, {about(0.44), about(0.08)}},
    {quotients, {0, 3, 1, 2}, {1.2, 0.6}},
    {quotients, {1, 0, 0, 2}, {0.0, -0.5}},
    {quotients, {6, 0, 0, -2}, {0.0, 3}},
    {quotients, {-0.0, 1, 2, -0.0}, {-0.0, 0.5}},
    {quotients, {-0.0, 0, 1, 1}, {0.0, 0.0}},

    {quotients, {1, -1, -0.0, 0}, {-inf, inf}},
    {quotients, {1, 0, 0, 0}, {inf, invalidNaN}},
    {quotients, {0, 0, 0, 0}, {invalidNaN, invalidNaN}},
    {quotients, {1, signallingNaN, 0, 0}, {quietedNaN, quietedNaN}},
    {quotients, {inf, signallingNaN, 0, 0}, {inf, quietedNaN}},
    {quotients, {inf, 0, 1, 1}, {inf, -inf}},
    {quotients, {-1, 1, inf, inf}, {0.0, 0.0}},
    {quotients, {1, 1, qnan, inf}, {0.0, -0.0}},
    {quotients, {inf, inf, inf, inf}, {invalidNaN, invalidNaN}},
    {quotients, {inf, 1, signallingNaN, 1}, {quietedNaN, quietedNaN}},
    {quotients, {signallingNaN, 1, -qnan, 1}, {quietedNaN, -qnan}},
    {"Div_32fc_A2?", {3e38, 3e38, inf, inf}, {0.0, 0.0}},
    {"Div_64fc_A5?", {DBL_MAX, DBL_MAX, inf, inf}, {0.0, 0.0}},
    {"Div_32fc_A2?", {FLT_MAX, 1, inf, inf}, {0.0, -0.0}, NoError, upward},
    {"Div_64fc_A5?", {DBL_MAX, 1, inf, inf}, {0.0, -0.0}, NoError, upward},
    {"Div_32fc_A11 Div_64fc_A26", {1, 1, 0, 0}, {anyNaN, anyNaN}},
    // The fast levels hand on the first NaN of each operation: the numerator is
    // ((x u) + (y v)) + i((y u) - (x v)), and each part is multiplied by the reciprocal of
    // (u u) + (v v).
    {"Div_32fc_A11 Div_64fc_A26", {nanA, nanB, nanC, nanD}, {chosen(nanA), chosen(nanB)}},
    {"Div_32fc_A11 Div_64fc_A26", {nanA, 1, 1, nanB}, {chosen(nanA), chosen(nanA)}},
    {"Div_32fc_A11 Div_64fc_A26", {1, nanA, nanB, 1}, {chosen(nanB), chosen(nanA)}},
    // Nothing overflows in these, so nothing may trap.
    {"Div_64fc_A5?", {DBL_MAX, DBL_MAX, inf, inf}, {0.0, 0.0}, NoError, overflowUnmasked},
    {"Div_64fc_A5?", {1e200, qnan, 1e200, 1}, {qnan, qnan}, NoError, overflowUnmasked},

    // A zero part hides an overflow in doubles only.
    {"Div_32fc_A2?", {1e30, 1e30, 1e-30, 1e-30}, {inf, 0.0}, WarnOverflow},
    {"Div_32fc_A2?", {1e30, 1e30, 1e-30, 0}, {inf, inf}, WarnOverflow},
    {"Div_64fc_A5?", {1e308, 1e308, 1e-300, 1e-300}, {inf, 0.0}, WarnOverflow},
    {"Div_64fc_A5?", {1e308, 1e308, 1e-300, 0}, {inf, inf}},
    {"Div_64fc_A26", {1e300, 1e300, 1e-300, 1e-300}, {inf, anyNaN}},
    {"Div_64fc_A5?", {1e-300, 1e-300, 1e300, 1e300}, {0.0, 0.0}},
    {"Div_64fc_A5?", {0x1p-1070, 1, 3, 4}, {0.16, 0.12}},

    // The terms of the real numerator cancel in all but their last bits.
    {"Div_64fc_A5?",
     {-0x1.cd48149c47e3ap+2, -0x1.6ec78dfd4a32bp+0, -0x1.222062e36966cp+3, 0x1.6ce0eebbcc5c7p+5},
     {about(6.091004412281229e-22), about(0.15802567977446783)}},
    {"Div_64fc_A5?",
     {0x1.e89bfa5f24875p-1, 0x1.0f0be57450bddp-1, -0x1.d8419c542d5d1p-2, 0x1.a9a9aebef6cc4p-1},
     {about(-8.283787660685662e-19), about(-1.1478787037659768)},
     NoError,
     upward},
    // The reciprocal of the squared modulus is subnormal.
    {"Div_64fc_A5?", {3, 1, 0x1p511, 0x1p511}, {0x1p-510, -0x1p-511}, NoError, flushBoth},
};

}  // namespace
}  // namespace qzm::test

// The sine and cosine of one element, from the table with steps of pi/32 and Taylor series. A large
// angle is first reduced modulo pi/2, and each of its quadrants counts as 16 rows.

#include "trig/scalar.h"
#include "trig/special_lanes.h"
#include "trig/table_step.h"

namespace qzm {
namespace {

using Angle = GridAngle<double>;

// Below this, n in reduceRoughly stays under 1,336,000, which has 21 bits; with the 32 bits of the
// second part of the step the product just fits in 53 and is exact.
constexpr double largeAngleBound = 0x1p17;

Angle reduceExactly(double x) {
    const auto [quadrant, remainder] = reduceFrom(largeAngleBound, x);
    const auto [index, offset] = reduceToGrid<64>(remainder.high);
    // A quadrant is 16 steps of pi/32: quadrant 3 with a remainder of 0.7 gives index 7 there, and
    // row 55 in all.
    return {index + 16 * quadrant, {offset.high, offset.low + remainder.low}};
}

// The offset's low part is good to the last place of its high part only.
Angle reduceRoughly(double x) {
    constexpr auto step = dividedBy(piLongParts64f, 32);

    const auto [quadrant, remainder] = reduceFrom(largeAngleBound, x);
    const auto n = roundByShifter(remainder.high * (32 * inversePi<double>));
    const double partial = subtractMultiple<0, 1>(remainder.high, n.value, step);
    const double high = subtractMultiple<1, 2>(partial, n.value, step);
    const double low =
        subtractMultiple<1>(abs(x) < longAngleBound ? 0.0 : remainder.low, n.value, step);
    // Both low and high have had n * step[1] taken off, so low - high + partial cancels it and
    // leaves what rounding took from high, less n * step[2], plus any low part of the remainder
    // that was let in.
    return {n.bits + 16 * quadrant, {high, (low - high) + partial}};
}

double pairOrder(Angle angle, Phase phase) {
    const auto t = sinCosTableStep(sinCosTablePi32, taylorPi32, angle, phase);
    return t.head + ((((t.sineTerm + t.cosineTerm) + t.lowTerm) + t.powError) + t.restError);
}

double singleOrder(Angle angle, Phase phase) {
    const auto t = sinCosTableStep(sinCosTablePi32, taylorPi32, angle, phase);
    // The terms are those of pairOrder, but restError goes in before lowTerm. The order decides
    // the last bits, so neither function can stand in for the other if results are to stay the
    // same.
    return t.head + ((((t.sineTerm + t.cosineTerm) + t.restError) + t.lowTerm) + t.powError);
}

// Everything but sinHi is summed first, and rounded to the last places of the two partial heads.
double roughOrder(Angle angle, Phase phase) {
    const auto [cosRest, sinHi, sinLo, cosPow] = circleRow(sinCosTablePi32, angle.index, phase);
    const auto [r, rLow] = angle.offset;
    const auto t = sinCosTableStep(sinCosTablePi32, taylorPi32, angle, phase);
    const double change = ((t.sineTerm + t.cosineTerm) + cosPow * r) + cosRest * r;
    const double coarse =
        roundByShifter(roundByShifter(change, sinHi + cosPow * r).value, t.head).value;
    // The offset's low part enters to first order only, as rLow times the slope.
    return ((coarse + rLow * t.slope) + sinLo) + sinHi;
}

double ofTinyAngle(double x, Phase phase) {
    // 1 - |x| rounds to 1 for so small an x, and is inexact unless x is zero.
    return phase == Phase::Sine ? nearlyItself(x) : 1.0 - abs(x);
}

template <auto reduce, auto evaluate>
Outcome<double> sineOrCosine(double x, Phase phase) {
    // This test must come first, since trigReducePio2 takes finite angles only.
    if (!isFinite(x)) return trigSpecialLane(x);
    return isTinyAngle(x) ? ofTinyAngle(x, phase) : evaluate(reduce(x), phase);
}

template <auto reduce>
Outcome<Both<double>> sineAndCosine(double x) {
    if (!isFinite(x)) {
        const auto [nan, status] = trigSpecialLane(x);
        return {{nan, nan}, status};
    }
    if (isTinyAngle(x))
        return Both<double>{ofTinyAngle(x, Phase::Sine), ofTinyAngle(x, Phase::Cosine)};
    const Angle angle = reduce(x);
    return Both<double>{pairOrder(angle, Phase::Sine), pairOrder(angle, Phase::Cosine)};
}

}  // namespace

Outcome<float> sinScalar32f(float x) {
    // The smallest float above zero is 2^-149, so among floats only a zero takes the tiny-angle
    // branch, and the sine keeps its sign.
    return narrowed(sineOrCosine<reduceExactly, singleOrder>(toDouble(x), Phase::Sine));
}

Outcome<float> cosScalar32f(float x) {
    return narrowed(sineOrCosine<reduceExactly, singleOrder>(toDouble(x), Phase::Cosine));
}

Outcome<double> sinScalar64f(double x) {
    return sineOrCosine<reduceRoughly, roughOrder>(x, Phase::Sine);
}

Outcome<double> cosScalar64f(double x) {
    return sineOrCosine<reduceRoughly, roughOrder>(x, Phase::Cosine);
}

Outcome<Both<double>> sinCosScalar64f(double x) { return sineAndCosine<reduceExactly>(x); }

Outcome<Both<float>> sinCosScalar32f(float x) {
    const auto [y, status] = sinCosScalar64f(toDouble(x));
    return {{toFloat(y.first), toFloat(y.second)}, status};
}

// The status is dropped, so an infinity yields NaNs without a warning.
Complex<float> cisElem32fc(float x) { return asCis(sinCosScalar32f(x).value); }

Complex<double> cisElem64fc(double x) { return asCis(sinCosScalar64f(x).value); }

Complex<double> cisLane64fc(double x) { return asCis(sineAndCosine<reduceRoughly>(x).value); }

}  // namespace qzm

// Element routines for any argument. They compute in doubles, to little over half an ulp unless a
// comment says otherwise. An infinity gives the default NaN and, where there is a status,
// WarnDomain.
#pragma once

#include "kernel/contract.h"
#include "numeric/arithmetic.h"
#include "trig/pio2_reduction.h"

namespace qzm {

Outcome<float> sinScalar32f(float x);
Outcome<float> cosScalar32f(float x);
Outcome<float> tanScalar32f(float x);
Outcome<double> tanScalar64f(double x);

// The sine, then the cosine.
Outcome<Both<float>> sinCosScalar32f(float x);
Outcome<Both<double>> sinCosScalar64f(double x);

Complex<float> cisElem32fc(float x);
Complex<double> cisElem64fc(double x);

// These serve the A26 level, and are good to a few ulp.
Outcome<double> sinScalar64f(double x);
Outcome<double> cosScalar64f(double x);
Complex<double> cisLane64fc(double x);

// What the routines share

template <class V>
Complex<V> asCis(Both<V> sineAndCosine) {
    return {sineAndCosine.second, sineAndCosine.first};
}

// Below this magnitude the powers of x in the series would underflow.
inline bool isTinyAngle(double x) { return magnitudeBelow(x, 0x1p-252); }

// The sine or tangent of a tiny angle: x, but flagged as inexact.
inline double nearlyItself(double x) { return isZero(x) ? x : (x * 0x1p55 - x) * 0x1p-55; }

// Leaves an angle below the bound as it is.
inline QuadrantAngle reduceFrom(double bound, double x) {
    return abs(x) < bound ? QuadrantAngle{0, {x, 0.0}} : trigReducePio2(x);
}

}  // namespace qzm

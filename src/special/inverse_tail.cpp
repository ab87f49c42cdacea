// With s = -ln y, erfcinv y grows like sqrt s. So it is -sqrt s times a slowly varying function of
// t = 1 / sqrt s, which is fitted in steps of 1/128; the normal distribution's inverse is the same
// for y = 2 p with other rows. Each quantity is carried as a short head and a rest.

#include "special/inverse_tail.h"

#include "numeric/arithmetic.h"
#include "numeric/double_double.h"
#include "numeric/polynomial.h"
#include "numeric/rows.h"
#include "special/inverse_tail_tables.h"

namespace qzm {
namespace {

using TailRows = decltype(erfcInvTailRows);

// -ln(x * 2^doublings). With m the significand and r a short reciprocal of its leading bits,
// ln m = -ln r + ln(1 + z) for a small z = m r - 1.
DoubleDouble minusLogarithm(double x, int doublings) {
    constexpr double ln2High = 0x1.62e42feep-1, ln2Low = 0x1.a39ef35793c76p-33;
    // (ln(1 + z) - z) / z^2 = firstTerms + z^2 * lastTerms
    constexpr auto firstTerms = std::array{-0.5, 0x1.555555554d0dfp-2};
    constexpr auto lastTerms =
        std::array{-0x1.ffffffffe169dp-3, 0x1.999a24cdb6abcp-3, -0x1.5555f7bd1fcd4p-3};

    // A subnormal is scaled up by its bits, since arithmetic might take it for 0.
    if (exponentField(x) == 0) {
        x = fromBits(bitsOf(x) | bitsOf(1.0)) - 1.0;
        doublings -= 1022;
    }
    const double exponent = exponentOf(x) + doublings;
    const DoubleDouble m = splitShortHead(unitSignificand(x));
    const auto [r, logHead, logTail] = tailLogTable[rowBelow(x, 8)];

    const double zHigh = m.high * r - 1.0, zLow = m.low * r, z = zHigh + zLow, z2 = z * z;
    const double curvature = z2 * (horner(z, firstTerms) + z2 * horner(z, lastTerms));
    const DoubleDouble leading = splitShortHead((logHead + ln2High * exponent) + zHigh);
    return {-leading.high, -(leading.low + ((logTail + ln2Low * exponent) + (zLow + curvature)))};
}

// 1 / sqrt s, with one Newton step folded into the low part.
DoubleDouble inverseRoot(DoubleDouble s) {
    const double whole = sumOf(s), estimate = 1.0 / sqrt(whole);
    const auto [head, rest] = splitShortHead(estimate);
    const double square = head * head;
    const double residual =
        (1.0 - square * s.high) - (square * s.low + (head * rest + rest * estimate) * whole);
    return {head, rest + (residual * estimate) * 0.5};
}

// The fitted function at t, which lies between 0.036 and 0.246.
DoubleDouble fitAt(const TailRows& rows, DoubleDouble t) {
    constexpr int firstStep = 4;

    const int step = static_cast<int>(t.high * 128);
    const auto& c = gather(rows, step - firstStep);
    const double c0Head = c[0], c1Head = c[1], c0Low = c[2];
    const double wHead = t.high - step * 0x1p-7, w = wHead + t.low;

    // The terms from c1's low part on.
    const double higher = estrin<3>(w, c) * w;

    const double linear = c1Head * wHead, small = c1Head * t.low + c0Low;
    const double head = splitShortHead(c0Head + (linear + small)).high;
    return {head, (((c0Head - head) + linear) + small) + higher};
}

double inverseTail(const TailRows& rows, DoubleDouble s) {
    const DoubleDouble t = inverseRoot(s), fit = fitAt(rows, t);
    // -sqrt s = -t s
    const double rootHigh = -(t.high * s.high), rootLow = -(t.high * s.low + t.low * sumOf(s));
    return fit.high * rootHigh + (fit.high * rootLow + fit.low * (rootHigh + rootLow));
}

}  // namespace

double cdfNormInvTail(double p) { return inverseTail(cdfNormInvTailRows, minusLogarithm(p, 1)); }

double erfcInvTail(double y) { return inverseTail(erfcInvTailRows, minusLogarithm(y, 0)); }

}  // namespace qzm

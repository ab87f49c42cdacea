// Sine and cosine from a table of the circle. With a the angle of the nearest row and r the offset,
//
//   sin(a + r) = sin a + r cos a + (sin r - r) cos a + (cos r - 1) sin a.
//
// The table splits cos a into a power of two and a small rest, so the larger part of r cos a is
// exact. The cosine is the sine a quarter of the table further on.
#pragma once

#include "numeric/memory.h"
#include "numeric/polynomial.h"
#include "tables/circle_tables.h"
#include "trig/reduction.h"

namespace qzm {

// The angle 2 pi index / rows + offset. Only the low bits of the index count.
template <class V>
struct GridAngle {
    BitsOf<V> index;
    TwoPart<V> offset;
};

// Up to this angle the first subtraction of reduceToGrid is exact; just beyond, it no longer is.
template <size_t rows>
inline constexpr double gridBound = 0x1p25 / rows;

// For a table of `rows` rows.
template <size_t rows, class V>
GridAngle<V> reduceToGrid(V x) {
    constexpr auto step = dividedBy(piLongParts64f, rows / 2);
    const auto n = roundByShifter(x * (rows / 2 * inversePi<double>));
    return {n.bits, twoPartRemainder(x, n.value, step)};
}

// (sin r - r) / r^3 and (cos r - 1) / r^2 as polynomials in r^2.
template <class T, size_t sineTerms, size_t cosineTerms>
struct TailSeries {
    std::array<T, sineTerms> sine;
    std::array<T, cosineTerms> cosine;

    template <class V>
    V sineTail(V r) const {
        return (horner(r * r, sine) * (r * r)) * r;
    }
    template <class V>
    V cosineTail(V r) const {
        return horner(r * r, cosine) * (r * r);
    }
};

// Taylor series that are long enough for the table with steps of pi/32.
inline constexpr TailSeries<double, 4, 4> taylorPi32{
    {-1.0 / 6, 1.0 / 120, -1.0 / 5040, 1.0 / 362880},
    {-1.0 / 2, 1.0 / 24, -1.0 / 720, 1.0 / 40320}};

enum class Phase { Sine, Cosine };

template <class T, size_t rows, size_t columns, class U>
auto circleRow(const Table<T, rows, columns>& table, U index, Phase phase) {
    return gather(table, (phase == Phase::Sine ? index : index + rows / 4) & (rows - 1));
}

// The result is the head plus the five small terms. Each method has its own order for that sum.
template <class V>
struct SineTerms {
    V head;        // sinHi + r cosPow + r cosRest, rounded twice
    V powError;    // of the head's first sum
    V restError;   // of its second
    V sineTerm;    // (sin r - r) cos a
    V cosineTerm;  // (cos r - 1) sin a
    V lowTerm;     // what the low parts of the offset and of sin a contribute
    V slope;       // cos(a + r), to first order
};

template <class V, size_t rows, class Series>
SineTerms<V> sinCosTableStep(const Table<LaneOf<V>, rows, 4>& table, const Series& series,
                             GridAngle<V> angle, Phase phase) {
    const auto [cosRest, sinHi, sinLo, cosPow] = circleRow(table, angle.index, phase);
    const auto [r, rLow] = angle.offset;
    const auto withPow = fastTwoSum(sinHi, cosPow * r);
    const auto withRest = fastTwoSum(withPow.high, cosRest * r);
    const V cosine = cosRest + cosPow, slope = cosine - r * sinHi;
    return {.head = withRest.high,
            .powError = withPow.low,
            .restError = withRest.low,
            .sineTerm = series.sineTail(r) * cosine,
            .cosineTerm = series.cosineTail(r) * sinHi,
            .lowTerm = slope * rLow + sinLo,
            .slope = slope};
}

}  // namespace qzm

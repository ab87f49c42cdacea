// Reproducible random arguments. They are drawn in batches, one batch for one call of an export.
#pragma once

#include <functional>
#include <vector>

#include "support/values.h"

namespace qzm::test {

class Random {
public:
    Random(uint64_t seed, bool single) : state_(seed), batchSeed_(~seed), single_(single) {}

    uint64_t bits();
    double unit();  // in [0, 1)
    double between(double low, double high) { return low + (high - low) * unit(); }
    double sign() { return bits() >> 63 != 0 ? -1.0 : 1.0; }

    bool isSingle() const { return single_; }
    // Draws the same numbers for every point of this batch, as a scalar exponent needs.
    Random perBatch() const { return {batchSeed_, single_}; }

private:
    uint64_t state_, batchSeed_;
    bool single_;
};

// Draws one part of an argument.
using Draw = std::function<double(Random&)>;

Draw constant(double value);
Draw uniform(double low, double high);
// Every number of the precision from low to high (both of one sign) is equally likely, and so is
// every binade.
Draw anyBetween(double low, double high);
Draw anyFinite();
Draw eitherSign(Draw magnitude);
// Beside one of the points, at distances from none to a thousandth of it, on a logarithmic scale.
Draw around(std::vector<double> points);
// On either side of one of the points where a kernel changes its method: half the time as `around`
// draws, and half the time evenly within 2^-5 of the point's magnitude, the band at the end of each
// method's range where its worst errors often lie.
Draw beside(std::vector<double> points);
// Beside the edges offset + m * step from low to high, where a table's row or a reduction's
// multiple changes: on either side, at distances up to 2^-6 of the step, on a logarithmic scale.
Draw besideEdges(double step, double offset, double low, double high);

// Draws a whole argument: each part by itself, or all of them together by a function.
class Sampler {
public:
    Sampler(Draw x) : Sampler(std::vector{x}) {}
    Sampler(Draw x, Draw y) : Sampler(std::vector{x, y}) {}
    Sampler(Draw re1, Draw im1, Draw re2, Draw im2) : Sampler(std::vector{re1, im1, re2, im2}) {}
    Sampler(Point (*draw)(Random&)) : draw_(draw) {}

    // Rounded to the precision of `random`.
    Point operator()(Random& random) const;

    // Aimed samplers draw only where a kernel changes its method. The survey gives them batches of
    // their own, after the others, so that the others' batches stay as they were.
    friend Sampler aimed(Sampler sampler);
    bool isAimed() const { return aimed_; }

private:
    explicit Sampler(std::vector<Draw> parts);

    std::function<Point(Random&)> draw_;
    bool aimed_ = false;
};

Sampler aimed(Sampler sampler);

}  // namespace qzm::test

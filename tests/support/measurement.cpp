/*
 * Keeps, for each export of a function, the worst error met in each region of its arguments. A
 * batch of points goes through all exports first; then each point gets an estimate of its true
 * value, from the fast screen or from the reference, and each export's result is held against it.
 * Only a result that seems to beat the record costs an exact evaluation, and only the exact error
 * is stored. Measurements of the same function can be merged afterwards.
 */
#include "support/measurement.h"

#include <algorithm>
#include <cfloat>

#include "support/calling.h"

namespace qzm::test {
namespace {

// The screen is not trusted blindly: one point in so many goes to the reference in any case.
constexpr size_t spotCheckInterval = 64;

// A result just above the smallest normal number may be flushed for its own small error.
template <class Parts>
bool meetsSubnormals(const Parts& parts, bool single) {
    // The margin of 1% takes in results such as 1.005 * FLT_MIN. Zeros do not count, and neither
    // does a NaN, for which the comparison is false.
    const long double bound = 1.01L * (single ? FLT_MIN : DBL_MIN);
    return std::any_of(parts.begin(), parts.end(),
                       [=](long double x) { return x != 0 && std::abs(x) < bound; });
}

// Directed rounding may end an overflow at the largest finite number.
bool overflows(const Exact& exact, bool single) {
    const long double largest = single ? FLT_MAX : DBL_MAX;
    return std::abs(exact[0]) > largest || std::abs(exact[1]) > largest;
}

}  // namespace

Measurement::Measurement(const Function& function, Environment environment)
    : function_(function), reference_(Reference::of(function)), environment_(environment) {
    // Slot 0 is for ordinary arguments and slot k + 1 for exception k, so an export with two
    // exceptions has three records.
    for (const Export& level : function.exports) worst_.emplace_back(1 + level.exceptions.size());
}

// The first exception that applies wins, so their order matters where they overlap. One that holds
// only when flushing is passed over in other environments, and its arguments then fall to a later
// exception or to slot 0.
WorstCase& Measurement::recordFor(size_t level, const Point& arguments) {
    const auto& exceptions = function_.exports[level].exceptions;
    for (size_t k = 0; k < exceptions.size(); ++k) {
        if (exceptions[k].onlyWhenFlushing && !environment_.flushes()) continue;
        if (exceptions[k].applies(arguments)) return worst_[level][k + 1];
    }
    return worst_[level][0];
}

bool Measurement::isExcused(const Exact& exact) const {
    const bool single = function_.shape().single;
    return (environment_.flushes() && meetsSubnormals(exact, single)) ||
           (environment_.isDirected() && overflows(exact, single));
}

// Remembers one point only. The returned reference is valid until a call with another point
// replaces the pair, so a caller that needs the value for longer must copy it, as `add` does.
const Exact& Measurement::exactAt(const Point& arguments) {
    if (!lastExact_ || !std::ranges::equal(lastExact_->first, arguments, sameBits)) {
        lastExact_.emplace(arguments, reference_.exact(arguments));
    }
    return lastExact_->second;
}

void Measurement::add(std::span<const Point> points) {
    const bool single = function_.shape().single;
    const auto& screen = single ? reference_.screen32 : reference_.screen64;

    std::vector<Evaluation> evaluations;
    for (const Export& level : function_.exports) {
        evaluations.push_back(evaluate(level.callable, points, environment_));
    }

    for (size_t i = 0; i < points.size(); ++i) {
        const Point& point = points[i];
        // Flushing would change such an argument before the function sees it, so the true value
        // would belong to another point.
        if (environment_.flushes() && meetsSubnormals(point, single)) continue;

        // Picks elements 63, 127 and so on; a batch of fewer than 64 points has none. Without a
        // screen every point goes to the reference.
        const bool isSpotCheck = i % spotCheckInterval == spotCheckInterval - 1;
        const Exact estimate = !screen || isSpotCheck ? exactAt(point) : screen(point);
        if (isExcused(estimate)) continue;
        for (size_t level = 0; level < evaluations.size(); ++level) {
            consider(level, point, evaluations[level].results[i], estimate);
        }
    }
}

void Measurement::consider(size_t level, const Point& arguments, const Result& result,
                           const Exact& estimate) {
    const Export& subject = function_.exports[level];
    WorstCase& record = recordFor(level, arguments);
    // Directed roundings add up. A relative bound has no room for that on the subnormal grid.
    const int gridUnits = environment_.isDirected() && subject.isRelative() ? 8 : 1;
    // The cheap way out for nearly all results. An estimate that hides an error ends here too,
    // which is why some points bypass the screen.
    if (errorOf(subject, result, estimate, gridUnits) <= record.error) return;

    const Exact& exact = exactAt(arguments);
    const double error = errorOf(subject, result, exact, gridUnits);
    // The excuse is tested again because the estimate and the exact value may lie on different
    // sides of a limit. On a tie the earlier point stays.
    if (error > record.error && !isExcused(exact)) record = {error, arguments, result};
}

// Both sides must measure the same function, since levels and regions are matched by index.
void Measurement::merge(const Measurement& other) {
    for (size_t level = 0; level < worst_.size(); ++level) {
        for (size_t region = 0; region < worst_[level].size(); ++region) {
            const WorstCase& theirs = other.worst(level, region);
            if (theirs.error > worst(level, region).error) worst_[level][region] = theirs;
        }
    }
}

std::string describeError(const Export& subject, double error) {
    // Zero and infinity go first, as their logarithms are infinite.
    if (error == 0) return "0";
    if (std::isinf(error)) return "unbounded";
    char text[32];
    if (subject.isRelative()) {
        std::snprintf(text, sizeof text, "2^%.2f", std::log2(error));
    } else {
        // 0.52 gives "0.520 ulp" and 12345 gives "1.2e+04 ulp".
        std::snprintf(text, sizeof text, error < 1000 ? "%.3f ulp" : "%.2g ulp", error);
    }
    return text;
}

}  // namespace qzm::test

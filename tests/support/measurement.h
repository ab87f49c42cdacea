// The search for each export's worst error.
#pragma once

#include <optional>
#include <span>

#include "support/reference.h"

namespace qzm::test {

struct WorstCase {
    double error = 0;
    Point arguments{};
    Result result{};
};

// The worst cases of one function's exports so far, each confirmed by MPFR or MPC.
class Measurement {
public:
    explicit Measurement(const Function& function, Environment environment = {});

    // One call of each export. Under a flush setting, only points whose arguments and true results
    // are normal count; under directed rounding, only those that do not overflow.
    void add(std::span<const Point> points);
    void merge(const Measurement& other);

    const WorstCase& worst(size_t level, size_t region = 0) const { return worst_[level][region]; }

    // One result, with the true value as the screen sees it, which is checked if it makes a record.
    void consider(size_t level, const Point& arguments, const Result& result,
                  const Exact& estimate);

private:
    WorstCase& recordFor(size_t level, const Point& arguments);
    bool isExcused(const Exact& exact) const;
    const Exact& exactAt(const Point& arguments);

    const Function& function_;
    const Reference& reference_;
    Environment environment_;
    std::vector<std::vector<WorstCase>> worst_;
    // The levels of a function often ask about the same point in turn.
    std::optional<std::pair<Point, Exact>> lastExact_;
};

// "0.52 ulp", or "2^-12.4" at A11 and A26.
std::string describeError(const Export& subject, double error);

}  // namespace qzm::test

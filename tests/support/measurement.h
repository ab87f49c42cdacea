// The search for each export's worst error.
#pragma once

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
    // One result whose error is suspected of being a record.
    void confirm(size_t level, const Point& arguments, const Result& result, const Exact& exact);
    void merge(const Measurement& other);

    // Region 0 is the ordinary one; region k + 1 is that of the export's k-th exception.
    const WorstCase& worst(size_t level, size_t region = 0) const { return worst_[level][region]; }
    size_t regionOf(size_t level, const Point& arguments) const;

private:
    const Function& function_;
    const Reference& reference_;
    Environment environment_;
    std::vector<std::vector<WorstCase>> worst_;
};

// "0.52 ulp", or "2^-12.4" at A11 and A26.
std::string describeError(const Export& subject, double error);

}  // namespace qzm::test

// How far a result lies from the true value.
#pragma once

#include "support/catalogue.h"

namespace qzm::test {

// A true result to 64 bits, in a range that neither precision can leave.
using Exact = std::array<long double, 2>;

// The worst error of the result's parts, in ulp or, at A11 and A26, relative. A subnormal result is
// forgiven `gridUnits` of the subnormal grid. An infinity counts as the power of two that follows
// the largest number. A NaN that should not be, or should have been, is an infinite error.
double errorOf(const Export& subject, const Result& result, const Exact& exact, int gridUnits = 1);

}  // namespace qzm::test

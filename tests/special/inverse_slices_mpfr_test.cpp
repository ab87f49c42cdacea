// The double inverses in every slice of their tables, from each end of the domain: at the slice's
// edges, at its centre, where the rounding of c0 tells most, beside them and across. Each level
// keeps its bound, or that of a published region, in every slice.

#include <gtest/gtest.h>

#include "special/inverse_slices.h"
#include "support/calling.h"
#include "support/measurement.h"

namespace qzm::test {
namespace {

struct Domain {
    const char* function;
    double low, high;
};

// In every slice of the tables, from each end: points beside each marked place, and across.
constexpr int placesBeside = 16, placesAcross = 64;

const Domain domains[]{{"ErfInv_64f", -1, 1}, {"ErfcInv_64f", 0, 2}, {"CdfNormInv_64f", 0, 1}};

TEST(InverseSlices, EverySliceKeepsItsBound) {
    for (const Domain& domain : domains) {
        const Function& function = *exportNamed(std::string(domain.function) + "_A50").function;
        Random random(1, false);
        for (int k = 0; k < sliceCount; ++k) {
            std::vector<Point> points;
            for (int i = 0; i < placesBeside * markedPlaces + placesAcross; ++i) {
                const int mark = i < placesBeside * markedPlaces ? i % markedPlaces : markedPlaces;
                const double u = placeInSlice(k, mark, random.unit());
                const double distance = u * (domain.high - domain.low) / 2;
                points.push_back({domain.low + distance});
                points.push_back({domain.high - distance});
            }
            Measurement measurement(function);
            measurement.add(points);
            for (size_t level = 0; level < function.exports.size(); ++level) {
                const Export& subject = function.exports[level];
                for (size_t region = 0; region <= subject.exceptions.size(); ++region) {
                    const WorstCase& worst = measurement.worst(level, region);
                    EXPECT_LE(worst.error, subject.boundIn(region))
                        << describe(subject, worst.arguments, worst.result) << " is off by "
                        << describeError(subject, worst.error) << " in slice " << k;
                }
            }
        }
    }
}

// Outside the published regions an A50 inverse is within 2 ulp.
TEST(InverseSlices, TheLowLevelPromisesTwoUlpOutsideItsRegions) {
    for (const Domain& domain : domains) {
        EXPECT_LE(exportNamed(std::string(domain.function) + "_A50").bound, 2.0) << domain.function;
    }
}

}  // namespace
}  // namespace qzm::test

// Test suites that run once for every export of the catalogue.
#pragma once

#include <gtest/gtest.h>

#include "support/calling.h"

namespace qzm::test {

// GoogleTest finds this by the argument's namespace. The suites' name generator prints through it
// too, so the export's name becomes the test's name and must be unique and valid as one.
inline void PrintTo(const Export* subject, std::ostream* out) { *out << subject->name; }

class ExportTest : public testing::TestWithParam<const Export*> {
protected:
    const Export& subject = *GetParam();
    const Shape& shape = subject.shape();
};

#define FOR_EACH_EXPORT(Suite)                                         \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(allExports()), \
                             testing::PrintToStringParamName())

// Names the first element in which two evaluations of the same points differ.
inline testing::AssertionResult agree(const Export& subject, std::span<const Point> points,
                                      const Evaluation& actual, const Evaluation& expected) {
    // Both evaluations must hold a result for each point. The search stops at the first mismatch,
    // so that the message stays short and shows the arguments to try again.
    for (size_t i = 0; i < points.size(); ++i) {
        if (same(actual.results[i], expected.results[i])) continue;
        return testing::AssertionFailure()
               << "element " << i << " of " << points.size() << ": "
               << describe(subject, points[i], actual.results[i]) << ", not "
               << describe(expected.results[i].data(), subject.shape().resultParts());
    }
    // Compared last: a differing element tells more than a differing status.
    if (actual.status == expected.status) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "status " << actual.status << ", not " << expected.status;
}

}  // namespace qzm::test

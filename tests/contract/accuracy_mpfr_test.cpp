// Every export against MPFR or MPC, on the arguments of its catalogue entry.

#include <gtest/gtest.h>

#include "support/calling.h"
#include "support/measurement.h"

namespace qzm::test {

// Stands outside the unnamed namespace because googletest finds it by argument-dependent lookup in
// Function's own namespace. PrintToStringParamName turns this text into the test's name, so each
// record has to be unique and valid as one.
void PrintTo(const Function* function, std::ostream* out) { *out << function->record(); }

namespace {

class AccuracyOf : public testing::TestWithParam<const Function*> {
protected:
    const Function& function = *GetParam();

    // `allowed` turns an export's bound into the bound for this environment.
    template <class Allowed>
    void expectWithinBounds(Environment environment, uint64_t batches, Allowed allowed) {
        // Functions of two-part sources get a quarter of the batches, so 400 become 100. The floor
        // below is applied afterwards: 24 become 6, and with ten samplers those 6 are raised to
        // 11.
        if (function.shape().sourceParts == 2) batches /= 4;
        batches = std::max<uint64_t>(batches, function.samplers.size() + 1);

        Measurement measurement(function, environment);
        for (uint64_t index = 0; index < batches; ++index) {
            measurement.add(function.batch(index));
            if (!function.aims.empty()) measurement.add(function.aimedBatch(index));
        }

        for (size_t level = 0; level < function.exports.size(); ++level) {
            const Export& subject = function.exports[level];
            // Runs one past the exceptions, so an export with n of them is checked in n + 1
            // regions, and one without any is still checked once.
            for (size_t region = 0; region <= subject.exceptions.size(); ++region) {
                const WorstCase& worst = measurement.worst(level, region);
                EXPECT_LE(worst.error, allowed(subject, subject.boundIn(region)))
                    << describe(subject, worst.arguments, worst.result) << " is off by "
                    << describeError(subject, worst.error) << " under MXCSR " << std::hex
                    << environment.mxcsr;
            }
        }
    }

    // Takes the larger of limit and bound, so that an export with a very tight bound isn't held to
    // eight times that alone. An infinite bound stays infinite and admits any error.
    static double notPlainlyWrong(const Export& subject, double bound) {
        return 8 * std::max(subject.limit(), bound);
    }
};

TEST_P(AccuracyOf, EachLevelKeepsItsBound) {
    expectWithinBounds({}, 400, [](const Export&, double bound) { return bound; });
}

TEST_P(AccuracyOf, NothingIsPlainlyWrongUnderDirectedRounding) {
    // The mark is read from the first export only and decides for all levels of the function.
    if (function.exports.front().has(RoundsAsCaller)) return;
    for (const Environment mode : {downward, upward, towardZero}) {
        expectWithinBounds(mode, 24, notPlainlyWrong);
    }
}

TEST_P(AccuracyOf, NothingNormalIsPlainlyWrongWhenSubnormalsAreFlushed) {
    for (const Environment mode : {flushToZero, denormalsAreZero}) {
        expectWithinBounds(mode, 48, notPlainlyWrong);
    }
}

INSTANTIATE_TEST_SUITE_P(, AccuracyOf, testing::ValuesIn(allFunctions()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace qzm::test

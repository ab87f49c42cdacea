// Runs the families' tables of special cases.

#include <algorithm>
#include <cmath>

#include "support/errors.h"
#include "support/for_each_export.h"

namespace qzm::test {
namespace {

// A block of the largest size, and a tail.
constexpr size_t length = 35;

// Only a NaN differs from itself, and bit 51, the top of the significand, tells quiet from
// signalling: 0x7FF8000000000005 passes, 0x7FF0000000000003 does not.
bool isQuietNaN(double x) { return x != x && (std::bit_cast<uint64_t>(x) >> 51 & 1) != 0; }

// Exact expectations are decided part by part and fail at once; what is left is one error for the
// whole result, held against the export's bound.
bool meets(const Export& subject, const SpecialCase& special, const Result& result) {
    // The parts that `about` does not cover stand for themselves in the error.
    Exact truth{result[0], result[1]};
    for (int k = 0; k < subject.shape().resultParts(); ++k) {
        const auto [value, match] = special.result[k];
        if (match == Expected::WithinBound) truth[k] = value;
        if (match == Expected::Bits && !sameBits(result[k], value)) return false;
        // The sign is dropped from the result only, so the table must give a value that is not
        // negative. A NaN fails here, as it equals nothing.
        if (match == Expected::EitherSign && std::abs(result[k]) != value) return false;
        if (match == Expected::AnyQuietNaN && !isQuietNaN(result[k])) return false;
        // When the first NaN is handed on, its tabled bits are required; otherwise a quiet NaN
        // with whatever payload will do.
        if (match == Expected::ChosenNaN) {
            if (handsOnFirstNaN() ? !sameBits(result[k], value) : !isQuietNaN(result[k]))
                return false;
        }
    }

    double bound = subject.bound;
    for (const Exception& exception : subject.exceptions) {
        // The widest bound among the exceptions that apply wins, so their order does not matter.
        if (exception.onlyWhenFlushing && !special.environment.flushes()) continue;
        if (exception.applies(special.arguments)) bound = std::max(bound, exception.bound);
    }
    // The true value is itself written as a double.
    const double rounding = subject.isRelative() ? 0x1p-53 : subject.shape().single ? 0x1p-29 : 0.5;
    // For doubles with a bound that is not relative, 0.55 thus admits a distance of 1.05 from the
    // tabled value.
    return errorOf(subject, result, truth) <= bound + rounding;
}

class SpecialValuesOf : public ExportTest {};

TEST_P(SpecialValuesOf, HoldAloneInABlockAndInTheTail) {
    const std::vector<SpecialCase> cases = specialCasesOf(subject);
    ASSERT_FALSE(cases.empty());

    for (const SpecialCase& special : cases) {
        // The block is taken by value, so the special element of one trial does not linger in the
        // next. The status belongs to the whole call: a neighbour that warned would fail the case.
        const auto holdsAt = [&](std::vector<Point> points, size_t index) {
            points[index] = special.arguments;
            const auto [results, status] = evaluate(subject.callable, points, special.environment);
            const bool holds = status == special.status && meets(subject, special, results[index]);
            const Result wanted{special.result[0].value, special.result[1].value};
            EXPECT_TRUE(holds) << describe(subject, special.arguments, results[index])
                               << " with status " << status << " as element " << index << " of "
                               << points.size() << "; expected "
                               << describe(wanted.data(), shape.resultParts()) << " with status "
                               << special.status;
            return holds;
        };

        // Under a scalar exponent of the case's own, everyday bases might warn; 1 never does.
        std::vector<Point> neighbours = subject.function->everyday(length);
        if (shape.scalarExponent) {
            std::fill(neighbours.begin(), neighbours.end(), Point{1});
            for (Point& point : neighbours) shareExponent(shape, special.arguments, point);
        }

        bool holds =
            holdsAt({special.arguments}, 0) && holdsAt(std::vector(length, special.arguments), 1);
        // The first failing position ends the case, which then reports one failure instead of up
        // to 35.
        for (size_t index = 0; holds && index < length; ++index) holds = holdsAt(neighbours, index);
    }
}

FOR_EACH_EXPORT(SpecialValuesOf);

TEST(SpecialCases, EveryPatternNamesSomeExport) {
    const std::vector<const Export*> exports = allExports();
    for (SpecialCase special : allSpecialCases()) {
        // Each pattern is tried by itself, or a misspelt one would hide behind a neighbour that
        // matches. The stream holds its own copy of the text, so the field can be overwritten.
        std::istringstream patterns(special.exports);
        for (std::string pattern; patterns >> pattern;) {
            special.exports = pattern.c_str();
            EXPECT_TRUE(std::any_of(exports.begin(), exports.end(), [&](const Export* candidate) {
                return special.appliesTo(*candidate);
            })) << pattern;
        }
    }
}

}  // namespace
}  // namespace qzm::test

// Shows that two builds of the library compute the same bits, the sign and payload of every NaN
// included, under each floating-point setting that a caller may have.
//
//   qzmel_snapshot write FILE   records every export's results and statuses on fixed arguments
//   qzmel_snapshot check FILE   calls the exports on the recorded arguments and compares
//
// The arguments reach every path: each sampler of the catalogue (they aim at the thresholds), the
// special cases, subnormals, NaNs of either sign with payloads of their own, arguments made of
// zeros, infinities and NaNs, and blocks in which one element is special.

#include <cfloat>
#include <cstdio>
#include <fstream>

#include "support/calling.h"

using namespace qzm::test;

namespace {

constexpr Environment settings[] = {
    {},          downward,         upward,    towardZero,
    flushToZero, denormalsAreZero, flushBoth, {0xDFC0},  // upward, with both flush settings
};
constexpr size_t settingCount = std::size(settings);
constexpr size_t points = Function::batchSize;

struct Record {
    std::array<Point, points> arguments;
    std::array<std::array<Result, points>, settingCount> results;
    std::array<int64_t, settingCount> statuses;
};

// The sign bit is set apart from the value: a product with -1 would quiet a signalling NaN and
// hand on a NaN with its sign unchanged.
double withRandomSign(Random& random, double value) {
    return bits64(std::bit_cast<uint64_t>(value) ^ (random.bits() & uint64_t{1} << 63));
}

enum class Parts { Some, All };

// Replaces a third of the parts of everyday arguments, or all of them, by values that `pick`
// draws, in any part and of either sign. For a scalar exponent, the first point's replacement is
// shared by all.
template <class Pick>
std::vector<Point> spiked(const Export& subject, uint64_t seed, Pick pick,
                          Parts parts = Parts::Some) {
    const Shape& shape = subject.shape();
    Random random(seed, shape.single);
    std::vector<Point> arguments = subject.function->everyday(points, seed);
    for (Point& point : arguments) {
        for (int part = 0; part < shape.argumentParts(); ++part) {
            if (parts == Parts::All || random.bits() % 3 == 0) {
                point[part] = withRandomSign(random, pick(random));
            }
        }
        if (shape.scalarExponent) shareExponent(shape, arguments[0], point);
    }
    return arguments;
}

// Subnormals of every size, and the normal numbers at their edge.
std::vector<Point> subnormals(const Export& subject, uint64_t seed) {
    const bool single = subject.shape().single;
    const double least = single ? FLT_TRUE_MIN : DBL_TRUE_MIN;
    const double leastNormal = single ? FLT_MIN : DBL_MIN;
    const Draw subnormal = anyBetween(least, leastNormal);
    return spiked(subject, seed, [&](Random& random) {
        switch (random.bits() % 4) {
            case 0:
                return leastNormal;
            case 1:
                return least;
            default:
                return subnormal(random);
        }
    });
}

// Quiet and signalling NaNs whose payloads tell them apart.
std::vector<Point> nans(const Export& subject, uint64_t seed) {
    const bool single = subject.shape().single;
    return spiked(subject, seed, [&](Random& random) {
        const uint64_t payload = 1 + random.bits() % 7;
        const bool quiet = random.bits() % 4 != 0;
        return single ? bits32(0x7F800000 | (quiet ? 0x400000 : 0) | uint32_t(payload))
                      : bits64(0x7FF0000000000000 | (quiet ? 0x8000000000000 : 0) | payload);
    });
}

// Every part a zero, an infinity, a NaN, or a number at an end of the range, each of either sign:
// the arguments whose results the special-value rules decide, a NaN beside each of the others
// among them. Where such a result carries a NaN over, its sign must not be the optimiser's choice.
std::vector<Point> corners(const Export& subject, uint64_t seed) {
    const bool single = subject.shape().single;
    const double values[] = {
        0.0,
        inf,
        1.0,
        single ? FLT_TRUE_MIN : DBL_TRUE_MIN,
        single ? FLT_MAX : DBL_MAX,
        single ? bits32(0x7FC00005) : bits64(0x7FF8000000000005),
        single ? bits32(0x7F800003) : bits64(0x7FF0000000000003),
    };
    const auto pick = [&](Random& random) { return values[random.bits() % std::size(values)]; };
    return spiked(subject, seed, pick, Parts::All);
}

// Every special case of the catalogue, then one special element in a block of everyday ones.
std::vector<Point> specials(const Export& subject, uint64_t seed) {
    std::vector<Point> arguments = subject.function->everyday(points, seed);
    const std::vector<SpecialCase> cases = specialCasesOf(subject);
    for (size_t i = 0; i < cases.size() && i < points / 2; ++i) arguments[i] = cases[i].arguments;
    for (size_t i = points / 2, k = 0; i < points && !cases.empty(); i += 9, ++k) {
        arguments[i] = cases[k % cases.size()].arguments;
    }
    if (subject.shape().scalarExponent) {
        for (Point& point : arguments) shareExponent(subject.shape(), arguments[0], point);
    }
    return arguments;
}

std::vector<std::vector<Point>> argumentsOf(const Export& subject) {
    std::vector<std::vector<Point>> batches;
    for (uint64_t seed = 0; seed < 4; ++seed) {
        batches.push_back(mixedArguments(subject, points, seed));
        batches.push_back(subnormals(subject, seed));
        batches.push_back(nans(subject, seed));
        batches.push_back(corners(subject, seed));
    }
    // A scalar exponent is shared by a whole call: give each special case its own call.
    const size_t specialCalls = subject.shape().scalarExponent ? specialCasesOf(subject).size() : 1;
    for (uint64_t seed = 0; seed < std::max<size_t>(specialCalls, 2); ++seed) {
        std::vector<Point> batch = specials(subject, seed);
        if (subject.shape().scalarExponent && seed < specialCalls) {
            batch[0] = specialCasesOf(subject)[seed].arguments;
            for (Point& point : batch) shareExponent(subject.shape(), batch[0], point);
        }
        batches.push_back(batch);
    }
    for (uint64_t index = 0; index <= subject.function->samplers.size(); ++index) {
        batches.push_back(subject.function->batch(index));
    }
    return batches;
}

Record recordOf(const Export& subject, const std::vector<Point>& arguments, uint16_t x87Control) {
    Record record{};
    std::copy(arguments.begin(), arguments.end(), record.arguments.begin());
    for (size_t s = 0; s < settingCount; ++s) {
        const Environment environment{settings[s].mxcsr, x87Control};
        const Evaluation evaluation = evaluate(subject.callable, arguments, environment);
        std::copy(evaluation.results.begin(), evaluation.results.end(), record.results[s].begin());
        record.statuses[s] = evaluation.status;
    }
    return record;
}

bool sameBits(const Result& a, const Result& b) {
    return qzm::test::sameBits(a[0], b[0]) && qzm::test::sameBits(a[1], b[1]);
}

// Names the first element that differs under each setting, and how many do.
bool compare(const Export& subject, const Record& recorded, const Record& actual) {
    bool good = true;
    for (size_t s = 0; s < settingCount; ++s) {
        size_t first = points, differing = 0;
        for (size_t i = 0; i < points; ++i) {
            if (sameBits(actual.results[s][i], recorded.results[s][i])) continue;
            if (differing++ == 0) first = i;
        }
        if (differing > 0) {
            std::printf(
                "MXCSR 0x%04X, element %zu (%zu differ): %s, recorded as %s\n", settings[s].mxcsr,
                first, differing,
                describe(subject, actual.arguments[first], actual.results[s][first]).c_str(),
                describe(recorded.results[s][first].data(), subject.shape().resultParts()).c_str());
            good = false;
        }
        if (actual.statuses[s] != recorded.statuses[s]) {
            std::printf("MXCSR 0x%04X: %s returns %lld, recorded as %lld\n", settings[s].mxcsr,
                        subject.name.c_str(), static_cast<long long>(actual.statuses[s]),
                        static_cast<long long>(recorded.statuses[s]));
            good = false;
        }
    }
    return good;
}

// The x87 precision that Windows programs usually run at, and the one of Linux programs.
constexpr uint16_t windowsX87 = 0x027F, linuxX87 = Environment{}.x87Control;

// The results are recorded at 64 bits of x87 precision, and checked at 53: the same bits, unless
// the export rounds some results as the caller's x87 unit does. Its results are recorded and
// checked at both.
std::vector<uint16_t> recordedControls(const Export& subject) {
    if (subject.has(X87AsCaller)) return {linuxX87, windowsX87};
    return {linuxX87};
}

bool write(const Export& subject, std::fstream& file) {
    for (const std::vector<Point>& arguments : argumentsOf(subject)) {
        for (const uint16_t control : recordedControls(subject)) {
            const Record record = recordOf(subject, arguments, control);
            if (!file.write(reinterpret_cast<const char*>(&record), sizeof record)) return false;
        }
    }
    return true;
}

bool check(const Export& subject, std::fstream& file) {
    bool good = true;
    for (size_t batch = argumentsOf(subject).size(); batch > 0; --batch) {
        for (const uint16_t control : recordedControls(subject)) {
            Record recorded;
            if (!file.read(reinterpret_cast<char*>(&recorded), sizeof recorded)) return false;
            const std::vector<Point> arguments(recorded.arguments.begin(),
                                               recorded.arguments.end());
            const bool depends = subject.has(X87AsCaller);
            good &= compare(subject, recorded,
                            recordOf(subject, arguments, depends ? control : windowsX87));
        }
    }
    return good;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "write" && mode != "check") {
        std::fputs("usage: qzmel_snapshot write|check FILE\n", stderr);
        return 2;
    }
    const bool writing = mode == "write";
    std::fstream file(argv[2], std::ios::binary | (writing ? std::ios::out : std::ios::in));

    int failures = 0;
    for (const Export* subject : allExports()) {
        const bool good = writing ? write(*subject, file) : check(*subject, file);
        if (!good) std::printf("%s: %s failed\n", subject->name.c_str(), mode.c_str());
        failures += !good;
    }
    std::printf("%s: %zu exports, %d failed\n", mode.c_str(), allExports().size(), failures);
    return failures == 0 ? 0 : 1;
}

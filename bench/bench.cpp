// Nanoseconds per element for each export, beside a plain -O2 loop over the scalar C library.
//
//   qzmel_bench [REGEX]   the functions whose "family/Function_type" matches

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <regex>

#include "support/calling.h"
#include "support/reference.h"
#include "vectorised.h"

using namespace qzm::test;

namespace {

// Too many different arguments for the branch predictor to learn.
constexpr size_t manyElements = 16384;
constexpr size_t fewElements = 4096;

using Calls = std::vector<std::function<void()>>;

// Keeps each benchmark's best run: disturbances only ever add time.
class BestTimes : public benchmark::BenchmarkReporter {
public:
    explicit BestTimes(size_t count) : nanoseconds(count, inf) {}

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            double& best = nanoseconds[static_cast<size_t>(run.family_index)];
            best = std::min(best, run.GetAdjustedCPUTime());
        }
    }

    std::vector<double> nanoseconds;
};

// Nanoseconds per element. The calls take turns, so that a slow spell hits them all alike.
std::vector<double> timesOf(const Calls& calls, size_t elements) {
    for (const auto& call : calls) {
        benchmark::RegisterBenchmark("call", [&call](benchmark::State& state) {
            for ([[maybe_unused]] auto iteration : state) call();
        })->MinTime(0.004);
    }
    BestTimes best(calls.size());
    for (int round = 0; round < 12; ++round) benchmark::RunSpecifiedBenchmarks(&best);
    benchmark::ClearRegisteredBenchmarks();

    for (double& time : best.nanoseconds) time /= static_cast<double>(elements);
    return best.nanoseconds;
}

void compareWithScalarLoops(const std::vector<const Function*>& functions) {
    std::map<std::string, std::vector<double>> ratios;
    std::printf("%-20s %-22s %9s %9s %7s\n", "family", "export", "ns", "loop ns", "ratio");
    for (const Function* function : functions) {
        const Shape& shape = function->shape();
        const Buffers buffers(shape, function->everyday(manyElements));
        const Reference& reference = Reference::of(*function);
        const auto& loop = shape.single ? reference.loop32 : reference.loop64;

        Calls calls{[&] { loop(buffers.arrays, shape.scalarExponent); }};
        for (const Export& level : function->exports) {
            calls.push_back([&] { level.callable.call(buffers.arrays); });
        }
        const std::vector<double> times = timesOf(calls, manyElements);

        for (size_t k = 1; k < times.size(); ++k) {
            ratios[function->family].push_back(times[0] / times[k]);
            std::printf("%-20s %-22s %9.3f %9.3f %7.2f\n", function->family.c_str(),
                        function->exports[k - 1].name.c_str(), times[k], times[0],
                        times[0] / times[k]);
        }
        std::fflush(stdout);
    }

    std::printf("\n%-20s %s\n", "family", "geometric mean of the ratios");
    for (const auto& [family, values] : ratios) {
        double logSum = 0;
        for (const double ratio : values) logSum += std::log(ratio);
        std::printf("%-20s %.2f\n", family.c_str(),
                    std::exp(logSum / static_cast<double>(values.size())));
    }
}

void compareWithVectorisedLoops(std::vector<const Function*> functions) {
    std::erase_if(functions,
                  [](const Function* function) { return !vectorisedLoopFor(*function); });
    if (functions.empty()) return;

    std::printf("\n%-22s %9s %14s %7s %17s\n", "export", "ns", "vectorised ns", "ratio",
                "ns for one alone");
    for (const Function* function : functions) {
        const Export& subject = function->exports.front();
        const Buffers few(subject.shape(), function->everyday(fewElements));
        const Buffers one(subject.shape(), function->everyday(1));
        const Loop loop = vectorisedLoopFor(*function);

        const auto times = timesOf(
            {[&] { subject.callable.call(few.arrays); }, [&] { loop(few.arrays); }}, fewElements);
        const auto alone = timesOf({[&] { subject.callable.call(one.arrays); }}, 1);
        std::printf("%-22s %9.3f %14.3f %7.2f %17.1f\n", subject.name.c_str(), times[0], times[1],
                    times[1] / times[0], alone[0]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::regex filter(argc > 1 ? argv[1] : "");

    std::vector<const Function*> functions = allFunctions();
    std::erase_if(functions, [&](const Function* function) {
        return !std::regex_search(function->family + "/" + function->record(), filter);
    });
    compareWithScalarLoops(functions);
    compareWithVectorisedLoops(functions);
}

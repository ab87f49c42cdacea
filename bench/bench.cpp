// Nanoseconds per element for each export, beside a plain -O2 loop over the scalar C library.
//
//   qzmel_bench [REGEX]   the functions whose "family/Function_type" matches

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <regex>

#include "support/calling.h"
#include "support/reference.h"

using namespace qzm::test;

namespace {

// Too many different arguments for the branch predictor to learn.
constexpr size_t elements = 16384;

// Keeps each benchmark's best repetition: disturbances only ever add time.
class BestTimes : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            double& best = nanoseconds.try_emplace(run.run_name.function_name, inf).first->second;
            best = std::min(best, run.GetAdjustedCPUTime() / elements);
        }
    }

    std::map<std::string, double> nanoseconds;
};

template <class Call>
void enrol(const std::string& name, Call call) {
    const auto run = [call](benchmark::State& state) {
        for ([[maybe_unused]] auto iteration : state) {
            call();
            benchmark::ClobberMemory();
        }
    };
    benchmark::RegisterBenchmark(name.c_str(), run)->MinTime(0.01)->Repetitions(5);
}

std::map<std::string, double> timesOf(const Function& function) {
    const Shape& shape = function.shape();
    const Buffers buffers(shape, function.everyday(elements));
    const Reference& reference = Reference::of(function);
    const auto& loop = shape.single ? reference.loop32 : reference.loop64;

    enrol("loop", [&] { loop(buffers.arrays, shape.scalarExponent); });
    for (const Export& level : function.exports) {
        enrol(level.name, [&] { level.callable.call(buffers.arrays); });
    }
    BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::ClearRegisteredBenchmarks();
    return times.nanoseconds;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::regex filter(argc > 1 ? argv[1] : "");

    std::map<std::string, std::vector<double>> ratios;
    std::printf("%-20s %-22s %9s %9s %7s\n", "family", "export", "ns", "loop ns", "ratio");
    for (const Function* function : allFunctions()) {
        if (!std::regex_search(function->family + "/" + function->record(), filter)) continue;
        const auto times = timesOf(*function);
        for (const Export& level : function->exports) {
            const double own = times.at(level.name), loop = times.at("loop");
            ratios[function->family].push_back(loop / own);
            std::printf("%-20s %-22s %9.3f %9.3f %7.2f\n", function->family.c_str(),
                        level.name.c_str(), own, loop, loop / own);
        }
        std::fflush(stdout);
    }

    std::puts("");
    for (const auto& [family, values] : ratios) {
        double logSum = 0;
        for (const double ratio : values) logSum += std::log(ratio);
        std::printf("%-20s geometric mean of %zu ratios: %.2f\n", family.c_str(), values.size(),
                    std::exp(logSum / static_cast<double>(values.size())));
    }
}

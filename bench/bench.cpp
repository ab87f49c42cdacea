// Nanoseconds per element for each export, beside a plain -O2 loop over the scalar C library.
//
//   qzmel_bench [REGEX]   the functions whose "family/Function_type" matches

#include <benchmark/benchmark.h>

#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <numeric>
#include <regex>

#include "support/calling.h"
#include "support/reference.h"
#include "vectorised.h"

using namespace qzm::test;

namespace {

// Too many different arguments for the branch predictor to learn.
constexpr size_t manyElements = 16384;
constexpr size_t fewElements = 4096;

// Times many calls together. Each pass runs them all and each keeps its best time, so that a slow
// spell of the machine, which only ever adds time, spoils no figure.
class Timings : benchmark::BenchmarkReporter {
public:
    // Returns where the nanoseconds per element will be after run().
    template <class Call>
    const double* add(const std::shared_ptr<Buffers>& buffers, Call call) {
        // The copied shared_ptr keeps the arrays alive until the benchmark runs, after the caller
        // has dropped its own handle.
        const auto body = [buffers, call](benchmark::State& state) {
            for ([[maybe_unused]] auto iteration : state) call(buffers->arrays);
        };
        // The benchmarks can share a name because results are matched by family index, which
        // follows registration order. So each registration needs exactly one entry, in the same
        // order.
        benchmark::RegisterBenchmark("call", body)->MinTime(0.004);
        // A deque that grows at its end leaves its elements in place, so pointers returned earlier
        // stay valid; a vector's might not.
        return &entries_.emplace_back(Entry{buffers->arrays.len, inf}).best;
    }

    void run() {
        for (int pass = 1; pass <= passes; ++pass) {
            std::fprintf(stderr, "\rpass %d of %d", pass, passes);
            benchmark::RunSpecifiedBenchmarks(this);
        }
        std::fputs("\n", stderr);
    }

private:
    // At a minimum of 4 ms a pass, 20 passes time each benchmark for about 80 ms.
    static constexpr int passes = 20;

    struct Entry {
        int32_t elements;
        double best;
    };

    bool ReportContext(const Context&) override { return true; }

    // One iteration is one call over the whole array, so its CPU time is divided by the element
    // count: 32768 ns over 16384 elements is 2 ns each.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            Entry& entry = entries_[static_cast<size_t>(run.family_index)];
            entry.best = std::min(entry.best, run.GetAdjustedCPUTime() / entry.elements);
        }
    }

    std::deque<Entry> entries_;
};

// Points at entries inside Timings, so that rows can be built before anything is measured. The
// pointers last only as long as that object, and ratio() has a meaning only after run(): 6 ns for
// the loop against 2 ns for the export gives 3.
struct Comparison {
    const Export* subject;
    const double *own, *loop;
    const double* oneElement = nullptr;

    double ratio() const { return *loop / *own; }
};

std::shared_ptr<Buffers> everyday(const Function& function, size_t elements) {
    return std::make_shared<Buffers>(function.shape(), function.everyday(elements));
}

void printAgainstScalarLoops(const std::vector<Comparison>& comparisons) {
    std::map<std::string, std::vector<double>> logRatios;
    std::printf("%-20s %-22s %9s %9s %7s\n", "family", "export", "ns", "loop ns", "ratio");
    for (const Comparison& row : comparisons) {
        const std::string& family = row.subject->function->family;
        // Averaging logarithms gives the geometric mean: ratios 2 and 0.5 average to 1, where a
        // plain mean gives 1.25.
        logRatios[family].push_back(std::log(row.ratio()));
        std::printf("%-20s %-22s %9.3f %9.3f %7.2f\n", family.c_str(), row.subject->name.c_str(),
                    *row.own, *row.loop, row.ratio());
    }

    std::printf("\n%-20s %s\n", "family", "geometric mean of the ratios");
    for (const auto& [family, logs] : logRatios) {
        const double mean =
            std::reduce(logs.begin(), logs.end()) / static_cast<double>(logs.size());
        std::printf("%-20s %.2f\n", family.c_str(), std::exp(mean));
    }
}

// Needs oneElement set in each row; the scalar rows leave it null.
void printAgainstVectorisedLoops(const std::vector<Comparison>& comparisons) {
    std::printf("\n%-22s %9s %14s %7s %17s\n", "export", "ns", "vectorised ns", "ratio",
                "ns for one alone");
    for (const Comparison& row : comparisons) {
        std::printf("%-22s %9.3f %14.3f %7.2f %17.1f\n", row.subject->name.c_str(), *row.own,
                    *row.loop, row.ratio(), *row.oneElement);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Removes the library's own flags from argv, so that argv[1] below can be the filter.
    benchmark::Initialize(&argc, argv);
    const std::regex filter(argc > 1 ? argv[1] : "");

    Timings timings;
    std::vector<Comparison> scalar, vectorised;
    for (const Function* function : allFunctions()) {
        if (!std::regex_search(function->family + "/" + function->record(), filter)) continue;

        const Shape& shape = function->shape();
        const Reference& reference = Reference::of(*function);
        const auto& plain = shape.single ? reference.loop32 : reference.loop64;
        const auto many = everyday(*function, manyElements);
        // Timed once and shared by the rows of all accuracy levels. The lambda captures by
        // reference and is first called in run(), so what it refers to must outlive this loop.
        const double* loop =
            timings.add(many, [&](const Arrays& arrays) { plain(arrays, shape.scalarExponent); });
        for (const Export& level : function->exports) {
            scalar.push_back({&level, timings.add(many, level.callable.call), loop});
        }

        if (const Loop compiled = vectorisedLoopFor(*function)) {
            const Export& only = function->exports.front();
            const auto few = everyday(*function, fewElements);
            // The last timing is over an array of one element, so it shows the cost of a whole
            // call.
            vectorised.push_back({&only, timings.add(few, only.callable.call),
                                  timings.add(few, compiled),
                                  timings.add(everyday(*function, 1), only.callable.call)});
        }
    }

    // Must follow every add() and precede the printing, which would otherwise read the initial
    // inf.
    timings.run();
    printAgainstScalarLoops(scalar);
    if (!vectorised.empty()) printAgainstVectorisedLoops(vectorised);
}

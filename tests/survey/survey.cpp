// The accuracy survey: each export's worst error over very many arguments, on all cores. It fails
// if an error passes the export's bound in the catalogue.

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <regex>
#include <thread>

#include "support/calling.h"
#include "survey/every_float.h"
#include "survey/report.h"

using namespace qzm::test;

namespace {

constexpr const char* usage =
    R"(usage: qzmel_survey [--filter REGEX] [--report FILE] [--samples N] [--mxcsr HEX]
  --filter   only the functions whose "family/Function_type" matches
  --report   update their rows in this document
  --samples  a quick look at N arguments, in place of the full survey: every float for functions of
             one float, 10^6 arguments for the complex elementary functions, 10^7 for the others,
             and four times as many for those whose catalogue aims at the points where a kernel changes
             its method
  --mxcsr    with --samples: call the exports under this MXCSR value
)";

// Aimed batches run for each ordinary batch, so --samples scales both kinds alike.
constexpr uint64_t aimedBatchesPerBatch = 4;

// Runs step(index, measurement) for every index below `steps`, and merges what the threads found.
template <class Step>
void inParallel(const std::string& label, uint64_t steps, Measurement& total, Step step) {
    const bool showProgress = isatty(STDERR_FILENO) != 0;
    // Threads copy this and not `total`, which another thread may already be merging into.
    // Starting from the records so far, instead of from nothing, lets the sweep dismiss most
    // results cheaply.
    const Measurement start = total;
    std::atomic<uint64_t> next = 0;
    std::mutex mutex;
    {
        // hardware_concurrency may return 0 when it cannot tell. The end of this block joins the
        // threads, so all have merged before the function goes on, and the locals they refer to
        // outlive them.
        std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& thread : threads) {
            thread = std::jthread([&] {
                Measurement own = start;
                // Each index goes to exactly one thread, and a thread stops at the first one past
                // the end. The step stands in the loop's last clause, so it runs after the
                // progress message.
                for (uint64_t index; (index = next++) < steps; step(index, own)) {
                    // The added 1 keeps the divisor from being zero below 100 steps. For the
                    // 4194304 chunks of a sweep it is 41944, which makes 100 messages.
                    if (showProgress && index % (steps / 100 + 1) == 0) {
                        std::fprintf(stderr, "\r%s: %d%%", label.c_str(), int(100 * index / steps));
                    }
                }
                const std::lock_guard lock(mutex);
                total.merge(own);
                // MPFR keeps its cached constants per thread where it is built for threads, so
                // each thread must free its own before it ends.
                mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE);
            });
        }
    }
    if (showProgress) std::fputs("\r\033[K", stderr);
}

// Returns whether every bound holds.
bool print(const Function& function, const Measurement& measurement) {
    bool holds = true;
    for (size_t level = 0; level < function.exports.size(); ++level) {
        const Export& subject = function.exports[level];
        // Region 0 has the export's general bound, and exception k is region k + 1, hence the <=
        // here and the - 1 below.
        for (size_t region = 0; region <= subject.exceptions.size(); ++region) {
            const WorstCase& worst = measurement.worst(level, region);
            const bool over = worst.error > subject.boundIn(region);
            holds = holds && !over;
            std::printf(
                "%-11s (bound %-11s)%s %s %s\n", describeError(subject, worst.error).c_str(),
                describeError(subject, subject.boundIn(region)).c_str(), over ? " OVER" : "",
                describe(subject, worst.arguments, worst.result).c_str(),
                region == 0 ? "" : subject.exceptions[region - 1].text);
        }
    }
    // Shows each function's lines at once even through a pipe, as the next function may take long.
    std::fflush(stdout);
    return holds;
}

}  // namespace

int main(int argc, char** argv) {
    std::regex filter("");
    std::optional<Report> report;
    std::optional<double> quickSamples;
    Environment environment;
    // Options come in pairs with their values. One without a value matches no name and ends in the
    // usage text, with exit status 2, which sets it apart from the 1 of a broken bound.
    for (int k = 1; k < argc; k += 2) {
        const std::string option = k + 1 < argc ? argv[k] : "";
        if (option == "--filter") {
            filter = argv[k + 1];
        } else if (option == "--report") {
            report.emplace(argv[k + 1]);
        } else if (option == "--samples") {
            quickSamples = std::stod(argv[k + 1]);
        } else if (option == "--mxcsr") {
            environment.mxcsr = static_cast<uint32_t>(std::stoul(argv[k + 1], nullptr, 16));
        } else {
            std::fputs(usage, stderr);
            return 2;
        }
    }

    bool holds = true;
    for (const Function* function : allFunctions()) {
        if (!std::regex_search(function->family + "/" + function->record(), filter)) continue;

        const double samples =
            quickSamples.value_or(function->family == "complex/elementary" ? 1e6 : 1e7);
        // Rounded up, so at least the requested number of samples is tried.
        const auto batches = static_cast<uint64_t>(std::ceil(samples / Function::batchSize));
        // Without --samples, a value given by --mxcsr is ignored.
        Measurement total(*function, quickSamples ? environment : Environment{});
        inParallel(function->record(), batches, total,
                   [=](uint64_t index, Measurement& own) { own.add(function->batch(index)); });

        char coverage[48] = "every float";
        if (!quickSamples && canSweep(*function)) {
            // The sweep adds to the total of the sampled batches. Coming after them, it starts
            // with records that are already high.
            inParallel(
                function->record() + ", every float", sweepChunks, total,
                [=](uint64_t chunk, Measurement& own) { sweepChunk(*function, chunk, own); });
        } else {
            std::snprintf(coverage, sizeof coverage, "10^%.3g", std::log10(samples));
        }
        // Four times as many where the kernels change their methods: the worst errors of a
        // method often lie in a narrow band at one end of its range.
        if (!function->aims.empty()) {
            inParallel(
                function->record() + ", aimed", aimedBatchesPerBatch * batches, total,
                [=](uint64_t index, Measurement& own) { own.add(function->aimedBatch(index)); });
            // Appends to the text above, as in "10^7 and 4 x 10^7 aimed".
            std::snprintf(coverage + std::strlen(coverage), sizeof coverage - std::strlen(coverage),
                          " and %.3g x 10^%.3g aimed", double(aimedBatchesPerBatch),
                          std::log10(samples));
        }

        // print comes first in the expression, so that it still runs after an earlier function has
        // failed.
        holds = print(*function, total) && holds;
        if (report) report->update(*function, total, coverage);
    }
    return holds ? 0 : 1;
}

// The accuracy survey: each export's worst error over many arguments, on all cores.
//
//   qzmel_survey [--filter REGEX] [--samples N] [--mxcsr HEX]

#include <atomic>
#include <cstdio>
#include <mutex>
#include <regex>
#include <thread>

#include "support/calling.h"
#include "support/measurement.h"

using namespace qzm::test;

int main(int argc, char** argv) {
    std::regex filter("");
    double samples = 1e6;
    Environment environment;
    for (int k = 1; k + 1 < argc; k += 2) {
        const std::string option = argv[k];
        if (option == "--filter") filter = argv[k + 1];
        if (option == "--samples") samples = std::stod(argv[k + 1]);
        if (option == "--mxcsr") environment.mxcsr = std::stoul(argv[k + 1], nullptr, 16);
    }
    for (const Function* function : allFunctions()) {
        if (!std::regex_search(function->family + "/" + function->record(), filter)) continue;
        Measurement total(*function, environment);
        std::atomic<uint64_t> next = 0;
        std::mutex mutex;
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&] {
                Measurement own(*function, environment);
                for (uint64_t index; (index = next++) * Function::batchSize < samples;) {
                    own.add(function->batch(index));
                }
                const std::lock_guard lock(mutex);
                total.merge(own);
            });
        }
        for (std::thread& thread : threads) thread.join();
        for (size_t level = 0; level < function->exports.size(); ++level) {
            const Export& subject = function->exports[level];
            for (size_t region = 0; region <= subject.exceptions.size(); ++region) {
                const WorstCase& worst = total.worst(level, region);
                const double bound =
                    region == 0 ? subject.bound : subject.exceptions[region - 1].bound;
                std::printf(
                    "%-11s (bound %-11s)%s %s %s\n", describeError(subject, worst.error).c_str(),
                    describeError(subject, bound).c_str(), worst.error > bound ? " OVER" : "",
                    describe(subject, worst.arguments, worst.result).c_str(),
                    region == 0 ? "" : subject.exceptions[region - 1].text);
            }
        }
        std::fflush(stdout);
    }
}

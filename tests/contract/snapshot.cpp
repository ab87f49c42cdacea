// Shows that two builds of the library compute the same bits on this processor (NaNs aside).
//
//   qzmel_snapshot write FILE   records every export's results on a fixed set of arguments
//   qzmel_snapshot check FILE   calls the exports on the recorded arguments and compares

#include <cstdio>
#include <fstream>

#include "support/calling.h"

using namespace qzm::test;

namespace {

constexpr uint64_t batchesPerExport = 12;

struct Record {
    std::array<Point, Function::batchSize> points;
    std::array<Result, Function::batchSize> results;
    int64_t status;
};

bool write(const Export& subject, uint64_t batch, std::fstream& file) {
    const std::vector<Point> points = batch < 2
                                          ? mixedArguments(subject, Function::batchSize, batch)
                                          : subject.function->batch(batch);
    const Evaluation evaluation = evaluate(subject.callable, points);
    Record record{{}, {}, evaluation.status};
    std::copy(points.begin(), points.end(), record.points.begin());
    std::copy(evaluation.results.begin(), evaluation.results.end(), record.results.begin());
    return file.write(reinterpret_cast<const char*>(&record), sizeof record).good();
}

bool check(const Export& subject, uint64_t, std::fstream& file) {
    Record record;
    if (!file.read(reinterpret_cast<char*>(&record), sizeof record)) return false;

    // The x87 precision that Windows programs usually run at.
    const Evaluation evaluation = evaluate(subject.callable, record.points, {.x87Control = 0x027F});
    for (size_t i = 0; i < record.points.size(); ++i) {
        if (same(evaluation.results[i], record.results[i])) continue;
        std::printf("%s, recorded as %s\n",
                    describe(subject, record.points[i], evaluation.results[i]).c_str(),
                    describe(record.results[i].data(), subject.shape().resultParts()).c_str());
        return false;
    }
    return evaluation.status == record.status;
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
        bool good = true;
        for (uint64_t batch = 0; batch < batchesPerExport; ++batch) {
            good &= (writing ? write : check)(*subject, batch, file);
        }
        if (!good) std::printf("%s: %s failed\n", subject->name.c_str(), mode.c_str());
        failures += !good;
    }
    std::printf("%s: %zu exports, %d failed\n", mode.c_str(), allExports().size(), failures);
    return failures == 0 ? 0 : 1;
}

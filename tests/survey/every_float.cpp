/*
 * Measures a function on runs of 1024 consecutive float bit patterns, against estimates made in
 * double. A cheap test first drops the results that cannot raise the worst error so far, and only
 * the rest go on to the Measurement. A chunk uses its own buffers and the Measurement it is given,
 * so threads can divide the chunks if each brings its own.
 */
#include "survey/every_float.h"

#include <algorithm>

namespace qzm::test {
namespace {

constexpr int chunkSize = (uint64_t{1} << 32) / sweepChunks;

// A quick, cautious form of errorOf(...) <= record for one part.
bool isNoRecord(double result, double estimate, double record, bool relative) {
    const double size = std::abs(estimate);
    // Keeping only the exponent bits gives the power of two at or below the estimate. For 1.5 that
    // is 1, so the unit is 2^-23 and a record of 0.5 lets a difference of 2^-24 pass.
    const double binade = bits64(std::bit_cast<uint64_t>(size) & 0x7FF0000000000000);
    const double unit = relative ? size : std::max(binade, 0x1p-126) * 0x1p-23;
    const double forgiven = size < 0x1p-126 ? 0x1p-149 : 0;
    // An estimate of 2^128 or more lies beyond the floats and becomes an infinity of its own sign,
    // which the result must then equal.
    const double rounded = size < 0x1p128 ? estimate : estimate * inf;
    return (size < 0x1p128 && std::abs(result - estimate) <= record * unit + forgiven) ||
           result == rounded || (result != result && estimate != estimate);
}

}  // namespace

bool canSweep(const Function& function) {
    return function.shape().single && Reference::of(function).screenLoop;
}

void sweepChunk(const Function& function, uint64_t chunk, Measurement& measurement) {
    // An odd multiplier permutes the chunks.
    const auto first = static_cast<uint32_t>(chunk * 0x9E3779B1 % sweepChunks * chunkSize);
    float arguments[chunkSize];
    double wideArguments[chunkSize];
    for (int i = 0; i < chunkSize; ++i) {
        arguments[i] = std::bit_cast<float>(first + i);
        wideArguments[i] = arguments[i];
    }

    // Complex results fill both halves of a buffer as one array; two destinations take one each.
    const Shape& shape = function.shape();
    const int parts = shape.resultParts() * chunkSize;
    double estimates[2 * chunkSize];
    float results[2 * chunkSize];
    Reference::of(function).screenLoop(
        {wideArguments, nullptr, estimates, estimates + chunkSize, chunkSize}, false);

    for (size_t level = 0; level < function.exports.size(); ++level) {
        const Export& subject = function.exports[level];
        subject.callable.call({arguments, nullptr, results, results + chunkSize, chunkSize});

        // Read once per chunk. If consider raises it meanwhile, the older, lower figure merely
        // lets more results through.
        const double record = measurement.worst(level).error;
        const bool relative = subject.isRelative();
        for (int k = 0; k < parts; ++k) {
            if (isNoRecord(results[k], estimates[k], record, relative)) continue;

            // Part 1029 belongs to element 514 of interleaved complex results, but to element 5 of
            // the second destination.
            const int i = shape.destinationParts == 2 ? k / 2 : k % chunkSize;
            Result result{};
            Exact estimate{};
            for (int part = 0; part < shape.resultParts(); ++part) {
                const int at = shape.destinationParts == 2 ? 2 * i + part : i + part * chunkSize;
                result[part] = results[at];
                estimate[part] = estimates[at];
            }
            measurement.consider(level, {wideArguments[i]}, result, estimate);
        }
    }
}

}  // namespace qzm::test

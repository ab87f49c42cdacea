/*
 * Runs an export on a list of points under a chosen floating-point state and collects what it
 * wrote. Buffers packs the points into source arrays and prepares the destinations, callUnder
 * makes the call between saving and restoring the caller's own state, and unpack turns the
 * destination bytes into results. The conversions on either side thus stay outside the state under
 * test. Separately, mixedArguments blends a function's everyday points with hard ones.
 */
#include "support/calling.h"

#include <algorithm>
#include <cfloat>
#include <map>

namespace qzm::test {

// A point holds the parts of source 0 first and those of source 1 after them: with two complex
// sources, source 1 takes parts 2 and 3. The array needs room for points.size() * sourceSize()
// bytes.
void pack(const Shape& shape, std::span<const Point> points, int source, void* array) {
    auto* at = static_cast<std::byte*>(array);
    for (const Point& point : points) {
        for (int k = 0; k < shape.sourceParts; ++k, at += shape.partSize()) {
            const double part = point[source * shape.sourceParts + k];
            if (shape.single) {
                const float narrowed = narrow(part);
                std::memcpy(at, &narrowed, sizeof narrowed);
            } else {
                std::memcpy(at, &part, sizeof part);
            }
        }
    }
}

// The second part of a result comes from the odd elements of dst1 when elements are complex, or
// from dst2 when there are two destinations. Floats are widened, so callers see doubles in either
// precision.
std::vector<Result> unpack(const Shape& shape, const Arrays& arrays) {
    const auto part = [&](const void* array, size_t index) {
        const std::byte* at = static_cast<const std::byte*>(array) + index * shape.partSize();
        float single;
        double wide;
        if (shape.single) return std::memcpy(&single, at, sizeof single), widen(single);
        return std::memcpy(&wide, at, sizeof wide), wide;
    };
    std::vector<Result> results(arrays.len);
    for (size_t i = 0; i < results.size(); ++i) {
        results[i][0] = part(arrays.dst1, i * shape.destinationParts);
        if (shape.destinationParts == 2) results[i][1] = part(arrays.dst1, 2 * i + 1);
        if (shape.destinations == 2) results[i][1] = part(arrays.dst2, i);
    }
    return results;
}

Buffers::Buffers(const Shape& shape, std::span<const Point> points) {
    for (int k = 0; k < shape.sources; ++k) {
        storage_[k].resize(points.size() * shape.sourceSize());
        pack(shape, points, k, storage_[k].data());
    }
    for (int k = 0; k < shape.destinations; ++k) {
        // The fill gives the destinations known contents, so an element that the call leaves
        // unwritten reads back as the same pattern each time.
        storage_[2 + k].resize(points.size() * shape.destinationSize(), std::byte{0x5A});
    }
    // These pointers lead into storage_, so its vectors must not be resized from here on. A copied
    // object would still point at the original's storage, which is why copying is deleted.
    arrays = {storage_[0].data(), storage_[1].data(), storage_[2].data(), storage_[3].data(),
              static_cast<int32_t>(points.size())};
}

namespace {

Environment currentEnvironment() {
    Environment environment;
    asm volatile("stmxcsr %0; fnstcw %1"
                 : "=m"(environment.mxcsr), "=m"(environment.x87Control)
                 :
                 : "memory");
    return environment;
}

void enter(Environment environment) {
    // The flags are cleared before the control word is loaded: if one were pending and the new
    // word unmasked it, a later x87 instruction would trap.
    asm volatile("fnclex; ldmxcsr %0; fldcw %1"
                 :
                 : "m"(environment.mxcsr), "m"(environment.x87Control)
                 : "memory");
}

}  // namespace

Exit callUnder(Environment environment, const Callable& callable, const Arrays& arrays,
               bool raiseX87Flag) {
    const Environment own = currentEnvironment();
    enter(environment);
    // Dividing 0 by 0 raises the invalid flag, and the pop leaves the register stack as it was.
    // This has to follow enter, whose fnclex would wipe the flag.
    if (raiseX87Flag) asm volatile("fldz; fdiv %%st(0), %%st; fstp %%st(0)" : : : "memory");

    Exit exit;
    exit.status = callable.call(arrays);
    // Read before enter(own), which clears the x87 exception flags.
    asm volatile("fnstsw %0" : "=m"(exit.x87Status) : : "memory");
    // The mxcsr saved here includes the sticky exception flags, so it can differ from the one
    // entered even if every mode was kept.
    exit.environment = currentEnvironment();
    enter(own);
    return exit;
}

bool Evaluation::operator==(const Evaluation& other) const {
    return status == other.status && std::equal(results.begin(), results.end(),
                                                other.results.begin(), other.results.end(), same);
}

Evaluation evaluate(const Callable& callable, std::span<const Point> points,
                    Environment environment) {
    const Buffers buffers(callable.shape, points);
    const StatusCode status = callUnder(environment, callable, buffers.arrays).status;
    return {unpack(callable.shape, buffers.arrays), status};
}

std::vector<Point> mixedArguments(const Export& subject, size_t count, uint64_t seed) {
    static std::map<const Export*, std::vector<SpecialCase>> cache;
    // Selecting the cases scans the whole registry, so it is done once per export, keyed by
    // address. Cases registered after that first call would not be seen.
    if (!cache.contains(&subject)) cache[&subject] = specialCasesOf(subject);
    const std::vector<SpecialCase>& cases = cache[&subject];

    const Shape& shape = subject.shape();
    const Function& function = *subject.function;
    const double least = shape.single ? FLT_TRUE_MIN : DBL_TRUE_MIN;
    const double largest = shape.single ? FLT_MAX : DBL_MAX;
    const double oddities[] = {0, 1, inf, qnan, signallingNaN, least, largest};

    Random random(seed, shape.single);
    // The list must not be empty, or the remainder would divide by zero; hence the check on cases
    // below.
    const auto pick = [&](const auto& list) -> auto& {
        return list[random.bits() % std::size(list)];
    };
    const auto odd = [&](Point point) {
        switch (random.bits() % 3) {
            case 0:
                return pick(function.samplers)(random);
            case 1:
                return cases.empty() ? point : pick(cases).arguments;
            default:
                const double value = pick(oddities);
                point[random.bits() % shape.argumentParts()] = random.sign() < 0 ? -value : value;
                return point;
        }
    };

    // From one odd element in two to one in sixteen, so that some blocks stay clean.
    const uint64_t rarity = 2 << seed % 4;
    std::vector<Point> points = function.everyday(count, seed);
    for (Point& point : points) {
        // With seed 5, rarity is 2 << 1 = 4, so about one point in four is replaced.
        if (random.bits() % rarity == 0) point = odd(point);
        // Sharing follows the replacement, and the first point is settled first: if it turns odd,
        // its exponent spreads to the whole call, while an odd exponent drawn for a later point is
        // overwritten.
        if (shape.scalarExponent) shareExponent(shape, points[0], point);
    }
    return points;
}

std::string describe(const Export& subject, const Point& arguments, const Result& result) {
    return subject.name + "(" + describe(arguments.data(), subject.shape().argumentParts()) +
           ") = " + describe(result.data(), subject.shape().resultParts());
}

}  // namespace qzm::test

// Calling any export on a list of points, under any floating-point state.
#pragma once

#include <span>
#include <vector>

#include "support/catalogue.h"

namespace qzm::test {

// Writes one source (0 or 1) of the points as an array, and reads the destinations back.
void pack(const Shape& shape, std::span<const Point> points, int source, void* array);
std::vector<Result> unpack(const Shape& shape, const Arrays& arrays);

// The arrays of one call, aligned to 16 bytes.
class Buffers {
public:
    Buffers(const Shape& shape, std::span<const Point> points);
    Buffers(const Buffers&) = delete;

    Arrays arrays;

private:
    std::vector<std::byte> storage_[4];
};

struct Exit {
    StatusCode status;
    Environment environment;
    uint16_t x87Status;
};

// With `raiseX87Flag`, the x87 invalid flag is set on entry.
Exit callUnder(Environment environment, const Callable& callable, const Arrays& arrays,
               bool raiseX87Flag = false);

struct Evaluation {
    std::vector<Result> results;
    StatusCode status;

    bool operator==(const Evaluation& other) const;
};

Evaluation evaluate(const Callable& callable, std::span<const Point> points, Environment = {});

// Everyday arguments with hard and special ones mixed in.
std::vector<Point> mixedArguments(const Export& subject, size_t count, uint64_t seed);

std::string describe(const Export& subject, const Point& arguments, const Result& result);

}  // namespace qzm::test

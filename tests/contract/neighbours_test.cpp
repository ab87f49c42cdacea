// Whether an element's result can depend on the other elements of its array. Kernels compute whole
// blocks, and a block that holds one awkward element may take another path for all its elements, or
// mix its elements in one formula. Every export is called on ordinary and awkward arguments beside
// each other, under each floating-point setting a caller may choose, and each element is held to
// its result when called alone. The marks say where that can differ, and each mark must be earned:
// ByBlock by a difference at the default setting, ByBlockWhenDirected by one under a directed
// rounding mode and none while rounding to nearest. ByBlockOnSomeProcessors is earned only where
// the processor's estimates make the difference, so it admits one and asks for none.

#include <cfloat>
#include <optional>
#include <set>
#include <sstream>

#include "support/for_each_export.h"

namespace qzm::test {
namespace {

constexpr Environment settings[] = {{0x1F80}, {0x3F80}, {0x5F80}, {0x7F80},
                                    {0x9F80}, {0x1FC0}, {0x9FC0}, {0x5FC0}};

struct BitsOrder {
    bool operator()(const Point& a, const Point& b) const {
        return std::memcmp(a.data(), b.data(), sizeof a) < 0;
    }
};

// Arguments at which some kernel changes its path: special values, the edges of the range and the
// catalogue's own special cases, each in every part of an otherwise everyday argument, and one
// draw from each sampler that aims at a threshold.
std::vector<Point> awkwardArguments(const Export& subject, const Point& everyday, Random& random) {
    const Shape& shape = subject.shape();
    const bool single = shape.single;
    const double least = single ? FLT_TRUE_MIN : DBL_TRUE_MIN;
    const double normal = single ? FLT_MIN : DBL_MIN;
    const double largest = single ? FLT_MAX : DBL_MAX;
    const double oddities[] = {0,       -0.0,          1,     -1,     inf,    -inf,      qnan,
                               -qnan,   signallingNaN, least, -least, normal, 3 * least, largest,
                               -largest};

    std::set<Point, BitsOrder> found;
    const int parts = shape.scalarExponent ? shape.sourceParts : shape.argumentParts();
    for (int k = 0; k < parts; ++k) {
        for (const double value : oddities) {
            Point point = everyday;
            point[k] = value;
            found.insert(point);
        }
    }
    for (const SpecialCase& special : specialCasesOf(subject)) {
        Point point = special.arguments;
        if (single) {
            for (double& part : point) part = widen(narrow(part));
        }
        if (shape.scalarExponent) shareExponent(shape, everyday, point);
        found.insert(point);
    }
    for (size_t k = 1; k < subject.function->samplers.size(); ++k) {
        Point point = subject.function->samplers[k](random);
        if (shape.scalarExponent) shareExponent(shape, everyday, point);
        found.insert(point);
    }
    return {found.begin(), found.end()};
}

// The exponents that one call of a scalar-exponent export shares: everyday ones and awkward ones.
std::vector<Point> exponentsOf(const Export& subject, Random& random) {
    const Shape& shape = subject.shape();
    std::set<Point, BitsOrder> found;
    for (const Point& point : subject.function->everyday(4, 7)) found.insert(point);
    for (const SpecialCase& special : specialCasesOf(subject)) {
        Point point = special.arguments;
        if (shape.single) {
            for (double& part : point) part = widen(narrow(part));
        }
        found.insert(point);
    }
    for (size_t k = 1; k < subject.function->samplers.size(); ++k) {
        found.insert(subject.function->samplers[k](random));
    }
    // Only the exponent matters here.
    std::set<double> exponents;
    std::vector<Point> kept;
    for (const Point& point : found) {
        if (exponents.insert(point[shape.sourceParts]).second) kept.push_back(point);
    }
    return kept;
}

struct Difference {
    Point argument, neighbour;
    Result inBlock, alone;
    enum { Neighbour, Copies, NoOne } cause = Neighbour;  // what makes the difference by itself
};

// Each point called as an array of one element.
std::vector<Result> aloneResults(const Callable& callable, std::span<const Point> points,
                                 Environment setting) {
    const Shape& shape = callable.shape;
    const Buffers buffers(shape, points);
    for (size_t i = 0; i < points.size(); ++i) {
        const auto at = [&](const void* array, size_t size) {
            return static_cast<std::byte*>(const_cast<void*>(array)) + i * size;
        };
        const Arrays one{at(buffers.arrays.src1, shape.sourceSize()),
                         shape.scalarExponent ? buffers.arrays.src2
                                              : at(buffers.arrays.src2, shape.sourceSize()),
                         at(buffers.arrays.dst1, shape.destinationSize()),
                         at(buffers.arrays.dst2, shape.destinationSize()), 1};
        callUnder(setting, callable, one);
    }
    return unpack(shape, buffers.arrays);
}

class NeighboursOf : public ExportTest {
protected:
    // What changes the result of points[index]: copies of the element alone, or one neighbour in
    // turn among them, at its distance and with the element at the same place in its block.
    Difference culprit(std::span<const Point> points, size_t index, const Result& inBlock,
                       const Result& alone, Environment setting) const {
        constexpr size_t reach = 32;
        const auto withCopies = [&](size_t j) {
            std::vector<Point> copies(3 * reach, points[index]);
            const size_t at = reach + index % reach;
            copies[at + j - index] = points[j];
            return !same(evaluate(subject.callable, copies, setting).results[at], alone);
        };
        if (withCopies(index)) {
            return {points[index], points[index], inBlock, alone, Difference::Copies};
        }
        const size_t from = index >= reach ? index - reach : 0;
        for (size_t j = from; j < points.size() && j <= index + reach; ++j) {
            if (j != index && withCopies(j)) return {points[index], points[j], inBlock, alone};
        }
        return {points[index], points[index], inBlock, alone, Difference::NoOne};
    }

    // The first difference under each setting. A scalar exponent is that of `exponent`. A deep
    // search is only at the default setting, and on more arguments.
    void search(const Point& exponent, uint64_t seed, size_t everydayCount,
                std::optional<Difference> (&first)[std::size(settings)], bool deep) const {
        const Function& function = *subject.function;
        Random random(seed, shape.single);
        // Everyday arguments, and as many again from the other samplers, which reach every path.
        std::vector<Point> ordinary = function.everyday(everydayCount, seed);
        const std::vector<Point> awkward = awkwardArguments(subject, ordinary[0], random);
        for (size_t k = 1; k < function.samplers.size(); ++k) {
            const size_t count =
                std::max<size_t>(64, everydayCount / (function.samplers.size() - 1));
            for (size_t n = 0; n < count; ++n) ordinary.push_back(function.samplers[k](random));
        }
        // Then the awkward arguments and as many others, twice in different orders.
        std::vector<Point> pool = awkward;
        for (size_t i = 0; i < awkward.size(); ++i) {
            pool.push_back(ordinary[random.bits() % ordinary.size()]);
        }
        for (size_t i = 0, n = pool.size(); i < n; ++i) pool.push_back(pool[random.bits() % n]);
        std::vector<Point> all = ordinary;
        all.insert(all.end(), pool.begin(), pool.end());
        if (shape.scalarExponent) {
            for (Point& point : all) shareExponent(shape, exponent, point);
        }
        const size_t ordinaryCount = ordinary.size(), poolStart = ordinaryCount;

        for (size_t s = 0; s < (deep ? 1 : std::size(settings)); ++s) {
            if (first[s]) continue;
            const Environment setting = settings[s];
            const std::vector<Result> alone = aloneResults(subject.callable, all, setting);

            // The elements of `all` at these indices, in one call.
            const auto compare = [&](const std::vector<size_t>& indices) {
                if (first[s]) return;
                std::vector<Point> points(indices.size());
                for (size_t i = 0; i < indices.size(); ++i) points[i] = all[indices[i]];
                const Evaluation whole = evaluate(subject.callable, points, setting);
                for (size_t i = 0; i < points.size(); ++i) {
                    const Result& single = alone[indices[i]];
                    if (same(whole.results[i], single)) continue;
                    first[s] = culprit(points, i, whole.results[i], single, setting);
                    return;
                }
            };
            const auto range = [](size_t from, size_t to) {
                std::vector<size_t> indices;
                for (size_t i = from; i < to; ++i) indices.push_back(i);
                return indices;
            };
            // Ordinary elements with an awkward one every `stride` elements: the same one
            // throughout, or each in turn.
            const auto interleaved = [&](size_t length, size_t stride, size_t& next,
                                         std::optional<size_t> only) {
                const size_t offset = random.bits() % stride;
                std::vector<size_t> indices(length);
                for (size_t i = 0; i < length; ++i) {
                    if (i % stride != offset) {
                        indices[i] = next++ % ordinaryCount;
                    } else {
                        const size_t turn = (i / stride + stride) % awkward.size();
                        indices[i] = poolStart + (only ? *only : turn);
                    }
                }
                compare(indices);
            };

            // The ordinary elements beside each other, and the awkward ones beside each other.
            compare(range(0, ordinaryCount));
            compare(range(poolStart, all.size()));
            for (const size_t stride : {2, 4, 32}) {
                size_t next = 0;
                interleaved(ordinaryCount * stride / (stride - 1), stride, next, std::nullopt);
            }
            if (deep || s != 0) continue;
            // Each awkward argument beside ordinary ones, at the default setting.
            size_t next = 0;
            for (size_t a = 0; a < awkward.size(); ++a) {
                for (const size_t stride : {2, 32}) interleaved(shortLength, stride, next, a);
            }
        }
    }

    // Longer than two blocks of the largest size, with a tail.
    static constexpr size_t shortLength = 135;
};

bool isNearest(const Environment& setting) { return !setting.isDirected(); }

TEST_P(NeighboursOf, ElementsDependOnTheirNeighboursOnlyWhereMarked) {
    ASSERT_LE(subject.has(ByBlock) + subject.has(ByBlockWhenDirected) +
                  subject.has(ByBlockOnSomeProcessors),
              1);
    std::optional<Difference> first[std::size(settings)];
    const auto searchAll = [&](bool deep) {
        const size_t count = deep ? 32768 : 1024;
        if (shape.scalarExponent) {
            Random random(31, shape.single);
            uint64_t seed = deep ? 140 : 40;
            for (const Point& exponent : exponentsOf(subject, random)) {
                search(exponent, seed++, count / 8, first, deep);
            }
        } else {
            search({}, deep ? 140 : 40, count, first, deep);
        }
    };
    searchAll(false);
    // Where a difference is rare, a search on more arguments at the default setting finds it.
    if (subject.has(ByBlock) && !first[0]) searchAll(true);

    std::ostringstream found;
    bool whileNearest = false, whileDirected = false;
    for (size_t s = 0; s < std::size(settings); ++s) {
        if (!first[s]) continue;
        (isNearest(settings[s]) ? whileNearest : whileDirected) = true;
        const Difference& d = *first[s];
        const int parts = shape.argumentParts(), resultParts = shape.resultParts();
        found << "\n  MXCSR 0x" << std::hex << settings[s].mxcsr << std::dec << ": ("
              << describe(d.argument.data(), parts) << ") gives "
              << describe(d.inBlock.data(), resultParts);
        if (d.cause == Difference::Neighbour) {
            found << " beside (" << describe(d.neighbour.data(), parts) << ")";
        } else {
            found << (d.cause == Difference::Copies
                          ? " among copies of itself"
                          : " in its array, though beside no one element");
        }
        found << ", and " << describe(d.alone.data(), resultParts) << " alone";
    }

    if (subject.has(ByBlock)) {
        EXPECT_TRUE(first[0]) << "marked as depending on its neighbours, but no result did at the "
                                 "default setting:"
                              << found.str();
    } else if (subject.has(ByBlockWhenDirected)) {
        EXPECT_TRUE(whileDirected && !whileNearest)
            << "marked as depending on its neighbours only under a directed rounding mode:"
            << found.str();
    } else if (!subject.has(ByBlockOnSomeProcessors)) {
        EXPECT_FALSE(whileNearest || whileDirected)
            << "results depend on the neighbours:" << found.str();
    }
}

FOR_EACH_EXPORT(NeighboursOf);

}  // namespace
}  // namespace qzm::test

/*
 * Keeps the registry of functions and special cases, draws reproducible batches of points from
 * their samplers, and finds exports by name. The constructors of Function and SpecialCases fill
 * the registry, so lookups must wait until those objects exist. Lookups return pointers and
 * references into the registered Functions, which must therefore outlive their users.
 */
#include "support/catalogue.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace qzm::test {
namespace {

template <class T>
std::vector<T>& registered() {
    // A static local is built on first use, so the list exists whichever source file's static
    // objects are initialised first.
    static std::vector<T> all;
    return all;
}

bool matches(const char* pattern, const char* name) {
    // A star either stands for nothing or swallows one character and tries again. Testing it
    // before the end of the name lets a trailing star match an empty rest.
    if (*pattern == '*') return matches(pattern + 1, name) || (*name && matches(pattern, name + 1));
    if (*name == '\0') return *pattern == '\0';
    return (*pattern == '?' || *pattern == *name) && matches(pattern + 1, name + 1);
}

template <class DrawPoint>
std::vector<Point> drawBatch(const Shape& shape, size_t count, uint64_t seed, DrawPoint draw) {
    // The seed passes through one generator to seed the one that draws, so the same seed and count
    // reproduce the same points.
    Random random(Random(seed, false).bits(), shape.single);
    std::vector<Point> points(count);
    for (Point& point : points) {
        point = draw(random);
        if (shape.scalarExponent) shareExponent(shape, points[0], point);
    }
    return points;
}

}  // namespace

double twoToThe(double exponent) { return std::exp2(exponent); }

double Export::limit() const {
    if (isRelative()) return shape().single ? 0x1p-11 : 0x1p-26;
    return name.ends_with("A21") || name.ends_with("A50") ? 8 : 1;
}

Function::Function(std::string familyName, Sampler everydaySampler, std::vector<Sampler> others,
                   std::vector<Export> levels)
    : family(std::move(familyName)), exports(std::move(levels)) {
    // The first export names the function: "Exp_32f_A24" gives name "Exp" and type "32f". So
    // levels must not be empty.
    std::istringstream fields(exports.front().name);
    std::getline(std::getline(fields, name, '_'), type, '_');
    // The everyday sampler has to go in first, because everyday() takes samplers.front().
    samplers.push_back(everydaySampler);
    for (Sampler& sampler : others) (sampler.isAimed() ? aims : samplers).push_back(sampler);
    // These back pointers and the registered address hold only while the object stays put, so a
    // Function cannot be copied.
    for (Export& level : exports) level.function = this;
    registered<const Function*>().push_back(this);
}

std::vector<Point> Function::everyday(size_t count, uint64_t seed) const {
    return drawBatch(shape(), count, seed, samplers.front());
}

std::vector<Point> Function::batch(uint64_t index) const {
    // With two samplers the turn runs 0, 1, 2: batch 0 is everyday, batch 1 uses the other
    // sampler, and batch 2 picks a sampler afresh for each point.
    const size_t turn = index % (samplers.size() + 1);
    return drawBatch(shape(), batchSize, index, [&](Random& random) {
        return samplers[turn < samplers.size() ? turn : random.bits() % samplers.size()](random);
    });
}

std::vector<Point> Function::aimedBatch(uint64_t index) const {
    // Returning here also keeps index % aims.size() from dividing by zero.
    if (aims.empty()) return {};
    // Seeds of their own, apart from those of `batch`.
    return drawBatch(shape(), batchSize, ~index,
                     [&](Random& random) { return aims[index % aims.size()](random); });
}

bool SpecialCase::appliesTo(const Export& candidate) const {
    std::istringstream patterns(exports);
    for (std::string pattern; patterns >> pattern;) {
        if (matches(pattern.c_str(), candidate.name.c_str())) return true;
    }
    return false;
}

SpecialCases::SpecialCases(std::initializer_list<SpecialCase> cases) {
    registered<SpecialCase>().insert(registered<SpecialCase>().end(), cases);
}

std::vector<const Function*> allFunctions() {
    auto functions = registered<const Function*>();
    // Registration order depends on the order of static initialisation across files, so a copy is
    // sorted to make runs comparable.
    std::sort(functions.begin(), functions.end(),
              [](const Function* a, const Function* b) { return a->record() < b->record(); });
    return functions;
}

std::vector<const Export*> allExports() {
    std::vector<const Export*> exports;
    for (const Function* function : allFunctions()) {
        for (const Export& level : function->exports) exports.push_back(&level);
    }
    return exports;
}

const Export& exportNamed(const std::string& name) {
    for (const Export* candidate : allExports()) {
        if (candidate->name == name) return *candidate;
    }
    throw std::invalid_argument("the catalogue has no " + name);
}

const std::vector<SpecialCase>& allSpecialCases() { return registered<SpecialCase>(); }

std::vector<SpecialCase> specialCasesOf(const Export& candidate) {
    std::vector<SpecialCase> cases;
    // Each case is taken by value, so rounding it for a float export leaves the registered doubles
    // intact for the others.
    for (SpecialCase special : allSpecialCases()) {
        if (!special.appliesTo(candidate)) continue;
        if (candidate.shape().single) {
            for (double& part : special.arguments) part = widen(narrow(part));
            for (Expected& part : special.result) {
                // A value to be met within a bound stays in double: rounding it to float would add
                // an error of its own to the one measured.
                if (part.match != Expected::WithinBound) part.value = widen(narrow(part.value));
            }
        }
        cases.push_back(special);
    }
    return cases;
}

}  // namespace qzm::test

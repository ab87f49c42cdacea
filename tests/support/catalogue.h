// The catalogue of exports: what each promises, and on which arguments to hold it to that. Every
// test, the accuracy survey and the benchmark are driven by it. Each family's *_catalogue.cpp
// defines its Functions and SpecialCases, which register themselves.
#pragma once

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "qzmel.h"
#include "support/sampling.h"
#include "support/values.h"

namespace qzm::test {

// The arguments of a call of any shape. A scalar exponent is read from src2.
struct Arrays {
    const void* src1;
    const void* src2;
    void* dst1;
    void* dst2;
    int32_t len;
};

struct Shape {
    bool single;
    int sources, destinations;
    int sourceParts, destinationParts;  // 1 for real elements, 2 for complex ones
    bool scalarExponent = false;

    int argumentParts() const { return sources * sourceParts; }
    int resultParts() const { return destinations * destinationParts; }
    size_t partSize() const { return single ? 4 : 8; }
    size_t sourceSize() const { return sourceParts * partSize(); }
    size_t destinationSize() const { return destinationParts * partSize(); }
};

// All the points of one call have the same scalar exponent.
inline void shareExponent(const Shape& shape, const Point& from, Point& to) {
    for (int k = shape.sourceParts; k < shape.argumentParts(); ++k) to[k] = from[k];
}

template <class In, class Out>
constexpr Shape shapeWith(int sources, int destinations, bool scalarExponent = false) {
    return {std::is_same_v<In, float> || std::is_same_v<In, Complex32f>,
            sources,
            destinations,
            std::is_class_v<In> ? 2 : 1,
            std::is_class_v<Out> ? 2 : 1,
            scalarExponent};
}

// A function of any of the library's signatures.
struct Callable {
    Shape shape;
    std::function<StatusCode(const Arrays&)> call;

    template <class In, class Out>
    Callable(StatusCode (*f)(const In*, Out*, int32_t))
        : shape(shapeWith<In, Out>(1, 1)), call([f](const Arrays& a) {
              return f(static_cast<const In*>(a.src1), static_cast<Out*>(a.dst1), a.len);
          }) {}

    template <class T>
    Callable(StatusCode (*f)(const T*, const T*, T*, int32_t))
        : shape(shapeWith<T, T>(2, 1)), call([f](const Arrays& a) {
              return f(static_cast<const T*>(a.src1), static_cast<const T*>(a.src2),
                       static_cast<T*>(a.dst1), a.len);
          }) {}

    template <class T>
    Callable(StatusCode (*f)(const T*, T, T*, int32_t))
        : shape(shapeWith<T, T>(2, 1, true)), call([f](const Arrays& a) {
              T exponent;
              std::memcpy(&exponent, a.src2, sizeof exponent);
              return f(static_cast<const T*>(a.src1), exponent, static_cast<T*>(a.dst1), a.len);
          }) {}

    template <class T>
    Callable(StatusCode (*f)(const T*, T*, T*, int32_t))
        : shape(shapeWith<T, T>(1, 2)), call([f](const Arrays& a) {
              return f(static_cast<const T*>(a.src1), static_cast<T*>(a.dst1),
                       static_cast<T*>(a.dst2), a.len);
          }) {}
};

// What an export promises beyond its results. Each row names one check order and one pattern.
enum Trait : unsigned {
    LengthFirst = 1 << 0,
    PointersFirst = 1 << 1,
    MaskAll = 1 << 2,
    SetRounding = 1 << 3,
    FlagsOnly = 1 << 4,
    Nearest = 1 << 5,               // the caller's rounding mode changes no result
    RoundsAsCaller = 1 << 6,        // the function itself is defined by the caller's rounding mode
    X87Extended = 1 << 7,           // nothing in the caller's x87 control word matters
    ByBlock = 1 << 8,               // a result may depend on the element's neighbours
    StatusByBlock = 1 << 9,         // within a block, the last warning need not be the one returned
    ByModulus = 1 << 10,            // errors count against the result's modulus, not part by part
    ByBlockWhenDirected = 1 << 11,  // as ByBlock, but only under a directed rounding mode
    // As ByBlock, but only where the processor's estimates tell the two paths of a block apart.
    ByBlockOnSomeProcessors = 1 << 12,
    // Some results are rounded by the caller's x87 precision and rounding control.
    X87AsCaller = 1 << 13,
};

// The floating-point state that a caller may have.
struct Environment {
    uint32_t mxcsr = 0x1F80;
    uint16_t x87Control = 0x037F;

    bool operator==(const Environment&) const = default;
    bool isDirected() const { return (mxcsr & 0x6000) != 0; }
    bool flushes() const { return (mxcsr & 0x8040) != 0; }
};

inline constexpr Environment downward{0x3F80}, upward{0x5F80}, towardZero{0x7F80};
inline constexpr Environment flushToZero{0x9F80}, denormalsAreZero{0x1FC0}, flushBoth{0x9FC0};

// Error bounds are in ulp, except at A11 and A26, where they are relative: twoToThe(-12.3).
double twoToThe(double exponent);

// Arguments on which an export has a published bound of its own, or none (inf).
struct Exception {
    const char* text;
    bool (*applies)(const Point&);
    double bound;
    bool onlyWhenFlushing = false;
};

struct Function;

struct Export {
    std::string name;  // without the prefix: "Exp_32f_A24"
    Callable callable;
    unsigned traits;
    double bound;  // the measured worst error with a small margin
    std::vector<Exception> exceptions = {};
    const Function* function = nullptr;

    const Shape& shape() const { return callable.shape; }
    bool has(Trait trait) const { return (traits & trait) != 0; }
    bool isRelative() const { return name.ends_with("A11") || name.ends_with("A26"); }
    // What the level promises, in the unit of `bound`.
    double limit() const;
    // Region 0 is the ordinary one; region k + 1 is that of the k-th exception.
    double boundIn(size_t region) const {
        return region == 0 ? bound : exceptions[region - 1].bound;
    }
};

#define EXPORT(name) #name, qzms##name

// One function on one element type.
struct Function {
    // `everyday` arguments are typical ones: they also feed the benchmark. The `others` should
    // cover the whole range and aim at every threshold; those among them that are `aimed` at the
    // points where a kernel changes its method become the `aims`.
    Function(std::string familyName, Sampler everydaySampler, std::vector<Sampler> others,
             std::vector<Export> levels);
    Function(const Function&) = delete;

    std::string family;
    std::string name;  // "Exp"
    std::string type;  // "32f"
    std::vector<Sampler> samplers, aims;
    std::vector<Export> exports;

    const Shape& shape() const { return exports.front().shape(); }
    std::string record() const { return name + "_" + type; }

    std::vector<Point> everyday(size_t count, uint64_t seed = 0) const;
    // Successive batches take the samplers in turn, and then a mixture of them all.
    std::vector<Point> batch(uint64_t index) const;
    // Batches that take the aims in turn; none if there are none.
    std::vector<Point> aimedBatch(uint64_t index) const;
    static constexpr size_t batchSize = 203;
};

// One part of an expected result: these very bits, unless made by `about`, `anyNaN` or `chosen`.
struct Expected {
    enum Match { Bits, WithinBound, AnyQuietNaN, EitherSign, ChosenNaN };

    double value = 0;
    Match match = Bits;

    constexpr Expected() = default;
    constexpr Expected(double exactly, Match how = Bits) : value(exactly), match(how) {}
};

// The true value; the result must lie within the export's bound of it.
constexpr Expected about(double value) { return {value, Expected::WithinBound}; }
constexpr Expected plusOrMinus(double value) { return {value, Expected::EitherSign}; }
inline constexpr Expected anyNaN{qnan, Expected::AnyQuietNaN};
// The one of two NaN operands that an operation hands on: its bits where the processor hands on
// the first operand (handsOnFirstNaN), any quiet NaN elsewhere.
inline Expected chosen(double nan) { return {nan, Expected::ChosenNaN}; }

struct SpecialCase {
    // Names separated by blanks; * stands for any text, ? for one character: "Exp_??f_*
    // Ln_32f_A11".
    const char* exports;
    // For a single-precision export, arguments and exact results are rounded to float.
    Point arguments;
    std::array<Expected, 2> result;
    StatusCode status = NoError;
    Environment environment = {};

    bool appliesTo(const Export& candidate) const;
};

struct SpecialCases {
    SpecialCases(std::initializer_list<SpecialCase> cases);
};

// In the byte order of their names.
std::vector<const Function*> allFunctions();
std::vector<const Export*> allExports();
const Export& exportNamed(const std::string& name);

const std::vector<SpecialCase>& allSpecialCases();
std::vector<SpecialCase> specialCasesOf(const Export& candidate);

}  // namespace qzm::test

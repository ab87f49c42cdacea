// The path of a call: the export reads cpuVariant and jumps through its pair in variantTable; the
// variant entry takes its slot from kernelTable and jumps to the kernel.

#include "frame/entry.h"
#include "frame/kernel_table.h"
#include "frame/version.h"
#include "qzmel.h"

namespace qzm {
namespace {

// Both variants run the same kernels, so they share one set of entries.
template <auto kernel, class... Parameters>
StatusCode variantEntry(Parameters... arguments) {
    return kernel(arguments...);
}

struct VariantTable {
#define EXPORT(name, record, slot, shape, T) \
    shape<T>* name[2]{variantEntry<kernelTable.record.slot>, variantEntry<kernelTable.record.slot>};
#include "frame/exports.def"
    const LibVersion* (*qzmelGetLibVersion[2])(){versionOfVariant0, versionOfVariant1};
};

constexpr VariantTable variantTable;

}  // namespace
}  // namespace qzm

// The definition of an export, by shape.
#define OneSource(name, T) \
    name(const T* src, T* dst, int32_t len) { return VARIANT(name)(src, dst, len); }
#define TwoSources(name, T)                                   \
    name(const T* src1, const T* src2, T* dst, int32_t len) { \
        return VARIANT(name)(src1, src2, dst, len);           \
    }
#define ScalarExponent(name, T)                           \
    name(const T* src, T exponent, T* dst, int32_t len) { \
        return VARIANT(name)(src, exponent, dst, len);    \
    }
#define TwoResults(name, T)                             \
    name(const T* src, T* dst1, T* dst2, int32_t len) { \
        return VARIANT(name)(src, dst1, dst2, len);     \
    }
#define ComplexToReal(name, T) \
    name(const T* src, decltype(T::re)* dst, int32_t len) { return VARIANT(name)(src, dst, len); }
#define RealToComplex(name, T) \
    name(const decltype(T::re)* src, T* dst, int32_t len) { return VARIANT(name)(src, dst, len); }

#define VARIANT(name) qzm::variantTable.name[qzm::cpuVariant]

extern "C" {

#define EXPORT(name, record, slot, shape, T) StatusCode shape(name, T)
#include "frame/exports.def"

const LibVersion* qzmelGetLibVersion() { return VARIANT(qzmelGetLibVersion)(); }

}  // extern "C"

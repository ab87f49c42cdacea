// Which kernel serves each function at each accuracy level.
#pragma once

#include "arith/kernels.h"
#include "complex/arith/kernels.h"
#include "complex/elementary/kernels.h"
#include "explog/kernels.h"
#include "hyperbolic/kernels.h"
#include "invtrig/kernels.h"
#include "power/kernels.h"
#include "special/kernels.h"
#include "trig/kernels.h"

namespace qzm {

using Element32f = float;
using Element64f = double;
using Element32fc = Complex32f;
using Element64fc = Complex64f;

template <class Signature>
struct KernelEntry {
    Signature* lowAccuracy;   // A21, A50
    Signature* highAccuracy;  // A24, A53, and the exports without a suffix
    Signature* fast;          // A11, A26
};

// The records lie one after another as in an array, but each keeps its function's signature.
#define ONE_LEVEL(function, type, shape, kernel) \
    THREE_LEVELS(function, type, shape, kernel, kernel, kernel)
#define NO_LEVEL ONE_LEVEL
#define THREE_LEVELS(function, type, shape, ...) \
    KernelEntry<shape<Element##type>> function##_##type{__VA_ARGS__};
struct KernelTable {
#include "frame/functions.def"
};
#undef THREE_LEVELS
#undef NO_LEVEL
#undef ONE_LEVEL

inline constexpr KernelTable kernelTable;

}  // namespace qzm

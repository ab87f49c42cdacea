/*
 * Picks a simple elementwise loop by function name and precision, and hands it back as a plain
 * function pointer, or null where there is none.
 */
#include "vectorised.h"

#include <cmath>

namespace qzm::test {
namespace {

// The argument serves only to deduce Operation. The lambda captures nothing, so it converts to a
// function pointer, and makes its own Operation for each element.
template <class T, class Operation>
Loop loop(Operation) {
    return [](const Arrays& arrays) {
        const auto* a = static_cast<const T*>(arrays.src1);
        // With one source, b repeats a, so that b[i] can still be read.
        const auto* b = arrays.src2 != nullptr ? static_cast<const T*>(arrays.src2) : a;
        auto* dst = static_cast<T*>(arrays.dst1);
        for (int32_t i = 0, len = arrays.len; i < len; ++i) dst[i] = Operation{}(a[i], b[i]);
    };
}

template <class T>
Loop loopNamed(const std::string& name) {
    if (name == "Add") return loop<T>(std::plus{});
    if (name == "Sub") return loop<T>(std::minus{});
    if (name == "Mul") return loop<T>(std::multiplies{});
    if (name == "Sqr") return loop<T>([](T x, T) { return x * x; });
    if (name == "Abs") return loop<T>([](T x, T) { return std::abs(x); });
    return nullptr;
}

}  // namespace

Loop vectorisedLoopFor(const Function& function) {
    if (function.family != "arith") return nullptr;
    return (function.shape().single ? loopNamed<float> : loopNamed<double>)(function.name);
}

}  // namespace qzm::test

/*
 * Reduces a result and its true value to one figure, the worst error among the result's parts. The
 * export's shape picks the constants for float or double, and each part is measured against its
 * own magnitude or, by modulus, against that of the whole value. The arithmetic runs in long
 * double, where 2^1024 is still finite.
 */
#include "support/errors.h"

#include <algorithm>
#include <cmath>

namespace qzm::test {
namespace {

struct Precision {
    long double lastPlace, smallestNormal, beyondLargest;
};

constexpr Precision floats{0x1p-23L, 0x1p-126L, 0x1p128L};
constexpr Precision doubles{0x1p-52L, 0x1p-1022L, 0x1p1024L};

// The power of two at or below a positive x.
long double binade(long double x) {
    // Overwrites the 64-bit significand of an x87 long double and keeps its exponent: 6.5, which
    // is 1.625 * 2^2, becomes 4.
    const uint64_t leadingBitOnly = uint64_t{1} << 63;
    std::memcpy(&x, &leadingBitOnly, sizeof leadingBitOnly);
    return x;
}

// `scale` is the magnitude that the error is measured against.
double partError(const Precision& p, bool relative, double result, long double exact,
                 long double scale, int gridUnits) {
    if (result != result || exact != exact) return result != result && exact != exact ? 0 : inf;

    long double value = result;
    if (std::isinf(result)) {
        value = result > 0 ? p.beyondLargest : -p.beyondLargest;
        // A true infinity of the same sign has to leave here, before the test below calls it an
        // infinite error.
        if (result > 0 ? exact >= value : exact <= value) return 0;
    }
    if (std::isinf(exact)) return inf;

    long double distance = std::abs(value - exact);
    if (scale < p.smallestNormal) distance -= gridUnits * p.smallestNormal * p.lastPlace;
    // This also keeps an exact zero from becoming 0 / 0 when the error is relative.
    if (distance <= 0) return 0;
    // Only the modulus can still be infinite here, while this part is finite.
    if (std::isinf(scale)) scale = p.beyondLargest;
    const long double unit =
        relative ? scale : binade(std::max(scale, p.smallestNormal)) * p.lastPlace;
    return static_cast<double>(distance / unit);
}

}  // namespace

double errorOf(const Export& subject, const Result& result, const Exact& exact, int gridUnits) {
    const Precision& precision = subject.shape().single ? floats : doubles;
    double worst = 0;
    for (int k = 0; k < subject.shape().resultParts(); ++k) {
        const long double scale =
            subject.has(ByModulus) ? std::hypot(exact[0], exact[1]) : std::abs(exact[k]);
        worst = std::max(worst, partError(precision, subject.isRelative(), result[k], exact[k],
                                          scale, gridUnits));
    }
    return worst;
}

}  // namespace qzm::test

/*
 * Builds random arguments out of small drawing functions, each of which yields one part of a
 * point. They take all randomness from the `Random` passed in, so a seed and a precision fix the
 * whole sequence, and an extra or reordered draw changes every later one. Several of them step
 * through the encodings of floating-point numbers instead of their values, which reaches each
 * binade equally. A `Sampler` joins the parts and rounds them to the precision under test.
 */
#include "support/sampling.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace qzm::test {
namespace {

// Magnitudes and their encodings rise together, so integer steps walk through the numbers.
int64_t ordinal(double magnitude, bool single) {
    return single ? std::bit_cast<int32_t>(static_cast<float>(magnitude))
                  : std::bit_cast<int64_t>(magnitude);
}

double fromOrdinal(int64_t n, bool single) {
    // Steps that lead below zero stop at zero, and those beyond the largest finite number stop
    // there, so an infinite bound never yields an infinity.
    n = std::clamp<int64_t>(n, 0, ordinal(single ? FLT_MAX : DBL_MAX, single));
    return single ? bits32(static_cast<uint32_t>(n)) : bits64(n);
}

}  // namespace

// SplitMix64.
uint64_t Random::bits() {
    uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

// The upper 53 bits fill a double exactly, so the largest outcome is 1 - 2^-53 and never 1.
double Random::unit() { return static_cast<double>(bits() >> 11) * 0x1p-53; }

Draw constant(double value) {
    return [=](Random&) { return value; };
}

Draw uniform(double low, double high) {
    return [=](Random& random) {
        // Scaled unit numbers end in zeros near the origin; real arguments do not.
        const double x = random.between(low, high);
        // The jitter could carry a number just past either end.
        return std::clamp(x * (1 + 0x1p-44 * random.between(-1, 1)), low, high);
    };
}

Draw anyBetween(double low, double high) {
    return [=](Random& random) {
        const bool single = random.isSingle();
        const int64_t a = ordinal(std::abs(low), single), b = ordinal(std::abs(high), single);
        // The 1 makes both ends possible. In a negative range `low` has the larger ordinal, hence
        // the absolute difference here and the minimum below.
        const auto step = static_cast<int64_t>(random.bits() % (std::abs(b - a) + 1));
        // The sum serves only for its sign: -3 and -1 give -4, so the result is negative.
        return std::copysign(fromOrdinal(std::min(a, b) + step, single), low + high);
    };
}

Draw anyFinite() { return eitherSign(anyBetween(0, inf)); }

Draw eitherSign(Draw magnitude) {
    return [=](Random& random) {
        // Drawn in a statement of its own, because the order of two draws within one expression is
        // not fixed.
        const double sign = random.sign();
        return sign * magnitude(random);
    };
}

Draw around(std::vector<double> points) {
    return [=](Random& random) {
        const bool single = random.isSingle();
        const double point = points[random.bits() % points.size()];
        // The reach is a power of two from 2 to 2^14 for floats, or to 2^43 for doubles, so short
        // distances are as likely as long ones. The list of points must not be empty.
        const uint64_t reach = uint64_t{2} << random.bits() % (single ? 14 : 43);
        // The subtraction wraps and the cast restores the sign: with a reach of 2, the remainders
        // 0 to 4 become -2 to 2.
        const auto steps = static_cast<int64_t>(random.bits() % (2 * reach + 1) - reach);
        return std::copysign(fromOrdinal(ordinal(std::abs(point), single) + steps, single), point);
    };
}

Draw beside(std::vector<double> points) {
    const Draw near = around(points);
    return [=](Random& random) {
        if (random.sign() > 0) return near(random);
        const double point = points[random.bits() % points.size()];
        return point + random.sign() * std::abs(point) * 0x1p-5 * random.unit();
    };
}

Draw besideEdges(double step, double offset, double low, double high) {
    // Edges are counted by their multiple m. Step 0.5 and offset 0.25 from 0 to 1 give first 0 and
    // count 2, the edges 0.25 and 0.75. At least one edge must lie in the range.
    const double first = std::ceil((low - offset) / step);
    const double count = std::floor((high - offset) / step) - first + 1;
    return [=](Random& random) {
        const double edge =
            offset + (first + std::min(std::floor(random.unit() * count), count - 1)) * step;
        // A uniform exponent spreads the distances evenly over the binades, down to about 2^-24 or
        // 2^-53 of the widest.
        const double scale = std::exp2(-random.unit() * (random.isSingle() ? 24 : 53));
        return edge + random.sign() * step * 0x1p-6 * scale;
    };
}

Sampler::Sampler(std::vector<Draw> parts)
    : draw_([=](Random& random) {
          // Parts without a drawing function stay zero.
          Point point{};
          for (size_t k = 0; k < parts.size(); ++k) point[k] = parts[k](random);
          return point;
      }) {}

Sampler aimed(Sampler sampler) {
    sampler.aimed_ = true;
    return sampler;
}

Point Sampler::operator()(Random& random) const {
    Point point = draw_(random);
    if (random.isSingle()) {
        // Goes through `narrow` and `widen` rather than plain casts, to keep the payload of a NaN.
        for (double& part : point) part = widen(narrow(part));
    }
    return point;
}

}  // namespace qzm::test

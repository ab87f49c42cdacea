// The principal square root of doubles, one kernel for all levels. Its greater part is
// w = sqrt((|z| + |x|) / 2) and its lesser |y| / (2 w). With the exponents set aside, everything up
// to these two products is carried in two parts, so each is rounded once, whatever finite z is.

#include "complex/elementary/kernels.h"
#include "complex/elementary/sqrt.h"
#include "power/square_root.h"

namespace qzm {
namespace {

using Pair = TwoPart<Double4>;

// For an element with an infinite or NaN part. It raises no exception.
Complex<double> sqrtSpecial64fc(Complex<double> z) {
    constexpr double inf = infinity<double>;
    if (isInfinite(z.im)) return {inf, z.im};
    if (!isInfinite(z.re)) {
        const double nan = firstNaN(z.re, z.im);
        return {nan, withSign(nan, signOf(z.im))};
    }
    if (isNaN(z.im)) return isNegative(z.re) ? Complex<double>{z.im, inf} : z;
    return principalRoot(z, inf, 0.0);
}

// x * 2^k, where x and the result are normal numbers.
Double4 scaled(Double4 x, Int4 k) { return fromBits(bitsOf(x) + bitsOf(fromHighWord(k << 20))); }

// |x| = significand * 2^exponent, with an even exponent and a significand in [1, 4). A zero has
// the significand 0, and an exponent that is negligible beside any other.
struct PowerOfFour {
    Double4 significand;
    Int4 exponent;

    explicit PowerOfFour(Double4 x) {
        const auto isTiny = magnitudeBelow(x, smallestNormal<double>);
        const Double4 normal = abs(x) * scaled(1.0, keepIf(isTiny, Int4(52)));
        const auto vanishes = normal == 0.0;
        const Int4 even = exponentOf(normal) & ~1;
        significand = dropIf(vanishes, scaled(normal, -even));
        exponent = even - keepIf(isTiny, Int4(52)) - keepIf(vanishes, Int4(100));
    }

    // |x| / 2^unit, or 0 where that is too small to count.
    Double4 inUnitsOf(Int4 unit) const {
        constexpr int negligibleGap = 70;
        return significand * dropIf(unit - exponent > negligibleGap, scaled(1.0, exponent - unit));
    }
};

// As productOfParts, but with the two larger cross products summed first.
Pair product(Pair a, Pair b) {
    return {a.high * b.high, (a.high * b.low + b.high * a.low) + a.low * b.low};
}

// 1/sqrt(x) = seed + correction for a moderate x. The seed has 11 bits and the radicand's high part
// 31, so that its products with the seed and with the seed's square are exact.
struct InverseRoot {
    Pair radicand;
    Double4 seed, correction;

    InverseRoot(Pair x, Mask4 vanishes) : radicand(splitByMask<31>(x)) {
        seed = toDouble(dropIf(vanishes, leadingBits<11>(rsqrtEstimate(toFloat(radicand.high)))));
        correction = seedCorrection<7>(radicand, seed);
    }
};

Pair modulusOf(Double4 x, Double4 y, Mask4 isOrigin) {
    const Pair longer = splitSquare(max(x, y)), shorter = splitSquare(min(x, y));
    const Pair heads = fastTwoSum(longer.high, shorter.high);
    const Pair s = fastTwoSum(heads.high, (heads.low + longer.low) + shorter.low);
    const auto [parts, seed, correction] = InverseRoot(s, isOrigin);
    return fastTwoSum(parts.high * seed, correction * sumOf(s) + parts.low * seed);
}

// x * 2^k on the subnormal grid: the high part is rounded to it, and then what that leaves of both.
Double4 roundedToSubnormal(Pair x, Int4 k) {
    const Double4 lift = scaled(1.0, k + 200);
    const Double4 high = x.high * lift, rounded = high * 0x1p-200;
    const Double4 residual = x.low * lift + (high - rounded * 0x1p200);
    // A sum that cancels would take its sign from the rounding mode.
    return abs(rounded + residual * 0x1p-200);
}

// x * 2^k for x >= 0, however small the result. A zero is +0.
Double4 scaledGradually(Pair x, Int4 k) {
    const Int4 exponent = exponentOf(x.high) + k;
    const auto isNormal = exponent > -1023, isSubnormal = !isNormal && exponent > -1077;
    const Double4 normal = keepIf(isNormal, scaled(x.high, k));
    if (!any(isSubnormal)) [[likely]]
        return normal;
    return select(isSubnormal, roundedToSubnormal(x, keepIf(isSubnormal, k)), normal);
}

struct Sqrt64fc {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::FlagsOnly};
    static constexpr int width = 4;
    static constexpr int blockSize = 4;

    static Mask4 inRange(Complex<Double4> z) { return hasFiniteParts(z); }

    static Complex<Double4> lanes(Complex<Double4> z) {
        const auto isOrigin = z.re == 0.0 && z.im == 0.0;
        const PowerOfFour re(z.re), im(z.im);
        const Int4 unit = max(re.exponent, im.exponent);
        const Double4 x = re.inUnitsOf(unit);

        // In that unit |z| + |x| is 2 w^2, and the inverse root of twice that is 1 / (2 w).
        const Pair modulus = modulusOf(x, im.inUnitsOf(unit), isOrigin);
        Pair sum = twoSum(modulus.high, x);
        sum.low += modulus.low;
        const auto [high, low] = fastTwoSum(sum.high, sum.low);
        const InverseRoot inverse({2.0 * high, 2.0 * low}, isOrigin);
        const Pair halfInverse = splitByMask<26>(fastTwoSum(inverse.seed, inverse.correction));

        const Pair w = product(splitByMask<26>(sum), halfInverse);
        const Pair v = product(splitByMask<26>(im.significand), halfInverse);
        return principalRoot(z, dropIf(isOrigin, scaled(sumOf(w), unit >> 1)),
                             scaledGradually(fastTwoSum(v.high, v.low), im.exponent - (unit >> 1)));
    }

    static Complex<double> element(Complex<double> z) { return sqrtSpecial64fc(z); }
};

}  // namespace

StatusCode kernelSqrt_64fc(const Complex64f* src, Complex64f* dst, int32_t len) {
    return patchLanes<Sqrt64fc>(src, dst, len);
}

}  // namespace qzm

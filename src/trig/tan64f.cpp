// tan x on doubles. With |x| = n pi/2 + r, tan r is an odd polynomial over an even one, and for an
// odd n the tangent is -1 / tan r. Large and special arguments go to the element routine.

#include "kernel/drivers.h"
#include "numeric/float80.h"
#include "trig/kernels.h"
#include "trig/quarter_turns.h"
#include "trig/rules.h"
#include "trig/scalar.h"

namespace qzm {
namespace {

constexpr double fastBound = 128000;

// tan r = r * odd(r^2) / even(r^2)
constexpr auto odd =
    std::array{1.0, -0x1.06b97bf03648ap-3, 0x1.6fc6fe2982a7bp-9, -0x1.f637dea7c0b2cp-18};
constexpr auto even =
    std::array{1.0, -0x1.d8b2134d70767p-2, 0x1.7e7b68d9a55f3p-6, -0x1.b525b10d0a168p-13};
constexpr auto oddA26 =
    std::array{0x1.27e949512aa02p0, -0x1.079ff5bf6a4dfp-3, 0x1.45c936ed9193ap-10};
constexpr auto evenA26 =
    std::array{0x1.27e949510e8dep0, -0x1.072e2e400ec37p-1, 0x1.2e825cc67d22p-6};

template <const auto& piParts, const auto& oddPoly, const auto& evenPoly>
struct TanInDoubles {
    static constexpr Rules rules = trigPointersFirst;
    static constexpr int blockSize = 2;

    static Mask2 inRange(Double2 x) { return magnitudeAtMost(x, fastBound); }

    static Double2 lanes(Double2 x) {
        const auto n = nearestQuarterTurn(abs(x));
        const Double2 r = subtractQuarterTurns<piParts>(abs(x), n.value);
        return tangentByQuadrant(x, n.bits, oddAndEven(r, oddPoly, evenPoly));
    }

    static Outcome<double> element(double x) { return tanScalar64f(x); }
};

// The remainder, in two parts, and the polynomials' small terms are formed in doubles. The leading
// terms and the quotient follow in extended precision, where two elements share one division.
struct Tan64fA53 {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll, Rounding::Nearest,
                                 X87::Extended};
    static constexpr int chunkSize = 64;

    struct Prepared {
        ULong2 n;
        TwoPart<Double2> r;  // with the sign of the result
        Both<Double2> upperTerms;
    };

    static auto inRange(auto x) { return magnitudeBelow(x, fastBound); }

    // Of both polynomials, the terms after the second, over r^2.
    static Both<Double2> tanUpperTerms64f(Double2 r) {
        const Double2 square = r * r;
        return {horner<2>(square, odd) * square, horner<2>(square, even) * square};
    }

    static Prepared prepare(Double2 x) {
        const auto n = nearestQuarterTurn(abs(x));
        const auto rough = twoPartRemainder(abs(x), n.value, dividedBy(piLongParts64f, 2));
        const auto [high, low] = fastTwoSum(rough.high, rough.low);
        const Double2 sign = flipSign(signOfParity(n.bits), signOf(x));
        return {n.bits, {flipSign(high, sign), flipSign(low, sign)}, tanUpperTerms64f(high + low)};
    }

    // The tangent as a numerator and a denominator.
    static Both<Float80> tanFinishExtended64f(const Prepared& x, int lane) {
        const Float80 r = Float80{x.r.high[lane]} + x.r.low[lane], square = r * r;
        const Float80 oddPart = r * ((Float80{x.upperTerms.first[lane]} + odd[1]) * square + 1);
        const Float80 evenPart = (Float80{x.upperTerms.second[lane]} + even[1]) * square + 1;
        const bool inverted = x.n[lane] % 2 != 0;
        return {selectWithoutBranch(inverted, evenPart, oddPart),
                selectWithoutBranch(inverted, oddPart, evenPart)};
    }

    // No double is within 2^-61 of a pole, so the product of the denominators is far from zero.
    static Both<double> pair(const Prepared& x) {
        const auto [top0, bottom0] = tanFinishExtended64f(x, 0);
        const auto [top1, bottom1] = tanFinishExtended64f(x, 1);
        const Float80 reciprocal = 1 / (bottom0 * bottom1);
        return {double((top0 * bottom1) * reciprocal), double((top1 * bottom0) * reciprocal)};
    }

    static double single(const Prepared& x, int lane) {
        const auto [top, bottom] = tanFinishExtended64f(x, lane);
        return double((top * bottom) * (1 / (bottom * bottom)));
    }

    static Outcome<double> element(double x) { return tanScalar64f(x); }
};

}  // namespace

StatusCode kernelTan_64f_A26(const double* src, double* dst, int32_t len) {
    return redoBlocks<TanInDoubles<piThreeParts64f, oddA26, evenA26>>(src, dst, len);
}

StatusCode kernelTan_64f_A50(const double* src, double* dst, int32_t len) {
    return redoBlocks<TanInDoubles<piFourParts64f, odd, even>>(src, dst, len);
}

StatusCode kernelTan_64f_A53(const double* src, double* dst, int32_t len) {
    return pairsInChunks<Tan64fA53>(src, dst, len);
}

}  // namespace qzm

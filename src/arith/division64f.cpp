// Div and Inv on doubles. A53 divides. The other levels divide once for four divisors, by their
// product, and get each reciprocal back by multiplying with the other three.

#include "arith/kernels.h"
#include "kernel/drivers.h"
#include "numeric/float80.h"

namespace qzm {
namespace {

// What the joint formula gives for four equal divisors.
template <class T>
T reciprocalByFourthPower(T x) {
    const T square = x * x;
    return ((T{1} / (square * square)) * square) * x;
}

// On the x87 unit, whose eleven extra bits absorb the roundings of the products.
struct Div64fA26A50 {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::FlagsOnly, Rounding::Callers,
                                 X87::Extended};
    static constexpr int blockSize = 4;

    static bool block(Destination<double> dst, Source<double> dividends, Source<double> divisors) {
        const auto a = [=](int k) { return static_cast<Float80>(dividends.element(k)); };
        const auto b = [=](int k) { return static_cast<Float80>(divisors.element(k)); };
        const Float80 b0 = b(0), b1 = b(1), b2 = b(2), b3 = b(3);
        const Float80 firstPair = b0 * b1, secondPair = b2 * b3;
        const Float80 product = firstPair * secondPair;

        // One test of the product's float image finds every zero, infinite or NaN divisor.
        const auto image = static_cast<float>(product);
        if (isZero(image) || !isFinite(image)) return false;

        const Float80 reciprocal = 1.0L / product;
        const Float80 overFirst = secondPair * reciprocal, overSecond = firstPair * reciprocal;
        dst.put(0, static_cast<double>((overFirst * b1) * a(0)));
        dst.put(1, static_cast<double>((overFirst * b0) * a(1)));
        dst.put(2, static_cast<double>((overSecond * b3) * a(2)));
        dst.put(3, static_cast<double>((overSecond * b2) * a(3)));
        return true;
    }

    static Outcome<double> element(double dividend, double divisor) {
        const auto a = static_cast<Float80>(dividend), b = static_cast<Float80>(divisor);
        if (isZero(divisor)) return {static_cast<double>(a / b), WarnSingularity};
        return static_cast<double>(isFinite(divisor) ? reciprocalByFourthPower(b) * a : a / b);
    }
};

// A zero divisor warns under a finite dividend. Under denormals-are-zero a subnormal divisor warns
// too, but only in an odd last element.
struct Div64fA53 {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll};
    static constexpr int blockSize = 2;
    static constexpr Tail tail = Tail::ByElement;

    static Mask2 inRange(Double2, Double2 b) { return b != 0.0; }
    static Double2 lanes(Double2 a, Double2 b) { return a / b; }

    static Outcome<Double2> fallback(Double2 a, Double2 b) {
        const auto isPole = [=](int k) { return isFinite(a[k]) && isZero(b[k]); };
        return {a / b, isPole(0) || isPole(1) ? WarnSingularity : NoError};
    }

    static Outcome<double> element(double a, double b) {
        return {a / b, isFinite(a) && b == 0.0 ? WarnSingularity : NoError};
    }
};

struct Inv64fA53 {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll};

    static Mask2 inRange(Double2 x) { return x != 0.0; }
    static Double2 lanes(Double2 x) { return 1.0 / x; }
    static Outcome<double> element(double x) {
        return {1.0 / x, isZero(x) ? WarnSingularity : NoError};
    }
};

// The even and the odd elements of a block each form one product.
struct Inv64fA26A50 {
    static constexpr Rules rules{CheckOrder::PointersFirst, Guard::MaskAll};
    static constexpr int blockSize = 8;

    // From 2^-255.5 to 2^255.5 a product of four, and its reciprocal, are normal numbers.
    static auto isSafe(auto x) { return magnitudeWithin(x, 0x1.6a09fp-256, 0x1.6a09ep255); }

    static bool block(Destination<double> dst, Source<double> src) {
        if (!all(isSafe(src.lanes<4>(0)) && isSafe(src.lanes<4>(4)))) return false;

        const Double2 x0 = src.lanes<2>(0), x1 = src.lanes<2>(2);
        const Double2 x2 = src.lanes<2>(4), x3 = src.lanes<2>(6);
        const Double2 firstPair = x0 * x1, secondPair = x2 * x3;
        const Double2 reciprocal = 1.0 / (firstPair * secondPair);
        const Double2 overFirst = secondPair * reciprocal, overSecond = firstPair * reciprocal;
        dst.put(0, x1 * overFirst);
        dst.put(2, x0 * overFirst);
        dst.put(4, x3 * overSecond);
        dst.put(6, x2 * overSecond);
        return true;
    }

    static Outcome<double> element(double x) {
        return isSafe(x) ? reciprocalByFourthPower(x) : Inv64fA53::element(x);
    }
};

}  // namespace

StatusCode kernelDiv_64f_A26A50(const double* src1, const double* src2, double* dst, int32_t len) {
    return jointBlocks<Div64fA26A50>(src1, src2, dst, len);
}

StatusCode kernelDiv_64f_A53(const double* src1, const double* src2, double* dst, int32_t len) {
    return redoBlocks<Div64fA53>(src1, src2, dst, len);
}

StatusCode kernelInv_64f_A26A50(const double* src, double* dst, int32_t len) {
    return jointBlocks<Inv64fA26A50>(src, dst, len);
}

StatusCode kernelInv_64f_A53(const double* src, double* dst, int32_t len) {
    return patchLanes<Inv64fA53>(src, dst, len);
}

}  // namespace qzm

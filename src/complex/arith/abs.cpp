// |z| = sqrt(re^2 + im^2). The lower levels have the lanes of real Hypot. The highest also carry
// the sum of squares in two parts, but keep to moderate sums and patch single lanes.

#include "complex/arith/kernels.h"
#include "power/hypot.h"

namespace qzm {
namespace {

float absScalar32fc(Complex<float> z) { return hypotScalar32f(z.re, z.im); }

// Within 1 ulp for any element: the last Newton step is taken against both parts of the sum.
double absScalar64fc(Complex<double> z) {
    if (!isFinite(z.re) || !isFinite(z.im)) return hypotOfNonFinite(z.re, z.im);
    return hypotByScaling(z.re, z.im, [](Legs<double> legs) {
        const auto sum = splitLegsInHalves(legs).expandedSumOfSquares();
        const auto g = rootFromSeedTable(sumOf(sum));
        const auto [head, tail] = splitInHalves(g.root);
        const double shortfall = ((sum.high - head * head) - (2 * head) * tail) - tail * tail;
        return g.corrected(-(shortfall + sum.low));
    });
}

// One coupled step, then a Newton step against both parts of the sum.
Checked<Float4> modulusByTwoParts32f(Float4 re, Float4 im) {
    const auto sum = splitLegs32f(Legs(re, im)).expandedSumOfSquares();
    const Float4 s = sumOf(sum);
    const CoupledRoot g(s, rsqrtEstimate(s), 1);
    const auto [head, tail] = splitByMask<11>(g.root);
    const Float4 excess = (((head * head - sum.high) + head * tail) + g.root * tail) - sum.low;
    return {g.corrected(excess), isModerateSum(s)};
}

// The series to the fifth degree, against both parts of the sum.
Checked<Double4> modulusByTwoParts64f(Double4 re, Double4 im) {
    const Legs legs(re, im);
    const UInt4 gap = highWord(legs.longer) - highWord(legs.shorter);
    const auto sum = splitLegs64f(legs, gap).expandedSumOfSquares();
    const Double4 s = sumOf(sum);
    return {sqrtOfParts<5>(s, sum, rsqrtOfModerateSum(s)), isModerateSum(s)};
}

template <auto formula>
struct Abs {
    static constexpr Rules rules{CheckOrder::LengthFirst, Guard::MaskAll};
    static constexpr int width = 4;

    static auto lanes(auto z) { return formula(z.re, z.im); }
    static float element(Complex<float> z) { return absScalar32fc(z); }
    static double element(Complex<double> z) { return absScalar64fc(z); }
};

}  // namespace

StatusCode kernelAbs_32fc_A11(const Complex32f* src, float* dst, int32_t len) {
    return patchLanes<Abs<hypotByEstimate>>(src, dst, len);
}

StatusCode kernelAbs_32fc_A21(const Complex32f* src, float* dst, int32_t len) {
    return patchLanes<Abs<hypotByCoupledStep>>(src, dst, len);
}

StatusCode kernelAbs_32fc_A24(const Complex32f* src, float* dst, int32_t len) {
    return patchLanes<Abs<modulusByTwoParts32f>>(src, dst, len);
}

StatusCode kernelAbs_64fc_A26(const Complex64f* src, double* dst, int32_t len) {
    return patchLanes<Abs<hypotBySeries<2>>>(src, dst, len);
}

StatusCode kernelAbs_64fc_A50(const Complex64f* src, double* dst, int32_t len) {
    return patchLanes<Abs<hypotBySeries<4>>>(src, dst, len);
}

StatusCode kernelAbs_64fc_A53(const Complex64f* src, double* dst, int32_t len) {
    return patchLanes<Abs<modulusByTwoParts64f>>(src, dst, len);
}

}  // namespace qzm

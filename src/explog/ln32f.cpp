// ln x on floats. With x = 2^e * (1 + r) and |r| <= 1/3, ln x = e ln 2 + ln(1 + r). The levels
// differ in the degree of the polynomial for ln(1 + r).

#include "explog/kernels.h"
#include "explog/logarithm.h"
#include "numeric/constants.h"
#include "tables/ln_reciprocal_tables.h"

namespace qzm {
namespace {

// A subnormal float is a normal double. A short reciprocal from the table takes its significand to
// 1 + u exactly.
Outcome<float> lnScalar32f(float x) {
    if (!isPositiveNormal(toDouble(x))) return logarithmOfSpecial(x);

    const BySixtyFourths reduced(toDouble(x));
    const auto [reciprocal, head, tail] = gather(lnTable32f, reduced.j);
    const double u = reduced.significand * reciprocal - 1.0;
    const double high = reduced.exponent * ln2ForExponents<double>.high + head;
    const double low = reduced.exponent * ln2ForExponents<double>.low + tail;
    return toFloat((((u * u) * horner(u, lnTermsBySixtyFourths) + high) + low) + u);
}

struct Ln32f {
    static constexpr Rules rules = logarithmRules;
    static constexpr int blockSize = 16;

    static Mask4 inRange(Float4 x) { return isPositiveNormal(x); }
    static Outcome<float> element(float x) { return lnScalar32f(x); }
};

template <const auto& higherTerms>
struct WithOnePartLn2 : Ln32f {
    static Float4 lanes(Float4 x) {
        const auto [e, r] = CentredOnOne(x);
        return toFloat(e) * ln2<float> + plusHigherTerms(r, higherTerms);
    }
};

template <const auto& higherTerms>
struct WithTwoPartLn2 : Ln32f {
    static Float4 lanes(Float4 x) { return lnWithTwoPartLn2(x, higherTerms); }
};

// (ln(1 + r) - r) / r^2
constexpr auto termsA11 = std::array{-0.5f, 0x1.69506p-2f, -0x1.124678p-2f};
constexpr auto termsA21 =
    std::array{-0.5f,          0x1.555dcep-2f, -0x1.000c3ap-2f, 0x1.95f702p-3f,
               -0x1.5126bp-3f, 0x1.5b70d6p-3f, -0x1.36d444p-3f};
constexpr auto termsA24 =
    std::array{-0.5f,          0x1.555506p-2f,  -0x1.fffefp-3f, 0x1.99d028p-3f, -0x1.559dccp-3f,
               0x1.1ed718p-3f, -0x1.f3113cp-4f, 0x1.1e66bap-3f, -0x1.08059p-3f};

}  // namespace

StatusCode kernelLn_32f_A11(const float* src, float* dst, int32_t len) {
    return patchLanes<WithOnePartLn2<termsA11>>(src, dst, len);
}

StatusCode kernelLn_32f_A21(const float* src, float* dst, int32_t len) {
    return patchLanes<WithOnePartLn2<termsA21>>(src, dst, len);
}

StatusCode kernelLn_32f_A24(const float* src, float* dst, int32_t len) {
    return patchLanes<WithTwoPartLn2<termsA24>>(src, dst, len);
}

}  // namespace qzm

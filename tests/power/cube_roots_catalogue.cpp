/*
 * Holds the test data for the cube root, its reciprocal and its square, on floats and doubles. The
 * six functions share one everyday sampler and one builder of harsh samplers, which is given the
 * limits of the format. Each then lists a row per accuracy level with its flags and error bound.
 * The special cases cover zeros, infinities, NaNs, exact cubes and subnormal arguments that the
 * caller treats as zero.
 */
#include <cfloat>
#include <cmath>

#include "support/catalogue.h"

namespace qzm::test {
namespace {

// Pow2o3 is where the two sets mix: its A11 and A21 levels on 32f take this one, and its other
// levels take lengthFirst.
constexpr unsigned pointersFirst = PointersFirst | MaskAll;
constexpr unsigned lengthFirst = LengthFirst | MaskAll;

// Magnitudes start at 0.001, which keeps clear of zero, where InvCbrt is singular.
Draw everyday() { return eitherSign(uniform(0.001, 1000)); }

// The limits must belong to one format, as the ranges at both ends are derived from them by a
// factor of 8, the step over which a cube root exactly doubles.
std::vector<Sampler> wholeRange(double leastSubnormal, double leastNormal, double largest) {
    // The series are at their worst where two of the 32 intervals meet.
    std::vector<double> joints;
    // Covers three binades, since cbrt(8x) = 2 cbrt(x) makes the pattern repeat after that. Row 0
    // gives 32, row 33 gives 33 * 2 = 66 and row 95 gives 63 * 4 = 252.
    for (int row = 0; row < 96; ++row) joints.push_back(std::ldexp(32 + row % 32, row / 32));
    std::vector<Sampler> all{anyFinite(), eitherSign(anyBetween(leastSubnormal, 8 * leastNormal)),
                             eitherSign(anyBetween(largest / 8, largest)), around(joints)};
    // Every float is tried; on doubles, the aims add each side of the joints and of the ends of the
    // normal range.
    if (largest > FLT_MAX) {
        // The floats' largest value equals FLT_MAX, so the strict comparison keeps them out of
        // this branch.
        all.push_back(aimed(eitherSign(beside(joints))));
        // These are the inner and outer edges of the two end ranges sampled above, apart from the
        // least subnormal and the largest value.
        all.push_back(aimed(eitherSign(beside({leastNormal, 8 * leastNormal, largest / 8}))));
    }
    return all;
}

// The arguments are the least subnormal, the least normal and the largest finite value of the
// format.
std::vector<Sampler> floats() { return wholeRange(0x1p-149, 0x1p-126, 0x1.fffffep127); }
std::vector<Sampler> doubles() { return wholeRange(0x1p-1074, 0x1p-1022, 0x1.fffffffffffffp1023); }

// ByBlock stands on A21 alone here, as it does for Pow2o3 on 32f.
const Function cbrt32f{"power",
                       everyday(),
                       floats(),
                       {{EXPORT(Cbrt_32f_A11), pointersFirst, twoToThe(-13.6)},
                        {EXPORT(Cbrt_32f_A21), pointersFirst | ByBlock, 2.45},
                        {EXPORT(Cbrt_32f_A24), pointersFirst, 0.92}}};

// A26 is held to 2^-51 here and for InvCbrt, but to 2^-29.1 for Pow2o3.
const Function cbrt64f{"power",
                       everyday(),
                       doubles(),
                       {{EXPORT(Cbrt_64f_A26), pointersFirst, twoToThe(-51.0)},
                        {EXPORT(Cbrt_64f_A50), pointersFirst, 2.2},
                        {EXPORT(Cbrt_64f_A53), pointersFirst, 0.53}}};

const Function invCbrt32f{"power",
                          everyday(),
                          floats(),
                          {{EXPORT(InvCbrt_32f_A11), pointersFirst, twoToThe(-14.5)},
                           {EXPORT(InvCbrt_32f_A21), pointersFirst, 1.4},
                           {EXPORT(InvCbrt_32f_A24), pointersFirst, 0.88}}};

const Function invCbrt64f{"power",
                          everyday(),
                          doubles(),
                          {{EXPORT(InvCbrt_64f_A26), pointersFirst, twoToThe(-51.0)},
                           {EXPORT(InvCbrt_64f_A50), pointersFirst, 2.9},
                           {EXPORT(InvCbrt_64f_A53), pointersFirst, 0.56}}};

const Function pow2o3_32f{"power",
                          everyday(),
                          floats(),
                          {{EXPORT(Pow2o3_32f_A11), pointersFirst, twoToThe(-12.6)},
                           {EXPORT(Pow2o3_32f_A21), pointersFirst | ByBlock, 2.7},
                           {EXPORT(Pow2o3_32f_A24), lengthFirst, 0.55}}};

const Function pow2o3_64f{"power",
                          everyday(),
                          doubles(),
                          {{EXPORT(Pow2o3_64f_A26), lengthFirst, twoToThe(-29.1)},
                           {EXPORT(Pow2o3_64f_A50), lengthFirst, 1.6},
                           {EXPORT(Pow2o3_64f_A53), lengthFirst, 0.54}}};

// The exact rows rest on exponents that 3 divides: 1074 = 3 * 358, so -2^-1074 has the root
// -2^-358, the reciprocal -2^358 and the square 2^-716. Squaring drops the sign, so Pow2o3 takes
// -8 to 4 and -0 to 0. InvCbrt keeps the sign of a zero in its infinity and warns of the
// singularity. The last rows use -1e-40 and -1e-310, which lie below the least normal float and
// double.
const SpecialCases cubeRootCases{
    {"Cbrt_*", {0.0}, {0.0}},
    {"Cbrt_*", {-0.0}, {-0.0}},
    {"Cbrt_*", {inf}, {inf}},
    {"Cbrt_*", {-inf}, {-inf}},
    {"InvCbrt_*", {0.0}, {inf}, WarnSingularity},
    {"InvCbrt_*", {-0.0}, {-inf}, WarnSingularity},
    {"InvCbrt_*", {inf}, {0.0}},
    {"InvCbrt_*", {-inf}, {-0.0}},
    {"Pow2o3_*", {-0.0}, {0.0}},
    {"Pow2o3_*", {-inf}, {inf}},

    {"Cbrt_* Pow2o3_* InvCbrt_32f_A24 InvCbrt_64f_*", {-signallingNaN}, {-quietedNaN}},
    {"InvCbrt_32f_A11 InvCbrt_32f_A21", {-signallingNaN}, {-signallingNaN}},

    // Cubes with exact results.
    {"Cbrt_32f_A2? Cbrt_64f_*", {-8}, {-2.0}},
    {"Cbrt_32f_A2? Cbrt_64f_*", {1000}, {10.0}},
    {"Cbrt_32f_A2? Cbrt_64f_A53", {27}, {3.0}},
    {"Cbrt_64f_*", {-0x1p-1074}, {-0x1p-358}},
    {"InvCbrt_32f_A2? InvCbrt_64f_*", {-8}, {-0.5}},
    {"InvCbrt_32f_A2?", {0x1p-126}, {0x1p42}},
    {"InvCbrt_64f_*", {-0x1p-1074}, {-0x1p358}},
    {"Pow2o3_32f_A2? Pow2o3_64f_A5?", {-8}, {4.0}},
    {"Pow2o3_32f_A2? Pow2o3_64f_*", {1000}, {100.0}},
    {"Pow2o3_64f_*", {-0x1p-1074}, {0x1p-716}},

    // A subnormal argument that the caller treats as zero gets the result of a zero.
    {"Cbrt_32f_*", {-1e-40}, {-0.0}, NoError, denormalsAreZero},
    {"Cbrt_64f_*", {-1e-310}, {-0.0}, NoError, denormalsAreZero},
    {"InvCbrt_32f_*", {-1e-40}, {-inf}, WarnSingularity, denormalsAreZero},
    {"InvCbrt_64f_*", {-1e-310}, {-inf}, WarnSingularity, denormalsAreZero},
    {"Pow2o3_32f_*", {-1e-40}, {0.0}, NoError, denormalsAreZero},
    {"Pow2o3_64f_*", {-1e-310}, {0.0}, NoError, denormalsAreZero},
};

}  // namespace
}  // namespace qzm::test

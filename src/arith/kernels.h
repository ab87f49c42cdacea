// Real arithmetic and rounding.
#pragma once

#include "kernel/signatures.h"

namespace qzm {

// The aliases name function types, so these lines declare functions, not variables. A definition
// whose parameters differ from the alias would become a separate overload and leave the declared
// function undefined.
TwoSources<float> kernelAdd_32f, kernelSub_32f, kernelMul_32f;
TwoSources<double> kernelAdd_64f, kernelSub_64f, kernelMul_64f;

OneSource<float> kernelSqr_32f, kernelAbs_32f;
OneSource<double> kernelSqr_64f, kernelAbs_64f;

TwoSources<float> kernelDiv_32f_A11, kernelDiv_32f_A21, kernelDiv_32f_A24;
TwoSources<double> kernelDiv_64f_A26A50, kernelDiv_64f_A53;

OneSource<float> kernelInv_32f_A11, kernelInv_32f_A21, kernelInv_32f_A24;
OneSource<double> kernelInv_64f_A26A50, kernelInv_64f_A53;

OneSource<float> kernelCeil_32f, kernelFloor_32f, kernelTrunc_32f;
OneSource<double> kernelCeil_64f, kernelFloor_64f, kernelTrunc_64f;

OneSource<float> kernelRound_32f, kernelRint_32f, kernelNearbyInt_32f;
OneSource<double> kernelRound_64f, kernelRint_64f, kernelNearbyInt_64f;

// The first destination receives the whole parts, the second the fractions.
TwoResults<float> kernelModf_32f;
TwoResults<double> kernelModf_64f;

}  // namespace qzm

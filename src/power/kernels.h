// Real roots and powers.
#pragma once

#include "kernel/signatures.h"

namespace qzm {

// The aliases are function types, so one line declares several functions. Such a type cannot
// define a function, so each definition spells out its parameters; if they differ, it becomes
// another overload and the declared one stays undefined.
OneSource<float> kernelSqrt_32f_A11, kernelSqrt_32f_A21, kernelSqrt_32f_A24;
OneSource<double> kernelSqrt_64f_A26, kernelSqrt_64f_A50, kernelSqrt_64f_A53;

OneSource<float> kernelInvSqrt_32f_A11, kernelInvSqrt_32f_A21, kernelInvSqrt_32f_A24;
OneSource<double> kernelInvSqrt_64f_A26A50, kernelInvSqrt_64f_A53;

OneSource<float> kernelPow3o2_32f_A11, kernelPow3o2_32f_A21, kernelPow3o2_32f_A24;
OneSource<double> kernelPow3o2_64f_A26, kernelPow3o2_64f_A50, kernelPow3o2_64f_A53;

// Two input arrays come before dst and len.
TwoSources<float> kernelHypot_32f_A11, kernelHypot_32f_A21, kernelHypot_32f_A24;
TwoSources<double> kernelHypot_64f_A26, kernelHypot_64f_A50, kernelHypot_64f_A53;

OneSource<float> kernelCbrt_32f_A11, kernelCbrt_32f_A21, kernelCbrt_32f_A24;
OneSource<double> kernelCbrt_64f_A26A50, kernelCbrt_64f_A53;

// One double function serves both A26 and A50, unlike Pow2o3, which has one for each.
OneSource<float> kernelInvCbrt_32f_A11, kernelInvCbrt_32f_A21, kernelInvCbrt_32f_A24;
OneSource<double> kernelInvCbrt_64f_A26A50, kernelInvCbrt_64f_A53;

OneSource<float> kernelPow2o3_32f_A11, kernelPow2o3_32f_A21, kernelPow2o3_32f_A24;
OneSource<double> kernelPow2o3_64f_A26, kernelPow2o3_64f_A50, kernelPow2o3_64f_A53;

TwoSources<float> kernelPow_32f_A11, kernelPow_32f_A21, kernelPow_32f_A24;
TwoSources<double> kernelPow_64f_A26, kernelPow_64f_A50, kernelPow_64f_A53;

// The exponent is a single value passed between src and dst, which lets an implementation choose a
// method once for the whole array.
ScalarExponent<float> kernelPowx_32f_A11, kernelPowx_32f_A21, kernelPowx_32f_A24;
ScalarExponent<double> kernelPowx_64f_A26, kernelPowx_64f_A50, kernelPowx_64f_A53;

}  // namespace qzm

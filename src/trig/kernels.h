// Real trigonometric functions, and CIS.
#pragma once

#include "kernel/signatures.h"

namespace qzm {

// OneSource names a function type, so each of these lines declares functions taking (src, dst,
// len) and returning a StatusCode; a definition with other parameters would be an overload.
OneSource<float> kernelSin_32f_A11, kernelSin_32f_A21, kernelSin_32f_A24;
OneSource<double> kernelSin_64f_A26, kernelSin_64f_A50, kernelSin_64f_A53;

OneSource<float> kernelCos_32f_A11, kernelCos_32f_A21, kernelCos_32f_A24;
OneSource<double> kernelCos_64f_A26, kernelCos_64f_A50, kernelCos_64f_A53;

OneSource<float> kernelTan_32f_A11, kernelTan_32f_A21, kernelTan_32f_A24;
OneSource<double> kernelTan_64f_A26, kernelTan_64f_A50, kernelTan_64f_A53;

// The kernels work out the sine as the first result and the cosine as the second.
TwoResults<float> kernelSinCos_32f_A11, kernelSinCos_32f_A21, kernelSinCos_32f_A24;
TwoResults<double> kernelSinCos_64f_A26, kernelSinCos_64f_A50, kernelSinCos_64f_A53;

RealToComplex<Complex32f> kernelCIS_32fc_A11, kernelCIS_32fc_A21, kernelCIS_32fc_A24;
RealToComplex<Complex64f> kernelCIS_64fc_A26, kernelCIS_64fc_A50, kernelCIS_64fc_A53;

}  // namespace qzm

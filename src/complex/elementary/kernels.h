// Complex elementary functions.
#pragma once

#include "kernel/signatures.h"

namespace qzm {

// Declares the array kernels of the complex functions through function-type aliases, so one line
// can name several. A definition must repeat its alias's parameters exactly, or it becomes a
// separate overload and the declared kernel stays undefined.
OneSource<Complex32f> kernelExp_32fc_A11A21, kernelExp_32fc_A24;
OneSource<Complex64f> kernelExp_64fc_A26A50, kernelExp_64fc_A53;

// Away from the unit circle, A11 takes ln |z|^2 from the exponent and a polynomial, A21 and A24
// from a table.
OneSource<Complex32f> kernelLn_32fc_A11, kernelLn_32fc_A21, kernelLn_32fc_A24;
// Each level narrows the range its vector body serves when the caller flushes subnormals.
OneSource<Complex64f> kernelLn_64fc_A26, kernelLn_64fc_A50, kernelLn_64fc_A53;

OneSource<Complex32f> kernelSqrt_32fc_A11A21, kernelSqrt_32fc_A24;
OneSource<Complex64f> kernelSqrt_64fc;

// From here on, one kernel serves all three levels.

OneSource<Complex32f> kernelLog10_32fc;
OneSource<Complex64f> kernelLog10_64fc;

TwoSources<Complex32f> kernelPow_32fc;
TwoSources<Complex64f> kernelPow_64fc;

ScalarExponent<Complex32f> kernelPowx_32fc;
ScalarExponent<Complex64f> kernelPowx_64fc;

OneSource<Complex32f> kernelSin_32fc, kernelCos_32fc, kernelTan_32fc;
OneSource<Complex64f> kernelSin_64fc, kernelCos_64fc, kernelTan_64fc;

OneSource<Complex32f> kernelAsin_32fc, kernelAcos_32fc, kernelAtan_32fc;
OneSource<Complex64f> kernelAsin_64fc, kernelAcos_64fc, kernelAtan_64fc;

OneSource<Complex32f> kernelSinh_32fc, kernelCosh_32fc, kernelTanh_32fc;
OneSource<Complex64f> kernelSinh_64fc, kernelCosh_64fc, kernelTanh_64fc;

OneSource<Complex32f> kernelAsinh_32fc, kernelAcosh_32fc, kernelAtanh_32fc;
OneSource<Complex64f> kernelAsinh_64fc, kernelAcosh_64fc, kernelAtanh_64fc;

}  // namespace qzm

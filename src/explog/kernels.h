// Real exponentials and logarithms.
#pragma once

#include "kernel/signatures.h"

namespace qzm {

// OneSource is a function type, so these lines declare functions, not variables; a definition with
// other parameter types would be a separate overload and leave the declared one undefined.
OneSource<float> kernelExp_32f_A11, kernelExp_32f_A21, kernelExp_32f_A24;
OneSource<double> kernelExp_64f_A26, kernelExp_64f_A50, kernelExp_64f_A53;

OneSource<float> kernelExpm1_32f_A11, kernelExpm1_32f_A21A24;
OneSource<double> kernelExpm1_64f_A26, kernelExpm1_64f_A50, kernelExpm1_64f_A53;

OneSource<float> kernelLn_32f_A11, kernelLn_32f_A21, kernelLn_32f_A24;
// A26 checks the length before the pointers, A50A53 the pointers first; the double log10 kernels
// differ likewise.
OneSource<double> kernelLn_64f_A26, kernelLn_64f_A50A53;

OneSource<float> kernelLog10_32f_A11, kernelLog10_32f_A21, kernelLog10_32f_A24;
OneSource<double> kernelLog10_64f_A26, kernelLog10_64f_A50A53;

OneSource<float> kernelLog1p_32f_A11, kernelLog1p_32f_A21, kernelLog1p_32f_A24;
OneSource<double> kernelLog1p_64f_A26, kernelLog1p_64f_A50, kernelLog1p_64f_A53;

}  // namespace qzm

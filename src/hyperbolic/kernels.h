// Real hyperbolic functions and their inverses.
#pragma once

#include "kernel/signatures.h"

namespace qzm {

// Declares the kernels through a function type, which the definitions must repeat as source
// pointer, destination pointer and int32_t length; one with other parameters would be a separate
// overload and leave the declared name undefined.
OneSource<float> kernelSinh_32f_A11, kernelSinh_32f_A21, kernelSinh_32f_A24;
OneSource<double> kernelSinh_64f_A26A50, kernelSinh_64f_A53;

OneSource<float> kernelCosh_32f_A11, kernelCosh_32f_A21, kernelCosh_32f_A24;
// A26 and A50 are separate entry points that run the same Cosh64fA50, so changing that struct
// alters both.
OneSource<double> kernelCosh_64f_A26, kernelCosh_64f_A50, kernelCosh_64f_A53;

OneSource<float> kernelTanh_32f_A11, kernelTanh_32f_A21, kernelTanh_32f_A24;
OneSource<double> kernelTanh_64f_A26A50, kernelTanh_64f_A53;

OneSource<float> kernelAsinh_32f_A11, kernelAsinh_32f_A21, kernelAsinh_32f_A24;
OneSource<double> kernelAsinh_64f_A26A50, kernelAsinh_64f_A53;

OneSource<float> kernelAcosh_32f_A11, kernelAcosh_32f_A21A24;
OneSource<double> kernelAcosh_64f_A26A50, kernelAcosh_64f_A53;

OneSource<float> kernelAtanh_32f_A11, kernelAtanh_32f_A21, kernelAtanh_32f_A24;
OneSource<double> kernelAtanh_64f_A26A50, kernelAtanh_64f_A53;

}  // namespace qzm

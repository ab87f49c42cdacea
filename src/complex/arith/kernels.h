// Complex arithmetic, modulus and argument.
#pragma once

#include "kernel/signatures.h"

namespace qzm {

ComplexToReal<Complex32f> kernelAbs_32fc_A11, kernelAbs_32fc_A21, kernelAbs_32fc_A24;
ComplexToReal<Complex64f> kernelAbs_64fc_A26, kernelAbs_64fc_A50, kernelAbs_64fc_A53;
ComplexToReal<Complex32f> kernelArg_32fc_A11, kernelArg_32fc_A21, kernelArg_32fc_A24;
ComplexToReal<Complex64f> kernelArg_64fc_A26, kernelArg_64fc_A50, kernelArg_64fc_A53;

}  // namespace qzm

// Real inverse trigonometric functions.
#pragma once

#include "kernel/signatures.h"

namespace qzm {

// Declares functions, not variables, through function-type aliases, so a definition whose
// parameters differ from its alias becomes a separate overload and leaves the declared one
// undefined.
OneSource<float> kernelAsin_32f_A11, kernelAsin_32f_A21, kernelAsin_32f_A24;
OneSource<double> kernelAsin_64f_A26, kernelAsin_64f_A50, kernelAsin_64f_A53;
OneSource<float> kernelAcos_32f_A11, kernelAcos_32f_A21, kernelAcos_32f_A24;
OneSource<double> kernelAcos_64f_A26, kernelAcos_64f_A50, kernelAcos_64f_A53;
OneSource<float> kernelAtan_32f_A11, kernelAtan_32f_A21, kernelAtan_32f_A24;
// A26 recomputes lanes outside its range one by one; A50 and A53 put every argument through one
// formula.
OneSource<double> kernelAtan_64f_A26, kernelAtan_64f_A50, kernelAtan_64f_A53;
TwoSources<float> kernelAtan2_32f_A11, kernelAtan2_32f_A21, kernelAtan2_32f_A24;
TwoSources<double> kernelAtan2_64f_A26, kernelAtan2_64f_A50, kernelAtan2_64f_A53;

}  // namespace qzm

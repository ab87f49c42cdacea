// The error function, the normal distribution and their inverses.
#pragma once

#include "kernel/signatures.h"

namespace qzm {

// OneSource is a function type, so one line declares several functions. A definition with other
// parameters would compile as an overload and leave the declared one unresolved.
OneSource<float> kernelErf_32f_A11, kernelErf_32f_A21, kernelErf_32f_A24;
OneSource<double> kernelErf_64f_A26, kernelErf_64f_A50, kernelErf_64f_A53;

OneSource<float> kernelErfc_32f_A11, kernelErfc_32f_A21, kernelErfc_32f_A24;
OneSource<double> kernelErfc_64f_A26A50, kernelErfc_64f_A53;

OneSource<float> kernelCdfNorm_32f_A11, kernelCdfNorm_32f_A21, kernelCdfNorm_32f_A24;
OneSource<double> kernelCdfNorm_64f_A26, kernelCdfNorm_64f_A50, kernelCdfNorm_64f_A53;

OneSource<float> kernelErfInv_32f_A11, kernelErfInv_32f_A21, kernelErfInv_32f_A24;
OneSource<double> kernelErfInv_64f_A26, kernelErfInv_64f_A50, kernelErfInv_64f_A53;

// The domain is [0, 2]. An argument of 0 gives +infinity and 2 gives -infinity, with
// WarnSingularity; a number outside gives NaN with WarnDomain.
OneSource<float> kernelErfcInv_32f_A11, kernelErfcInv_32f_A21, kernelErfcInv_32f_A24;
OneSource<double> kernelErfcInv_64f_A26, kernelErfcInv_64f_A50, kernelErfcInv_64f_A53;

// The domain is [0, 1], and the poles have the opposite signs: -infinity at 0, +infinity at 1.
OneSource<float> kernelCdfNormInv_32f_A11, kernelCdfNormInv_32f_A21, kernelCdfNormInv_32f_A24;
OneSource<double> kernelCdfNormInv_64f_A26, kernelCdfNormInv_64f_A50, kernelCdfNormInv_64f_A53;

}  // namespace qzm

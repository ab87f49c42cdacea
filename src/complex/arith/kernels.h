// Complex arithmetic, modulus and argument.
#pragma once

#include "kernel/signatures.h"

namespace qzm {

// Declares the complex kernels through function types, so these names are functions, and a
// definition with other parameters would be a separate overload.
ComplexToReal<Complex32f> kernelAbs_32fc_A11, kernelAbs_32fc_A21, kernelAbs_32fc_A24;
ComplexToReal<Complex64f> kernelAbs_64fc_A26, kernelAbs_64fc_A50, kernelAbs_64fc_A53;

ComplexToReal<Complex32f> kernelArg_32fc_A11, kernelArg_32fc_A21, kernelArg_32fc_A24;
ComplexToReal<Complex64f> kernelArg_64fc_A26, kernelArg_64fc_A50, kernelArg_64fc_A53;

OneSource<Complex32f> kernelConj_32fc;
OneSource<Complex64f> kernelConj_64fc;

TwoSources<Complex32f> kernelAdd_32fc, kernelSub_32fc;
TwoSources<Complex64f> kernelAdd_64fc, kernelSub_64fc;

// A11 works in floats throughout, while A21A24 forms the products exactly in doubles, so their
// results can differ.
TwoSources<Complex32f> kernelMul_32fc_A11, kernelMul_32fc_A21A24;
TwoSources<Complex64f> kernelMul_64fc_A26, kernelMul_64fc_A50A53;

// The conjugate is taken of src2: 1+2i and 3+4i give 11+2i, and swapped sources give 11-2i.
TwoSources<Complex32f> kernelMulByConj_32fc_A11, kernelMulByConj_32fc_A21A24;
TwoSources<Complex64f> kernelMulByConj_64fc_A26, kernelMulByConj_64fc_A50A53;

TwoSources<Complex32f> kernelDiv_32fc_A11, kernelDiv_32fc_A21A24;
TwoSources<Complex64f> kernelDiv_64fc_A26, kernelDiv_64fc_A50A53;

}  // namespace qzm

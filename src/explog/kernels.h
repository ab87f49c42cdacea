// Real exponentials and logarithms.
#pragma once

#include "kernel/signatures.h"

namespace qzm {

OneSource<float> kernelExp_32f_A11, kernelExp_32f_A21, kernelExp_32f_A24;
OneSource<double> kernelExp_64f_A26, kernelExp_64f_A50, kernelExp_64f_A53;

}  // namespace qzm

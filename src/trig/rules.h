// Every kernel of the family rounds to nearest. In a directed mode the shifters would not find the
// nearest multiple, and the remainders would leave the ranges of their polynomials.
#pragma once

#include "kernel/contract.h"

namespace qzm {

inline constexpr Rules trigLengthFirst{CheckOrder::LengthFirst, Guard::MaskAll, Rounding::Nearest};
inline constexpr Rules trigPointersFirst{CheckOrder::PointersFirst, Guard::MaskAll,
                                         Rounding::Nearest};

}  // namespace qzm

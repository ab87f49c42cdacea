// Real hyperbolic functions and their inverses.
#pragma once

#include "kernel/signatures.h"

namespace qzm {}  // namespace qzm

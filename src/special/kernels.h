// The error function, the normal distribution and their inverses.
#pragma once

#include "kernel/signatures.h"

namespace qzm {}  // namespace qzm

// Complex arithmetic, modulus and argument.
#pragma once

#include "kernel/signatures.h"

namespace qzm {}  // namespace qzm

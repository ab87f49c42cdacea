// Real roots and powers.
#pragma once

#include "kernel/signatures.h"

namespace qzm {}  // namespace qzm

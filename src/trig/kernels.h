// Real trigonometric functions, and CIS.
#pragma once

#include "kernel/signatures.h"

namespace qzm {}  // namespace qzm

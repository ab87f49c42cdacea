// Real inverse trigonometric functions.
#pragma once

#include "kernel/signatures.h"

namespace qzm {}  // namespace qzm

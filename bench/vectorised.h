// The compiler's own SSE2 loops: the yardstick for exports that are one instruction per vector.
#pragma once

#include "support/catalogue.h"

namespace qzm::test {

using Loop = void (*)(const Arrays&);

// Null unless the function is real Add, Sub, Mul, Sqr or Abs.
Loop vectorisedLoopFor(const Function& function);

}  // namespace qzm::test

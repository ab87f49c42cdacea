#pragma once

#include "qzmel.h"

namespace qzm {

// The two bodies of qzmelGetLibVersion.
const LibVersion* versionOfVariant0();
const LibVersion* versionOfVariant1();

}  // namespace qzm

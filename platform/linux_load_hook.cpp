// The dynamic linker knows no DllMain, so a constructor passes on the one notification that counts.

#include "frame/entry.h"

[[gnu::constructor]] static void onLoad() { DllMain(nullptr, qzm::processAttach, nullptr); }

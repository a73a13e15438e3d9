#pragma once

#include "plat/handle.h"

namespace fw {

// An invisible top-level window of a class of its own (registered on first use), for objects
// that need messages but show nothing: timers, the owner of an open pop-up menu. Null when the
// window cannot be made.
plat::HWND CreateHiddenWindow(const char* className);

}  // namespace fw

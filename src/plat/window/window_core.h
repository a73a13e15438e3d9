#pragma once

#include "plat/backend/backend.h"

namespace plat {

// The window core alone, in a fresh run: the desktop window and the state (the start-up adds the
// standard parts). Stopping destroys every window; the run's end frees the rest.
void StartWindowCore(Backend& backend);
void StopWindowCore();

}  // namespace plat

#pragma once

#include <optional>

#include <SDL2/SDL.h>

#include "gfx/geometry.h"

namespace plat {

// Where the X pointer is on the screen now, asked of the X server through the window's display.
// SDL's own global mouse state is a copy it refreshes only on XInput raw motion, which some
// servers (Xvfb driven by XTest, remote displays) never send: it then keeps the first place it
// saw. Empty when the window is not an X11 window or X11 support is not built.
std::optional<gfx::Point> X11PointerOnScreen(SDL_Window* window);

}  // namespace plat

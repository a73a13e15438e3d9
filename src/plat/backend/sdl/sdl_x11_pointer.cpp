/*
 * Asks the X server directly for the pointer's root-window position, through the window's own
 * display connection. SDL's window-manager info tells whether the window is X11 at all. Without
 * X11 support the answer is always empty.
 */
#include "plat/backend/sdl/sdl_x11_pointer.h"

#if SENTAVIA_WITH_X11
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace plat {

#if SENTAVIA_WITH_X11

std::optional<gfx::Point> X11PointerOnScreen(SDL_Window* window)
{
    if (!window) return std::nullopt;
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the version field filled with the compiled SDL version.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int buttons = 0;
    if (!XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child, &rootX, &rootY, &x, &y, &buttons))
        return std::nullopt;  // the pointer is on another screen
    return gfx::Point{rootX, rootY};
}

#else

std::optional<gfx::Point> X11PointerOnScreen(SDL_Window*) { return std::nullopt; }

#endif

}  // namespace plat

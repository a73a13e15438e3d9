/*
 * Rebuilds the whole screen image. It sizes a 24-bit bitmap to the backend's screen and fills it
 * with the desktop colour. It then copies each visible top-level surface through its shape and
 * inverts the caret on top.
 */
#include "plat/window/compose.h"

#include "plat/core_queries.h"
#include "plat/input.h"
#include "plat/system/sys_colors.h"
#include "plat/window/visible_region.h"
#include "plat/window/window_state.h"

namespace plat {

namespace {

void DrawCaret(gfx::Bitmap& screen)
{
    WindowState& s = State();
    std::optional<ShownCaret> caret = VisibleCaret();
    Window* top = caret ? Find(caret->topLevel) : nullptr;
    if (!top || !s.backend) return;
    UINT blink = GetCaretBlinkTime();
    // The caret hides during odd periods: with a 500 ms blink, now 1200 gives 2 (shown) and 1700
    // gives 3 (hidden); a zero blink time keeps it shown.
    if (blink && (s.backend->now() / blink) % 2 == 1) return;
    gfx::Region shown = caret->area.offset(ScreenOrigin(*top)).intersected(screen.rect());  // kept: rects() is a view
    for (const RECT& r : shown.rects())
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) screen.setPixel24(x, y, screen.pixel24(x, y) ^ 0xFFFFFF);
}

}  // namespace

void ComposeScreen(gfx::Bitmap& screen)
{
    WindowState& s = State();
    gfx::Size size = s.backend ? s.backend->screenSize() : gfx::Size{1024, 768};
    if (screen.size() != size || screen.bitsPerPixel() != 24) screen = gfx::Bitmap(size.width, size.height, 24);
    screen.fill(GetSysColor(COLOR_DESKTOP));
    Window* desktop = Find(s.desktop);
    if (!desktop) return;
    // Walked from the back, so the first child is copied last and ends up on top.
    for (auto it = desktop->children.rbegin(); it != desktop->children.rend(); ++it) {
        Window* w = Find(*it);
        if (!w || !(w->style & WS_VISIBLE) || !w->surface) continue;
        gfx::Region area = ShapeInParent(*w).intersected(screen.rect());
        gfx::Point origin = w->rect.topLeft();
        // Screen rects move into surface coordinates: for a window at (100, 50), screen point
        // (120, 60) comes from surface point (20, 10).
        for (const RECT& r : area.rects()) gfx::copyPixels(screen, r.topLeft(), *w->surface, r.offset(gfx::Point{} - origin));
    }
    DrawCaret(screen);
}

}  // namespace plat

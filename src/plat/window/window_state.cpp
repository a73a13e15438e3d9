/*
 * Reaches the per-run WindowState and gives the window system its handle lookups, geometry helpers
 * and start and stop. Find and Hold turn a handle into its Window only while that window is alive.
 * The geometry helpers walk parent handles upwards until they reach a window with no parent, which
 * is the desktop. StartWindowCore must run first: it records the backend, sets the screen metrics
 * and adds the desktop window, whose handle is what marks a window as top-level. StopWindowCore
 * destroys the desktop's children, releases the window device contexts and clears the backend,
 * after which StateRunning is false.
 */
#include "plat/window/window_state.h"

#include "base/error.h"
#include "plat/gdi/surface_dc.h"
#include "plat/input.h"
#include "plat/message_queue.h"
#include "plat/state/run_state.h"
#include "plat/system/sys_metrics.h"
#include "plat/window/dc_registry.h"
#include "plat/window/window_core.h"
#include "plat/window/window_data.h"
#include "plat/window_system.h"

namespace plat {

namespace {

LRESULT DesktopProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Erase and paint are answered with 0, so the desktop draws nothing itself.
    if (message == WM_ERASEBKGND || message == WM_PAINT) return 0;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

WindowState& State() { return RunPart<WindowState>(); }

bool StateRunning()
{
    PartStore* run = CurrentRunIfAny();
    WindowState* s = run ? run->find<WindowState>() : nullptr;
    // Looks the part up with find rather than through State, and gives false outside a run, before
    // StartWindowCore sets the backend and after StopWindowCore clears it.
    return s && s->backend;
}

bool Window::isTopLevel() const { return parent && parent == State().desktop; }

Window* Find(HWND hwnd)
{
    WindowSlot* slot = State().windows.get(hwnd);
    // A slot still held for a window that is no longer alive counts as stale, so a destroyed
    // window gives null.
    return slot && slot->window->alive ? slot->window.get() : nullptr;
}

std::shared_ptr<Window> Hold(HWND hwnd)
{
    WindowSlot* slot = State().windows.get(hwnd);
    // The caller's shared pointer keeps the Window object in memory as long as it holds it.
    return slot && slot->window->alive ? slot->window : nullptr;
}

PartStore* WindowPartsOf(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w ? &w->data : nullptr;
}

Window& DesktopWindow()
{
    Window* d = Find(State().desktop);
    if (!d) throw base::Error("The window system has not been started");
    return *d;
}

gfx::Point ScreenOrigin(const Window& w)
{
    gfx::Point p = w.rect.topLeft();
    // The loop stops at the desktop, which has no parent, so the desktop's client origin is never
    // added. For example, a child at (5, 5) in a top-level window whose client starts at (100, 80)
    // gives (105, 85).
    for (Window* a = Find(w.parent); a && a->parent; a = Find(a->parent)) p = p + a->client.topLeft();
    return p;
}

gfx::Point ClientScreenOrigin(const Window& w)
{
    gfx::Point p = ScreenOrigin(w);
    return p + w.clientOffset();
}

Window* TopLevelOf(Window* w)
{
    while (w && w->parent && !w->isTopLevel()) w = Find(w->parent);
    // Gives null when w is null, is the desktop, or has a parent chain that breaks on a stale
    // handle.
    return w && w->parent ? w : nullptr;
}

bool IsVisibleChain(const Window& w)
{
    // The desktop has no parent, so its own style is never checked.
    for (const Window* a = &w; a && a->parent; a = Find(a->parent))
        if (!(a->style & WS_VISIBLE)) return false;
    return true;
}

gfx::Point SurfaceOrigin(const Window& w)
{
    Window* top = TopLevelOf(const_cast<Window*>(&w));
    if (!top) return {};
    // Both origins are measured from the screen, so their difference places w on the top-level
    // bitmap; a top-level window itself gives (0, 0).
    return ScreenOrigin(w) - ScreenOrigin(*top);
}

void FitSurface(Window& w)
{
    // Only top-level windows keep a surface, so a window that became a child loses its surface
    // here.
    if (!w.isTopLevel()) {
        w.surface.reset();
        return;
    }
    // Resized in place: device contexts keep pointing at the same bitmap object.
    if (!w.surface) w.surface = std::make_unique<gfx::Bitmap>(w.rect.width(), w.rect.height(), 24);
    else if (w.surface->size() != w.rect.size()) *w.surface = gfx::Bitmap(w.rect.width(), w.rect.height(), 24);
}

LRESULT CallProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Holding the shared pointer keeps the Window in memory even if the procedure destroys the
    // window.
    std::shared_ptr<Window> w = Hold(hwnd);
    if (!w) return 0;
    WndProc proc = w->proc;
    WindowState& s = State();
    // sendDepth counts nested procedure calls; the Leave guard lowers it again even when the
    // procedure throws.
    ++s.sendDepth;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{s.sendDepth};
    return proc ? proc(hwnd, message, wParam, lParam) : DefWindowProc(hwnd, message, wParam, lParam);
}

void StartWindowCore(Backend& backend)
{
    WindowState& s = State();
    s.backend = &backend;
    gfx::Size screen = backend.screenSize();
    SetScreenMetrics(screen.width, screen.height, backend.workArea());

    auto desktop = std::make_shared<Window>();
    desktop->proc = WndProc(&DesktopProc);
    desktop->style = WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_POPUP;
    desktop->rect = desktop->client = desktop->normalRect = RECT{0, 0, screen.width, screen.height};
    desktop->created = true;
    s.desktop = s.windows.add(std::make_unique<WindowSlot>(WindowSlot{desktop}));
    desktop->handle = s.desktop;
    s.cursor = LoadCursor(IDC_ARROW);
}

void StopWindowCore()
{
    WindowState& s = State();
    // Stopping twice, or stopping without having started, does nothing.
    if (!s.backend) return;
    if (Window* d = Find(s.desktop)) {
        // Copied so the loop does not walk a list that destroying a window may change.
        std::vector<HWND> tops = d->children;
        for (HWND h : tops) DestroyWindow(h);
    }
    ReleaseAllWindowDCs();
    s.backend = nullptr;
}

bool WindowSystemRunning() { return StateRunning(); }

Backend& CurrentBackend()
{
    // Throws outside a run as well as when the system has not been started.
    if (!StateRunning()) throw base::Error("The window system has not been started");
    return *State().backend;
}

}  // namespace plat

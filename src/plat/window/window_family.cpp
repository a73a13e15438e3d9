/*
 * Answers questions about the window tree held in the shared state. Each window names its parent
 * and owner, and a parent's children vector is the sibling order, front first. Every lookup goes
 * through Find, so the handle of a destroyed window reads as absent. Top-level windows are
 * children of the desktop window, and GetParent, GetAncestor and IsChild treat that level
 * specially. Reparenting moves a handle between children lists and then redoes the surface, device
 * contexts and invalidation. The enumerators copy handle lists before calling back, so callbacks
 * may create or destroy windows.
 */
#include <algorithm>

#include "base/letter_case.h"
#include "plat/window/update_region.h"
#include "plat/window/visible_region.h"
#include "plat/window/dc_registry.h"
#include "plat/window/window_state.h"
#include "plat/window/z_order.h"
#include "plat/window_pos.h"

namespace plat {

namespace {

// Visits descendants depth first, each child before its own children. The copied list and the
// second Find let the callback destroy windows; a false from it stops the whole walk, not just
// this level.
bool Walk(const Window& w, const std::function<bool(HWND)>& f)
{
    std::vector<HWND> kids = w.children;
    for (HWND h : kids) {
        Window* c = Find(h);
        if (!c) continue;
        if (!f(h)) return false;
        if ((c = Find(h)) && !Walk(*c, f)) return false;
    }
    return true;
}

}  // namespace

HWND GetWindow(HWND hwnd, UINT relation)
{
    Window* w = Find(hwnd);
    if (!w) return {};
    if (relation == GW_CHILD) return w->children.empty() ? HWND{} : w->children.front();
    if (relation == GW_OWNER) return w->owner;
    // Sibling relations need the parent's list, so a window without a live parent has no siblings.
    Window* p = Find(w->parent);
    if (!p) return {};
    const std::vector<HWND>& list = p->children;
    auto it = std::find(list.begin(), list.end(), hwnd);
    switch (relation) {
    case GW_HWNDFIRST: return list.front();
    case GW_HWNDLAST: return list.back();
    // A handle missing from its parent's list has no next or previous sibling.
    case GW_HWNDNEXT: return (it == list.end() || it + 1 == list.end()) ? HWND{} : *(it + 1);
    case GW_HWNDPREV: return (it == list.begin() || it == list.end()) ? HWND{} : *(it - 1);
    default: return {};
    }
}

HWND GetParent(HWND hwnd)
{
    Window* w = Find(hwnd);
    if (!w || !w->parent) return {};
    // A top-level window reports its owner, not the desktop; the desktop itself has no parent and
    // gives an empty handle.
    if (w->isTopLevel()) return w->owner;
    return w->parent;
}

HWND SetParent(HWND child, HWND newParent)
{
    std::shared_ptr<Window> w = Hold(child);
    WindowState& s = State();
    // The desktop (no parent) cannot be moved, and an empty new parent means the desktop.
    if (!w || !w->parent) return {};
    if (!newParent) newParent = s.desktop;
    Window* np = Find(newParent);
    // Refuses a move under the window itself or under one of its own descendants, which would make
    // a cycle.
    if (!np || newParent == child || IsChild(child, newParent)) return {};
    HWND old = w->parent;
    bool wasVisible = w->style & WS_VISIBLE;
    // The old area is invalidated before unlinking, while ShapeInParent still measures against the
    // old parent.
    if (wasVisible) InvalidateInParent(*w, ShapeInParent(*w));
    if (Window* op = Find(old)) std::erase(op->children, child);
    bool toTop = newParent == s.desktop;
    w->parent = newParent;
    InsertChild(*np, child, HWND_TOP);
    FitSurface(*w);
    RefreshWindowDCs();
    InvalidateWhole(*w);
    if (wasVisible && !toTop) InvalidateInParent(*w, ShapeInParent(*w));
    // Returns the previous parent, with the desktop reported as empty.
    return old == s.desktop ? HWND{} : old;
}

HWND GetAncestor(HWND hwnd, UINT kind)
{
    Window* w = Find(hwnd);
    if (!w || !w->parent) return {};
    switch (kind) {
    case GA_PARENT: return w->parent;
    case GA_ROOT: {
        Window* top = TopLevelOf(w);
        return top ? top->handle : HWND{};
    }
    case GA_ROOTOWNER: {
        Window* top = TopLevelOf(w);
        // Follows the owner chain up from the root window to the last owner that still exists.
        while (top && top->owner)
            if (Window* o = Find(top->owner))
                top = o;
            else
                break;
        return top ? top->handle : HWND{};
    }
    default: return {};
    }
}

HWND GetTopWindow(HWND parent)
{
    // An empty parent means the desktop, so the result is then the topmost top-level window.
    Window* p = Find(parent ? parent : State().desktop);
    return p && !p->children.empty() ? p->children.front() : HWND{};
}

BOOL IsChild(HWND parent, HWND hwnd)
{
    Window* w = Find(hwnd);
    if (!w || !parent) return FALSE;
    // Climbs from hwnd's parent but stops before the desktop and after a top-level ancestor. So
    // IsChild matches only through a chain of child windows, never through ownership and never the
    // desktop.
    for (Window* p = Find(w->parent); p && p->parent && !w->isTopLevel(); w = p, p = Find(p->parent))
        if (p->handle == parent) return TRUE;
    return FALSE;
}

HWND GetDesktopWindow() { return State().desktop; }

void EnumChildWindows(HWND parent, const std::function<bool(HWND)>& f)
{
    if (Window* p = Find(parent)) Walk(*p, f);
}

void EnumWindows(const std::function<bool(HWND)>& f)
{
    Window* d = Find(State().desktop);
    if (!d) return;
    std::vector<HWND> tops = d->children;
    // Visits only top-level windows, without descending into them; a false from the callback stops
    // the walk.
    for (HWND h : tops)
        if (Find(h) && !f(h)) return;
}

HWND GetDlgItem(HWND parent, int id)
{
    Window* p = Find(parent);
    if (!p) return {};
    // Searches direct children only and returns the first one with the id.
    for (HWND h : p->children)
        if (Window* c = Find(h); c && c->id == id) return h;
    return {};
}

int GetDlgCtrlID(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w ? int(w->id) : 0;
}

HWND FindWindow(std::string_view className, std::string_view windowName)
{
    HWND found;
    EnumWindows([&](HWND h) {
        Window* w = Find(h);
        if (!w || !w->cls) return true;
        // An empty class name or empty window name matches anything. Classes compare ignoring
        // case, texts compare exactly, and classless windows are skipped.
        if (!className.empty() && !base::equalsIgnoreCase(w->cls->info.lpszClassName, className)) return true;
        if (!windowName.empty() && w->text != windowName) return true;
        found = h;
        return false;
    });
    return found;
}

}  // namespace plat

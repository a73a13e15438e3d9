/*
 * Handles invalidation and painting on top of each window's update region, which is kept in window
 * coordinates. RedrawWindow and its wrappers add to or remove from that region. UpdateWindow and
 * the UPDATENOW flags paint at once, and BeginPaint takes the client part of the region, clears it
 * and opens a DC clipped to it. Window shapes, DC clipping and ScrollWindowEx work in the
 * top-level surface's coordinates, reached through SurfaceOrigin and the client offset.
 */
#include "plat/gdi/gdi_constants.h"
#include "plat/gdi/objects.h"
#include "plat/gdi/regions.h"
#include "plat/message_queue.h"
#include "plat/messages.h"
#include "plat/paint.h"
#include "plat/window_pos.h"
#include "plat/window/dc_registry.h"
#include "plat/window/update_region.h"
#include "plat/window/visible_region.h"
#include "plat/window/window_state.h"

namespace plat {

namespace {

int RegionType(const gfx::Region& r)
{
    // Classed by rectangle count: none, one, or several.
    if (r.empty()) return NULLREGION;
    return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// A client-coordinate rectangle or region (or the whole client area / window) in window coordinates.
gfx::Region AreaOf(const Window& w, const RECT* r, HRGN rgn, bool frame)
{
    gfx::Point off = w.clientOffset();
    // A rectangle wins over a region; with neither, the whole client area is used, or the whole
    // window when frame is set.
    if (r) return gfx::Region(*r).offset(off);
    if (rgn) {
        const gfx::Region* pixels = RegionOf(rgn);
        // An unknown region handle gives an empty area, so nothing changes.
        return pixels ? pixels->offset(off) : gfx::Region();
    }
    return gfx::Region(frame ? w.windowBox() : w.clientBox());
}

void UpdateTree(HWND hwnd, bool children)
{
    Window* w = Find(hwnd);
    if (!w) return;
    // A window paints only when something is pending, redraw is on, and it and its parents are
    // visible.
    if (NeedsPaint(*w) && w->redraw && IsVisibleChain(*w)) PaintWindowNow(hwnd);
    if (!children) return;
    // Painting runs window procedures that may destroy the window, so it is looked up again.
    w = Find(hwnd);
    if (!w) return;
    // The child list is copied, in reverse order, so changes to it during painting do not disturb
    // the walk.
    std::vector<HWND> kids(w->children.rbegin(), w->children.rend());
    for (HWND h : kids) UpdateTree(h, true);
}

BOOL RedrawOne(Window& w, const RECT* r, HRGN rgn, UINT flags)
{
    bool frame = flags & RDW_FRAME;
    gfx::Region area = AreaOf(w, r, rgn, frame);
    // ALLCHILDREN wins over NOCHILDREN when both are given.
    ChildUpdate children = (flags & RDW_ALLCHILDREN) ? ChildUpdate::All
                           : (flags & RDW_NOCHILDREN) ? ChildUpdate::None
                                                      : ChildUpdate::Default;
    if (flags & RDW_INVALIDATE) AddUpdate(w, area, flags & RDW_ERASE, children, frame);
    if (flags & RDW_INTERNALPAINT) w.internalPaint = true;
    // Validation runs after invalidation, so an area named by both flags ends up validated.
    if (flags & RDW_VALIDATE) {
        RemoveUpdate(w, area, children);
        if (flags & RDW_NOFRAME) w.ncPaint = false;
        if (flags & RDW_NOERASE) w.erase = false;
        if (flags & RDW_NOINTERNALPAINT) w.internalPaint = false;
    }
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) UpdateTree(w.handle, children != ChildUpdate::None);
    return TRUE;
}

}  // namespace

BOOL RedrawWindow(HWND hwnd, const RECT* r, HRGN rgn, UINT flags)
{
    // A null or desktop handle redraws every top-level window whole, frame included, ignoring the
    // rectangle and region.
    if (!hwnd || hwnd == State().desktop) {
        Window* d = Find(State().desktop);
        if (!d) return FALSE;
        std::vector<HWND> tops = d->children;
        for (HWND h : tops)
            if (Window* w = Find(h)) RedrawOne(*w, nullptr, {}, flags | RDW_FRAME);
        return TRUE;
    }
    Window* w = Find(hwnd);
    return w ? RedrawOne(*w, r, rgn, flags) : FALSE;
}

BOOL InvalidateRect(HWND hwnd, const RECT* r, BOOL erase)
{
    return RedrawWindow(hwnd, r, {}, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase)
{
    if (rgn && !RegionOf(rgn)) return FALSE;
    return RedrawWindow(hwnd, nullptr, rgn, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL ValidateRect(HWND hwnd, const RECT* r)
{
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    // Validating the whole window also drops a pending internal paint.
    if (!r) w->internalPaint = false;
    // Children keep their own update regions.
    return RedrawWindow(hwnd, r, {}, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL ValidateRgn(HWND hwnd, HRGN rgn)
{
    if (rgn && !RegionOf(rgn)) return FALSE;
    return RedrawWindow(hwnd, nullptr, rgn, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL GetUpdateRect(HWND hwnd, RECT* r, BOOL erase)
{
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    gfx::Region client = w->update.intersected(w->clientBox());
    // The bounds go back to client coordinates; e.g. with a client offset of (4,24), a pending box
    // at window (14,34) is reported at (10,10).
    if (r) *r = client.empty() ? RECT{} : client.bounds().offset(gfx::Point{} - w->clientOffset());
    // The erase flag is cleared before WM_ERASEBKGND is sent, so the background is erased once per
    // pending erase.
    if (erase && w->erase && !client.empty()) {
        HDC dc = GetDC(hwnd);
        w->erase = false;
        SendMessage(hwnd, WM_ERASEBKGND, WPARAM(dc.value), 0);
        ReleaseDC(hwnd, dc);
    }
    return !client.empty();
}

int GetUpdateRgn(HWND hwnd, HRGN rgn, BOOL erase)
{
    Window* w = Find(hwnd);
    if (!w || !RegionOf(rgn)) return ERROR;
    gfx::Region client = w->update.intersected(w->clientBox()).offset(gfx::Point{} - w->clientOffset());
    SetRegionPixels(rgn, client);
    // Erasing reuses GetUpdateRect, with the same rule: only when an erase is pending and the
    // client part is not empty.
    if (erase) GetUpdateRect(hwnd, nullptr, TRUE);
    return RegionType(client);
}

BOOL UpdateWindow(HWND hwnd)
{
    if (!Find(hwnd)) return FALSE;
    UpdateTree(hwnd, true);
    return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps)
{
    Window* w = Find(hwnd);
    if (!w || !ps) return {};
    w->internalPaint = false;
    // The frame is painted first and may destroy the window, so the window is looked up again.
    if (w->ncPaint) {
        w->ncPaint = false;
        SendMessage(hwnd, WM_NCPAINT, 1, 0);
        w = Find(hwnd);
        if (!w) return {};
    }
    gfx::Region area = w->update.intersected(w->clientBox());
    bool erase = w->erase;
    // The whole update region is cleared, including any part outside the client area.
    w->update.clear();
    w->erase = false;
    w->ncPaint = false;
    // The DC is clipped to the update area in surface coordinates, so drawing outside it does not
    // reach the surface.
    WindowDcClip clip{area.offset(SurfaceOrigin(*w)), true};
    HDC dc = OpenWindowDC(hwnd, WindowDcKind::Client, 0, clip);
    ps->hdc = dc;
    ps->rcPaint = area.empty() ? RECT{} : area.bounds().offset(gfx::Point{} - w->clientOffset());
    ps->fErase = erase ? TRUE : FALSE;
    // fErase tells the caller the background still needs erasing; it stays TRUE only when
    // WM_ERASEBKGND returns zero.
    if (erase && dc) ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, WPARAM(dc.value), 0) ? FALSE : TRUE;
    return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps)
{
    return ps ? CloseWindowDC(ps->hdc) : FALSE;
}

HDC GetDC(HWND hwnd)
{
    // A null or desktop handle gets a DC for the whole screen.
    if (!hwnd || hwnd == State().desktop) return OpenWindowDC({}, WindowDcKind::Screen, 0);
    if (!Find(hwnd)) return {};
    return OpenWindowDC(hwnd, WindowDcKind::Client, 0);
}

HDC GetWindowDC(HWND hwnd)
{
    if (!hwnd || hwnd == State().desktop) return OpenWindowDC({}, WindowDcKind::Screen, 0);
    if (!Find(hwnd)) return {};
    return OpenWindowDC(hwnd, WindowDcKind::Window, 0);
}

HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags)
{
    if (!hwnd || hwnd == State().desktop) return OpenWindowDC({}, WindowDcKind::Screen, 0);
    Window* w = Find(hwnd);
    if (!w) return {};
    WindowDcClip c;
    Window* top = TopLevelOf(w);
    // Clip regions come in screen coordinates and are moved into the top-level surface.
    gfx::Point screenToSurface = top ? gfx::Point{} - ScreenOrigin(*top) : gfx::Point{};
    const gfx::Region* pixels = clip ? RegionOf(clip) : nullptr;
    if ((flags & DCX_INTERSECTRGN) && pixels) {
        c = {pixels->offset(screenToSurface), true};
    } else if ((flags & DCX_EXCLUDERGN) && pixels && top && top->surface) {
        // Excluding subtracts from the full surface rectangle, so it needs the surface to exist.
        c = {gfx::Region(top->surface->rect()).subtracted(pixels->offset(screenToSurface)), true};
    }
    if (flags & DCX_INTERSECTUPDATE) {
        gfx::Region upd = w->update.offset(SurfaceOrigin(*w));
        // INTERSECTUPDATE narrows any clip chosen above to the window's update region, or uses
        // that region alone.
        c = {c.active ? c.region.intersected(upd) : upd, true};
    }
    return OpenWindowDC(hwnd, (flags & DCX_WINDOW) ? WindowDcKind::Window : WindowDcKind::Client, flags, c);
}

int ReleaseDC(HWND, HDC dc) { return CloseWindowDC(dc) ? 1 : 0; }

HWND WindowFromDC(HDC dc) { return WindowOfDC(dc); }

BOOL SetWindowRegion(HWND hwnd, const gfx::Region* region, BOOL redraw)
{
    Window* w = Find(hwnd);
    // A window without a parent takes no shape.
    if (!w || !w->parent) return FALSE;
    bool same = region ? (w->shape && *w->shape == *region) : !w->shape;
    if (same) return TRUE;  // re-applying a shape (as frames do on each paint) must not repaint for ever
    // The old shape's area is taken before the change, so both the old and the new areas are
    // repainted in the parent.
    gfx::Region before = ShapeInParent(*w);
    if (region)
        w->shape = *region;
    else
        w->shape.reset();
    RefreshWindowDCs();
    if (redraw) {
        if (!w->isTopLevel()) InvalidateInParent(*w, before.united(ShapeInParent(*w)));
        InvalidateWhole(*w);
    }
    return TRUE;
}

int SetWindowRgn(HWND hwnd, HRGN rgn, BOOL redraw)
{
    const gfx::Region* pixels = rgn ? RegionOf(rgn) : nullptr;
    if (rgn && !pixels) return 0;
    BOOL ok = SetWindowRegion(hwnd, pixels, redraw);
    // On success the region handle is deleted; the window keeps its own copy of the pixels in
    // shape.
    if (ok && rgn) DeleteObject(HGDIOBJ(rgn));
    return ok;
}

int GetWindowRgn(HWND hwnd, HRGN rgn)
{
    Window* w = Find(hwnd);
    // Without a shape, ERROR is returned rather than an empty region.
    if (!w || !w->shape || !RegionOf(rgn)) return ERROR;
    SetRegionPixels(rgn, *w->shape);
    return RegionType(*w->shape);
}

const gfx::Region* GetWindowRegion(HWND hwnd)
{
    Window* w = Find(hwnd);
    return w && w->shape ? &*w->shape : nullptr;
}

BOOL PrintWindow(HWND hwnd, HDC dc, UINT flags)
{
    if (!Find(hwnd)) return FALSE;
    // Flags of 0 mean print everything: frame, client, background and children.
    LPARAM what = flags ? LPARAM(flags) : (PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    SendMessage(hwnd, WM_PRINT, WPARAM(dc.value), what);
    return TRUE;
}

int ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update, RECT* updateRect,
                   UINT flags)
{
    Window* w = Find(hwnd);
    if (!w) return ERROR;
    Window* top = TopLevelOf(w);
    RECT clientBox{0, 0, w->client.width(), w->client.height()};
    // The scroll area is limited to the client rectangle and then to clip, all in client
    // coordinates.
    RECT area = (scroll ? *scroll : clientBox).intersected(clientBox);
    if (clip) area = area.intersected(*clip);
    gfx::Point toSurface = SurfaceOrigin(*w) + w->clientOffset();
    gfx::Region visible = VisibleRegion(*w, false, true, (w->style & WS_CLIPSIBLINGS) != 0);
    gfx::Region inArea = gfx::Region(area.offset(toSurface)).intersected(visible);
    // moved is the part whose destination is still inside the area. E.g. a 100-row area scrolled
    // by dy=-10 keeps destination rows 0..89, copied from rows 10..99.
    gfx::Region moved = inArea.offset(dx, dy).intersected(inArea);
    if (top && top->surface && !moved.empty()) {
        // Only the pixels that move are kept aside, not the whole window's surface.
        const RECT from = moved.offset(-dx, -dy).bounds();
        gfx::Bitmap copy(from.width(), from.height(), top->surface->bitsPerPixel());
        gfx::copyPixels(copy, {0, 0}, *top->surface, from);
        // Copying goes through the temporary bitmap, so source and destination may overlap without
        // overwriting each other.
        for (const RECT& r : moved.rects())
            gfx::copyPixels(*top->surface, r.topLeft(), copy, r.offset(-dx - from.left, -dy - from.top));
        NoteDamage(top->handle, moved);
    }
    // What was waiting to be painted moves with the pixels: left behind, it would repaint pixels
    // that are already right and leave the moved stale ones as they are.
    const RECT inWindow = area.offset(w->clientOffset());
    if (gfx::Region pending = w->update.intersected(inWindow); !pending.empty())
        w->update = w->update.subtracted(pending).united(pending.offset(dx, dy).intersected(inWindow));
    // uncovered is the area left without valid pixels, in client coordinates: all of area that
    // moved pixels did not reach, including parts that were hidden before.
    gfx::Region uncovered = gfx::Region(area).subtracted(moved.offset(gfx::Point{} - toSurface));
    if (flags & SW_SCROLLCHILDREN) {
        std::vector<HWND> kids = w->children;
        for (HWND h : kids)
            if (Window* c = Find(h); c && (!scroll || c->rect.intersects(*scroll)))
                SetWindowPos(h, {}, c->rect.left + dx, c->rect.top + dy, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (update && RegionOf(update)) SetRegionPixels(update, uncovered);
    if (updateRect) *updateRect = uncovered.empty() ? RECT{} : uncovered.bounds();
    // The window is looked up again, since moving the children may have run code that destroyed
    // it.
    if ((flags & SW_INVALIDATE) && (w = Find(hwnd)))
        AddUpdate(*w, uncovered.offset(w->clientOffset()), flags & SW_ERASE, ChildUpdate::Default, false);
    return RegionType(uncovered);
}

}  // namespace plat

/*
 * Creates and destroys windows. CreateWindowEx builds a Window from a registered class and adds it
 * to the handle table and its parent's children. It then runs, in order, the CBT hook,
 * WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE and parent
 * notification, checking after each that the window still exists. DestroyWindow destroys owned
 * windows first, hides the window and drops focus, capture and caret in its tree. It then sends
 * WM_DESTROY top down and WM_NCDESTROY bottom up, and Unlink removes each handle from every list
 * in the state. Handler exceptions during destruction wait in a FirstError until the whole tree is
 * gone.
 */
#include <algorithm>
#include <exception>

#include "base/error.h"
#include "base/first_error.h"
#include "base/utf8.h"
#include "plat/hook.h"
#include "plat/input.h"
#include "plat/message_queue.h"
#include "plat/system/sys_metrics.h"
#include "plat/timer.h"
#include "plat/window/dc_registry.h"
#include "plat/window/modal_loop_events.h"
#include "plat/window/update_region.h"
#include "plat/window/window_limits.h"
#include "plat/window/window_state.h"
#include "plat/window/z_order.h"
#include "plat/window_pos.h"

namespace plat {

namespace {

// Sends WM_PARENTNOTIFY, with the event and child id in wParam and the child's handle in lParam,
// to each ancestor below the desktop. It stops after a top-level ancestor or one with
// WS_EX_NOPARENTNOTIFY; the Find after each send ends the climb if a handler destroyed that
// ancestor.
void NotifyParents(Window& w, WORD event)
{
    if (w.isTopLevel() || (w.exStyle & WS_EX_NOPARENTNOTIFY)) return;
    WPARAM wp = MAKEWPARAM(event, int(w.id));
    LPARAM lp = LPARAM(w.handle.value);
    for (Window* p = Find(w.parent); p && p->parent; p = Find(p->parent)) {
        SendMessage(p->handle, WM_PARENTNOTIFY, wp, lp);
        p = Find(p->handle);
        if (!p || p->isTopLevel() || (p->exStyle & WS_EX_NOPARENTNOTIFY)) break;
    }
}

// Takes a window out of every list; its handle is stale from here on.
void Unlink(Window& w)
{
    WindowState& s = State();
    HWND h = w.handle;
    // Pending timers, posted messages and input messages for the handle are dropped, so nothing is
    // later delivered to the stale handle.
    std::erase_if(s.timers, [h](const TimerEntry& t) { return t.hwnd == h; });
    std::erase_if(s.posted, [h](const MSG& m) { return m.hwnd == h; });
    std::erase_if(s.input, [h](const MSG& m) { return m.hwnd == h; });
    if (Window* p = Find(w.parent)) std::erase(p->children, h);
    if (s.leave.hwnd == h) s.leave = {};
    if (s.lastClick.hwnd == h) s.lastClick = {};
    if (s.focus == h) s.focus = {};
    if (s.active == h) s.active = {};
    if (s.capture == h) {
        s.capture = {};
        ModalLoopsCaptureMoved({});
    }
    if (s.caret.owner == h) s.caret = {};
    bool topLevel = w.isTopLevel();
    w.alive = false;
    // Once the slot leaves the table Find fails for this handle; the local unique_ptr ends the
    // slot when this function returns.
    std::unique_ptr<WindowSlot> slot = s.windows.remove(h);
    // topLevel was read before the slot went. This matches CreateWindowEx, which reports only
    // top-level windows to the backend.
    if (topLevel && s.backend) s.backend->windowDestroyed(h);
    ModalLoopsWindowGone(h);
    // The object itself lives on while a dispatch to it is still running (the slot shares it).
}

// Destruction goes to its end whatever the handlers do: an exception from one of them waits in
// `error` until every window of the tree is gone.
void SendDestroy(HWND h, base::FirstError& error)
{
    error.run([h] { SendMessage(h, WM_DESTROY, 0, 0); });
    Window* w = Find(h);
    if (!w) return;
    std::vector<HWND> kids = w->children;
    for (HWND c : kids)
        if (Window* cw = Find(c)) {
            // Each child is marked destroying before its WM_DESTROY, so a DestroyWindow on it from
            // a handler returns FALSE. The parent gets WM_DESTROY before its children.
            cw->destroying = true;
            SendDestroy(c, error);
        }
}

void FreeTree(HWND h, base::FirstError& error)
{
    // Children are freed first, so WM_NCDESTROY reaches the deepest windows before their parents.
    // Hold keeps the object alive across the sends, and Unlink is skipped if the window is already
    // gone.
    std::shared_ptr<Window> w = Hold(h);
    if (!w) return;
    std::vector<HWND> kids = w->children;
    for (HWND c : kids) FreeTree(c, error);
    error.run([h] { SendMessage(h, WM_NCDESTROY, 0, 0); });
    if (Find(h)) Unlink(*w);
}

bool InTree(HWND root, HWND h)
{
    // True for the root itself or any window beneath it; an empty handle is never in the tree.
    return h && (h == root || IsChild(root, h));
}

// Where a top-level window goes when the caller leaves it to us.
void DefaultTopLevelPlace(int& x, int& y, int& cx, int& cy)
{
    RECT work = GetWorkArea();
    // Only a CW_USEDEFAULT x triggers the default position, and it overwrites y whatever y held;
    // width likewise sets height. For a work area at 0,0 sized 1000 by 800, the window lands at
    // 22,22 sized 750 by 600.
    if (x == CW_USEDEFAULT) {
        x = work.left + 22;
        y = work.top + 22;
    }
    if (cx == CW_USEDEFAULT) {
        cx = work.width() * 3 / 4;
        cy = work.height() * 3 / 4;
    }
}

}  // namespace

HWND CreateWindowEx(DWORD exStyle, std::string_view className, std::string_view windowName, DWORD style, int x,
                    int y, int width, int height, HWND parent, HMENU menuOrId, void* param)
{
    WindowState& s = State();
    // Creation needs the backend set at start-up; without it this throws rather than returning an
    // empty handle.
    if (!s.backend) throw base::Error("The window system has not been started");
    std::shared_ptr<WindowClass> cls = FindClass(className);
    if (!cls) return {};
    bool child = style & WS_CHILD;
    Window* parentWindow = parent ? Find(parent) : nullptr;
    // A given parent must exist, and a child window must have one. A top-level window given a
    // parent takes that parent's root as its owner.
    if (parent && !parentWindow) return {};
    if (child && !parentWindow) return {};

    auto w = std::make_shared<Window>();
    w->cls = cls;
    w->proc = cls->info.lpfnWndProc;
    // Visible, minimized and maximized are stripped here and applied at the end through
    // ShowWindow, once creation has finished.
    w->style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    // An overlapped window, neither popup nor child, always gets clip-siblings and a caption.
    if (!(style & (WS_POPUP | WS_CHILD))) w->style |= WS_CLIPSIBLINGS | WS_CAPTION;
    w->exStyle = exStyle;
    w->text = base::toValidUtf8(windowName);  // the one rule for window texts, as SetWindowText
    w->extra.assign(std::size_t(cls->info.cbWndExtra), 0);
    if (child) {
        w->parent = parent;
        w->id = LONG_PTR(menuOrId.value);
        // For children, a default position or size becomes zero, and each coordinate pair is reset
        // together.
        if (x == CW_USEDEFAULT) x = y = 0;
        if (width == CW_USEDEFAULT) width = height = 0;
    } else {
        w->parent = s.desktop;
        if (parentWindow) w->owner = GetAncestor(parent, GA_ROOT);
        DefaultTopLevelPlace(x, y, width, height);
    }
    // The rectangle is clamped before the first surface is made. The client starts equal to the
    // window and is narrowed after WM_NCCALCSIZE.
    w->rect = ClampWindowRect(x, y, width, height);
    w->client = w->rect;
    w->normalRect = w->rect;
    // The window is registered and linked before any message, so the hook and the handlers can
    // look it up by handle.
    HWND hwnd = s.windows.add(std::make_unique<WindowSlot>(WindowSlot{w}));
    w->handle = hwnd;
    // Siblings keep the order they were made in (the first on top), which is also their tab order.
    InsertChild(*Find(w->parent), hwnd, child ? HWND_BOTTOM : HWND_TOP);
    FitSurface(*w);

    // A window whose making an exception cuts short is taken down again, for its maker never gets
    // the handle: before WM_NCCREATE it is only unlinked, after it freed as a refused one is, once
    // made destroyed.
    bool ncCreateSent = false;
    struct UndoOnException {
        HWND hwnd;
        const bool& ncCreateSent;
        // Unwinding is detected by comparing the uncaught-exception count with the count at
        // construction, so a normal return leaves the window alone. ncCreateSent is held by
        // reference and sees the later assignment. Exceptions from the cleanup stay in the local
        // FirstError and are not rethrown.
        int exceptionsBefore = std::uncaught_exceptions();
        ~UndoOnException()
        {
            if (std::uncaught_exceptions() <= exceptionsBefore) return;
            std::shared_ptr<Window> made = Hold(hwnd);
            if (!made) return;
            base::FirstError error;
            if (made->created) error.run([this] { DestroyWindow(hwnd); });
            else if (ncCreateSent) FreeTree(hwnd, error);
            else Unlink(*made);
        }
    } undo{hwnd, ncCreateSent};

    // The name and class are copied so the CREATESTRUCT pointers stay valid even if a handler
    // changes the window's text during creation.
    std::string nameCopy = w->text;
    std::string classCopy = cls->info.lpszClassName;
    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hMenu = menuOrId;
    cs.hwndParent = parent;
    cs.x = w->rect.left;
    cs.y = w->rect.top;
    cs.cx = w->rect.width();
    cs.cy = w->rect.height();
    cs.style = style;
    cs.dwExStyle = exStyle;
    cs.lpszName = nameCopy.c_str();
    cs.lpszClass = classCopy.c_str();

    CBT_CREATEWND cbt{&cs, child ? HWND_BOTTOM : HWND_TOP};
    // The CBT hook sees the CREATESTRUCT and may change it, and a nonzero answer cancels creation.
    // The position and size are read back from cs afterwards.
    if (CallHooks(HCBT_CREATEWND, WPARAM(hwnd.value), LPARAM(&cbt)) != 0) {
        Unlink(*w);
        return {};
    }
    // Any hook or send may destroy the window, so each is followed by a lookup that returns empty
    // if it is gone.
    if (!Find(hwnd)) return {};
    w->rect = ClampWindowRect(cs.x, cs.y, cs.cx, cs.cy);
    // Only top-level windows with a thick frame or caption get WM_GETMINMAXINFO, and only the
    // maximum track size is applied, with a negative maximum counting as 0. For example, a
    // 3000-wide request with ptMaxTrackSize.x 1932 becomes 1932 wide.
    if (!child && (w->style & (WS_THICKFRAME | WS_CAPTION))) {
        MINMAXINFO mmi = DefaultMinMaxInfo(*w);
        SendMessage(hwnd, WM_GETMINMAXINFO, 0, LPARAM(&mmi));
        if (!Find(hwnd)) return {};
        w->rect.right = w->rect.left + std::min(w->rect.width(), std::max(mmi.ptMaxTrackSize.x, 0));
        w->rect.bottom = w->rect.top + std::min(w->rect.height(), std::max(mmi.ptMaxTrackSize.y, 0));
    }
    w->client = w->rect;
    w->normalRect = w->rect;
    FitSurface(*w);

    ncCreateSent = true;
    // A zero from WM_NCCREATE refuses the window. It is freed with WM_NCDESTROY, any handler
    // exception from that is rethrown, and otherwise the result is empty.
    if (!SendMessage(hwnd, WM_NCCREATE, 0, LPARAM(&cs))) {
        base::FirstError error;
        if (Find(hwnd)) FreeTree(hwnd, error);
        error.rethrow();
        return {};
    }
    if (!Find(hwnd)) return {};
    // Set before WM_CALCSIZE and WM_CREATE, so from here on an exception or a -1 takes the window
    // down through DestroyWindow.
    w->created = true;
    RECT calc = w->rect;
    // WM_NCCALCSIZE with FALSE receives the window rectangle in parent coordinates and leaves the
    // client rectangle in it.
    SendMessage(hwnd, WM_NCCALCSIZE, FALSE, LPARAM(&calc));
    if (!Find(hwnd)) return {};
    w->client = calc;
    if (SendMessage(hwnd, WM_CREATE, 0, LPARAM(&cs)) == -1) {
        DestroyWindow(hwnd);
        return {};
    }
    if (!Find(hwnd)) return {};
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(w->client.width(), w->client.height()));
    if (!Find(hwnd)) return {};
    // WM_MOVE gets the client's top-left in parent coordinates.
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(w->client.left, w->client.top));
    if (!Find(hwnd)) return {};
    NotifyParents(*w, WORD(WM_CREATE));
    if (!Find(hwnd)) return {};
    InvalidateWhole(*w);
    // Only top-level windows are reported to the backend, and only once all creation messages have
    // succeeded.
    if (w->isTopLevel() && s.backend) s.backend->windowCreated(hwnd, w->rect);

    // The requested show state is applied last: minimized wins over maximized, which wins over
    // plain visible.
    if (style & WS_MINIMIZE)
        ShowWindow(hwnd, SW_SHOWMINNOACTIVE);
    else if (style & WS_MAXIMIZE)
        ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    else if (style & WS_VISIBLE)
        ShowWindow(hwnd, SW_SHOW);
    return Find(hwnd) ? hwnd : HWND{};
}

BOOL DestroyWindow(HWND hwnd)
{
    WindowState& s = State();
    std::shared_ptr<Window> w = Hold(hwnd);
    // Unknown handles, the desktop and windows already being destroyed are refused, which also
    // stops handlers from re-entering destruction of the same window.
    if (!w || hwnd == s.desktop || w->destroying) return FALSE;
    // The CBT hook can veto the destruction; it may also destroy the window itself, hence the
    // lookup.
    if (CallHooks(HCBT_DESTROYWND, WPARAM(hwnd.value), 0) != 0) return FALSE;
    if (!Find(hwnd)) return FALSE;
    w->destroying = true;

    base::FirstError error;
    // Owned windows are collected first, because destroying them changes the desktop's child list.
    // Each one is destroyed before the owner gets any destroy message.
    if (Window* d = Find(s.desktop)) {
        std::vector<HWND> owned;
        for (HWND h : d->children)
            if (Window* o = Find(h); o && o->owner == hwnd) owned.push_back(h);
        for (HWND h : owned) error.run([h] { DestroyWindow(h); });
    }
    if (Find(hwnd)) error.run([&] { NotifyParents(*w, WORD(WM_DESTROY)); });
    // Hiding goes through SetWindowPos while the window still exists, so its area is invalidated
    // and an active top-level window passes activation on.
    if (Find(hwnd) && (w->style & WS_VISIBLE))
        error.run([hwnd] {
            SetWindowPos(hwnd, {}, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        });
    if (Find(hwnd)) {
        // Focus, capture and caret anywhere in the tree are released through their own functions,
        // not only cleared as Unlink would do.
        if (InTree(hwnd, s.focus)) error.run([] { SetFocus({}); });
        if (InTree(hwnd, s.capture)) error.run([] { ReleaseCapture(); });
        if (InTree(hwnd, s.caret.owner)) error.run([] { DestroyCaret(); });
        // Activation is cleared only for the window itself here.
        if (s.active == hwnd) s.active = {};
        SendDestroy(hwnd, error);
        FreeTree(hwnd, error);
    }
    // Device contexts are refreshed even if the window vanished early, and the first held
    // exception is rethrown only after that.
    RefreshWindowDCs();
    error.rethrow();
    return TRUE;
}

BOOL IsWindow(HWND hwnd) { return Find(hwnd) ? TRUE : FALSE; }

}  // namespace plat

/*
 * Routes raw mouse events from the backend into queued mouse messages. Each event first finds its
 * target: the capture window if one is set, otherwise the enabled window under the pointer. Moves
 * update the shared cursor position and check TrackMouseEvent's leave tracking before anything is
 * queued. Button presses may first ask about activation, set the cursor and detect double clicks.
 * Capture changes tell modal loops and the old capturing window, and releasing capture checks
 * again what lies under the pointer.
 */
#include <cstdlib>

#include "plat/input.h"
#include "plat/message_codes.h"
#include "plat/message_queue.h"
#include "plat/system/sys_metrics.h"
#include "plat/virtual_keys.h"
#include "plat/window/activation.h"
#include "plat/window/input_routing.h"
#include "plat/window/modal_loop_events.h"
#include "plat/window/window_state.h"

namespace plat {

namespace {

struct Target {
    HWND hwnd;
    // A default Target has no window and HTNOWHERE, meaning nothing takes the mouse.
    LRESULT hit = HTNOWHERE;
    bool captured = false;
};

WPARAM MouseKeys()
{
    const std::uint8_t* k = State().keys;
    WPARAM m = 0;
    if (k[VK_LBUTTON] & kKeyDown) m |= MK_LBUTTON;
    if (k[VK_RBUTTON] & kKeyDown) m |= MK_RBUTTON;
    if (k[VK_MBUTTON] & kKeyDown) m |= MK_MBUTTON;
    if (k[VK_SHIFT] & kKeyDown) m |= MK_SHIFT;
    if (k[VK_CONTROL] & kKeyDown) m |= MK_CONTROL;
    return m;
}

LPARAM ScreenParam(gfx::Point p) { return MAKELPARAM(p.x, p.y); }

LPARAM ClientParam(HWND hwnd, gfx::Point screen)
{
    Window* w = Find(hwnd);
    gfx::Point o = w ? ClientScreenOrigin(*w) : gfx::Point{};
    // Client coordinates are screen coordinates minus the client's screen origin; e.g. screen
    // (300,200) with origin (100,50) gives (200,150). An unknown window leaves them as screen
    // coordinates.
    return MAKELPARAM(screen.x - o.x, screen.y - o.y);
}

// A disabled child lets the mouse through to its parent; a disabled top-level window takes nothing.
HWND EnabledUnder(HWND h)
{
    // Walks up from the hit window. A disabled window, or one with a disabled parent below the
    // desktop, passes the mouse to its parent. At the top level, a disabled window returns
    // nothing. E.g. an enabled child of a disabled child of an enabled top-level window gives the
    // top-level window.
    for (Window* w = Find(h); w && w->parent; w = Find(w->parent)) {
        if (!(w->style & WS_DISABLED)) {
            // Every parent must be enabled too.
            bool ok = true;
            for (Window* a = Find(w->parent); a && a->parent; a = Find(a->parent))
                if (a->style & WS_DISABLED) ok = false;
            if (ok) return w->handle;
        }
        if (w->isTopLevel()) return {};
    }
    return {};
}

Target FindTarget(gfx::Point screen, UINT mouseMessage)
{
    WindowState& s = State();
    // Capture takes every event as a client hit, whatever is under the pointer.
    if (s.capture && Find(s.capture)) return {s.capture, HTCLIENT, true};
    PointHit found = HitTestUnderPoint(screen, EnabledUnder);
    if (found.hwnd) return {found.hwnd, found.hit, false};
    // Over a disabled window the top-level window shows that nothing takes the mouse there.
    Target t;
    // When the window under the point takes no mouse, the caller gets no target with HTERROR, and
    // the top-level window gets WM_SETCURSOR with HTERROR.
    if (found.under && !EnabledUnder(found.under)) {
        t.hit = HTERROR;
        if (HWND top = GetAncestor(found.under, GA_ROOT))
            SendMessage(top, WM_SETCURSOR, WPARAM(top.value), MAKELPARAM(int(HTERROR), int(mouseMessage)));
    }
    return t;
}

void CheckLeave(const Target& t)
{
    WindowState& s = State();
    if (!s.leave.hwnd) return;
    // Still inside means the same window, not captured, and the same kind of area: a client hit
    // when tracking the client, a non-client hit when tracking the frame.
    bool stillThere = t.hwnd == s.leave.hwnd && !t.captured && ((t.hit == HTCLIENT) != s.leave.nonClient);
    if (t.captured && t.hwnd == s.leave.hwnd) {
        // Under capture the window hears of leaving only when the pointer really is outside it.
        Window* w = Find(t.hwnd);
        HWND under = WindowUnderPoint(s.cursorPos);
        stillThere = w && (under == t.hwnd || IsChild(t.hwnd, under)) ;
    }
    if (stillThere) return;
    // Tracking lasts for one leave only: it is cleared before the leave message is queued, so
    // another TrackMouseEvent call is needed to hear of the next leave.
    TrackedLeave gone = s.leave;
    s.leave = {};
    QueueInput(gone.hwnd, gone.nonClient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
}

void SetCursorFor(const Target& t, UINT message)
{
    // The capturing window gets no WM_SETCURSOR from here.
    if (!t.hwnd || t.captured) return;
    SendMessage(t.hwnd, WM_SETCURSOR, WPARAM(t.hwnd.value), MAKELPARAM(int(t.hit), int(message)));
}

UINT ButtonMessage(MouseButton b, bool down, bool client)
{
    UINT base = b == MouseButton::Left ? WM_LBUTTONDOWN : b == MouseButton::Right ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
    UINT m = down ? base : base + 1;
    // Up codes are down codes plus one; non-client codes are found by the distance between
    // WM_LBUTTONDOWN and WM_NCLBUTTONDOWN, which all three buttons share.
    return client ? m : m - (WM_LBUTTONDOWN - WM_NCLBUTTONDOWN);
}

UINT ButtonKey(MouseButton b) { return b == MouseButton::Left ? VK_LBUTTON : b == MouseButton::Right ? VK_RBUTTON : VK_MBUTTON; }

bool IsDoubleClick(HWND hwnd, UINT downMessage, bool client, gfx::Point screen)
{
    WindowState& s = State();
    std::uint64_t now = GetTickCount();
    LastClick& last = s.lastClick;
    // Client clicks pair into double clicks only when the window class has CS_DBLCLKS; non-client
    // clicks always may.
    bool wants = !client || (GetClassLongPtr(hwnd, GCL_STYLE) & CS_DBLCLKS);
    // The allowed box is centred on the first click; e.g. with an SM_CXDOUBLECLK of 4 the second
    // click may be at most 2 pixels away in x.
    bool dbl = wants && last.valid && last.hwnd == hwnd && last.downMessage == downMessage &&
               now - last.time <= GetDoubleClickTime() &&
               std::abs(screen.x - last.point.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
               std::abs(screen.y - last.point.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    // A double click clears the record, so a third click starts a new pair instead of making
    // another double click.
    if (dbl) last = {};
    else last = {hwnd, downMessage, now, screen, true};
    return dbl;
}

// Clicking a window disabled by a modal one brings the modal one forward instead.
void ActivateModalOf(gfx::Point screen)
{
    // Activates the first visible, enabled top-level window owned by the clicked top-level window,
    // in the desktop's child order.
    HWND under = WindowUnderPoint(screen);
    HWND top = under ? GetAncestor(under, GA_ROOT) : HWND{};
    if (!top) return;
    if (Window* d = Find(State().desktop))
        for (HWND h : d->children)
            if (Window* w = Find(h); w && w->owner == top && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED)) {
                Activate(h, true);
                return;
            }
}

}  // namespace

void RouteMouseMove(gfx::Point screen)
{
    WindowState& s = State();
    s.cursorPos = screen;
    Target t = FindTarget(screen, WM_MOUSEMOVE);
    CheckLeave(t);
    if (!t.hwnd) return;
    SetCursorFor(t, WM_MOUSEMOVE);
    if (!Find(t.hwnd)) return;
    if (t.hit == HTCLIENT) QueueInput(t.hwnd, WM_MOUSEMOVE, MouseKeys(), ClientParam(t.hwnd, screen));
    else QueueInput(t.hwnd, WM_NCMOUSEMOVE, WPARAM(t.hit), ScreenParam(screen));
}

void RouteMouseButton(MouseButton button, bool down, gfx::Point screen)
{
    WindowState& s = State();
    // A click away from the last known position is first routed as a move, so leave tracking and
    // the cursor see it before the button does.
    if (screen != s.cursorPos) RouteMouseMove(screen);
    // The button state is recorded first, so MouseKeys in the queued message already shows this
    // press or release.
    NoteKey(s.keys[ButtonKey(button)], down);

    UINT probe = ButtonMessage(button, down, true);
    Target t = FindTarget(screen, probe);
    // With no target, a press over no window and any release are dropped; a press over a disabled
    // window tries to bring its owned window forward.
    if (!t.hwnd) {
        if (down && !WindowUnderPoint(screen)) return;
        if (down) ActivateModalOf(screen);
        return;
    }
    bool client = t.hit == HTCLIENT;
    if (down && !t.captured) {
        HWND top = GetAncestor(t.hwnd, GA_ROOT);
        Window* tw = Find(top);
        // Activation is asked about only for presses outside capture, and only when the top-level
        // window is not already active and not WS_EX_NOACTIVATE.
        if (top && tw && top != s.active && !(tw->exStyle & WS_EX_NOACTIVATE)) {
            LRESULT ma = SendMessage(t.hwnd, WM_MOUSEACTIVATE, WPARAM(top.value), MAKELPARAM(int(t.hit), int(probe)));
            if (ma == MA_ACTIVATE || ma == MA_ACTIVATEANDEAT) Activate(top, true);
            // The ..ANDEAT answers swallow the click, and so does the window being destroyed
            // during the exchange.
            if (ma == MA_ACTIVATEANDEAT || ma == MA_NOACTIVATEANDEAT || !Find(t.hwnd)) return;
        }
        SetCursorFor(t, probe);
        if (!Find(t.hwnd)) return;
    }
    UINT message = ButtonMessage(button, down, client);
    if (down && IsDoubleClick(t.hwnd, message, client, screen)) message += 2;  // ..DOWN -> ..DBLCLK
    if (client) QueueInput(t.hwnd, message, MouseKeys(), ClientParam(t.hwnd, screen));
    else QueueInput(t.hwnd, message, WPARAM(t.hit), ScreenParam(screen));
}

void RouteMouseWheel(int delta, gfx::Point screen)
{
    WindowState& s = State();
    if (screen != s.cursorPos) RouteMouseMove(screen);
    // The wheel goes to the focus window, or else the active one, not to the window under the
    // pointer; lParam carries screen coordinates.
    HWND target = s.focus ? s.focus : s.active;
    if (!target || !IsWindowEnabled(target)) return;
    QueueInput(target, WM_MOUSEWHEEL, MAKEWPARAM(int(MouseKeys()), delta), ScreenParam(screen));
}

HWND SetCapture(HWND hwnd)
{
    WindowState& s = State();
    HWND old = s.capture;
    if (!Find(hwnd)) return old;
    s.capture = hwnd;
    if (s.backend) s.backend->setCapture(true);
    // Modal loops hear of the new capture before the old window gets WM_CAPTURECHANGED; setting
    // the same window again sends no message.
    ModalLoopsCaptureMoved(hwnd);
    if (old && old != hwnd) SendMessage(old, WM_CAPTURECHANGED, 0, LPARAM(hwnd.value));
    return old;
}

BOOL ReleaseCapture()
{
    WindowState& s = State();
    HWND old = s.capture;
    // Releasing when nothing holds capture succeeds and sends nothing.
    if (!old) return TRUE;
    s.capture = {};
    if (s.backend) s.backend->setCapture(false);
    ModalLoopsCaptureMoved({});
    SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    // What is under the pointer now may want another cursor or hear of the pointer leaving.
    if (StateRunning()) {
        Target t = FindTarget(s.cursorPos, WM_MOUSEMOVE);
        CheckLeave(t);
        SetCursorFor(t, WM_MOUSEMOVE);
    }
    return TRUE;
}

HWND GetCapture() { return State().capture; }

BOOL TrackMouseEvent(TRACKMOUSEEVENT* tme)
{
    if (!tme) return FALSE;
    WindowState& s = State();
    bool nonClient = tme->dwFlags & TME_NONCLIENT;
    if (tme->dwFlags & TME_QUERY) {
        tme->dwFlags = s.leave.hwnd ? (TME_LEAVE | (s.leave.nonClient ? TME_NONCLIENT : 0)) : 0;
        tme->hwndTrack = s.leave.hwnd;
        return TRUE;
    }
    if (!Find(tme->hwndTrack)) return FALSE;
    if (tme->dwFlags & TME_CANCEL) {
        // Cancel clears tracking only when both the window and the kind of area match.
        if (s.leave.hwnd == tme->hwndTrack && s.leave.nonClient == nonClient) s.leave = {};
        return TRUE;
    }
    if (!(tme->dwFlags & TME_LEAVE)) return TRUE;
    // A new request replaces any earlier tracking, whichever window it was for.
    s.leave = {tme->hwndTrack, nonClient};
    // Already gone: the leave comes at once.
    Target t = FindTarget(s.cursorPos, WM_MOUSEMOVE);
    // Under capture the immediate check is skipped, and the leave comes from later moves.
    if (!t.captured) CheckLeave(t);
    return TRUE;
}

BOOL GetCursorPos(POINT* p)
{
    if (!p) return FALSE;
    *p = State().cursorPos;
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    if (!StateRunning()) return FALSE;
    RawMouseMove({x, y});
    return TRUE;
}

// A fixed 500 ms, used as the limit between clicks in IsDoubleClick.
UINT GetDoubleClickTime() { return 500; }

}  // namespace plat

/*
 * Runs the modal mouse loops of the non-client area: moving or sizing a window, pressing a caption
 * button, and pressing or dragging a scroll-bar part. Each loop opens a ModalLoop that holds
 * capture on the window, pulls messages until the button is released or a key ends it, handles
 * mouse input itself and dispatches most other messages, then calls leave(). Dispatched messages
 * can destroy the window, so each loop rechecks IsWindow before touching it again.
 * TrackScrollBarParts works only through the callbacks of a ScrollTrackTarget, so any caller that
 * supplies a rect, state, redraw and send can use it; TrackScrollBar supplies them for a window's
 * frame bars.
 */
#include "plat/nonclient/tracking_loops.h"

#include <algorithm>

#include "plat/core_queries.h"
#include "plat/hook.h"
#include "plat/input.h"
#include "plat/message_codes.h"
#include "plat/message_queue.h"
#include "plat/messages.h"
#include "plat/modal_loop.h"
#include "plat/nonclient/frame_layout.h"
#include "plat/nonclient/frame_painter.h"
#include "plat/nonclient/scroll_state.h"
#include "plat/paint.h"
#include "plat/system/sys_metrics.h"
#include "plat/timer.h"
#include "plat/virtual_keys.h"
#include "plat/window.h"
#include "plat/window_pos.h"

namespace plat {

namespace {

// Timer id for the repeat of arrow and track presses, set and killed on the tracked window.
constexpr std::uintptr_t kRepeatTimer = 0xFFFB;

POINT CursorNow()
{
    POINT p;
    GetCursorPos(&p);
    return p;
}

// Messages in this range are handled or dropped by the loops and never dispatched.
bool IsMouse(UINT m) { return m >= WM_MOUSEFIRST && m <= WM_MOUSELAST; }

}  // namespace

void RunMoveSizeLoop(HWND hwnd, WPARAM command, POINT start)
{
    DWORD style = GetWindowStyle(hwnd);
    bool sizing = SysCommandOf(command) == SC_SIZE;
    // A maximised window neither moves nor sizes, and sizing needs WS_THICKFRAME.
    if (style & (WS_MAXIMIZE)) return;
    if (sizing && !(style & WS_THICKFRAME)) return;
    int edge = int(command & 0x0F);
    // Any value outside 1..8, such as the 0 of a keyboard SC_SIZE, sizes from the bottom-right
    // corner.
    if (sizing && (edge < 1 || edge > 8)) edge = 8;  // from the keyboard: the bottom-right corner
    RECT original = WindowRect(hwnd);
    // A CBT hook can veto with a non-zero answer; the hook can also destroy the window, hence the
    // next check.
    if (CallHooks(HCBT_MOVESIZE, WPARAM(hwnd.value), LPARAM(&original)) != 0) return;
    if (!IsWindow(hwnd)) return;
    MINMAXINFO mmi = DefaultSizeLimits(hwnd);
    // The window may change the default limits before they clamp the new size.
    SendMessage(hwnd, WM_GETMINMAXINFO, 0, LPARAM(&mmi));
    HWND parent = GetAncestor(hwnd, GA_PARENT);
    bool child = (style & WS_CHILD) != 0;

    SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    {
        ModalLoop loop(hwnd);
        loop.holdCapture(hwnd);
        RECT current = original;
        POINT keyOffset;
        // Each rect is built from the original plus the total pointer delta, never from the
        // previous rect, so rounding never accumulates.
        auto apply = [&](POINT pointer) {
            int dx = pointer.x - start.x, dy = pointer.y - start.y;
            RECT r = original;
            if (!sizing) {
                r = r.offset(dx, dy);
                SendMessage(hwnd, WM_MOVING, 9, LPARAM(&r));
            } else {
                // The edges follow the order of the hit-test codes from HTLEFT: 1 left, 2 right, 3
                // top, 4 top-left, 5 top-right, 6 bottom, 7 bottom-left, 8 bottom-right.
                bool left = edge == 1 || edge == 4 || edge == 7, right = edge == 2 || edge == 5 || edge == 8;
                bool top = edge == 3 || edge == 4 || edge == 5, bottom = edge == 6 || edge == 7 || edge == 8;
                // Only the dragged edge moves, clamped so the width stays between the min and max
                // track sizes: right 500, min 100, max 1000 keeps left within -500..400.
                if (left) r.left = std::clamp(r.left + dx, r.right - mmi.ptMaxTrackSize.x, r.right - mmi.ptMinTrackSize.x);
                if (right) r.right = std::clamp(r.right + dx, r.left + mmi.ptMinTrackSize.x, r.left + mmi.ptMaxTrackSize.x);
                if (top) r.top = std::clamp(r.top + dy, r.bottom - mmi.ptMaxTrackSize.y, r.bottom - mmi.ptMinTrackSize.y);
                if (bottom) r.bottom = std::clamp(r.bottom + dy, r.top + mmi.ptMinTrackSize.y, r.top + mmi.ptMaxTrackSize.y);
                SendMessage(hwnd, WM_SIZING, WPARAM(edge), LPARAM(&r));
            }
            // Compared after WM_MOVING or WM_SIZING, whose handler may have changed r; an
            // unchanged rect is not placed again.
            if (r == current || !IsWindow(hwnd)) return;
            current = r;
            RECT place = r;
            // Rects stay in screen coordinates; a child is placed in its parent's client
            // coordinates.
            if (child) MapWindowRect({}, parent, &place);
            SetWindowPos(hwnd, {}, place.left, place.top, place.width(), place.height(),
                         SWP_NOZORDER | SWP_NOACTIVATE | (sizing ? 0 : SWP_NOSIZE));
            // Painted at once so the window follows the pointer while the loop keeps pulling
            // messages.
            UpdateWindow(hwnd);
        };
        MSG msg;
        bool cancelled = false;
        while (loop.next(&msg)) {
            if (msg.message == WM_MOUSEMOVE) {
                // keyOffset carries the arrow-key moves, so the pointer and keys add up.
                apply(CursorNow() + keyOffset);
            } else if (msg.message == WM_LBUTTONUP) {
                apply(CursorNow() + keyOffset);
                break;
            } else if (msg.message == WM_KEYDOWN) {
                if (msg.wParam == VK_ESCAPE) {
                    cancelled = true;
                    break;
                }
                if (msg.wParam == VK_RETURN) break;
                // Each arrow key shifts by 8 pixels; Return keeps the current rect and Escape,
                // above, restores the original.
                int step = 8;
                if (msg.wParam == VK_LEFT) keyOffset.x -= step;
                if (msg.wParam == VK_RIGHT) keyOffset.x += step;
                if (msg.wParam == VK_UP) keyOffset.y -= step;
                if (msg.wParam == VK_DOWN) keyOffset.y += step;
                apply(CursorNow() + keyOffset);
            } else if (IsMouse(msg.message) || msg.message == WM_KEYUP || msg.message == WM_CHAR) {
                // swallowed while the window is held
            } else {
                // Everything else, such as paints and timers, is still delivered during the loop.
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        }
        if (cancelled && IsWindow(hwnd)) {
            // Escape puts the window back at its original rect, mapped for a child as above.
            RECT place = original;
            if (child) MapWindowRect({}, parent, &place);
            SetWindowPos(hwnd, {}, place.left, place.top, place.width(), place.height(), SWP_NOZORDER | SWP_NOACTIVATE);
        }
        loop.leave();
    }
    // WM_EXITSIZEMOVE pairs with WM_ENTERSIZEMOVE unless the window is gone.
    if (IsWindow(hwnd)) SendMessage(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

bool TrackCaptionButton(HWND hwnd, LRESULT code)
{
    auto buttonRect = [&]() {
        // Recomputed on each use, since dispatched messages can move or resize the window during
        // the loop.
        FrameLayout f = LayoutFrameOf(hwnd);
        RECT r = code == HTCLOSE ? f.close : code == HTMAXBUTTON ? f.maximize : code == HTMINBUTTON ? f.minimize : f.help;
        RECT w = WindowRect(hwnd);
        return r.offset(w.left, w.top);
    };
    bool pressed = true;
    // The button looks pressed from the start; 0 redraws it unpressed.
    RedrawCaptionNow(hwnd, code);
    bool released = false;
    {
        ModalLoop loop(hwnd);
        loop.holdCapture(hwnd);
        MSG msg;
        while (loop.next(&msg)) {
            if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
                // The pressed look follows whether the pointer is over the button, and is redrawn
                // only when that changes.
                bool over = buttonRect().contains(CursorNow());
                if (over != pressed) {
                    pressed = over;
                    RedrawCaptionNow(hwnd, pressed ? code : 0);
                }
                if (msg.message == WM_LBUTTONUP) {
                    // The result is true only when the button is released over itself.
                    released = over;
                    break;
                }
            } else if (!IsMouse(msg.message)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        }
        loop.leave();
    }
    if (IsWindow(hwnd)) RedrawCaptionNow(hwnd, 0);
    return released;
}

void TrackScrollBarParts(const ScrollTrackTarget& t, POINT start)
{
    HWND hwnd = t.window;
    bool vertical = t.vertical;
    RECT r = t.screenRect();
    // Nothing happens when the bar has no area or both arrows are off.
    if (r.empty() || t.state().allOff()) return;
    int length = vertical ? r.height() : r.width();
    // The bar's thickness is used as the arrow size, as GeometryFor expects.
    int arrowSize = vertical ? r.width() : r.height();
    // The rect is asked for again on each call, so the loop follows the bar if the window moves
    // during tracking.
    auto along = [&](POINT p) { return vertical ? p.y - t.screenRect().top : p.x - t.screenRect().left; };
    auto partUnder = [&](POINT p) {
        if (!t.screenRect().contains(p)) return ScrollPart::None;
        return PartAt(GeometryFor(t.state(), length, arrowSize), length, along(p));
    };
    ScrollPart part = partUnder(start);
    // A press outside any part, or on an arrow that is turned off, starts no loop.
    if (part == ScrollPart::None || t.state().arrowOff(part)) return;
    auto send = [&](WORD code, int pos) {
        if (IsWindow(hwnd)) t.send(code, pos);
    };

    ModalLoop loop(hwnd);
    loop.holdCapture(hwnd);
    // However the loop ends, the part no longer looks pressed and the repeat stops.
    struct Release {
        const ScrollTrackTarget& t;
        ~Release()
        {
            if (!IsWindow(t.window)) return;
            KillTimer(t.window, kRepeatTimer);
            t.state().pressedPart = ScrollPart::None;
        }
    } release{t};
    // The part is drawn pressed before the first step is sent.
    t.state().pressedPart = part;
    t.redraw();
    int grabOffset = 0;
    int lastPos = t.state().pos;
    if (part == ScrollPart::Thumb) {
        // grabOffset keeps the pointer at the same point of the thumb: pressing 4 pixels into it
        // keeps the thumb start 4 pixels before the pointer.
        grabOffset = along(start) - GeometryFor(t.state(), length, arrowSize).thumbStart;
        t.state().trackPos = t.state().pos;
    } else {
        // An arrow or track press scrolls once at once, then repeats after the first delay.
        send(ScrollCodeOf(part), 0);
        SetTimer(hwnd, kRepeatTimer, kScrollFirstRepeatMs);
    }
    bool firstRepeat = true;
    MSG msg;
    while (loop.next(&msg)) {
        if (msg.message == WM_TIMER && msg.hwnd == hwnd && msg.wParam == kRepeatTimer) {
            if (firstRepeat) {
                firstRepeat = false;
                // After the first tick the timer switches to the faster repeat rate.
                SetTimer(hwnd, kRepeatTimer, kScrollRepeatMs);
            }
            // Repeats only while the pointer is over the pressed part, so paging stops once the
            // thumb passes the pointer.
            if (partUnder(CursorNow()) == part) send(ScrollCodeOf(part), 0);
            continue;
        }
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) {
            POINT p = CursorNow();
            if (part == ScrollPart::Thumb) {
                ScrollGeometry g = GeometryFor(t.state(), length, arrowSize);
                // The new position comes from the thumb start the pointer implies; it is sent only
                // when it changes, and trackPos is kept so SIF_TRACKPOS reads it.
                int pos = PositionForThumb(t.state(), g, along(p) - grabOffset);
                if (pos != lastPos) {
                    lastPos = pos;
                    t.state().trackPos = pos;
                    send(SB_THUMBTRACK, pos);
                    if (IsWindow(hwnd)) t.redraw();
                }
            } else {
                // For arrows and track parts the pressed look follows the pointer leaving and
                // re-entering the part.
                ScrollPart shown = partUnder(p) == part ? part : ScrollPart::None;
                if (shown != t.state().pressedPart) {
                    t.state().pressedPart = shown;
                    t.redraw();
                }
            }
            if (msg.message == WM_LBUTTONUP) break;
            continue;
        }
        if (IsMouse(msg.message)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    loop.leave();
    if (!IsWindow(hwnd)) return;
    KillTimer(hwnd, kRepeatTimer);
    t.state().pressedPart = ScrollPart::None;
    // A thumb drag ends with SB_THUMBPOSITION at the last tracked position; every part then ends
    // with SB_ENDSCROLL.
    if (part == ScrollPart::Thumb) send(SB_THUMBPOSITION, lastPos);
    send(SB_ENDSCROLL, 0);
    if (IsWindow(hwnd)) t.redraw();
}

void TrackScrollBar(HWND hwnd, int bar, POINT start)
{
    bool vertical = bar == SB_VERT;
    ScrollTrackTarget t;
    t.window = hwnd;
    t.vertical = vertical;
    t.screenRect = [hwnd, vertical]() {
        FrameLayout f = LayoutFrameOf(hwnd);
        RECT w = WindowRect(hwnd);
        return (vertical ? f.vscroll : f.hscroll).offset(w.left, w.top);
    };
    // The state is looked up through NonClientStateOf on each call rather than held.
    t.state = [hwnd, vertical]() -> ScrollBarState& {
        return vertical ? NonClientStateOf(hwnd).vert : NonClientStateOf(hwnd).horz;
    };
    t.redraw = [hwnd, bar]() { RedrawScrollBarNow(hwnd, bar); };
    UINT scrollMessage = vertical ? WM_VSCROLL : WM_HSCROLL;
    // The request code goes in the low word and the position in the high word of wParam; lParam is
    // 0.
    t.send = [hwnd, scrollMessage](WORD code, int pos) { SendMessage(hwnd, scrollMessage, MAKEWPARAM(code, pos), 0); };
    TrackScrollBarParts(t, start);
}

}  // namespace plat

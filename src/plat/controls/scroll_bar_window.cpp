/*
 * Implements the "ScrollBar" control. Each window has one ScrollBarControlState, made through
 * RegisterControlClass, holding the bar's values and whether it has the focus. ScrollBarProc
 * routes the SBM_ messages through SetInfo or reads the state directly. Painting draws the bar
 * plus a focus frame inside the thumb, and mouse presses run the shared tracking loop with
 * callbacks bound to this window. Key and mouse requests reach the parent as WM_HSCROLL or
 * WM_VSCROLL, with the bar's handle in lParam.
 */
#include "plat/controls/button_dialog_codes.h"
#include "plat/controls/control_state.h"
#include "plat/controls/scroll_bar_class.h"
#include "plat/gdi/gdi.h"
#include "plat/message_codes.h"
#include "plat/nonclient/frame_painter.h"
#include "plat/nonclient/scroll_bars.h"
#include "plat/nonclient/scroll_state.h"
#include "plat/nonclient/tracking_loops.h"
#include "plat/windowing.h"

namespace plat {

namespace {

// Per-window state; focused only decides whether the dotted frame is drawn.
struct ScrollBarControlState {
    ScrollBarState bar;
    bool focused = false;
};

bool IsVertical(HWND hwnd) { return (GetWindowStyle(hwnd) & SBS_VERT) != 0; }

// Maps the client rectangle to the desktop, giving the screen coordinates that the tracking loop
// and SBM_GETSCROLLBARINFO work in.
RECT ScreenRectOf(HWND hwnd)
{
    RECT r = ClientRect(hwnd);
    MapWindowRect(hwnd, {}, &r);
    return r;
}

void Repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

// Paints at once instead of waiting for the next WM_PAINT, so the bar follows the mouse while the
// tracking loop holds control.
void RepaintNow(HWND hwnd)
{
    Repaint(hwnd);
    UpdateWindow(hwnd);
}

void Paint(HWND hwnd, const ScrollBarControlState& st)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (!dc) return;
    // Works on a copy, so the disabled look and the dragged thumb position change only what is
    // drawn, not the stored state.
    ScrollBarState look = st.bar;
    if (!IsWindowEnabled(hwnd)) look.disabled = ScrollArrowsOff::Both;
    RECT r = ClientRect(hwnd);
    bool vertical = IsVertical(hwnd);
    DrawScrollBarParts(dc, r, look, vertical);
    if (st.focused) {
        // The keyboard's bar: a dotted frame inside the thumb.
        if (look.pressedPart == ScrollPart::Thumb) look.pos = look.trackPos;
        int length = vertical ? r.height() : r.width();
        ScrollGeometry g = GeometryFor(look, length, vertical ? r.width() : r.height());
        // The frame is inset 3 pixels on each side, so a 10-pixel thumb gets a 4-pixel frame. An
        // inset that leaves nothing draws no frame.
        if (g.thumbLength > 4) {
            RECT thumb = vertical ? RECT{r.left, r.top + g.thumbStart, r.right, r.top + g.thumbStart + g.thumbLength}
                                  : RECT{r.left + g.thumbStart, r.top, r.left + g.thumbStart + g.thumbLength, r.bottom};
            thumb = thumb.inflated(-3, -3);
            if (!thumb.empty()) DrawFocusRect(dc, &thumb);
        }
    }
    EndPaint(hwnd, &ps);
}

// Tells the parent; the parent may destroy the bar meanwhile.
void Notify(HWND hwnd, WORD code, int pos)
{
    HWND parent = GetParent(hwnd);
    if (!parent) return;
    // MAKEWPARAM puts the request code in the low word and the position in the high word.
    SendMessage(parent, IsVertical(hwnd) ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pos), LPARAM(hwnd.value));
}

void Track(HWND hwnd, ScrollBarControlState& st, POINT clientPoint)
{
    ScrollTrackTarget t;
    t.window = hwnd;
    t.vertical = IsVertical(hwnd);
    // The callbacks read the rectangle and the state each time they are called, so changes made by
    // the parent's handlers during a drag are seen.
    t.screenRect = [hwnd]() { return ScreenRectOf(hwnd); };
    t.state = [&st]() -> ScrollBarState& { return st.bar; };
    t.redraw = [hwnd]() { RepaintNow(hwnd); };
    t.send = [hwnd](WORD code, int pos) { Notify(hwnd, code, pos); };
    // The loop takes the press in screen coordinates, matching screenRect.
    MapWindowPoints(hwnd, {}, &clientPoint, 1);
    TrackScrollBarParts(t, clientPoint);
}

// The request a key makes, or -1.
int KeyCode(WPARAM key)
{
    switch (key) {
    case VK_UP:
    case VK_LEFT: return SB_LINEUP;
    case VK_DOWN:
    case VK_RIGHT: return SB_LINEDOWN;
    case VK_PRIOR: return SB_PAGEUP;
    case VK_NEXT: return SB_PAGEDOWN;
    case VK_HOME: return SB_TOP;
    case VK_END: return SB_BOTTOM;
    default: return -1;
    }
}

// A range or page change re-decides the disabled state. A scrollable bar gets both arrows back,
// while an unscrollable one is disabled only when SIF_DISABLENOSCROLL asks and otherwise keeps its
// state. Position-only changes leave it alone. Returns the position after ApplyScrollInfo.
LRESULT SetInfo(HWND hwnd, ScrollBarControlState& st, const SCROLLINFO& info, bool redraw)
{
    ApplyScrollInfo(st.bar, info);
    if (info.fMask & (SIF_RANGE | SIF_PAGE)) {
        if (Scrollable(st.bar))
            st.bar.disabled = ScrollArrowsOff::None;
        else if (info.fMask & SIF_DISABLENOSCROLL)
            st.bar.disabled = ScrollArrowsOff::Both;
    }
    if (redraw) Repaint(hwnd);
    return st.bar.pos;
}

LRESULT ScrollBarProc(HWND hwnd, ScrollBarControlState& st, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(hwnd, st); return 0;
    case WM_ENABLE:
    case WM_SIZE: Repaint(hwnd); return DefWindowProc(hwnd, msg, wParam, lParam);
    // Claiming the arrows stops IsDialogMessage from moving through the group on arrow keys. Page
    // Up/Down, Home and End are not taken by the dialog, so they reach the bar anyway.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_SETFOCUS:
        st.focused = true;
        Repaint(hwnd);
        return 0;
    case WM_KILLFOCUS:
        st.focused = false;
        Repaint(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // Only tab-stop bars take the focus on a press. The checks after it are needed because the
        // focus change sends messages that may disable or destroy the window.
        if ((GetWindowStyle(hwnd) & WS_TABSTOP) && GetFocus() != hwnd) SetFocus(hwnd);
        if (!IsWindow(hwnd) || !IsWindowEnabled(hwnd)) return 0;
        Track(hwnd, st, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_KEYDOWN:
        // A press sends its request with position 0, and the release sends SB_ENDSCROLL. While the
        // bar is disabled or has both arrows off, these keys are still consumed but send nothing.
        if (int code = KeyCode(wParam); code >= 0) {
            if (IsWindowEnabled(hwnd) && !st.bar.allOff()) Notify(hwnd, WORD(code), 0);
            return 0;
        }
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case WM_KEYUP:
        if (KeyCode(wParam) >= 0) {
            if (IsWindowEnabled(hwnd) && !st.bar.allOff()) Notify(hwnd, SB_ENDSCROLL, 0);
            return 0;
        }
        return DefWindowProc(hwnd, msg, wParam, lParam);
    case SBM_SETSCROLLINFO:
        if (!lParam) return 0;
        return SetInfo(hwnd, st, *reinterpret_cast<const SCROLLINFO*>(lParam), wParam != 0);
    case SBM_GETSCROLLINFO:
        if (!lParam) return FALSE;
        ReadScrollInfo(st.bar, *reinterpret_cast<SCROLLINFO*>(lParam));
        return TRUE;
    // Returns the position before the change, unlike SBM_SETSCROLLINFO, which returns the one
    // after it. A nonzero lParam redraws.
    case SBM_SETPOS: {
        int old = st.bar.pos;
        SCROLLINFO si;
        si.fMask = SIF_POS;
        si.nPos = int(wParam);
        SetInfo(hwnd, st, si, lParam != 0);
        return old;
    }
    case SBM_GETPOS: return st.bar.pos;
    case SBM_SETRANGE:
    // Both messages set the range from wParam (min) and lParam (max); only SBM_SETRANGEREDRAW
    // repaints.
    case SBM_SETRANGEREDRAW: {
        int old = st.bar.pos;
        SCROLLINFO si;
        si.fMask = SIF_RANGE;
        si.nMin = int(wParam);
        si.nMax = int(lParam);
        SetInfo(hwnd, st, si, msg == SBM_SETRANGEREDRAW);
        return old;
    }
    case SBM_GETRANGE:
        // Either pointer may be null, and a null one is skipped.
        if (auto* min = reinterpret_cast<int*>(wParam)) *min = st.bar.min;
        if (auto* max = reinterpret_cast<int*>(lParam)) *max = st.bar.max;
        return 0;
    case SBM_ENABLE_ARROWS: {
        // Only the two ESB disable bits are kept. An unchanged setting answers FALSE without
        // repainting.
        auto off = ScrollArrowsOff(UINT(wParam) & ESB_DISABLE_BOTH);
        if (off == st.bar.disabled) return FALSE;
        st.bar.disabled = off;
        Repaint(hwnd);
        return TRUE;
    }
    case SBM_GETSCROLLBARINFO:
        if (!lParam) return FALSE;
        FillScrollBarInfo(st.bar, ScreenRectOf(hwnd), IsVertical(hwnd), reinterpret_cast<SCROLLBARINFO*>(lParam));
        return TRUE;
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

void RegisterScrollBarClass()
{
    RegisterControlClass<ScrollBarControlState, ScrollBarProc>(kScrollBarClassName, IDC_ARROW);
}

}  // namespace plat

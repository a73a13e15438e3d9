/*
 * Implements the scroll-bar API for a window's frame bars and for scroll-bar controls. With SB_CTL
 * each call becomes the matching SBM_ message to the control. With SB_HORZ or SB_VERT it reads or
 * writes the ScrollBarState that BarOf finds in the window's NonClientState, then repaints through
 * RedrawScrollBarNow. SetScrollInfo also shows, hides, enables or disables the bar as the range
 * changes, and ShowScrollBar does that by toggling WS_HSCROLL/WS_VSCROLL and forcing the frame to
 * be recalculated.
 */
#include "plat/nonclient/scroll_bars.h"

#include <algorithm>

#include "plat/message_codes.h"
#include "plat/message_queue.h"
#include "plat/nonclient/frame_layout.h"
#include "plat/nonclient/frame_painter.h"
#include "plat/nonclient/scroll_state.h"
#include "plat/system/sys_metrics.h"
#include "plat/window.h"
#include "plat/window_pos.h"

namespace plat {

namespace {

ScrollBarState* BarOf(HWND hwnd, int bar)
{
    // Null both for a window that is gone and for any bar value but SB_HORZ or SB_VERT (SB_CTL,
    // SB_BOTH, -1), so one null check in each caller covers both cases.
    if (!IsWindow(hwnd)) return nullptr;
    if (bar == SB_HORZ) return &NonClientStateOf(hwnd).horz;
    if (bar == SB_VERT) return &NonClientStateOf(hwnd).vert;
    return nullptr;  // scroll-bar controls answer their own messages
}

void Redraw(HWND hwnd, int bar, BOOL redraw)
{
    // The frame bar is repainted only when the caller asked for it; the state changes either way.
    if (redraw) RedrawScrollBarNow(hwnd, bar);
}

}  // namespace

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw)
{
    // A control with null info gets no message and the answer is 0.
    if (bar == SB_CTL) return info ? int(SendMessage(hwnd, SBM_SETSCROLLINFO, WPARAM(redraw), LPARAM(info))) : 0;
    ScrollBarState* s = BarOf(hwnd, bar);
    if (!s || !info) return 0;
    ApplyScrollInfo(*s, *info);
    // Read after ApplyScrollInfo has clamped it, so the caller gets the position actually kept. It
    // is read before ShowScrollBar, which reframes the window and sends messages.
    int pos = s->pos;
    // Only a change of range or page can change visibility. Example: min 0, max 50, nPage 60
    // clamps the page to 51, which exceeds the range 50, so the bar is hidden, or disabled with
    // SIF_DISABLENOSCROLL.
    if (info->fMask & (SIF_RANGE | SIF_PAGE)) {
        if (Scrollable(*s)) {
            ShowScrollBar(hwnd, bar, TRUE);
            // ShowScrollBar restyles the window and sends messages that can destroy it, so the
            // state is looked up again rather than reused.
            s = BarOf(hwnd, bar);
            // The bar is re-enabled only if some arrow was turned off.
            if (s && s->disabled != ScrollArrowsOff::None) EnableScrollBar(hwnd, UINT(bar), ESB_ENABLE_BOTH);
        } else if (info->fMask & SIF_DISABLENOSCROLL) {
            EnableScrollBar(hwnd, UINT(bar), ESB_DISABLE_BOTH);
        } else {
            ShowScrollBar(hwnd, bar, FALSE);
        }
    }
    Redraw(hwnd, bar, redraw);
    return pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info)
{
    if (bar == SB_CTL) return info && SendMessage(hwnd, SBM_GETSCROLLINFO, 0, LPARAM(info)) ? TRUE : FALSE;
    ScrollBarState* s = BarOf(hwnd, bar);
    if (!s || !info) return FALSE;
    ReadScrollInfo(*s, *info);
    return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw)
{
    // Arguments go in SBM_SETPOS order: position in wParam, redraw in lParam.
    if (bar == SB_CTL) return int(SendMessage(hwnd, SBM_SETPOS, WPARAM(pos), LPARAM(redraw)));
    ScrollBarState* s = BarOf(hwnd, bar);
    if (!s) return 0;
    int old = s->pos;
    s->pos = pos;
    ClampScrollPos(*s);
    Redraw(hwnd, bar, redraw);
    return old;
}

int GetScrollPos(HWND hwnd, int bar)
{
    if (bar == SB_CTL) return int(SendMessage(hwnd, SBM_GETPOS));
    ScrollBarState* s = BarOf(hwnd, bar);
    return s ? s->pos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw)
{
    if (bar == SB_CTL) {
        if (!IsWindow(hwnd)) return FALSE;
        SendMessage(hwnd, redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, WPARAM(min), LPARAM(max));
        return TRUE;
    }
    SCROLLINFO si;
    // Only the range is named in the mask; the other fields keep their member defaults, and
    // SetScrollInfo reads only masked fields.
    si.fMask = SIF_RANGE;
    si.nMin = min;
    si.nMax = max;
    // Checked first so an unknown bar or a destroyed window answers FALSE, since the result of
    // SetScrollInfo is not a success flag.
    if (!BarOf(hwnd, bar)) return FALSE;
    SetScrollInfo(hwnd, bar, &si, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max)
{
    if (bar == SB_CTL) {
        if (!IsWindow(hwnd)) return FALSE;
        // The caller's pointers go straight to the control, and TRUE is returned whatever it
        // answers.
        SendMessage(hwnd, SBM_GETRANGE, WPARAM(min), LPARAM(max));
        return TRUE;
    }
    ScrollBarState* s = BarOf(hwnd, bar);
    if (!s) return FALSE;
    if (min) *min = s->min;
    if (max) *max = s->max;
    return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show)
{
    if (!IsWindow(hwnd)) return FALSE;
    if (bar == SB_CTL) {
        ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
        return TRUE;
    }
    // SB_BOTH toggles both style bits at once; any other value yields 0 and FALSE.
    DWORD bits = bar == SB_HORZ ? WS_HSCROLL : bar == SB_VERT ? WS_VSCROLL : bar == SB_BOTH ? WS_HSCROLL | WS_VSCROLL : 0;
    if (!bits) return FALSE;
    DWORD style = GetWindowStyle(hwnd);
    DWORD next = show ? style | bits : style & ~bits;
    // An unchanged style returns at once, with no frame recalculation.
    if (next == style) return TRUE;
    SetWindowLongPtr(hwnd, GWL_STYLE, LONG_PTR(next));
    // SWP_FRAMECHANGED makes WM_NCCALCSIZE run again, so the client area shrinks or grows by the
    // bar.
    SetWindowPos(hwnd, {}, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows)
{
    if (bar == UINT(SB_BOTH)) {
        // Both bars are set before the results are combined, so the second is attempted even when
        // the first reports no change; the answer is TRUE only when both changed.
        BOOL a = EnableScrollBar(hwnd, UINT(SB_HORZ), arrows);
        BOOL b = EnableScrollBar(hwnd, UINT(SB_VERT), arrows);
        return a && b;
    }
    if (bar == UINT(SB_CTL)) return SendMessage(hwnd, SBM_ENABLE_ARROWS, WPARAM(arrows)) ? TRUE : FALSE;
    ScrollBarState* s = BarOf(hwnd, int(bar));
    if (!s) return FALSE;
    // Only the low two bits of `arrows` count, giving one of the four ScrollArrowsOff values.
    auto off = ScrollArrowsOff(arrows & ESB_DISABLE_BOTH);
    if (s->disabled == off) return FALSE;  // nothing changed
    s->disabled = off;
    RedrawScrollBarNow(hwnd, int(bar));
    return TRUE;
}

BOOL GetScrollBarInfo(HWND hwnd, std::int32_t object, SCROLLBARINFO* info)
{
    if (object == OBJID_CLIENT) return info && SendMessage(hwnd, SBM_GETSCROLLBARINFO, 0, LPARAM(info)) ? TRUE : FALSE;
    // Any other object id becomes -1, which BarOf rejects.
    int bar = object == OBJID_HSCROLL ? SB_HORZ : object == OBJID_VSCROLL ? SB_VERT : -1;
    ScrollBarState* s = BarOf(hwnd, bar);
    if (!s || !info) return FALSE;
    FrameLayout f = LayoutFrameOf(hwnd);
    RECT r = bar == SB_HORZ ? f.hscroll : f.vscroll;
    RECT w = WindowRect(hwnd);
    // The layout rect is window-relative; it is shifted by the window origin because rcScrollBar
    // is in screen coordinates.
    FillScrollBarInfo(*s, r.offset(w.left, w.top), bar == SB_VERT, info);
    return TRUE;
}

}  // namespace plat

/*
 * Supplies the plain frame's default non-client behaviour: InstallPlainFrame registers the frame
 * drawer and one default handler per non-client message, each a Handler wrapper around a function
 * here. Hit tests come from the frame layout. A left press or double click is turned into a
 * WM_SYSCOMMAND by its hit-test code, and OnSysCommand then runs the move/size loop, the
 * scroll-bar tracking loop or the installed system-menu handler, or hands the command to the core.
 * Per-window flags (caption active, close disabled) live in NonClientStateOf, and the system-menu
 * handler lives in a run-wide part set by SetSystemMenuHandler. CanCloseWindow gates every close
 * path in this file.
 */
#include "plat/nonclient/plain_frame.h"

#include "plat/input.h"
#include "plat/message_codes.h"
#include "plat/message_queue.h"
#include "plat/messages.h"
#include "plat/nonclient/frame_layout.h"
#include "plat/nonclient/frame_painter.h"
#include "plat/nonclient/scroll_state.h"
#include "plat/nonclient/tracking_loops.h"
#include "plat/paint.h"
#include "plat/state/run_state.h"
#include "plat/window.h"
#include "plat/window/default_handlers.h"
#include "plat/window_pos.h"

namespace plat {

namespace {

// Who opens the system menu (the menus part, when installed in this run).
struct SystemMenuRoute {
    // Null until SetSystemMenuHandler installs one; while it is null, SC_KEYMENU and SC_MOUSEMENU
    // are answered with 0 and open nothing.
    SystemMenuHandler handler = nullptr;
};

// GET_X_LPARAM and GET_Y_LPARAM sign-extend, so screen points left of or above the origin stay
// negative.
POINT PointOf(LPARAM l) { return {GET_X_LPARAM(l), GET_Y_LPARAM(l)}; }

FrameLayout LayoutFor(const RECT& windowRect, HWND hwnd)
{
    // Lays the frame out at origin 0,0, so every rect it returns is relative to the window's
    // top-left corner, whatever the screen position of windowRect.
    return LayoutFrame({0, 0, windowRect.width(), windowRect.height()}, GetWindowStyle(hwnd), GetWindowExStyle(hwnd));
}

LRESULT OnNcCalcSize(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    // With a non-zero wParam, lParam is an NCCALCSIZE_PARAMS and only rgrc[0], the proposed window
    // rect, is rewritten; otherwise lParam is the window RECT itself.
    RECT* r = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
    if (!r) return 0;
    FrameLayout f = LayoutFor(*r, hwnd);
    *r = f.client.offset(r->left, r->top);
    return 0;
}

LRESULT OnNcHitTest(HWND hwnd, WPARAM, LPARAM lParam)
{
    RECT w = WindowRect(hwnd);
    POINT p = PointOf(lParam);
    // lParam is in screen coordinates; the window origin is subtracted so the point matches the
    // window-relative rects of LayoutFrameOf.
    return HitTestFrame(LayoutFrameOf(hwnd), {p.x - w.left, p.y - w.top}, GetWindowStyle(hwnd));
}


LRESULT OnNcLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    LRESULT code = LRESULT(wParam);
    DWORD style = GetWindowStyle(hwnd);
    if (code == HTCAPTION) {
        SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
    } else if (code >= HTLEFT && code <= HTBOTTOMRIGHT) {
        // The edge codes HTLEFT..HTBOTTOMRIGHT become 1..8 in the low bits of the command, which
        // RunMoveSizeLoop reads back as the edge (HTLEFT gives 1, HTBOTTOMRIGHT gives 8).
        SendMessage(hwnd, WM_SYSCOMMAND, SC_SIZE | WPARAM(code - HTLEFT + 1), lParam);
    } else if (code == HTSYSMENU) {
        SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, lParam);
    } else if (code == HTVSCROLL) {
        SendMessage(hwnd, WM_SYSCOMMAND, SC_VSCROLL | HTVSCROLL, lParam);
    } else if (code == HTHSCROLL) {
        SendMessage(hwnd, WM_SYSCOMMAND, SC_HSCROLL | HTHSCROLL, lParam);
    } else if (code == HTCLOSE || code == HTMAXBUTTON || code == HTMINBUTTON || code == HTHELP) {
        // A closed-off close box, or a min or max box the style lacks, does nothing and never
        // enters the tracking loop.
        if (code == HTCLOSE && !CanCloseWindow(hwnd)) return 0;
        if (code == HTMAXBUTTON && !(style & WS_MAXIMIZEBOX)) return 0;
        if (code == HTMINBUTTON && !(style & WS_MINIMIZEBOX)) return 0;
        // The command is sent only if the button was released over itself and the window survived
        // the loop, which dispatches other messages.
        if (!TrackCaptionButton(hwnd, code) || !IsWindow(hwnd)) return 0;
        // The min and max boxes toggle: an iconic window is restored by the min box and a zoomed
        // one by the max box. Every code that reaches the last branch is HTMAXBUTTON.
        WPARAM command = code == HTCLOSE ? SC_CLOSE
                         : code == HTHELP ? SC_CONTEXTHELP
                         : code == HTMINBUTTON ? (IsIconic(hwnd) ? SC_RESTORE : SC_MINIMIZE)
                                               : (IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE);
        POINT p;
        // The cursor at release time goes with the command, not the press point in lParam.
        GetCursorPos(&p);
        SendMessage(hwnd, WM_SYSCOMMAND, command, MAKELPARAM(p.x, p.y));
    } else {
        return CoreDefWindowProc(hwnd, WM_NCLBUTTONDOWN, wParam, lParam);
    }
    return 0;
}

LRESULT OnNcLButtonDblClk(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    LRESULT code = LRESULT(wParam);
    DWORD style = GetWindowStyle(hwnd);
    if (code == HTCAPTION) {
        // On the caption, a minimised window restores; otherwise maximise/restore toggles only
        // when the window has WS_MAXIMIZEBOX.
        if (style & WS_MINIMIZE) SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, lParam);
        else if (style & WS_MAXIMIZEBOX)
            SendMessage(hwnd, WM_SYSCOMMAND, (style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, lParam);
        return 0;
    }
    if (code == HTSYSMENU) {
        // A double click on the system-menu icon closes, subject to the same CanCloseWindow gate
        // as the close box.
        if (CanCloseWindow(hwnd)) SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
        return 0;
    }
    // A double click on a bar acts as a second press, so quick clicks on an arrow keep scrolling.
    if (code == HTVSCROLL || code == HTHSCROLL) return OnNcLButtonDown(hwnd, wParam, lParam);
    return CoreDefWindowProc(hwnd, WM_NCLBUTTONDBLCLK, wParam, lParam);
}

// Moving, sizing, scroll bars and the system menu; closing only where the window allows it.
// Minimising, maximising, restoring and closing itself are the core's.
LRESULT OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    // Only the command is compared with the SC_ codes; the full wParam is passed on because
    // RunMoveSizeLoop reads the edge from its low bits.
    WPARAM command = SysCommandOf(wParam);
    switch (command) {
    case SC_MOVE:
    case SC_SIZE: {
        POINT p;
        GetCursorPos(&p);
        // The start point is the current cursor, not lParam; the loop measures every move as a
        // delta from it.
        RunMoveSizeLoop(hwnd, wParam, p);
        return 0;
    }
    case SC_CLOSE:
        if (!CanCloseWindow(hwnd)) return 0;
        return CoreDefWindowProc(hwnd, WM_SYSCOMMAND, wParam, lParam);
    case SC_VSCROLL:
    case SC_HSCROLL: {
        POINT p = PointOf(lParam);
        // lParam is the screen point of the press, which the tracking loop tests against the bar's
        // screen rect.
        TrackScrollBar(hwnd, command == SC_VSCROLL ? SB_VERT : SB_HORZ, p);
        return 0;
    }
    case SC_KEYMENU:
    case SC_MOUSEMENU: {
        SystemMenuHandler open = RunPart<SystemMenuRoute>().handler;
        // SC_MOUSEMENU always opens the menu; SC_KEYMENU opens it only for a space in lParam, as
        // OnSysChar sends, and other key menus are answered with 0.
        if (open && (command == SC_MOUSEMENU || lParam == ' ')) open(hwnd, wParam, lParam);
        return 0;
    }
    default: return CoreDefWindowProc(hwnd, WM_SYSCOMMAND, wParam, lParam);
    }
}

HWND RootOf(HWND hwnd)
{
    // Alt+Space in a child opens the system menu of its top-level window; a window with no root
    // ancestor uses itself.
    HWND root = GetAncestor(hwnd, GA_ROOT);
    return root ? root : hwnd;
}

LRESULT OnSysChar(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    if (wParam == ' ') {
        SendMessage(RootOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, ' ');
        return 0;
    }
    return CoreDefWindowProc(hwnd, WM_SYSCHAR, wParam, lParam);
}

// The caption's look follows; the core redraws the frame.
LRESULT OnNcActivate(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    // The flag is set before the core call because the core's redraw of the caption reads it.
    NonClientStateOf(hwnd).active = wParam != 0;
    return CoreDefWindowProc(hwnd, WM_NCACTIVATE, wParam, lParam);
}

LRESULT OnSetText(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    LRESULT r = CoreDefWindowProc(hwnd, WM_SETTEXT, wParam, lParam);
    // The comparison needs both bits of WS_CAPTION (WS_BORDER and WS_DLGFRAME), so only windows
    // with a real title bar repaint it.
    if ((GetWindowStyle(hwnd) & WS_CAPTION) == WS_CAPTION) RedrawCaptionNow(hwnd);
    return r;
}

LRESULT OnSetCursor(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    int id = 0;
    // The hit-test code is the low word of lParam, read as signed so that negative codes stay
    // negative and fall to the default branch.
    switch (LRESULT(std::int16_t(LOWORD(WPARAM(lParam))))) {
    case HTLEFT:
    case HTRIGHT: id = IDC_SIZEWE; break;
    case HTTOP:
    case HTBOTTOM: id = IDC_SIZENS; break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: id = IDC_SIZENWSE; break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: id = IDC_SIZENESW; break;
    default: return CoreDefWindowProc(hwnd, WM_SETCURSOR, wParam, lParam);
    }
    SetCursor(LoadCursor(id));
    // TRUE tells the sender the cursor is set, so it goes no further.
    return TRUE;
}

// Adapts a three-argument handler to the default-handler signature by dropping the message id.
template <LRESULT (*F)(HWND, WPARAM, LPARAM)>
LRESULT Handler(HWND hwnd, UINT, WPARAM wParam, LPARAM lParam)
{
    return F(hwnd, wParam, lParam);
}

}  // namespace

// Passing nullptr turns the system menu off again.
void SetSystemMenuHandler(SystemMenuHandler handler) { RunPart<SystemMenuRoute>().handler = handler; }

bool CanCloseWindow(HWND hwnd)
{
    // Closing is blocked by the class style CS_NOCLOSE or by EnableWindowClose(hwnd, false); for a
    // handle whose window is gone, NonClientStateOf gives a blank state, so only the class style
    // counts.
    return !(GetClassLongPtr(hwnd, GCL_STYLE) & CS_NOCLOSE) && !NonClientStateOf(hwnd).closeDisabled;
}

void EnableWindowClose(HWND hwnd, bool enable)
{
    if (!IsWindow(hwnd)) return;
    NonClientStateOf(hwnd).closeDisabled = !enable;
    // The caption is repainted so the close box shows its new state at once.
    RedrawCaptionNow(hwnd);
}

void InstallPlainFrame()
{
    // Each of the nine messages below gets the matching function here as its default handler.
    SetFrameDrawer(DrawPlainFrame);
    SetDefaultHandler(WM_NCCALCSIZE, Handler<OnNcCalcSize>);
    SetDefaultHandler(WM_NCHITTEST, Handler<OnNcHitTest>);
    SetDefaultHandler(WM_NCLBUTTONDOWN, Handler<OnNcLButtonDown>);
    SetDefaultHandler(WM_NCLBUTTONDBLCLK, Handler<OnNcLButtonDblClk>);
    SetDefaultHandler(WM_SYSCOMMAND, Handler<OnSysCommand>);
    SetDefaultHandler(WM_SYSCHAR, Handler<OnSysChar>);
    SetDefaultHandler(WM_NCACTIVATE, Handler<OnNcActivate>);
    SetDefaultHandler(WM_SETTEXT, Handler<OnSetText>);
    SetDefaultHandler(WM_SETCURSOR, Handler<OnSetCursor>);
}

}  // namespace plat

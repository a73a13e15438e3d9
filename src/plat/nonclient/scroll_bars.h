#pragma once

#include "plat/gdi/gdi_types.h"
#include "plat/handle.h"
#include "plat/types.h"

namespace plat {

// The standard scroll bars of windows with WS_HSCROLL / WS_VSCROLL (SB_HORZ, SB_VERT), and of
// scroll-bar controls (SB_CTL: the calls below become the control's SBM_ messages).
constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};

constexpr UINT ESB_ENABLE_BOTH = 0;
constexpr UINT ESB_DISABLE_LTUP = 1;
constexpr UINT ESB_DISABLE_RTDN = 2;
constexpr UINT ESB_DISABLE_BOTH = 3;

constexpr std::int32_t OBJID_HSCROLL = -6;
constexpr std::int32_t OBJID_VSCROLL = -5;
constexpr DWORD STATE_SYSTEM_UNAVAILABLE = 0x00000001;
constexpr DWORD STATE_SYSTEM_PRESSED = 0x00000008;
constexpr DWORD STATE_SYSTEM_INVISIBLE = 0x00008000;
struct SCROLLBARINFO {
    DWORD cbSize = sizeof(SCROLLBARINFO);
    RECT rcScrollBar;  // screen coordinates
    int dxyLineButton = 0;
    int xyThumbTop = 0;  // from the bar's start
    int xyThumbBottom = 0;
    int reserved = 0;
    DWORD rgstate[6] = {};  // the bar, up arrow, page up, thumb, page down, down arrow
};

// The scroll-bar control's messages.
constexpr UINT SBM_SETPOS = 0x00E0;             // wParam position, lParam redraw; answer the previous one
constexpr UINT SBM_GETPOS = 0x00E1;
constexpr UINT SBM_SETRANGE = 0x00E2;           // wParam min, lParam max
constexpr UINT SBM_GETRANGE = 0x00E3;           // wParam int* min, lParam int* max
constexpr UINT SBM_ENABLE_ARROWS = 0x00E4;      // wParam ESB_ value
constexpr UINT SBM_SETRANGEREDRAW = 0x00E6;
constexpr UINT SBM_SETSCROLLINFO = 0x00E9;      // wParam redraw, lParam const SCROLLINFO*; answer the position
constexpr UINT SBM_GETSCROLLINFO = 0x00EA;      // lParam SCROLLINFO*
constexpr UINT SBM_GETSCROLLBARINFO = 0x00EB;   // lParam SCROLLBARINFO*
constexpr std::int32_t OBJID_CLIENT = -4;       // GetScrollBarInfo of a scroll-bar control

// Returns the new position. A range that needs no scrolling hides the bar, or disables it with
// SIF_DISABLENOSCROLL; a range that needs it again shows and enables it.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);  // the previous position
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max);
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);  // SB_HORZ, SB_VERT or SB_BOTH
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows);
BOOL GetScrollBarInfo(HWND hwnd, std::int32_t object, SCROLLBARINFO* info);

}  // namespace plat

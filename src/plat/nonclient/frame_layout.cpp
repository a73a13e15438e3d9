/*
 * Computes where each part of the plain frame lies in window coordinates, and answers hit tests
 * against that layout. LayoutFrame takes the core's bands and adds the caption buttons and icon
 * according to the style bits. LayoutFrameOf applies this to a live window; when the window's real
 * client rectangle differs from the one the styles give, it moves the scroll bars and size box to
 * sit against it. HitTestFrame checks the parts in a fixed order, so inner parts win over the
 * caption and border.
 */
#include "plat/nonclient/frame_layout.h"

#include "plat/message_codes.h"
#include "plat/system/sys_metrics.h"
#include "plat/window/frame_metrics.h"
#include "plat/window.h"
#include "plat/window_pos.h"

namespace plat {

FrameLayout LayoutFrame(const RECT& box, DWORD style, DWORD exStyle)
{
    FrameMetrics m = FrameMetricsFor(style, exStyle);
    FrameBands bands = FrameBandsFor(box, style, exStyle);
    FrameLayout f;
    f.box = box;
    f.border = m.border;
    f.sizeable = (style & WS_THICKFRAME) != 0;
    f.smallCaption = m.smallCaption;
    if (!bands.caption.empty()) {
        f.caption = bands.caption;
        f.caption.bottom -= 1;  // the separator line is drawn apart
        int bh = m.caption - 5;  // 14 for the normal caption: 2 px above, 3 below with the separator
        // Buttons are two pixels wider than tall: 16 by 14 for the normal caption.
        int bw = bh + 2;
        int top = f.caption.top + 2;
        // Buttons are laid from right to left, starting two pixels inside the caption's right end.
        int right = f.caption.right - 2;
        if (style & WS_SYSMENU) {
            // With caption.right 300, close spans 282 to 298, maximize 264 to 280 and minimize 248
            // to 264; only close is followed by a two-pixel gap.
            f.close = RECT::fromSize(right - bw, top, bw, bh);
            right = f.close.left - 2;
            if (!f.smallCaption && (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) {
                // Both boxes are laid out when either style bit is set.
                f.maximize = RECT::fromSize(right - bw, top, bw, bh);
                f.minimize = RECT::fromSize(f.maximize.left - bw, top, bw, bh);
            } else if (!f.smallCaption && (exStyle & WS_EX_CONTEXTHELP)) {
                f.help = RECT::fromSize(right - bw, top, bw, bh);
            }
            // The icon comes only on a normal-height caption without a modal dialog frame: 16 by
            // 16, two pixels in and one down.
            if (!f.smallCaption && !(exStyle & WS_EX_DLGMODALFRAME))
                f.icon = RECT::fromSize(f.caption.left + 2, f.caption.top + 1, 16, 16);
        }
    }
    f.clientEdge = bands.clientEdge;
    f.vscroll = bands.vscroll;
    f.hscroll = bands.hscroll;
    f.sizeBox = bands.sizeBox;
    f.client = bands.client;
    return f;
}

FrameLayout LayoutFrameOf(HWND hwnd)
{
    RECT r = WindowRect(hwnd);
    const DWORD style = GetWindowStyle(hwnd);
    // The box starts at the origin, so the whole layout is window-relative.
    FrameLayout f = LayoutFrame({0, 0, r.width(), r.height()}, style, GetWindowExStyle(hwnd));
    // A window that answers WM_NCCALCSIZE itself (a thinner or thicker edge of its own) keeps
    // its scroll bars against its client area, as the styles alone would have put them.
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    // The client origin goes to screen coordinates and is then made window-relative by subtracting
    // the window's top-left corner.
    RECT client = ClientRect(hwnd).offset(origin.x - r.left, origin.y - r.top);
    if (client == f.client) return f;
    // The bars keep the widths the styles gave them.
    const int cx = f.vscroll.width(), cy = f.hscroll.height();
    f.client = client;
    // For example, a client of {4, 23, 200, 150} with cx 16 gives a vertical bar of {200, 23, 216,
    // 150}.
    if (cx > 0) f.vscroll = {client.right, client.top, client.right + cx, client.bottom};
    if (cy > 0) f.hscroll = {client.left, client.bottom, client.right, client.bottom + cy};
    if (cx > 0 && cy > 0) f.sizeBox = {client.right, client.bottom, client.right + cx, client.bottom + cy};
    return f;
}

LRESULT HitTestFrame(const FrameLayout& f, POINT p, DWORD style)
{
    // Order matters: the client area and scroll bars are tested before the caption parts, and the
    // border comes last.
    if (!f.box.contains(p)) return HTNOWHERE;
    if (f.client.contains(p)) return HTCLIENT;
    if (f.vscroll.contains(p)) return HTVSCROLL;
    if (f.hscroll.contains(p)) return HTHSCROLL;
    // The size box resizes only on a sizeable window that is not maximized; otherwise it is a
    // plain grow box.
    if (f.sizeBox.contains(p)) return f.sizeable && !(style & WS_MAXIMIZE) ? HTBOTTOMRIGHT : HTGROWBOX;
    if (f.close.contains(p)) return HTCLOSE;
    if (f.maximize.contains(p)) return HTMAXBUTTON;
    if (f.minimize.contains(p)) return HTMINBUTTON;
    if (f.help.contains(p)) return HTHELP;
    if (f.icon.contains(p)) return HTSYSMENU;
    RECT captionBand = f.caption;
    captionBand.bottom += 1;  // the separator line belongs to the caption
    if (captionBand.contains(p)) return HTCAPTION;
    // A point inside the border's inner edge that has matched no part lies on the client edge. A
    // borderless frame has nothing to resize either.
    RECT inside = f.box.inflated(-f.border, -f.border);
    if (inside.contains(p) || f.border == 0) return HTBORDER;  // the client edge
    if (!f.sizeable || (style & (WS_MAXIMIZE | WS_MINIMIZE))) return HTBORDER;
    // Corners reach along the edges as far as a caption button is wide.
    int reach = GetSystemMetrics(SM_CXSIZE);
    bool left = p.x < f.box.left + f.border, right = p.x >= f.box.right - f.border;
    bool top = p.y < f.box.top + f.border, bottom = p.y >= f.box.bottom - f.border;
    bool nearLeft = p.x < f.box.left + reach, nearRight = p.x >= f.box.right - reach;
    bool nearTop = p.y < f.box.top + reach, nearBottom = p.y >= f.box.bottom - reach;
    if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
    if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
    if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
    if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
    if (left) return HTLEFT;
    if (right) return HTRIGHT;
    if (top) return HTTOP;
    // Only the bottom band is left at this point.
    return HTBOTTOM;
}

}  // namespace plat

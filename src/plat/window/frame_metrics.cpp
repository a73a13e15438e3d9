/*
 * Works out the plain frame of a window from its style bits. FrameMetricsFor turns the styles into
 * band sizes using system metrics. FrameBandsFor then peels those bands off a window rectangle
 * from the outside in: border, caption, client edge, then scroll bars, leaving the client
 * rectangle.
 */
#include "plat/window/frame_metrics.h"

#include "plat/system/sys_metrics.h"
#include "plat/window_styles.h"

namespace plat {

FrameMetrics FrameMetricsFor(DWORD style, DWORD exStyle)
{
    FrameMetrics f;
    // Only one border kind applies: a thick frame wins over a dialog frame, which wins over a thin
    // border.
    if (style & WS_THICKFRAME) f.border = GetSystemMetrics(SM_CXFRAME);
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) f.border = GetSystemMetrics(SM_CXDLGFRAME);
    else if (style & WS_BORDER) f.border = GetSystemMetrics(SM_CXBORDER);
    if (exStyle & WS_EX_CLIENTEDGE) f.edge = 2;
    else if (exStyle & WS_EX_STATICEDGE) f.edge = 1;
    // WS_CAPTION is tested as a whole mask, so only a style with all of its bits set gets a
    // caption.
    if ((style & WS_CAPTION) == WS_CAPTION) {
        f.smallCaption = (exStyle & WS_EX_TOOLWINDOW) != 0;
        f.caption = GetSystemMetrics(f.smallCaption ? SM_CYSMCAPTION : SM_CYCAPTION);
    }
    if (style & WS_VSCROLL) f.vscroll = GetSystemMetrics(SM_CXVSCROLL);
    if (style & WS_HSCROLL) f.hscroll = GetSystemMetrics(SM_CYHSCROLL);
    return f;
}

FrameBands FrameBandsFor(const RECT& window, DWORD style, DWORD exStyle)
{
    FrameMetrics m = FrameMetricsFor(style, exStyle);
    FrameBands b;
    RECT inner = window.inflated(-m.border, -m.border);
    if (m.caption) {
        b.caption = {inner.left, inner.top, inner.right, inner.top + m.caption};
        inner.top += m.caption;
    }
    inner = inner.inflated(-m.edge, -m.edge);
    // Clamping stops a window smaller than its frame from giving a negative width or height; e.g.
    // a 10-wide window with a 4-pixel border and a 2-pixel edge shrinks to 2, then -2, and ends at
    // zero width.
    if (inner.right < inner.left) inner.right = inner.left;
    if (inner.bottom < inner.top) inner.bottom = inner.top;
    b.clientEdge = inner;
    // A bar is left out when the area left is smaller than the bar itself. The vertical bar stops
    // above the horizontal one, which leaves the corner free for the size box.
    bool v = m.vscroll && inner.width() >= m.vscroll;
    bool h = m.hscroll && inner.height() >= m.hscroll;
    if (v) {
        b.vscroll = {inner.right - m.vscroll, inner.top, inner.right, inner.bottom - (h ? m.hscroll : 0)};
        inner.right -= m.vscroll;
    }
    if (h) {
        b.hscroll = {inner.left, inner.bottom - m.hscroll, inner.right, inner.bottom};
        inner.bottom -= m.hscroll;
    }
    if (v && h) b.sizeBox = {b.vscroll.left, b.hscroll.top, b.vscroll.right, b.hscroll.bottom};
    b.client = inner;
    return b;
}

}  // namespace plat

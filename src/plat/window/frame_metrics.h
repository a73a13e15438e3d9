#pragma once

#include "plat/gdi/gdi_types.h"
#include "plat/handle.h"
#include "plat/types.h"

namespace plat {

// Sizes of the plain frame of a window by its styles (96 DPI).
struct FrameMetrics {
    int border = 0;   // the outer border, each side
    int edge = 0;     // the client edge inside the border, each side (2 client, 1 static)
    int caption = 0;  // caption height with its separator line, 0 without one
    bool smallCaption = false;
    int vscroll = 0;  // width of a vertical scroll bar, 0 without one
    int hscroll = 0;
};
FrameMetrics FrameMetricsFor(DWORD style, DWORD exStyle);

// Where the bands of the plain frame lie in a window rectangle (same coordinates). A scroll bar
// with no room for its width is left out; parts never turn inside out.
struct FrameBands {
    RECT caption;     // with its separator line; empty without a caption
    RECT clientEdge;  // inside border and caption: the client area, scroll bars and size box
    RECT vscroll, hscroll, sizeBox;
    RECT client;
};
FrameBands FrameBandsFor(const RECT& window, DWORD style, DWORD exStyle);

// Client rectangle of a window rectangle with this frame (same coordinates).
inline RECT ClientFromWindowRect(const RECT& window, DWORD style, DWORD exStyle)
{
    return FrameBandsFor(window, style, exStyle).client;
}

}  // namespace plat

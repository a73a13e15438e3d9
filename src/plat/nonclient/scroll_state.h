#pragma once

#include "plat/gdi/gdi_types.h"
#include "plat/handle.h"
#include "plat/message_codes.h"
#include "plat/nonclient/scroll_bars.h"
#include "plat/types.h"

namespace plat {

// The parts of a scroll bar. Arrows and track parts have the request code they send.
enum class ScrollPart : int {
    None = -1,
    FirstArrow = SB_LINEUP,    // up or left
    SecondArrow = SB_LINEDOWN, // down or right
    TrackBefore = SB_PAGEUP,   // between the first arrow and the thumb
    TrackAfter = SB_PAGEDOWN,
    Thumb = SB_THUMBTRACK,
};
constexpr WORD ScrollCodeOf(ScrollPart part) { return WORD(part); }

// The arrows EnableScrollBar has turned off (the ESB_ values).
enum class ScrollArrowsOff : UINT {
    None = ESB_ENABLE_BOTH,
    First = ESB_DISABLE_LTUP,
    Second = ESB_DISABLE_RTDN,
    Both = ESB_DISABLE_BOTH,
};

// What the plain frame keeps per window: the two scroll bars and whether the caption is active.
struct ScrollBarState {
    int min = 0, max = 100, pos = 0, trackPos = 0;
    UINT page = 0;
    ScrollArrowsOff disabled = ScrollArrowsOff::None;
    ScrollPart pressedPart = ScrollPart::None;  // drawn pressed while the mouse holds it

    bool allOff() const { return disabled == ScrollArrowsOff::Both; }
    // Whether the arrow part (FirstArrow or SecondArrow) is turned off; other parts never are.
    bool arrowOff(ScrollPart arrow) const
    {
        UINT bits = UINT(disabled);
        return (arrow == ScrollPart::FirstArrow && (bits & ESB_DISABLE_LTUP)) ||
               (arrow == ScrollPart::SecondArrow && (bits & ESB_DISABLE_RTDN));
    }
};
struct NonClientState {
    ScrollBarState horz, vert;
    bool active = false;
    bool closeDisabled = false;  // the close box and SC_CLOSE do nothing (a box with no way to cancel)
};
// Kept on the window; for a handle whose window is gone, a blank state that nothing keeps.
NonClientState& NonClientStateOf(HWND hwnd);

// Thumb and parts of a bar of `length` pixels along it (arrows `arrow` long each).
struct ScrollGeometry {
    int arrow = 0;      // painted length of each arrow
    int thumbStart = 0; // from the bar's start; thumbLength 0: no thumb
    int thumbLength = 0;
    int track = 0;      // length between the arrows
};
ScrollGeometry GeometryFor(const ScrollBarState& s, int length, int arrowSize);
// The part `along` pixels from the bar's start.
ScrollPart PartAt(const ScrollGeometry& g, int length, int along);
// The position for a thumb whose start is `thumbStart` pixels from the bar's start.
int PositionForThumb(const ScrollBarState& s, const ScrollGeometry& g, int thumbStart);
bool Scrollable(const ScrollBarState& s);
// Keeps the page within the range and the position within the last page.
void ClampScrollPos(ScrollBarState& s);
// The values of `info` that its mask names, taken or read (SIF_ flags).
void ApplyScrollInfo(ScrollBarState& s, const SCROLLINFO& info);
void ReadScrollInfo(const ScrollBarState& s, SCROLLINFO& info);
// Parts and states of a bar at `screenRect`.
void FillScrollBarInfo(const ScrollBarState& s, const RECT& screenRect, bool vertical, SCROLLBARINFO* info);

}  // namespace plat

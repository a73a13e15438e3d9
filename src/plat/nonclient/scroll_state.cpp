/*
 * Holds the per-window non-client state and the scroll-bar arithmetic that drawing, hit-testing
 * and tracking share. GeometryFor turns a ScrollBarState and a bar length into arrow, track and
 * thumb lengths in pixels; PartAt maps a pixel along the bar to a part; PositionForThumb reverses
 * the thumb mapping while dragging. ClampScrollPos keeps page at most max-min+1 and pos within
 * min..max-page+1, and ApplyScrollInfo runs it after each change. Range arithmetic is widened to
 * 64 bits so max-min across the whole int range does not overflow.
 */
#include "plat/nonclient/scroll_state.h"

#include <algorithm>
#include <cstdint>

#include "plat/state/run_state.h"
#include "plat/window/window_data.h"

namespace plat {

namespace {

// What callers holding a handle whose window is gone read and write: a blank state each time.
struct StaleWindowState {
    // One shared blank for all such handles, reset on every lookup, so anything written to it is
    // lost.
    NonClientState blank;
};

int MulDiv(std::int64_t a, std::int64_t b, std::int64_t c)
{
    if (c == 0) return 0;
    // Multiplies in 64 bits and truncates toward zero; a zero divisor gives 0.
    return int(a * b / c);
}

// Where SCROLLBARINFO::rgstate keeps a part: the bar, up arrow, page up, thumb, page down, down arrow.
constexpr int kStateOfBar = 0;
// None maps to -1, so callers must check the index before using it.
int StateIndexOf(ScrollPart part)
{
    switch (part) {
    case ScrollPart::FirstArrow: return 1;
    case ScrollPart::TrackBefore: return 2;
    case ScrollPart::Thumb: return 3;
    case ScrollPart::TrackAfter: return 4;
    case ScrollPart::SecondArrow: return 5;
    case ScrollPart::None: break;
    }
    return -1;
}

}  // namespace

NonClientState& NonClientStateOf(HWND hwnd)
{
    if (NonClientState* s = WindowData<NonClientState>(hwnd)) return *s;
    NonClientState& blank = RunPart<StaleWindowState>().blank;
    // Reset on each call so a write by an earlier stale caller is not seen by the next.
    blank = {};
    return blank;
}

bool Scrollable(const ScrollBarState& s)
{
    std::int64_t range = std::int64_t(s.max) - s.min;
    // True when the range is positive and the page fits in it: min 0, max 100 scrolls with page
    // 100 but not with page 101.
    return range > 0 && (s.page == 0 || std::int64_t(s.page) <= range);
}

ScrollGeometry GeometryFor(const ScrollBarState& s, int length, int arrowSize)
{
    ScrollGeometry g;
    // Each arrow is arrowSize long unless two would fill the bar; then each takes half. Example:
    // length 30, arrowSize 17 gives arrows of 15 and a track of 0.
    g.arrow = 2 * arrowSize < length ? arrowSize : length / 2;
    g.track = std::max(0, length - 2 * g.arrow);
    // thumbLength stays 0, which PartAt and FillScrollBarInfo read as no thumb, when the arrows
    // are squeezed, both arrows are off, or the range needs no scrolling.
    if (2 * arrowSize >= length || s.allOff() || !Scrollable(s)) return g;
    std::int64_t range = std::int64_t(s.max) - s.min;
    // The thumb is the page's share of the track, at least 8 pixels; with no page it is square.
    // Example: min 0, max 99, page 10, track 100 gives 10*100/100 = 10 pixels.
    int thumb = s.page == 0 ? arrowSize : std::max(MulDiv(s.page, g.track, range + 1), 8);
    if (thumb > g.track) return g;
    std::int64_t span = range - std::max<std::int64_t>(s.page, 1) + 1;
    // span counts the positions the thumb can take. Continuing the example: span = 99-10+1 = 90,
    // and pos 45 gives an offset of 45*(100-10)/90 = 45.
    int offset = span <= 0 ? 0 : MulDiv(std::int64_t(s.pos) - s.min, g.track - thumb, span);
    offset = std::clamp(offset, 0, g.track - thumb);
    g.thumbLength = thumb;
    g.thumbStart = g.arrow + offset;
    return g;
}

ScrollPart PartAt(const ScrollGeometry& g, int length, int along)
{
    // Arrows are tested before the thumb, so the arrow ends always win; points outside the bar
    // give None.
    if (along < 0 || along >= length) return ScrollPart::None;
    if (along < g.arrow) return ScrollPart::FirstArrow;
    if (along >= length - g.arrow) return ScrollPart::SecondArrow;
    if (g.thumbLength == 0) return ScrollPart::None;  // the track of a bar that cannot scroll
    if (along < g.thumbStart) return ScrollPart::TrackBefore;
    if (along < g.thumbStart + g.thumbLength) return ScrollPart::Thumb;
    return ScrollPart::TrackAfter;
}

int PositionForThumb(const ScrollBarState& s, const ScrollGeometry& g, int thumbStart)
{
    int free = g.track - g.thumbLength;
    // The reverse of GeometryFor: the offset past the first arrow, clamped into the free track, is
    // scaled by span over free. In the example, a thumb start 45 pixels past the arrow gives
    // 45*90/90 = 45.
    int offset = std::clamp(thumbStart - g.arrow, 0, std::max(free, 0));
    std::int64_t range = std::int64_t(s.max) - s.min;
    std::int64_t span = range - std::max<std::int64_t>(s.page, 1) + 1;
    if (free <= 0 || span <= 0) return s.min;
    return s.min + MulDiv(offset, span, free);
}

void ClampScrollPos(ScrollBarState& s)
{
    std::int64_t range = std::int64_t(s.max) - s.min;
    if (range < 0) range = 0;
    // Example: min 0, max 99, page 10 puts top at 90, so pos 95 becomes 90; with page 0, top is
    // max itself.
    s.page = UINT(std::min<std::int64_t>(s.page, range + 1));
    std::int64_t top = std::int64_t(s.max) - std::max<std::int64_t>(std::int64_t(s.page) - 1, 0);
    s.pos = int(std::clamp<std::int64_t>(s.pos, s.min, std::max<std::int64_t>(top, s.min)));
}

void ApplyScrollInfo(ScrollBarState& s, const SCROLLINFO& info)
{
    if (info.fMask & SIF_RANGE) {
        s.min = info.nMin;
        // An nMax below nMin is raised to nMin, so the range is never negative.
        s.max = std::max(info.nMax, info.nMin);
    }
    if (info.fMask & SIF_PAGE) s.page = info.nPage;
    if (info.fMask & SIF_POS) s.pos = info.nPos;
    // Clamped after every change, even a position-only one, so the position always fits the
    // current range and page.
    ClampScrollPos(s);
}

void ReadScrollInfo(const ScrollBarState& s, SCROLLINFO& info)
{
    if (info.fMask & SIF_RANGE) {
        info.nMin = s.min;
        info.nMax = s.max;
    }
    if (info.fMask & SIF_PAGE) info.nPage = s.page;
    if (info.fMask & SIF_POS) info.nPos = s.pos;
    // trackPos can be read but ApplyScrollInfo never sets it; only the tracking loop writes it.
    if (info.fMask & SIF_TRACKPOS) info.nTrackPos = s.trackPos;
}

void FillScrollBarInfo(const ScrollBarState& s, const RECT& screenRect, bool vertical, SCROLLBARINFO* info)
{
    *info = SCROLLBARINFO{};
    info->rcScrollBar = screenRect;
    int length = vertical ? screenRect.height() : screenRect.width();
    int thickness = vertical ? screenRect.width() : screenRect.height();  // as the bar is drawn and tracked
    ScrollGeometry g = GeometryFor(s, length, thickness);
    info->dxyLineButton = g.arrow;
    info->xyThumbTop = g.thumbStart;
    info->xyThumbBottom = g.thumbStart + g.thumbLength;
    // An empty rect, as for a bar the layout leaves out, marks the whole bar invisible.
    if (screenRect.empty()) info->rgstate[kStateOfBar] |= STATE_SYSTEM_INVISIBLE;
    if (s.allOff()) info->rgstate[kStateOfBar] |= STATE_SYSTEM_UNAVAILABLE;
    if (s.arrowOff(ScrollPart::FirstArrow)) info->rgstate[StateIndexOf(ScrollPart::FirstArrow)] |= STATE_SYSTEM_UNAVAILABLE;
    if (s.arrowOff(ScrollPart::SecondArrow)) info->rgstate[StateIndexOf(ScrollPart::SecondArrow)] |= STATE_SYSTEM_UNAVAILABLE;
    if (g.thumbLength == 0) info->rgstate[StateIndexOf(ScrollPart::Thumb)] |= STATE_SYSTEM_INVISIBLE;
    // The index check skips None (-1).
    if (int i = StateIndexOf(s.pressedPart); i > 0) info->rgstate[i] |= STATE_SYSTEM_PRESSED;
}

}  // namespace plat

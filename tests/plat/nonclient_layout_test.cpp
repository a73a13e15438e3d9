/*
 * Checks the non-client layout of a window against fixed pixel answers. LayoutFrame turns a window
 * rectangle, style and extended style into a FrameLayout, and HitTestFrame classifies a point
 * against that layout. For scroll bars, GeometryFor turns a ScrollBarState and a bar length into
 * arrow, track and thumb sizes. PositionForThumb and PartAt read that geometry back, so each check
 * recomputes the geometry after the state changes.
 */
#include "gtest/gtest.h"
#include "plat/message_codes.h"
#include "plat/nonclient/frame_layout.h"
#include "plat/nonclient/scroll_state.h"
#include "plat/window_styles.h"

namespace plat {
namespace {

// One hit-test expectation; `what` is streamed on failure so a broken row can be found in the
// table.
struct HitCase {
    const char* what;
    DWORD style;
    DWORD exStyle;
    POINT p;
    LRESULT expected;
};

// A 300 x 200 window for every case.
TEST(NonClientLayout, HitTestingByBorderStyle)
{
    // Three border kinds: a sizeable frame with caption and all three buttons, a fixed dialog
    // frame with caption and close box, and a bare popup with no frame.
    const DWORD sizeable = WS_OVERLAPPEDWINDOW;
    const DWORD dialog = WS_CAPTION | WS_SYSMENU;
    const DWORD none = WS_POPUP;
    // Points are read against the client rectangles checked below. The sizeable frame is 4 px
    // thick and its client starts at y 23, so {150, 22} is still caption and {150, 23} is client.
    // The dialog frame is 3 px. The top-left zone reaches past the border thickness, since {2, 12}
    // still counts as the corner.
    const HitCase cases[] = {
        {"sizeable left edge", sizeable, 0, {1, 100}, HTLEFT},
        {"sizeable right edge", sizeable, 0, {298, 100}, HTRIGHT},
        {"sizeable top edge", sizeable, 0, {150, 0}, HTTOP},
        {"sizeable bottom edge", sizeable, 0, {150, 199}, HTBOTTOM},
        {"sizeable top-left", sizeable, 0, {0, 0}, HTTOPLEFT},
        {"top-left reaches along the side", sizeable, 0, {2, 12}, HTTOPLEFT},
        {"sizeable bottom-right", sizeable, 0, {299, 199}, HTBOTTOMRIGHT},
        {"sizeable top-right", sizeable, 0, {297, 3}, HTTOPRIGHT},
        {"sizeable bottom-left", sizeable, 0, {3, 196}, HTBOTTOMLEFT},
        {"caption", sizeable, 0, {150, 10}, HTCAPTION},
        {"caption separator line", sizeable, 0, {150, 22}, HTCAPTION},
        {"icon", sizeable, 0, {10, 10}, HTSYSMENU},
        {"close button", sizeable, 0, {285, 10}, HTCLOSE},
        {"maximise button", sizeable, 0, {265, 10}, HTMAXBUTTON},
        {"minimise button", sizeable, 0, {249, 10}, HTMINBUTTON},
        {"client", sizeable, 0, {150, 100}, HTCLIENT},
        {"first client row", sizeable, 0, {150, 23}, HTCLIENT},
        {"dialog frame is no sizing border", dialog, 0, {1, 100}, HTBORDER},
        {"dialog corner", dialog, 0, {0, 0}, HTBORDER},
        {"dialog client starts after 3 px", dialog, 0, {3, 100}, HTCLIENT},
        {"dialog close", dialog, 0, {285, 10}, HTCLOSE},
        {"dialog has no maximise", dialog, 0, {265, 10}, HTCAPTION},
        {"help button", dialog, WS_EX_CONTEXTHELP, {265, 10}, HTHELP},
        {"no border: corner is client", none, 0, {0, 0}, HTCLIENT},
        {"outside", sizeable, 0, {300, 100}, HTNOWHERE},
        {"client edge", sizeable, WS_EX_CLIENTEDGE, {5, 100}, HTBORDER},
        {"vertical bar", sizeable | WS_VSCROLL, 0, {290, 100}, HTVSCROLL},
        {"horizontal bar", sizeable | WS_HSCROLL, 0, {150, 190}, HTHSCROLL},
        {"size box of a sizeable window", sizeable | WS_VSCROLL | WS_HSCROLL, 0, {290, 190}, HTBOTTOMRIGHT},
        {"size box of a fixed window", dialog | WS_VSCROLL | WS_HSCROLL, 0, {290, 190}, HTGROWBOX},
        {"maximised border does not size", sizeable | WS_MAXIMIZE, 0, {1, 100}, HTBORDER},
    };
    for (const HitCase& c : cases) {
        // A fresh layout per case, since the style decides frame thickness, caption buttons and
        // scroll bars.
        FrameLayout f = LayoutFrame({0, 0, 300, 200}, c.style, c.exStyle);
        // The same style goes to both calls so the layout and the hit test agree about borders and
        // bars.
        EXPECT_EQ(HitTestFrame(f, c.p, c.style), c.expected) << c.what;
    }
}

TEST(NonClientLayout, ClientRectanglesByStyle)
{
    // Worked example for the last row: a 4 px frame plus a 2 px client edge gives left 6 and top
    // 23 + 2 = 25. Right is 300 - 6 = 294, minus a 16 px bar = 278. Bottom is 196 - 2 = 194, minus
    // 16 = 178. The tool-window row has a caption 2 px shorter than the dialog's.
    struct {
        DWORD style, ex;
        RECT client;
    } cases[] = {
        {WS_OVERLAPPEDWINDOW, 0, {4, 23, 296, 196}},
        {WS_CAPTION | WS_SYSMENU, 0, {3, 22, 297, 197}},
        {WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW, {3, 20, 297, 197}},
        {WS_POPUP | WS_BORDER, 0, {1, 1, 299, 199}},
        {WS_POPUP, 0, {0, 0, 300, 200}},
        {WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, WS_EX_CLIENTEDGE, {6, 25, 278, 178}},
    };
    for (const auto& c : cases) {
        FrameLayout f = LayoutFrame({0, 0, 300, 200}, c.style, c.ex);
        // Styles are streamed in hex so a failing row shows its flag bits.
        EXPECT_EQ(f.client, c.client) << std::hex << c.style << " " << c.ex;
    }
    // A window too small for its bars gives them up rather than a negative client area.
    FrameLayout tiny = LayoutFrame({0, 0, 20, 30}, WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, 0);
    // 20 x 30 with a sizeable frame leaves 12 x 3 px, too little for 16 px bars.
    EXPECT_GE(tiny.client.width(), 0);
    EXPECT_GE(tiny.client.height(), 0);
    // Only the horizontal bar is checked for being dropped.
    EXPECT_TRUE(tiny.hscroll.empty());
}

TEST(NonClientLayout, ThumbGeometryAndParts)
{
    ScrollBarState s;
    s.min = 0;
    s.max = 99;
    // Range 0..99 holds 100 values, so a page of 10 is a tenth of the track.
    s.page = 10;
    // 200 px bar: 16 px arrows, 168 px track, thumb 168 * 10 / 100 = 16.
    ScrollGeometry g = GeometryFor(s, 200, 16);
    EXPECT_EQ(g.arrow, 16);
    EXPECT_EQ(g.thumbLength, 16);
    // At pos 0 the thumb starts right after the first arrow.
    EXPECT_EQ(g.thumbStart, 16);
    s.pos = 90;  // the last page: thumb at the track's end
    g = GeometryFor(s, 200, 16);
    // 184 is 200 minus the second 16 px arrow, the track's last pixel plus one.
    EXPECT_EQ(g.thumbStart + g.thumbLength, 184);
    // Reading the position back from the thumb's start returns the position that placed it.
    EXPECT_EQ(PositionForThumb(s, g, g.thumbStart), 90);
    // A point before the track's start gives the range minimum.
    EXPECT_EQ(PositionForThumb(s, g, 0), 0);

    s.max = 1000000;
    s.page = 1;
    s.pos = 0;
    // 168 * 1 / 1000001 rounds to 0, so the thumb is held at an 8 px minimum.
    EXPECT_EQ(GeometryFor(s, 200, 16).thumbLength, 8) << "minimum thumb";

    // Too short for two arrows: half each, no thumb, no track part.
    g = GeometryFor(s, 20, 16);
    // Two 16 px arrows do not fit in 20 px, so each takes half; pixel 9 is the first arrow and
    // pixel 10 the second.
    EXPECT_EQ(g.arrow, 10);
    EXPECT_EQ(g.thumbLength, 0);
    EXPECT_EQ(PartAt(g, 20, 9), ScrollPart::FirstArrow);
    EXPECT_EQ(PartAt(g, 20, 10), ScrollPart::SecondArrow);

    // Reset to defaults so the earlier disabled and position values do not carry over.
    s = {};
    s.max = 99;
    s.page = 10;
    // A middle position leaves track on both sides of the thumb, so all five parts are reachable.
    s.pos = 45;
    g = GeometryFor(s, 200, 16);
    EXPECT_EQ(PartAt(g, 200, 5), ScrollPart::FirstArrow);
    EXPECT_EQ(PartAt(g, 200, 195), ScrollPart::SecondArrow);
    EXPECT_EQ(PartAt(g, 200, g.thumbStart - 1), ScrollPart::TrackBefore);
    EXPECT_EQ(PartAt(g, 200, g.thumbStart), ScrollPart::Thumb);
    EXPECT_EQ(PartAt(g, 200, g.thumbStart + g.thumbLength), ScrollPart::TrackAfter);
    // Pixel 200 is one past the bar's last pixel.
    EXPECT_EQ(PartAt(g, 200, 200), ScrollPart::None);

    // Nothing to scroll, or disabled: no thumb.
    s.page = 200;
    EXPECT_EQ(GeometryFor(s, 200, 16).thumbLength, 0);
    s.page = 10;
    s.disabled = ScrollArrowsOff::Both;
    EXPECT_EQ(GeometryFor(s, 200, 16).thumbLength, 0);
}

}  // namespace
}  // namespace plat

/*
 * Tests the scroll-bar control class: its values through the scroll-information calls, the
 * requests it sends from mouse and keys, and that it draws pixel for pixel like a window's own
 * bar. ParentProc records each WM_VSCROLL and WM_HSCROLL into the shared gRequests and moves the
 * bar's position the way a scrolling window would. Codes reduces the record to its codes for
 * comparison. SetUp registers the frame and controls, clears the record and creates the parent.
 * bar() then adds a child bar with id 7, range 0 to 99 and a page of 10, so the highest position
 * is 99 - 10 + 1 = 90.
 */
#include <vector>

#include "gtest/gtest.h"
#include "plat/backend/headless/headless_desktop.h"
#include "plat/controls/button_dialog_codes.h"
#include "plat/controls/controls_registry.h"
#include "plat/controls/scroll_bar_class.h"
#include "plat/nonclient/frame_layout.h"
#include "plat/nonclient/plain_frame.h"
#include "plat/nonclient/scroll_bars.h"
#include "plat/system/sys_colors.h"
#include "plat/virtual_keys.h"
#include "plat/windowing.h"

namespace plat {
namespace {

// pos holds the HIWORD of wParam, which only means something for the thumb codes.
struct Request {
    UINT message;
    WORD code;
    int pos;
    HWND from;
};
// Shared by every test; SetUp and the steps inside a test clear it.
std::vector<Request> gRequests;

// Records the bars' requests and follows them as a scrolling window would.
LRESULT ParentProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (m != WM_VSCROLL && m != WM_HSCROLL) return DefWindowProc(h, m, w, l);
    // The bar sends its own handle in lParam, which the mouse test compares with the bar it made.
    HWND bar{HWND(std::uint64_t(l))};
    WORD code = LOWORD(w);
    gRequests.push_back({m, code, int(HIWORD(w)), bar});
    // Lines move by 1 and pages by 10, and a thumb position sets the value; other codes write back
    // the unchanged position.
    int pos = GetScrollPos(bar, SB_CTL);
    if (code == SB_LINEDOWN) pos += 1;
    if (code == SB_LINEUP) pos -= 1;
    if (code == SB_PAGEDOWN) pos += 10;
    if (code == SB_PAGEUP) pos -= 10;
    if (code == SB_THUMBPOSITION) pos = HIWORD(w);
    SetScrollPos(bar, SB_CTL, pos, TRUE);
    return 0;
}

// Just the codes, in arrival order.
std::vector<WORD> Codes()
{
    std::vector<WORD> codes;
    for (const Request& r : gRequests) codes.push_back(r.code);
    return codes;
}

class ScrollBarControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallPlainFrame();
        RegisterStandardControls();
        gRequests.clear();
        WNDCLASSEX wc;
        wc.lpfnWndProc = ParentProc;
        wc.lpszClassName = "ScrollBarTestParent";
        wc.hbrBackground = HBRUSH(HGDIOBJ(COLOR_BTNFACE + 1));
        RegisterClassEx(wc);
        parent = CreateWindowEx(0, "ScrollBarTestParent", "Bars", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 300, {});
        desk.run();
    }
    // A bar with range 0 … 99 and a page of 10.
    HWND bar(DWORD style, RECT r)
    {
        // Id 7 and the parent are fixed, so each test creates a single bar.
        HWND b = CreateWindowEx(0, kScrollBarClassName, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, r.left, r.top,
                                r.width(), r.height(), parent, ChildId(7));
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMax = 99;
        si.nPage = 10;
        SetScrollInfo(b, SB_CTL, &si, TRUE);
        desk.run();
        return b;
    }
    HeadlessDesktop desk;
    HWND parent;
};

TEST_F(ScrollBarControl, ValuesGoThroughTheScrollInformationCalls)
{
    HWND b = bar(SBS_VERT, {10, 10, 26, 210});
    SCROLLINFO si;
    si.fMask = SIF_POS;
    si.nPos = 500;
    // 500 is clamped to the last full page, 99 - 10 + 1 = 90, and the call returns that new
    // position.
    EXPECT_EQ(SetScrollInfo(b, SB_CTL, &si, TRUE), 90) << "kept within the last page";
    // SetScrollPos returns the previous position, 90, and stores 40.
    EXPECT_EQ(SetScrollPos(b, SB_CTL, 40, TRUE), 90);
    // Cleared so the read below cannot pass on values left from the set.
    si = {};
    si.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(b, SB_CTL, &si));
    EXPECT_EQ(si.nMin, 0);
    EXPECT_EQ(si.nMax, 99);
    EXPECT_EQ(si.nPage, 10u);
    EXPECT_EQ(si.nPos, 40);
    int min = -1, max = -1;
    ASSERT_TRUE(GetScrollRange(b, SB_CTL, &min, &max));
    EXPECT_EQ(max, 99);

    SCROLLBARINFO sbi;
    ASSERT_TRUE(GetScrollBarInfo(b, OBJID_CLIENT, &sbi));
    EXPECT_EQ(sbi.rcScrollBar, WindowRect(b));
    // The bar is 200 pixels high with 16-pixel arrows, so a thumb at 40 of 90 must start within
    // the track, somewhat before its middle.
    EXPECT_EQ(sbi.dxyLineButton, 16);
    EXPECT_GT(sbi.xyThumbTop, 16 + 60) << "the thumb at 40 of 90";
    EXPECT_LT(sbi.xyThumbTop, 16 + 80);

    // Nothing to scroll: the control stays where it was placed, its thumb goes.
    si.fMask = SIF_RANGE;
    // A maximum of 5 with a page of 10 leaves nothing to scroll.
    si.nMax = 5;
    SetScrollInfo(b, SB_CTL, &si, TRUE);
    ASSERT_TRUE(GetScrollBarInfo(b, OBJID_CLIENT, &sbi));
    EXPECT_TRUE(IsWindowVisible(b));
    // rgstate[3] is the thumb's state and rgstate[0] the whole bar's, as in SCROLLBARINFO.
    EXPECT_TRUE(sbi.rgstate[3] & STATE_SYSTEM_INVISIBLE);
    EXPECT_TRUE(EnableScrollBar(b, SB_CTL, ESB_DISABLE_BOTH));
    ASSERT_TRUE(GetScrollBarInfo(b, OBJID_CLIENT, &sbi));
    EXPECT_TRUE(sbi.rgstate[0] & STATE_SYSTEM_UNAVAILABLE);
}

TEST_F(ScrollBarControl, MouseSendsRequestsWithItsHandleAndRepeats)
{
    HWND b = bar(SBS_VERT, {10, 10, 26, 210});
    RECT r = WindowRect(b);
    int x = r.left + 8;
    // Pressing sends one SB_LINEDOWN, and the 450 ms hold adds two repeats; releasing sends
    // SB_ENDSCROLL, and ParentProc has stepped the position to 3.
    desk.script().move(x, r.bottom - 8).press().advance(400 + 50).release();  // the down arrow, held
    desk.run();
    EXPECT_EQ(Codes(), (std::vector<WORD>{SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}));
    for (const Request& q : gRequests) {
        EXPECT_EQ(q.message, UINT(WM_VSCROLL));
        EXPECT_EQ(q.from, b) << "the parent learns which bar";
    }
    EXPECT_EQ(GetScrollPos(b, SB_CTL), 3);
    EXPECT_EQ(GetFocus(), b) << "a tab-stop bar takes the focus when clicked";

    gRequests.clear();
    // With the thumb near the top at 3, a point 30 pixels above the bottom is on the track below
    // it.
    desk.script().click(x, r.bottom - 30);  // the track below the thumb
    desk.run();
    EXPECT_EQ(Codes(), (std::vector<WORD>{SB_PAGEDOWN, SB_ENDSCROLL}));

    gRequests.clear();
    SCROLLBARINFO sbi;
    ASSERT_TRUE(GetScrollBarInfo(b, OBJID_CLIENT, &sbi));
    // xyThumbTop is relative to the bar's window, so r.top is added; +2 lands inside the thumb.
    int y = r.top + sbi.xyThumbTop + 2;
    desk.script().drag(x, y, x, r.bottom);  // the thumb to the end
    desk.run();
    ASSERT_GE(gRequests.size(), 3u);
    EXPECT_EQ(gRequests.front().code, SB_THUMBTRACK);
    EXPECT_EQ(gRequests[gRequests.size() - 2].code, SB_THUMBPOSITION);
    // Dragging past the end yields the highest position, 90, in the final thumb position.
    EXPECT_EQ(gRequests[gRequests.size() - 2].pos, 90);
    EXPECT_EQ(gRequests.back().code, SB_ENDSCROLL);
    EXPECT_EQ(GetScrollPos(b, SB_CTL), 90);
}

TEST_F(ScrollBarControl, KeysOfTheFocusedBar)
{
    HWND b = bar(SBS_HORZ, {10, 10, 210, 26});
    SetFocus(b);
    // Only arrows are claimed, so dialog navigation leaves the arrow keys to the bar.
    EXPECT_EQ(SendMessage(b, WM_GETDLGCODE), LRESULT(DLGC_WANTARROWS));
    struct Case {
        UINT vk;
        WORD code;
    };
    // A horizontal bar also answers the vertical arrows and the page keys; the LEFT/RIGHT codes
    // share their values with UP/DOWN.
    const Case cases[] = {{VK_RIGHT, SB_LINERIGHT}, {VK_DOWN, SB_LINEDOWN}, {VK_LEFT, SB_LINELEFT}, {VK_UP, SB_LINEUP},
                          {VK_NEXT, SB_PAGEDOWN},   {VK_PRIOR, SB_PAGEUP},  {VK_HOME, SB_TOP},     {VK_END, SB_BOTTOM}};
    for (const Case& c : cases) {
        gRequests.clear();
        desk.script().key(c.vk);
        desk.run();
        EXPECT_EQ(Codes(), (std::vector<WORD>{c.code, SB_ENDSCROLL})) << "key " << c.vk;
        // Guarded so an empty record fails the comparison above without indexing past its end.
        if (!gRequests.empty()) {
            EXPECT_EQ(gRequests[0].message, UINT(WM_HSCROLL));
        }
    }
    gRequests.clear();
    EnableWindow(b, FALSE);
    // Sent directly, so the check is of the disabled control itself and does not involve the focus
    // or script.
    SendMessage(b, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_TRUE(gRequests.empty()) << "a disabled bar asks for nothing";
}

// The control is the window's own bar in a window of its own: the same values, the same pixels.
TEST_F(ScrollBarControl, DrawsLikeTheWindowsOwnBar)
{
    // The same parent class, so both bars are drawn in the same colours.
    HWND own = CreateWindowEx(0, "ScrollBarTestParent", "Own", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE, 500, 50,
                              200, 200, {});
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMax = 99;
    si.nPage = 10;
    si.nPos = 30;
    SetScrollInfo(own, SB_VERT, &si, TRUE);
    FrameLayout f = LayoutFrameOf(own);
    // An odd sum of the bar's offsets would start the track's checkerboard on the other colour;
    // changing the width by one pixel moves the window's own bar and flips the parity.
    if ((f.vscroll.left + f.vscroll.top) & 1) {
        // The track's checkerboard starts from the window's corner: the same phase as the control's.
        SetWindowPos(own, {}, 0, 0, 201, 200, SWP_NOMOVE | SWP_NOZORDER);
        f = LayoutFrameOf(own);
    }
    // The control gets the exact size of the window's bar, so the two can be compared pixel by
    // pixel.
    HWND b = bar(SBS_VERT, RECT::fromSize(10, 10, f.vscroll.width(), f.vscroll.height()));
    SetScrollPos(b, SB_CTL, 30, TRUE);
    desk.run();
    const gfx::Bitmap& screen = desk.screen();
    RECT mine = WindowRect(b);
    // The frame layout is relative to the window, so it is offset by the window's origin to screen
    // coordinates.
    RECT theirs = f.vscroll.offset(WindowRect(own).left, WindowRect(own).top);
    int differing = 0;
    for (int y = 0; y < mine.height(); ++y)
        for (int x = 0; x < mine.width(); ++x)
            if (screen.pixel(mine.left + x, mine.top + y) != screen.pixel(theirs.left + x, theirs.top + y)) ++differing;
    EXPECT_EQ(differing, 0);
    // A screenshot is written only on failure, to help inspect the differing pixels.
    if (HasFailure()) desk.saveScreenshot(::testing::TempDir() + "scroll_bar_control.png");
}

}  // namespace
}  // namespace plat

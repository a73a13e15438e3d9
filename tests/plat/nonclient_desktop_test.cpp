/*
 * Tests the plain window frame on the headless desktop. It covers drag and keyboard sizing and
 * moving, caption buttons, caption double clicks and Alt+F4, hit-test handler chaining, and the
 * scroll bar's arrow repeat, thumb and information. It also checks bars beside a client area the
 * window sets itself, and caption and size-box colours in a screenshot. RecordingProc stores
 * frame-related messages and keeps the scroll position in step with WM_VSCROLL. NonClientDesktop
 * installs the plain frame and registers the recording class, and make creates a window, runs the
 * desktop and clears the record, so each test sees only what its script causes. Scripts run on the
 * desktop's virtual clock, which makes timing exact.
 */
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "plat/backend/headless/headless_desktop.h"
#include "plat/nonclient/frame_layout.h"
#include "plat/nonclient/plain_frame.h"
#include "plat/nonclient/scroll_bars.h"
#include "plat/nonclient/tracking_loops.h"
#include "plat/system/sys_colors.h"
#include "plat/system/sys_metrics.h"
#include "plat/virtual_keys.h"
#include "plat/window/default_handlers.h"
#include "plat/windowing.h"

namespace plat {
namespace {

struct Seen {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<Seen> gSeen;

LRESULT RecordingProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (m == WM_SIZE || m == WM_SIZING || m == WM_MOVING || m == WM_ENTERSIZEMOVE || m == WM_EXITSIZEMOVE ||
        m == WM_VSCROLL || m == WM_HSCROLL || m == WM_CLOSE || m == WM_DESTROY || m == WM_SYSCOMMAND)
        gSeen.push_back({m, w, l});
    // The position follows each scroll code, so GetScrollPos reflects what the bar sent. Page down
    // moves by 10, the page size the tests set.
    if (m == WM_VSCROLL) {
        // Follow the bar as a scrolling window does.
        int pos = GetScrollPos(h, SB_VERT);
        WORD code = LOWORD(w);
        if (code == SB_LINEDOWN) pos += 1;
        if (code == SB_LINEUP) pos -= 1;
        if (code == SB_PAGEDOWN) pos += 10;
        // Thumb codes carry the new position in the high word.
        if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) pos = HIWORD(w);
        SetScrollPos(h, SB_VERT, pos, TRUE);
        return 0;
    }
    return DefWindowProc(h, m, w, l);
}

int Count(UINT message, int code = -1)
{
    int n = 0;
    for (const Seen& s : gSeen)
        if (s.message == message && (code < 0 || LOWORD(s.wParam) == code)) ++n;
    return n;
}

class NonClientDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The plain frame is installed before any window is made.
        InstallPlainFrame();
        gSeen.clear();
        WNDCLASSEX wc;
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = "NcTestWindow";
        wc.style = CS_DBLCLKS;
        wc.hbrBackground = HBRUSH(HGDIOBJ(COLOR_WINDOW + 1));
        ASSERT_NE(RegisterClassEx(wc), 0);
    }
    HWND make(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT r = {100, 100, 400, 300})
    {
        // r is in screen coordinates, and the size comes from its width and height.
        HWND h = CreateWindowEx(0, "NcTestWindow", "Sentavia", style, r.left, r.top, r.width(), r.height(), {});
        ShowWindow(h, SW_SHOW);
        desk.run();
        gSeen.clear();
        return h;
    }
    HeadlessDesktop desk;
};

TEST_F(NonClientDesktop, DraggingTheBottomRightCornerSizesLive)
{
    HWND h = make();
    // This grabs the corner pixel (399,299) of the 300x200 window at (100,100) and drags it by
    // (60,40), so right and bottom become 460 and 340.
    desk.script().drag(399, 299, 459, 339);
    desk.run();
    EXPECT_EQ(WindowRect(h), (RECT{100, 100, 460, 340}));
    EXPECT_EQ(Count(WM_ENTERSIZEMOVE), 1);
    EXPECT_EQ(Count(WM_EXITSIZEMOVE), 1);
    EXPECT_GE(Count(WM_SIZING), 2) << "sized on the way, not only at the end";
    EXPECT_GE(Count(WM_SIZE), 2);
    EXPECT_EQ(GetCapture(), HWND{});
    // The minimum tracking size holds.
    desk.script().drag(459, 339, 120, 110);
    desk.run();
    EXPECT_EQ(WindowRect(h).width(), GetSystemMetrics(SM_CXMINTRACK));
    EXPECT_EQ(WindowRect(h).height(), GetSystemMetrics(SM_CYMINTRACK));
}

TEST_F(NonClientDesktop, DraggingTheCaptionMoves)
{
    HWND h = make();
    // A caption drag by (50,30) moves the origin from (100,100) to (150,130) and keeps the size.
    desk.script().drag(200, 110, 250, 140);
    desk.run();
    EXPECT_EQ(WindowRect(h), (RECT{150, 130, 450, 330}));
    EXPECT_GE(Count(WM_MOVING), 1);
    EXPECT_EQ(Count(WM_EXITSIZEMOVE), 1);
    // Escape during a keyboard move puts it back.
    desk.script().call([h] { PostMessage(h, WM_SYSCOMMAND, SC_MOVE, 0); }).key(VK_RIGHT).key(VK_ESCAPE);
    desk.run();
    EXPECT_EQ(WindowRect(h), (RECT{150, 130, 450, 330}));
}

TEST_F(NonClientDesktop, CaptionButtonsActOnReleaseOverThem)
{
    HWND h = make();
    FrameLayout f = LayoutFrameOf(h);
    // Frame rectangles are window-relative and the window sits at (100,100), so these points are 5
    // pixels inside each button.
    POINT max{100 + f.maximize.left + 5, 100 + f.maximize.top + 5};
    POINT close{100 + f.close.left + 5, 100 + f.close.top + 5};
    // Pressing and leaving the button does nothing.
    desk.script().move(close.x, close.y).press().move(close.x - 60, close.y).release();
    desk.run();
    EXPECT_TRUE(IsWindow(h));
    EXPECT_EQ(Count(WM_CLOSE), 0);

    desk.script().click(max.x, max.y);
    desk.run();
    EXPECT_TRUE(IsZoomed(h));
    RECT work = GetWorkArea();
    RECT client = ClientRect(h);
    POINT origin;
    ClientToScreen(h, &origin);
    EXPECT_EQ(origin.x, work.left) << "the borders hang outside the work area";
    EXPECT_EQ(client.width(), work.width());

    // The layout is read again because the button moves when the window is maximized.
    FrameLayout zoomed = LayoutFrameOf(h);
    RECT w = WindowRect(h);
    desk.script().click(w.left + zoomed.maximize.left + 5, w.top + zoomed.maximize.top + 5);
    desk.run();
    EXPECT_FALSE(IsZoomed(h));
    // Restoring gives back the original rectangle.
    EXPECT_EQ(WindowRect(h), (RECT{100, 100, 400, 300}));

    desk.script().click(close.x, close.y);
    desk.run();
    EXPECT_EQ(Count(WM_CLOSE), 1);
    EXPECT_FALSE(IsWindow(h)) << "close becomes destroy";
}

TEST_F(NonClientDesktop, DoubleClickOnCaptionAndAltF4)
{
    HWND h = make();
    desk.script().doubleClick(200, 110);
    desk.run();
    EXPECT_TRUE(IsZoomed(h));
    // (300,10) lies on the maximized window's caption.
    desk.script().doubleClick(300, 10);
    desk.run();
    EXPECT_FALSE(IsZoomed(h));
    SetActiveWindow(h);
    desk.script().chord(VK_MENU, VK_F4);
    desk.run();
    EXPECT_FALSE(IsWindow(h));
}

// Holds the plain frame's hit-test, saved when CornerIsCaption replaces it, so CornerIsCaption can
// pass on the points it does not claim.
DefaultHandler gPlainHitTest = nullptr;

// A skin's hit-test: its own corner piece is caption, the rest is left to the frame it replaced.
LRESULT CornerIsCaption(HWND h, UINT m, WPARAM w, LPARAM l)
{
    RECT r = WindowRect(h);
    // Claims points within 4 pixels of the window's top-left corner on both axes.
    if (GET_X_LPARAM(l) - r.left < 4 && GET_Y_LPARAM(l) - r.top < 4) return HTCAPTION;
    return gPlainHitTest(h, m, w, l);
}

TEST_F(NonClientDesktop, AHandlerSetOverThePlainFrameChainsToIt)
{
    HWND h = make();
    // SetDefaultHandler returns the handler it replaced.
    gPlainHitTest = SetDefaultHandler(WM_NCHITTEST, CornerIsCaption);
    ASSERT_NE(gPlainHitTest, nullptr);
    // Restore puts the plain handler back even when an assertion ends the test early.
    struct Restore {
        ~Restore() { SetDefaultHandler(WM_NCHITTEST, gPlainHitTest); }
    } restore;
    EXPECT_EQ(SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(101, 101)), HTCAPTION);
    // (398,298) is outside the corner piece, so the plain frame answers bottom-right.
    EXPECT_EQ(SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(398, 298)), HTBOTTOMRIGHT);
    // Setting the plain handler back returns the skin's handler, after which (101,101) is the
    // frame's top-left again.
    EXPECT_EQ(SetDefaultHandler(WM_NCHITTEST, gPlainHitTest), DefaultHandler(CornerIsCaption));
    EXPECT_EQ(SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(101, 101)), HTTOPLEFT);
}

TEST_F(NonClientDesktop, ArrowHeldRepeatsOnTheVirtualClock)
{
    HWND h = make(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE);
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMax = 99;
    si.nPage = 10;
    SetScrollInfo(h, SB_VERT, &si, TRUE);
    FrameLayout f = LayoutFrameOf(h);
    // This point is 8 pixels inside the bottom of the vertical bar, where its down arrow is.
    POINT down{100 + f.vscroll.left + 8, 100 + f.vscroll.bottom - 8};
    int afterPress = 0, afterFirstRepeat = 0, afterLeaving = 0;
    // Timeline: the press sends one line at once, and there is still no repeat at 399 ms. The
    // first repeat comes at 400 ms, and four more follow at 50 ms steps up to 600 ms. After the
    // pointer leaves, 200 ms add nothing.
    desk.script()
        .move(down.x, down.y)
        .press()
        .call([&] { afterPress = Count(WM_VSCROLL, SB_LINEDOWN); })
        .advance(399)
        .call([&] { afterFirstRepeat = Count(WM_VSCROLL, SB_LINEDOWN); })
        .advance(1 + 50 * 4)
        .move(down.x - 100, down.y)
        .call([&] { afterLeaving = Count(WM_VSCROLL, SB_LINEDOWN); })
        .advance(200)
        .release();
    desk.run();
    EXPECT_EQ(afterPress, 1) << "one line at once";
    EXPECT_EQ(afterFirstRepeat, 1) << "nothing before 400 ms";
    EXPECT_EQ(afterLeaving, 1 + 1 + 4) << "at 400 ms, then every 50 ms";
    EXPECT_EQ(Count(WM_VSCROLL, SB_LINEDOWN), afterLeaving) << "no repeat off the arrow";
    EXPECT_EQ(Count(WM_VSCROLL, SB_ENDSCROLL), 1);
    // RecordingProc adds one per line starting from 0, so the position equals the number of lines.
    EXPECT_EQ(GetScrollPos(h, SB_VERT), afterLeaving);
}

TEST_F(NonClientDesktop, ThumbDragSendsTrackPositions)
{
    HWND h = make(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE);
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMax = 99;
    si.nPage = 10;
    SetScrollInfo(h, SB_VERT, &si, TRUE);
    SCROLLBARINFO sbi;
    ASSERT_TRUE(GetScrollBarInfo(h, OBJID_VSCROLL, &sbi));
    int x = sbi.rcScrollBar.left + 8;
    int y = sbi.rcScrollBar.top + sbi.xyThumbTop + 2;
    // Thumb travel is the bar length minus both arrow buttons and the thumb, so dragging that far
    // takes the thumb to the end.
    int track = sbi.rcScrollBar.height() - 2 * sbi.dxyLineButton;
    int thumb = sbi.xyThumbBottom - sbi.xyThumbTop;
    desk.script().drag(x, y, x, y + (track - thumb));  // to the end of the track
    desk.run();
    std::vector<int> tracked;
    for (const Seen& s : gSeen)
        if (s.message == WM_VSCROLL && LOWORD(s.wParam) == SB_THUMBTRACK) tracked.push_back(HIWORD(s.wParam));
    ASSERT_FALSE(tracked.empty());
    for (size_t i = 1; i < tracked.size(); ++i) EXPECT_NE(tracked[i], tracked[i - 1]) << "only changes are sent";
    // With nMax 99 and a page of 10, the last position is 99 - 10 + 1 = 90.
    EXPECT_EQ(tracked.back(), 90);
    ASSERT_GE(gSeen.size(), 2u);
    // The drag ends with SB_THUMBPOSITION at 90 and then SB_ENDSCROLL, the last two messages
    // recorded.
    EXPECT_EQ(LOWORD(gSeen[gSeen.size() - 2].wParam), SB_THUMBPOSITION);
    EXPECT_EQ(HIWORD(gSeen[gSeen.size() - 2].wParam), 90);
    EXPECT_EQ(LOWORD(gSeen.back().wParam), SB_ENDSCROLL);
}

TEST_F(NonClientDesktop, ScrollInformationHidesDisablesAndClamps)
{
    HWND h = make(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE);
    RECT withBars = ClientRect(h);
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMax = 99;
    si.nPage = 10;
    si.nPos = 500;
    // 500 is clamped to nMax - nPage + 1 = 90, and the call returns the clamped position.
    EXPECT_EQ(SetScrollInfo(h, SB_VERT, &si, FALSE), 90) << "position kept within the last page";
    // A page of 200 covers the whole range. SIF_DISABLENOSCROLL keeps the bar shown but disabled,
    // and it still hit-tests as the bar.
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL;
    si.nPage = 200;
    SetScrollInfo(h, SB_VERT, &si, TRUE);
    SCROLLBARINFO sbi;
    ASSERT_TRUE(GetScrollBarInfo(h, OBJID_VSCROLL, &sbi));
    EXPECT_TRUE(sbi.rgstate[0] & STATE_SYSTEM_UNAVAILABLE);
    EXPECT_EQ(SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(sbi.rcScrollBar.left + 2, sbi.rcScrollBar.top + 40)),
              HTVSCROLL);
    si.fMask = SIF_RANGE | SIF_PAGE;
    // Without SIF_DISABLENOSCROLL the horizontal bar is hidden and WS_HSCROLL is removed, so the
    // client height gains 16 pixels here.
    SetScrollInfo(h, SB_HORZ, &si, TRUE);  // nothing to scroll: the bar goes away
    EXPECT_FALSE(GetWindowStyle(h) & WS_HSCROLL);
    EXPECT_EQ(ClientRect(h).height(), withBars.height() + 16);
    // SB_CTL applies to scroll-bar controls, and this window is not one.
    EXPECT_FALSE(GetScrollInfo(h, SB_CTL, &si));
}

// A window that makes its own edge thicker in WM_NCCALCSIZE keeps its bars against its client
// area: no unpainted seam between them, and the pointer finds the bar where it is drawn.
LRESULT ThickEdgeProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    // The call records the message and lets the default compute the client rectangle, then shrinks
    // it by 3 on each side.
    LRESULT r = RecordingProc(h, m, w, l);
    if (m == WM_NCCALCSIZE) {
        // A nonzero wParam means lParam is NCCALCSIZE_PARAMS with the proposed client rectangle in
        // rgrc[0]; otherwise lParam is the RECT itself.
        RECT* c = w ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(l)->rgrc[0] : reinterpret_cast<RECT*>(l);
        *c = c->inflated(-3, -3);
    }
    return r;
}

TEST_F(NonClientDesktop, BarsStayAgainstAClientAreaTheWindowSetItself)
{
    WNDCLASSEX wc;
    wc.lpfnWndProc = ThickEdgeProc;
    wc.lpszClassName = "NcThickEdge";
    wc.hbrBackground = HBRUSH(HGDIOBJ(COLOR_WINDOW + 1));
    ASSERT_NE(RegisterClassEx(wc), 0);
    HWND h = CreateWindowEx(0, "NcThickEdge", "", WS_POPUP | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE, 100,
                            100, 200, 150, {});
    desk.run();
    const FrameLayout f = LayoutFrameOf(h);
    // WS_BORDER takes 1 pixel from the 200x150 window, the procedure takes 3 more, and the bars
    // are then carved out of that client area.
    const RECT client = RECT{1, 1, 199, 149}.inflated(-3, -3);
    const int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
    EXPECT_EQ(f.client, (RECT{client.left, client.top, client.right - cx, client.bottom - cy}));
    EXPECT_EQ(f.vscroll, (RECT{f.client.right, f.client.top, f.client.right + cx, f.client.bottom}));
    EXPECT_EQ(f.hscroll, (RECT{f.client.left, f.client.bottom, f.client.right, f.client.bottom + cy}));
    EXPECT_EQ(f.sizeBox, (RECT{f.client.right, f.client.bottom, f.vscroll.right, f.hscroll.bottom}));
    auto hit = [&](int x, int y) { return SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(100 + x, 100 + y)); };
    // Points are window-relative plus the (100,100) origin. The last client column is client, the
    // next one is the bar, and the column just past the bar is border.
    EXPECT_EQ(hit(f.client.right - 1, 40), HTCLIENT);
    EXPECT_EQ(hit(f.client.right, 40), HTVSCROLL);
    EXPECT_EQ(hit(f.vscroll.right, 40), HTBORDER);
    EXPECT_EQ(hit(40, f.client.bottom), HTHSCROLL);
    // The bar's face reaches the client's edge: its light outer line is the first pixel past it.
    const gfx::Bitmap& screen = desk.screen();
    EXPECT_NE(screen.pixel(100 + f.client.right, 100 + f.client.top + cx + 4) & 0xFFFFFF, 0u);
    EXPECT_EQ(screen.pixel(100 + f.vscroll.right, 100 + 40) & 0xFFFFFF,
              screen.pixel(100 + f.vscroll.right + 1, 100 + 40) & 0xFFFFFF)
        << "the band outside the bar is the window's edge, not the bar";
}

TEST_F(NonClientDesktop, ScreenshotOfASizeableWindowWithBothBars)
{
    // Both bars get range 0..99, a page of 25 and position 30.
    HWND h = make(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE, {60, 50, 420, 300});
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    si.nMax = 99;
    si.nPage = 25;
    si.nPos = 30;
    SetScrollInfo(h, SB_VERT, &si, TRUE);
    SetScrollInfo(h, SB_HORZ, &si, TRUE);
    SetActiveWindow(h);
    HWND other = make(WS_CAPTION | WS_SYSMENU | WS_VISIBLE, {500, 80, 760, 220});
    SetWindowText(other, "Inactive dialog");
    // Making other may activate it, so h is activated again to leave other inactive.
    SetActiveWindow(h);
    desk.run();
    desk.saveScreenshot(::testing::TempDir() + "nonclient_frame.png");
    const gfx::Bitmap& screen = desk.screen();
    // The captions' first row starts in the active navy and the inactive grey.
    EXPECT_EQ(screen.pixel(60 + 4 + 1, 50 + 4) & 0xFFFFFF, GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_EQ(screen.pixel(500 + 3 + 1, 80 + 3) & 0xFFFFFF, GetSysColor(COLOR_INACTIVECAPTION));
    FrameLayout f = LayoutFrameOf(h);
    // The size box where the two bars meet is face colour.
    EXPECT_EQ(screen.pixel(60 + f.sizeBox.left + 1, 50 + f.sizeBox.top + 1) & 0xFFFFFF, GetSysColor(COLOR_BTNFACE));
}

}  // namespace
}  // namespace plat

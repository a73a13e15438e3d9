/*
 * Tests the scroll bar control on a headless desktop. A form puts a vertical bar on a
 * client-aligned panel, and the fixture shows the form and runs queued input before each test.
 * Each test scripts clicks or keys at the bar, then checks its position, the OnScroll codes, the
 * OnChange count and what the platform's scroll info reports. The second test hands the bar's
 * requests to a controller component and checks that deleting the controller gives control back to
 * the bar.
 */
#include <gtest/gtest.h>

#include <vector>

#include "forms_fixture.h"
#include "fw/stdctrls/panel.h"
#include "fw/stdctrls/scroll_bar.h"
#include "plat/message_codes.h"
#include "plat/nonclient/scroll_bars.h"
#include "plat/virtual_keys.h"
#include "plat/window.h"

namespace fw::testing {
namespace {

using namespace plat;

// A vertical bar of range 0 … 100 with a page of 10, on a panel (its notifications come back to it
// reflected through the panel).
class ScrollBarForm : public TForm {
    FW_CLASS(ScrollBarForm, TForm)
public:
    explicit ScrollBarForm(TComponent* owner) : TForm(owner)
    {
        SetBounds(100, 100, 300, 300);
        panel = new TPanel(this);
        panel->SetAlign(alClient);
        panel->SetParent(this);
        bar = new TScrollBar(this);
        bar->SetKind(sbVertical);
        bar->SetBounds(10, 10, 16, 200);
        bar->SetParent(panel);
        // Arguments are position, minimum, maximum and page: the later three-argument call with 40
        // first makes GetScrollPos read 40, and GetScrollInfo reports a page of 10.
        bar->SetParams(0, 0, 100, 10);
        bar->SetLargeChange(10);
    }
    TPanel* panel;
    TScrollBar* bar;
};

class ScrollBarControl : public FormsDesktop {
protected:
    void SetUp() override
    {
        app.CreateForm(form);
        form->Show();
        desk.run();
    }
    // Eight pixels in from the left and bottom of a bar 16 wide is its horizontal centre inside
    // the bottom arrow, converted to screen coordinates for the scripted click.
    POINT DownArrow() { return form->bar->ClientToScreen({8, form->bar->Height() - 8}); }
    ScrollBarForm* form = nullptr;
};

TEST_F(ScrollBarControl, UserScrollsMoveThePositionThroughOnScroll)
{
    TScrollBar* bar = form->bar;
    std::vector<TScrollCode> codes;
    int changes = 0;
    bar->OnScroll = [&](TObject*, TScrollCode code, int& pos) {
        codes.push_back(code);
        if (code == scBottom) pos = 50;  // a handler may choose another position
    };
    bar->OnChange = [&](TObject*) { ++changes; };
    // One click on the arrow gives a line-down followed by an end-scroll, so the position moves 0
    // to 1 and OnChange fires once.
    desk.script().click(DownArrow().x, DownArrow().y);
    desk.run();
    EXPECT_EQ(codes, (std::vector<TScrollCode>{scLineDown, scEndScroll}));
    EXPECT_EQ(bar->Position(), 1);
    EXPECT_EQ(changes, 1);

    // PageDown moves 1 to 11, then End arrives as scBottom, where the handler replaces the
    // position with 50.
    desk.script().key(VK_NEXT).key(VK_END);
    desk.run();
    EXPECT_EQ(bar->Position(), 50);
    desk.script().key(VK_NEXT).key(VK_NEXT).key(VK_NEXT).key(VK_NEXT).key(VK_NEXT);
    desk.run();
    // From 50, five pages give 60, 70, 80 and 90, and the fifth stops at 91, which is the maximum
    // 100 minus the page 10 plus 1.
    EXPECT_EQ(bar->Position(), 91) << "the last page starts at 91";
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(bar->WindowHandle(), SB_CTL, &si));
    EXPECT_EQ(si.nPos, 91) << "the window shows the control's values";
    EXPECT_EQ(si.nPage, 10u);

    // Values set by code: kept within the range and the last page, and kept across a new window.
    bar->SetParams(500, 20, 10);
    // A minimum of 20 above a maximum of 10 is expected to leave Max at 20, with the position of
    // 500 clamped to 20.
    EXPECT_EQ(bar->Max(), 20);
    EXPECT_EQ(bar->Position(), 20);
    bar->SetParams(40, 0, 100);
    // Changing the kind swaps the bounds, so 16 by 200 becomes 200 by 16, and the new window
    // receives position 40.
    bar->SetKind(sbHorizontal);
    EXPECT_EQ(bar->Width(), 200) << "turned over, the bar keeps its size across";
    EXPECT_EQ(bar->Height(), 16);
    EXPECT_EQ(GetScrollPos(bar->WindowHandle(), SB_CTL), 40);
}

TEST_F(ScrollBarControl, AControllerTakesTheRequestsAndGoesAway)
{
    TScrollBar* bar = form->bar;
    std::vector<int> requests;
    bool scrolled = false;
    bar->OnScroll = [&](TObject*, TScrollCode, int&) { scrolled = true; };
    // The controller callback receives the raw SB_ request codes in place of OnScroll, and the bar
    // does not move itself while a controller is set.
    auto* controller = new TComponent(nullptr);
    bar->SetController(controller, [&](int code, int) { requests.push_back(code); });
    desk.script().click(DownArrow().x, DownArrow().y);
    desk.run();
    EXPECT_EQ(requests, (std::vector<int>{SB_LINEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(bar->Position(), 0) << "the controller moves the bar, not the bar itself";
    EXPECT_FALSE(scrolled);

    // Deleting the controller clears the bar's link to it, so the next click is handled by the
    // bar: requests stay at 2 and the position goes 0 to 1.
    delete controller;
    EXPECT_EQ(bar->Controller(), nullptr);
    desk.script().click(DownArrow().x, DownArrow().y);
    desk.run();
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(bar->Position(), 1);
}

}  // namespace
}  // namespace fw::testing

/*
 * Checks that a grid can hand its vertical or horizontal scrolling to a separate scroll bar on the
 * form, and take it back. The OutsideBars fixture builds on BoundGrid. MakeBar places a bar beside
 * the grid, UserScroll sends the scroll message the form gets from that bar, and OwnBarShown reads
 * the grid window's own scroll-bar style. Each test opens the data first, attaches with
 * SetExtScrollBar, and calls Run after every change so the headless desktop handles pending
 * messages before anything is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/error.h"
#include "db_grid_fixture.h"
#include "fw/data/data_set.h"
#include "fw/stdctrls/scroll_bar.h"
#include "plat/message_codes.h"
#include "plat/message_queue.h"
#include "plat/messages.h"
#include "plat/nonclient/scroll_bars.h"
#include "plat/window.h"
#include "plat/window_styles.h"

namespace grid::testing {
namespace {

using namespace fw;

class OutsideBars : public BoundGrid {
protected:
    // A bar on the form right of the grid (vertical) or below it (horizontal).
    TScrollBar* MakeBar(const std::string& name, TScrollBarKind kind)
    {
        // The form owns the bar, so it goes with the form unless it is deleted earlier, as the
        // first test does.
        auto* bar = new TScrollBar(form);
        bar->SetName(name);
        bar->SetKind(kind);
        // The grid spans x 10..272 and y 10..452. A vertical bar at x 274 sits just right of it at
        // the same height, and a horizontal bar at y 454 sits just below it at the same width.
        if (kind == sbVertical)
            bar->SetBounds(274, 10, 16, 442);
        else
            bar->SetBounds(10, 454, 262, 16);
        bar->SetParent(form);
        Run();
        return bar;
    }
    // What the bar's parent tells it when the user scrolls it.
    void UserScroll(TScrollBar* bar, int code, int pos = 0)
    {
        // The scroll code goes in the low word of wParam and the position in the high word. lParam
        // carries the bar's handle, which tells the form the message came from a control bar and
        // not its own window bar.
        plat::UINT message = bar->Kind() == sbVertical ? plat::WM_VSCROLL : plat::WM_HSCROLL;
        plat::SendMessage(form->Handle(), message, plat::MAKEWPARAM(plat::WORD(code), plat::WORD(pos)),
                          plat::LPARAM(bar->Handle().value));
        Run();
    }
    // True while the grid window's style still has the given bit, meaning the grid shows a bar of
    // its own.
    bool OwnBarShown(plat::DWORD bit) { return (plat::GetWindowStyle(grid->Handle()) & bit) != 0; }
};

TEST_F(OutsideBars, AttachingRefusingDetachingAndDestroying)
{
    Open(100);
    TScrollBar* bar = MakeBar("RecordBar", sbVertical);
    grid->VertScrollBar()->SetExtScrollBar(bar);
    Run();
    EXPECT_FALSE(OwnBarShown(plat::WS_VSCROLL)) << "the outside bar takes the window's place";
    // Max is 100 + page - 1 so that, with PageSize equal to page, the largest thumb position is
    // Max - page + 1 = 100, the last record. For example, a page of 20 gives Max 119.
    const int page = grid->PageRows();
    EXPECT_EQ(bar->Min(), 1);
    EXPECT_EQ(bar->Max(), 100 + page - 1);
    EXPECT_EQ(bar->PageSize(), page);
    EXPECT_EQ(bar->Position(), 1);

    // One grid bar per outside bar: another grid's and this grid's other bar are refused.
    auto* other = new TDBGridEh(form);
    other->SetBounds(300, 40, 90, 200);
    other->SetParent(form);
    other->SetDataSource(source);
    Run();
    // Two refusals: another grid's vertical bar, and this grid's horizontal bar. Each must throw
    // the fixed text and stay unattached.
    TDBGridEhScrollBar* const refusing[] = {other->VertScrollBar(), grid->HorzScrollBar()};
    for (TDBGridEhScrollBar* setting : refusing) {
        try {
            setting->SetExtScrollBar(bar);
            // Reached only when the attach did not throw.
            ADD_FAILURE() << "attached twice";
        } catch (const base::Error& e) {
            EXPECT_STREQ(e.what(), "RecordBar already attached to the other control.");
        }
        EXPECT_EQ(setting->ExtScrollBar(), nullptr);
    }
    EXPECT_EQ(grid->VertScrollBar()->ExtScrollBar(), bar) << "a refusal changes nothing";

    // Detached, the grid has its own bar again and the outside bar is free for another grid.
    grid->VertScrollBar()->SetExtScrollBar(nullptr);
    Run();
    EXPECT_TRUE(OwnBarShown(plat::WS_VSCROLL));
    EXPECT_EQ(bar->Controller(), nullptr);
    // The detach cleared the bar's controller, so the second grid may take it. Both grids share
    // one query, so SB_BOTTOM through the bar moves that query to record 100.
    other->VertScrollBar()->SetExtScrollBar(bar);
    UserScroll(bar, plat::SB_BOTTOM);
    EXPECT_EQ(query->RecNo(), 100) << "the other grid drives the records now";

    // A bar freed while attached leaves nothing behind in the grid.
    delete bar;
    // Checked before Run, so deleting the bar clears the grid's reference during the delete
    // itself.
    EXPECT_EQ(other->VertScrollBar()->ExtScrollBar(), nullptr);
    Run();
    EXPECT_TRUE((plat::GetWindowStyle(other->Handle()) & plat::WS_VSCROLL) != 0);
    // With lParam 0 the message counts as coming from the grid's own bar, which works again.
    plat::SendMessage(other->Handle(), plat::WM_VSCROLL, plat::SB_TOP, 0);
    EXPECT_EQ(query->RecNo(), 1);

    // A grid freed while attached lets go of the bar.
    TScrollBar* second = MakeBar("SecondBar", sbVertical);
    other->VertScrollBar()->SetExtScrollBar(second);
    delete other;
    EXPECT_EQ(second->Controller(), nullptr);
    UserScroll(second, plat::SB_LINEDOWN);
    // A line down moves the freed bar by one step by itself, with no grid behind it.
    EXPECT_EQ(second->Position(), second->Min() + 1) << "a bar of its own again";
}

TEST_F(OutsideBars, TheOutsideBarFollowsTheRecordAndDrivesTheGrid)
{
    Open(100);
    TScrollBar* bar = MakeBar("RecordBar", sbVertical);
    grid->VertScrollBar()->SetExtScrollBar(bar);
    Run();
    desk.saveWindowShot(form->Handle(), SENTAVIA_TEST_OUT "/grid_outside_bar.png");
    const int page = grid->PageRows();
    // held is the number of records the data link buffers. From record 1, a line down lands on
    // held + 1; with 20 rows held, that is record 21.
    const int held = grid->DataLink()->RecordCount();
    struct Case {
        const char* what;
        int code;
        int pos;
        bool tracking;
        int recNo;  // afterwards, from the first record
    };
    // SB_THUMBPOSITION always moves the record. SB_THUMBTRACK moves it only with tracking on.
    // Because Min is 1, pos 40 is record 40.
    const Case cases[] = {
        {"line down takes the record below the last row", plat::SB_LINEDOWN, 0, false, held + 1},
        {"page down", plat::SB_PAGEDOWN, 0, false, 1 + page},
        {"bottom", plat::SB_BOTTOM, 0, false, 100},
        {"thumb position", plat::SB_THUMBPOSITION, 40, false, 40},
        {"thumb track without tracking moves nothing", plat::SB_THUMBTRACK, 40, false, 1},
        {"thumb track with tracking", plat::SB_THUMBTRACK, 40, true, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from record 1, with tracking set before the scroll.
        query->First();
        grid->VertScrollBar()->SetTracking(c.tracking);
        Run();
        UserScroll(bar, c.code, c.pos);
        EXPECT_EQ(query->RecNo(), c.recNo);
        EXPECT_EQ(bar->Position(), c.recNo) << "the bar follows the record";
        // The grid's current row is the title rows plus the buffer slot of the active record.
        EXPECT_EQ(grid->Row(), grid->TitleRows() + grid->DataLink()->ActiveRecord());
    }
    // Moved by code, too.
    query->MoveBy(-10);
    Run();
    EXPECT_EQ(bar->Position(), query->RecNo());

    // The mouse on the bar itself: the thumb dragged to the middle.
    query->First();
    Run();
    // The point lies 8 pixels in and 20 down, on the thumb while it sits at the top. The drag
    // covers half the bar's 442-pixel height less 24, which brings the record near the middle of
    // 100.
    plat::POINT top = bar->ClientToScreen({8, 16 + 4});
    desk.script().drag(top.x, top.y, top.x, top.y + 442 / 2 - 24);
    Run();
    EXPECT_GT(query->RecNo(), 30);
    EXPECT_LT(query->RecNo(), 70);
    EXPECT_EQ(bar->Position(), query->RecNo());
}

TEST_F(OutsideBars, AnOutsideHorizontalBarTakesTheCoreValues)
{
    Open(20);
    // A second 233-wide column beside the first is wider than the 262-pixel grid, so the grid
    // needs a horizontal bar.
    TDBGridColumnEh* second = grid->Columns()->Add();
    second->SetFieldName("descr");
    second->SetWidth(233);
    Run();
    ASSERT_TRUE(OwnBarShown(plat::WS_HSCROLL)) << "two wide columns need a bar";
    TScrollBar* bar = MakeBar("ColumnBar", sbHorizontal);
    grid->HorzScrollBar()->SetExtScrollBar(bar);
    Run();
    EXPECT_FALSE(OwnBarShown(plat::WS_HSCROLL));
    // The range comes from the grid's core scroll values, not from the column count. With two
    // columns, one line right already reaches the largest first visible column, at 127.
    EXPECT_EQ(bar->Max(), 127);
    EXPECT_EQ(bar->Position(), 0);
    const int firstCol = grid->FirstVisibleCol();
    UserScroll(bar, plat::SB_LINERIGHT);
    EXPECT_EQ(grid->FirstVisibleCol(), firstCol + 1);
    EXPECT_EQ(bar->Position(), 127) << "the last column is the largest first one";
    UserScroll(bar, plat::SB_LEFT);
    EXPECT_EQ(grid->FirstVisibleCol(), firstCol);
    EXPECT_EQ(bar->Position(), 0);

    // In right-to-left layout the outside bar runs the other way, as the window's own would.
    grid->SetBiDiMode(bdRightToLeft);
    Run();
    EXPECT_EQ(bar->Position(), 127) << "the first columns at the bar's right end";
    UserScroll(bar, plat::SB_LINELEFT);
    EXPECT_EQ(grid->FirstVisibleCol(), firstCol + 1);
    EXPECT_EQ(bar->Position(), 0);
    grid->SetBiDiMode(bdLeftToRight);
    Run();

    // Detaching gives the horizontal bar back to the grid window.
    grid->HorzScrollBar()->SetExtScrollBar(nullptr);
    Run();
    EXPECT_TRUE(OwnBarShown(plat::WS_HSCROLL)) << "given back to the window";
}

}  // namespace
}  // namespace grid::testing

#include <gtest/gtest.h>

#include <functional>

#include "db_grid_fixture.h"
#include "fw/data/data_set.h"
#include "plat/message_codes.h"
#include "plat/nonclient/scroll_bars.h"
#include "plat/system/sys_metrics.h"
#include "plat/window.h"
#include "plat/window_pos.h"
#include "plat/window_styles.h"

namespace grid::testing {
namespace {

using namespace fw;

plat::SCROLLINFO VertInfo(TDBGridEh* grid)
{
    plat::SCROLLINFO info;
    info.fMask = plat::SIF_ALL;
    plat::GetScrollInfo(grid->Handle(), plat::SB_VERT, &info);
    return info;
}

TEST_F(BoundGrid, ShowsTheRecordsThatFitAndFollowsTheCurrentOne)
{
    Open(100);
    desk.saveWindowShot(form->Handle(), SENTAVIA_TEST_OUT "/grid_bound.png");
    const TRect client = grid->ClientRect();
    // Inside the one-pixel flat frame, less the vertical bar; the column fits, so no horizontal one.
    EXPECT_EQ(client.right - client.left, 260 - plat::GetSystemMetrics(plat::SM_CXVSCROLL));
    EXPECT_EQ(client.bottom - client.top, 440);
    const int step = grid->StandardRowHeight() + 1;
    const int title = grid->RowHeights(0) + 1;
    const int fit = (client.bottom - client.top - title) / step;
    EXPECT_EQ(grid->DataLink()->BufferCount(), fit);
    EXPECT_EQ(grid->CellRows(), 1 + fit);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(CellText(0), "Entry 0001");

    plat::SCROLLINFO info = VertInfo(grid);
    EXPECT_EQ(info.nMin, 1);
    EXPECT_EQ(int(info.nPage), grid->PageRows());
    EXPECT_EQ(info.nMax, 100 + int(info.nPage) - 1);
    EXPECT_EQ(info.nPos, 1);

    query->MoveBy(3);
    Run();
    EXPECT_EQ(grid->Row(), 4);
    query->Last();
    Run();
    EXPECT_EQ(grid->Row(), grid->CellRows() - 1);
    EXPECT_EQ(CellText(grid->CellRows() - 2), "Entry 0100");
    EXPECT_EQ(VertInfo(grid).nPos, 100);

    // Closed and opened again, as a search does it, the bar comes back with the record range.
    query->Close();
    query->Open();
    Run();
    info = VertInfo(grid);
    EXPECT_TRUE(plat::GetWindowLongPtr(grid->Handle(), plat::GWL_STYLE) & plat::WS_VSCROLL);
    EXPECT_EQ(info.nMin, 1);
    EXPECT_EQ(info.nMax, 100 + int(info.nPage) - 1);
    EXPECT_EQ(info.nPos, 1);
}
}  // namespace
}  // namespace grid::testing

namespace grid::testing {
namespace {

using namespace fw;

// Each scroll request moves the record source; the rows follow it.
TEST_F(BoundGrid, ScrollRequestsMoveTheRecordSource)
{
    Open(100);
    const int page = grid->PageRows();
    const int held = grid->DataLink()->RecordCount();
    ASSERT_EQ(page, held);  // no row is only partly visible
    struct Case {
        const char* what;
        std::function<void()> before;
        int code;
        int recNo;      // afterwards
        int firstShown; // record number in the first data row
    };
    const Case cases[] = {
        {"line up at the top stays", [] {}, plat::SB_LINEUP, 1, 1},
        {"line down from the first row takes the record below the last one", [] {}, plat::SB_LINEDOWN, held + 1, 2},
        {"page down", [] {}, plat::SB_PAGEDOWN, 1 + page, 1 + page - held + 1},
        {"bottom", [] {}, plat::SB_BOTTOM, 100, 100 - held + 1},
        {"line up from the bottom shows the record above the first row", [this] { query->Last(); },
         plat::SB_LINEUP, 100 - held, 100 - held},
        {"top", [this] { query->Last(); }, plat::SB_TOP, 1, 1},
        {"a thumb drag without tracking moves nothing", [] {}, plat::SB_THUMBTRACK, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        query->First();
        Run();
        c.before();
        Run();
        SendScroll(c.code);
        EXPECT_EQ(query->RecNo(), c.recNo);
        EXPECT_EQ(grid->DataLink()->FirstRecord() + 1, c.firstShown);
        EXPECT_EQ(grid->Row(), grid->TitleRows() + grid->DataLink()->ActiveRecord());
        EXPECT_EQ(VertInfo(grid).nPos, c.recNo);
    }
}

TEST_F(BoundGrid, DraggingTheThumbToTheMiddleGoesToTheMiddleRecord)
{
    Open(1000);
    // The bar's thumb, in screen coordinates: the bar is right of the client area.
    plat::POINT top{grid->ClientRect().right + 8, 20};
    plat::ClientToScreen(grid->Handle(), &top);
    const int barHeight = grid->ClientRect().bottom;
    desk.script().drag(top.x, top.y, top.x, top.y + barHeight / 2 - 20);
    Run();
    EXPECT_GT(query->RecNo(), 300);
    EXPECT_LT(query->RecNo(), 700);
    EXPECT_EQ(VertInfo(grid).nPos, query->RecNo());
    EXPECT_EQ(grid->Row(), grid->TitleRows() + grid->DataLink()->ActiveRecord());
}

TEST_F(BoundGrid, AnEmptyResultShowsOneBlankRowAndNothingToScroll)
{
    Open(30);
    query->Close();
    query->SQL().SetText("select * from dict where basicname like('%nothing%')");
    query->Open();
    Run();
    EXPECT_EQ(grid->CellRows(), grid->TitleRows() + 1);
    // Nothing to scroll: the bar goes.
    plat::SCROLLBARINFO bar;
    plat::GetScrollBarInfo(grid->Handle(), plat::OBJID_VSCROLL, &bar);
    EXPECT_TRUE(bar.rgstate[0] & plat::STATE_SYSTEM_INVISIBLE);
    // Reopening lists everything again from the first record in the first data row.
    query->Close();
    query->SQL().SetText("select * from dict order by basicname asc");
    query->Open();
    Run();
    EXPECT_EQ(grid->Row(), grid->TitleRows());
    EXPECT_EQ(CellText(0), "Entry 0001");
    EXPECT_EQ(grid->DataLink()->RecordCount(), 30 < grid->PageRows() ? 30 : grid->PageRows());
}

}  // namespace
}  // namespace grid::testing

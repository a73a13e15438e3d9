#include <gtest/gtest.h>

#include "db_grid_fixture.h"
#include "fw/data/data_set.h"
#include "plat/message_codes.h"
#include "plat/nonclient/scroll_bars.h"
#include "plat/system/sys_metrics.h"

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
}
}  // namespace
}  // namespace grid::testing

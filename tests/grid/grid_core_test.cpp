// The core grid on the headless desktop: the current cell, errors, scrolling, the mouse.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "grid_fixture.h"
#include "plat/input.h"
#include "plat/message_codes.h"
#include "plat/message_queue.h"
#include "plat/messages.h"
#include "plat/nonclient/scroll_bars.h"
#include "plat/paint.h"
#include "plat/virtual_keys.h"

namespace grid::testing {
namespace {

using namespace fw;

// The program's list: indicator and one column of 233, a title row, row selection.
void ProgramLayout(TTestGrid* g, int rows)
{
    // With no scroll bars the whole 260-pixel client holds the indicator column of 11 and the data
    // column of 233, each followed by a one-pixel line.
    g->SetScrollBars(ssNone);
    g->SetCellColumns(2);
    g->SetCellRows(rows);
    g->SetColWidths(0, 11);
    g->SetColWidths(1, 233);
    g->SetStandardRowHeight(15);
    g->SetRowHeights(0, 17);
    g->SetCoreOptions({gcoFixedVertLine, gcoFixedHorzLine, gcoVertLine, gcoHorzLine, gcoColSizing, gcoColMoving,
                       gcoTabs, gcoRowSelect});
}

// Returns the message of an EInvalidGridOperationEh thrown by f, or an empty string when f returns
// normally; any other exception leaves this function uncaught.
std::string ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EInvalidGridOperationEh& e) {
        return e.what();
    }
    return "";
}

TEST_F(GridDesktop, CellRectanglesAndHitsOfTheProgramsLayout)
{
    ProgramLayout(grid, 41);
    SetClientSize(260, 440);
    struct Case {
        int col, row;
        TRect rect;
    } cases[] = {
        {0, 0, {0, 0, 11, 17}},
        {1, 0, {12, 0, 245, 17}},
        {0, 1, {0, 18, 11, 33}},
        {1, 1, {12, 18, 245, 33}},
        {1, 27, {12, 434, 245, 440}},  // the row cut by the bottom edge
        {1, 28, {}},                    // below the view
    };
    for (const Case& c : cases) EXPECT_EQ(grid->CellBounds(c.col, c.row), c.rect) << c.col << "," << c.row;
    // Passing true takes in the lines after the range, so the right and bottom edges are 246 and
    // 18 instead of 245 and 17.
    EXPECT_EQ(grid->GridRectToClient({0, 0, 1, 0}, true), (TRect{0, 0, 246, 18}));
    EXPECT_EQ(grid->CellAt(11, 17), (TGridCoord{0, 0}));  // on both lines: the cell before them
    // At y 100, (100 - 18) / 16 is 5, which is row 1 + 5 = 6; at x 250, past column 1 and its
    // line, there is no cell.
    EXPECT_EQ(grid->CellAt(100, 100), (TGridCoord{1, 6}));
    EXPECT_EQ(grid->CellAt(250, 100), (TGridCoord{-1, -1}));
    // Row 26 ends at 18 + 25 * 16 + 15 = 433, inside 440, while row 27 is cut, so 26 rows are
    // fully visible.
    EXPECT_EQ(grid->FullyVisibleRows(), 26);
}

TEST_F(GridDesktop, RowSelectionKeepsTheCurrentColumnAndSpansTheRow)
{
    ProgramLayout(grid, 10);
    grid->SetCellColumns(4);
    // With row selection the current cell goes to column 1, the first one after the fixed column,
    // while the anchor keeps column 3, so the selection spans columns 1 to 3 of row 5.
    grid->SetCurrentCell(3, 5, true, true);
    EXPECT_EQ(grid->Current(), (TGridCoord{1, 5}));
    EXPECT_EQ(grid->Anchor(), (TGridCoord{3, 5}));
    EXPECT_EQ(grid->Selection(), (TGridCellRangeEh{1, 5, 3, 5}));
    // The refusing hook leaves everything as it was.
    grid->refuseCells = true;
    grid->SetCurrentCell(1, 2, true, true);
    EXPECT_EQ(grid->Current(), (TGridCoord{1, 5}));
}

TEST_F(GridDesktop, MisuseIsRefusedWithTheFixedTextsAndChangesNothing)
{
    grid->SetCellColumns(4);
    grid->SetCellRows(4);
    struct Case {
        std::function<void()> call;
        std::string text;
    } cases[] = {
        {[&] { grid->SetCurrentCell(4, 1, true, true); }, "Grid index out of range"},
        {[&] { grid->SetCurrentCell(1, -1, true, true); }, "Grid index out of range"},
        {[&] { grid->SetColWidths(4, 10); }, "Grid index out of range"},
        {[&] { grid->SetRowHeights(-1, 10); }, "Grid index out of range"},
        {[&] { grid->SetColTabStops(9, false); }, "Grid index out of range"},
        {[&] { grid->SetFixedColumnCount(-1); }, "Grid index out of range"},
        {[&] { grid->SetFixedColumnCount(4); }, "Fixed column count must be less than column count"},
        {[&] { grid->SetFixedRowCount(4); }, "Fixed row count must be less than row count"},
        {[&] { grid->SetContraColCount(-1); }, "FContraColCount can not be negative."},
        {[&] { grid->SetContraRowCount(-2); }, "FContraRowCount can not be negative."},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.call), c.text);
    // After every refused call the counts and widths still hold their defaults: one fixed column,
    // no contra columns and a width of 64.
    EXPECT_EQ(grid->CellColumns(), 4);
    EXPECT_EQ(grid->FixedColumnCount(), 1);
    EXPECT_EQ(grid->ContraColCount(), 0);
    EXPECT_EQ(grid->ColWidths(3), 64);
    // A refused SetColWidths must store no width.
    EXPECT_FALSE(grid->HasStoredColWidths());

    // Counts below 1 become 1, and the fixed count follows them down.
    grid->SetCellColumns(0);
    EXPECT_EQ(grid->CellColumns(), 1);
    EXPECT_EQ(grid->FixedColumnCount(), 0);
    // Reading past the column count returns the default width rather than throwing.
    EXPECT_EQ(grid->ColWidths(5), 64);  // unset entries read the default
}

TEST_F(GridDesktop, HorizontalThumbMapsLinearlyAndSmallGridsIgnoreTheBar)
{
    grid->SetScrollBars(ssHorizontal);
    grid->SetCellColumns(20);
    grid->SetCellRows(3);
    Run();
    int largest = grid->MaxFirstVisibleCol();
    ASSERT_GT(largest, 10);
    plat::SCROLLINFO si;
    si.fMask = plat::SIF_RANGE;
    plat::GetScrollInfo(grid->Handle(), plat::SB_HORZ, &si);
    // While the columns don't all fit, the bar's range is 0 to 127, whatever the number of
    // columns.
    EXPECT_EQ(si.nMax, 127);
    auto send = [&](int code, int pos = 0) {
        plat::SendMessage(grid->Handle(), plat::WM_HSCROLL, plat::MAKEWPARAM(code, pos), 0);
        return grid->FirstVisibleCol();
    };
    struct Case {
        int code, pos, col;
    } cases[] = {
        {plat::SB_THUMBPOSITION, 0, 1},
        {plat::SB_THUMBPOSITION, 127, largest},
        {plat::SB_THUMBPOSITION, 64, 1 + (64 * (largest - 1) + 63) / 127},
        {plat::SB_THUMBTRACK, 0, 1 + (64 * (largest - 1) + 63) / 127},  // no tracking by default
        {plat::SB_TOP, 0, 1},
        {plat::SB_LINERIGHT, 0, 2},
        {plat::SB_LINELEFT, 0, 1},
        {plat::SB_LINELEFT, 0, 1},
        {plat::SB_PAGERIGHT, 0, 1 + grid->FullyVisibleCols() - 1},
        {plat::SB_BOTTOM, 0, largest},
        {plat::SB_LINERIGHT, 0, largest},
    };
    for (const Case& c : cases) EXPECT_EQ(send(c.code, c.pos), c.col) << "code " << c.code << " pos " << c.pos;
    // At the largest first column the bar stands at 127, the end of its range.
    EXPECT_EQ(plat::GetScrollPos(grid->Handle(), plat::SB_HORZ), 127);

    // All columns fit: no range, and requests change nothing.
    grid->SetCellColumns(3);
    Run();
    si.fMask = plat::SIF_RANGE;
    plat::GetScrollInfo(grid->Handle(), plat::SB_HORZ, &si);
    EXPECT_EQ(si.nMax, 0);
    EXPECT_EQ(grid->FirstVisibleCol(), 1);
    EXPECT_EQ(send(plat::SB_LINERIGHT), 1);
    EXPECT_EQ(send(plat::SB_BOTTOM), 1);
}

TEST_F(GridDesktop, ShortScrollsMoveThePixelsAndLongJumpsRepaintAll)
{
    grid->SetScrollBars(ssNone);
    grid->SetCellRows(200);
    Run();
    TRect client = grid->ClientRect();
    // Scrolling by one row must leave only the uncovered strip to repaint; the other pixels are
    // moved.
    grid->SetFirstVisible(1, 2);
    EXPECT_EQ(grid->topLeftChanges, 1);
    TRect update;
    ASSERT_TRUE(plat::GetUpdateRect(grid->Handle(), &update, plat::FALSE));
    EXPECT_LT(update.height(), client.height() / 2) << "one row: only the uncovered strip";
    Run();
    // A jump of about 150 rows repaints the whole client instead.
    grid->SetFirstVisible(1, 150);
    ASSERT_TRUE(plat::GetUpdateRect(grid->Handle(), &update, plat::FALSE));
    EXPECT_EQ(update, client);
    EXPECT_EQ(grid->FirstVisibleRow(), 150);
}

TEST_F(GridDesktop, DraggingATitleBoundarySizesTheColumn)
{
    ProgramLayout(grid, 10);
    grid->widthChanges = 0;
    Run();
    // The boundary of the data column is at 245 in the title row.
    plat::POINT start = Screen(246, 8);
    desk.script().move(start.x, start.y);
    Run();
    EXPECT_EQ(desk.cursor(), plat::LoadCursor(plat::IDC_SIZEWE));
    desk.script().drag(start.x, start.y, start.x - 100, start.y);
    Run();
    // Dragging 100 pixels left takes 100 from the width of 233; one change is reported and the
    // mouse state goes back to normal after the release.
    EXPECT_EQ(grid->ColWidths(1), 233 - 100);
    EXPECT_EQ(grid->widthChanges, 1);
    EXPECT_EQ(grid->MouseState(), grsNormal);

    // Down to a width of 1 or less: nothing changes.
    plat::POINT now = Screen(12 + 133, 8);
    desk.script().drag(now.x, now.y, Screen(12, 8).x, now.y);
    Run();
    EXPECT_EQ(grid->ColWidths(1), 133);
    EXPECT_EQ(grid->widthChanges, 1);
}

TEST_F(GridDesktop, DraggingATitleMovesTheColumnWithItsWidth)
{
    grid->SetScrollBars(ssNone);
    grid->SetCellColumns(4);
    grid->SetColWidths(1, 40);
    grid->SetCoreOptions(kDefaultCoreOptions + TGridCoreOptionsEh{gcoColMoving});
    grid->SetCurrentCell(1, 1, true, true);
    Run();
    TRect from = grid->CellBounds(1, 0);
    TRect to = grid->CellBounds(3, 0);
    // The drag runs from column 1's title to column 3's title at the same height.
    desk.script().drag(Screen(from.left + 5, 5).x, Screen(0, 5).y, Screen(to.left + 5, 5).x, Screen(0, 5).y);
    Run();
    ASSERT_EQ(grid->moves.size(), 1u);
    EXPECT_EQ(grid->moves[0], (std::pair<int, int>{1, 3}));
    // The width of 40 travels with the column to index 3, and index 1 now holds a column of the
    // default width 64.
    EXPECT_EQ(grid->ColWidths(3), 40);
    EXPECT_EQ(grid->ColWidths(1), 64);
    EXPECT_EQ(grid->Current().X, 3);  // the current column travels with it
}

TEST_F(GridDesktop, CoreKeysMoveTheCurrentCell)
{
    grid->SetScrollBars(ssNone);
    grid->SetCellColumns(6);
    grid->SetCellRows(50);
    // A width of 0 hides column 3, so Right and Tab go from column 2 to column 4.
    grid->SetColWidths(3, 0);  // hidden: stepped over
    grid->SetCoreOptions(kDefaultCoreOptions + TGridCoreOptionsEh{gcoTabs});
    grid->SetFocus();
    Run();
    // Page Down and Page Up move by this many rows.
    int page = grid->FullyVisibleRows();
    struct Case {
        unsigned short key;
        TShiftState shift;
        TGridCoord cell;
    } cases[] = {
        {plat::VK_DOWN, {}, {1, 2}},
        {plat::VK_RIGHT, {}, {2, 2}},
        {plat::VK_RIGHT, {}, {4, 2}},
        {plat::VK_END, {}, {5, 2}},
        {plat::VK_RIGHT, {}, {5, 2}},
        {plat::VK_HOME, {}, {1, 2}},
        {plat::VK_NEXT, {}, {1, 2 + page}},
        {plat::VK_PRIOR, {}, {1, 2}},
        {plat::VK_END, {ssCtrl}, {5, 49}},
        {plat::VK_HOME, {ssCtrl}, {1, 1}},
        {plat::VK_UP, {}, {1, 1}},
        {plat::VK_TAB, {ssShift}, {1, 1}},  // before the first cell: stays
        {plat::VK_TAB, {}, {2, 1}},
        {plat::VK_TAB, {}, {4, 1}},
        {plat::VK_TAB, {}, {5, 1}},
        {plat::VK_TAB, {}, {1, 2}},         // past the last column: the next row
        {plat::VK_TAB, {ssShift}, {5, 1}},
    };
    for (const Case& c : cases) {
        unsigned short key = c.key;
        grid->KeyDown(key, c.shift);
        EXPECT_EQ(grid->Current(), c.cell) << "key " << c.key;
    }
    // Shift with range selection moves the other corner only.
    unsigned short key = plat::VK_DOWN;
    grid->KeyDown(key, {ssShift});
    EXPECT_EQ(grid->Current(), (TGridCoord{5, 1}));
    EXPECT_EQ(grid->Selection(), (TGridCellRangeEh{5, 1, 5, 2}));
}

TEST_F(GridDesktop, DefaultDrawingShowsFixedCellsLinesAndTheSelection)
{
    grid->SetScrollBars(ssNone);
    grid->SetCellColumns(4);
    grid->SetCellRows(12);
    grid->SetFocus();
    grid->SetCurrentCell(2, 3, true, true);
    grid->Invalidate();
    Run();
    // The first paint is dropped so that only the forced repaint below is counted.
    grid->drawn.clear();
    grid->Invalidate();
    plat::UpdateWindow(grid->Handle());
    // Every visible cell was drawn once, from the top row by row.
    EXPECT_EQ(grid->drawn.size(), 4u * 12u);
    desk.saveScreenshot(SENTAVIA_TEST_OUT "/grid_core_default.png");
    auto at = [&](int x, int y) {
        plat::POINT p = Screen(x, y);
        return fw::TColor(desk.screen().pixel(p.x, p.y));
    };
    TRect fixed = grid->CellBounds(0, 0);
    TRect data = grid->CellBounds(1, 1);
    EXPECT_EQ(at(fixed.left + 3, fixed.top + 3), ColorToRGB(clBtnFace));
    EXPECT_EQ(at(data.left + 5, data.top + 5), ColorToRGB(clWindow));
    // The pixel just right of a cell is its line: silver after data cells, black after fixed ones.
    EXPECT_EQ(at(data.right, data.top + 5), clSilver) << "a data line";
    EXPECT_EQ(at(fixed.right, fixed.top + 5), clBlack) << "a fixed line";
}

// Each cell is painted in the rectangle its bounds and hit test give: the contra column and row
// too, which start past the line that parts them from the scrolled cells.
TEST_F(GridDesktop, CellsArePaintedInTheirOwnRectangles)
{
    grid->SetScrollBars(ssNone);
    grid->SetCellColumns(6);
    grid->SetCellRows(8);
    grid->SetContraColCount(1);
    grid->SetContraRowCount(1);
    // The contra column and row take the indices just past the counts, 6 and 8, which gives the
    // corner cell (6, 8) checked below.
    grid->SetColWidths(6, 30);
    grid->SetRowHeights(8, 20);
    std::map<std::pair<int, int>, TRect> painted;
    // The rectangle is filed under the cell that was last added to drawn, so drawn must be
    // appended before paintCell is called.
    grid->paintCell = [&](const TRect& r) { painted[{grid->drawn.back().X, grid->drawn.back().Y}] = r; };
    for (TBiDiMode mode : {bdLeftToRight, bdRightToLeft}) {
        SCOPED_TRACE(mode == bdRightToLeft ? "right to left" : "left to right");
        grid->SetBiDiMode(mode);
        Run();
        painted.clear();
        grid->Invalidate();
        plat::UpdateWindow(grid->Handle());
        EXPECT_TRUE(painted.count({6, 8})) << "the contra corner cell";
        desk.saveScreenshot(std::string(SENTAVIA_TEST_OUT) + (mode == bdRightToLeft ? "/grid_contra_rtl.png" : "/grid_contra.png"));
        for (const auto& [cell, r] : painted) {
            const TRect b = grid->CellBounds(cell.first, cell.second);
            // A cell cut by the contra cells is painted whole and clipped.
            if (b.width() < grid->ColWidths(cell.first) || b.height() < grid->RowHeights(cell.second)) continue;
            EXPECT_EQ(r, b) << cell.first << "," << cell.second;
            // The centre of each painted rectangle must hit-test back to the same cell, in both
            // reading directions.
            EXPECT_EQ(grid->CellAt((r.left + r.right) / 2, (r.top + r.bottom) / 2), (TGridCoord{cell.first, cell.second}));
        }
    }
}

}  // namespace
}  // namespace grid::testing

// Right-to-left layout: the cells run from the right edge, the keys and the horizontal bar turn round.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "db_grid_fixture.h"
#include "fw/data/data_set.h"
#include "grid_fixture.h"
#include "plat/input.h"
#include "plat/message_codes.h"
#include "plat/message_queue.h"
#include "plat/messages.h"
#include "plat/nonclient/scroll_bars.h"
#include "plat/virtual_keys.h"

namespace grid::testing {
namespace {

using namespace fw;

// Each pixel of a cell's rectangle and the pixel's hit test agree, and the whole picture is the
// left-to-right one turned over: a client 260 wide maps x to 259 − x.
TEST_F(GridDesktop, MirroredCellRectanglesAndHits)
{
    grid->SetScrollBars(ssNone);
    grid->SetBiDiMode(bdRightToLeft);
    SetClientSize(260, 440);
    struct Setup {
        const char* what;
        std::function<void()> apply;
    };
    const Setup program{"the program's list", [&] {
                            grid->SetCellColumns(2);
                            grid->SetColWidths(0, 11);
                            grid->SetColWidths(1, 233);
                        }};
    // Seven normal columns scrolled to the fourth, the seventh cut by a contra column of 30.
    const Setup scrolled{"scrolled, with a contra column", [&] {
                             grid->SetCellColumns(8);
                             grid->SetContraColCount(1);
                             grid->SetColWidths(0, 20);
                             grid->SetColWidths(8, 30);
                             grid->SetFirstVisible(3, 1);
                         }};
    struct RectCase {
        const Setup* setup;
        int col, row;
        TRect rect;
    } rects[] = {
        {&program, 0, 0, {249, 0, 260, 24}},   // the indicator, on the right
        {&program, 1, 0, {15, 0, 248, 24}},
        {&program, 1, 1, {15, 25, 248, 49}},
        {&scrolled, 0, 1, {240, 25, 260, 49}},  // fixed
        {&scrolled, 3, 1, {175, 25, 239, 49}},  // the first scrolled column, next to it
        {&scrolled, 2, 1, {}},                  // scrolled out
        {&scrolled, 6, 1, {32, 25, 44, 49}},    // cut by the contra column
        {&scrolled, 8, 1, {1, 25, 31, 49}},     // contra: at the left edge
    };
    struct HitCase {
        const Setup* setup;
        int x, y;
        TGridCoord cell;
    } hits[] = {
        {&program, 259, 5, {0, 0}},
        {&program, 248, 5, {0, 0}},  // on the line: the cell before it, on its right
        {&program, 247, 30, {1, 1}},
        {&program, 14, 30, {1, 1}},
        {&program, 13, 30, {-1, -1}},  // past the last column, on its left
        {&program, 0, 30, {-1, -1}},
        {&scrolled, 250, 30, {0, 1}},
        {&scrolled, 200, 30, {3, 1}},
        {&scrolled, 35, 30, {6, 1}},
        {&scrolled, 0, 30, {8, 1}},  // the leftmost pixel column belongs to the contra cell's line
        {&scrolled, 20, 30, {8, 1}},
    };
    for (const Setup* setup : {&program, &scrolled}) {
        SCOPED_TRACE(setup->what);
        setup->apply();
        Run();
        for (const RectCase& c : rects) {
            if (c.setup != setup) continue;
            EXPECT_EQ(grid->CellBounds(c.col, c.row), c.rect) << c.col << "," << c.row;
        }
        for (const HitCase& c : hits) {
            if (c.setup != setup) continue;
            EXPECT_EQ(grid->CellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
        }
        // Every pixel of every shown cell hit-tests to that cell.
        for (int col = 0; col < grid->CellColumns() + grid->ContraColCount(); ++col) {
            const TRect r = grid->CellBounds(col, 1);
            for (int x = r.left; x < r.right; ++x) ASSERT_EQ(grid->CellAt(x, r.top), (TGridCoord{col, 1})) << x;
        }
    }
    EXPECT_EQ(grid->GridRectToClient({0, 0, 0, 1}, true), (TRect{239, 0, 260, 50}));
}

// The bar is not mirrored, so it runs the other way: its left end and left arrow go toward the
// last columns. The core's Left and Right keys swap too.
TEST_F(GridDesktop, InRightToLeftLayoutTheHorizontalBarAndTheArrowKeysTurnRound)
{
    grid->SetScrollBars(ssHorizontal);
    grid->SetCellColumns(20);
    grid->SetCellRows(3);
    grid->SetBiDiMode(bdRightToLeft);
    Run();
    const int largest = grid->MaxFirstVisibleCol();
    ASSERT_GT(largest, 10);
    EXPECT_EQ(plat::GetScrollPos(grid->Handle(), plat::SB_HORZ), 127) << "the first columns: thumb on the right";
    auto send = [&](int code, int pos = 0) {
        plat::SendMessage(grid->Handle(), plat::WM_HSCROLL, plat::MAKEWPARAM(code, pos), 0);
        return grid->FirstVisibleCol();
    };
    struct Case {
        int code, pos, col;
    } cases[] = {
        {plat::SB_LINELEFT, 0, 2},
        {plat::SB_LINERIGHT, 0, 1},
        {plat::SB_LINERIGHT, 0, 1},
        {plat::SB_PAGELEFT, 0, grid->FullyVisibleCols()},
        {plat::SB_PAGERIGHT, 0, 1},
        {plat::SB_THUMBPOSITION, 0, largest},
        {plat::SB_THUMBPOSITION, 127, 1},
        {plat::SB_LEFT, 0, largest},
        {plat::SB_RIGHT, 0, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(send(c.code, c.pos), c.col) << "code " << c.code << " pos " << c.pos;
    send(plat::SB_LEFT);
    EXPECT_EQ(plat::GetScrollPos(grid->Handle(), plat::SB_HORZ), 0);

    grid->SetCurrentCell(3, 1, true, true);
    unsigned short key = plat::VK_LEFT;
    grid->KeyDown(key, {});
    EXPECT_EQ(grid->Current().X, 4);
    key = plat::VK_RIGHT;
    grid->KeyDown(key, {});
    grid->KeyDown(key, {});
    EXPECT_EQ(grid->Current().X, 2);
}

// The program's list in right-to-left layout.
class MirroredList : public BoundGrid {
protected:
    void SetUp() override
    {
        Open(40);
        grid->SetBiDiMode(bdRightToLeft);
        Focus(true);
    }
    plat::POINT OnScreen(int x, int y) const { return grid->ClientToScreen({x, y}); }
};

TEST_F(MirroredList, TheIndicatorIsOnTheRightAndTheTitleFrameIsTurnedOver)
{
    desk.saveWindowShot(form->Handle(), SENTAVIA_TEST_OUT "/grid_right_to_left.png");
    const int w = grid->ClientWidth();
    const TRect indicator = grid->CellBounds(0, 1);
    const TRect title = grid->CellBounds(1, 0);
    EXPECT_EQ(indicator.left, w - 11);
    EXPECT_EQ(indicator.right, w);
    EXPECT_EQ(title.left, std::max(0, w - 245));  // cut at the far edge when the bar takes room
    EXPECT_EQ(title.right, w - 12);
    // The arrow points left, at the rows, from the left of the indicator (its inner frame and
    // one pixel of room first).
    const int gx = indicator.left + 2;
    const int midY = (indicator.top + indicator.bottom) / 2;
    EXPECT_EQ(Pixel(gx + 1, midY), 0x000000);
    EXPECT_EQ(Pixel(gx + 4, midY - 3), 0x000000);
    EXPECT_EQ(Pixel(gx + 1, midY - 3), ColorToRGB(clBtnFace));
    // The flat frame: the light edge along the top and the right, the cell's own colour at the left.
    const TColor face = ColorToRGB(clBtnFace);
    EXPECT_EQ(Pixel(title.right - 1, title.top + 3), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(Pixel(title.left, title.top + 3), face);
    EXPECT_EQ(Pixel(title.left + 3, title.top), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(Pixel(title.left + 3, title.bottom - 1), face);
}

TEST_F(MirroredList, DraggingTheTitleBoundaryResizesTheColumn)
{
    TColumnEh* column = grid->Columns()->Items(0);
    column->SetWidth(200);  // its boundary inside the view
    Run();
    // The boundary is the data column's left edge now: dragging right narrows it, left widens it.
    struct Case {
        int by, width;
    } cases[] = {{50, 150}, {-30, 180}, {179, 180}};  // the last: down to one pixel, unchanged
    for (const Case& c : cases) {
        const TRect title = grid->CellBounds(1, 0);
        const plat::POINT at = OnScreen(title.left - 1, (title.top + title.bottom) / 2);
        desk.script().move(at.x, at.y);
        Run();
        EXPECT_EQ(desk.cursor(), plat::LoadCursor(plat::IDC_SIZEWE));
        desk.script().drag(at.x, at.y, at.x + c.by, at.y);
        Run();
        EXPECT_EQ(column->Width(), c.width) << c.by;
        EXPECT_EQ(grid->CellBounds(1, 0).left, grid->ClientWidth() - 12 - c.width);
    }
}

TEST_F(MirroredList, LeftAndRightAreSwapped)
{
    grid->Columns()->Items(0)->SetWidth(150);
    for (const char* name : {"descr", "basicname"}) {
        TDBGridColumnEh* c = grid->Columns()->Add();
        c->SetFieldName(name);
        c->SetWidth(150);
    }
    Run();
    ASSERT_GT(grid->MaxFirstVisibleCol(), 1);
    struct Case {
        bool rowSelect;
        unsigned key;
        int first, col;  // afterwards: the first visible column and the current one
    } cases[] = {
        {true, plat::VK_LEFT, 2, 1},   // the columns beyond the view lie to the left
        {true, plat::VK_RIGHT, 1, 1},
        {false, plat::VK_LEFT, 2, 2},  // the next column, brought into view
        {false, plat::VK_LEFT, 3, 3},
        {false, plat::VK_RIGHT, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + (c.rowSelect ? " row select" : ""));
        grid->SetOptions(c.rowSelect ? grid->Options() + TDBGridOptions{dgRowSelect}
                                     : grid->Options() - TDBGridOptions{dgRowSelect});
        desk.script().key(c.key);
        Run();
        EXPECT_EQ(grid->FirstVisibleCol(), c.first);
        EXPECT_EQ(grid->Col(), c.col);
        EXPECT_EQ(query->RecNo(), 1);
    }
}

}  // namespace
}  // namespace grid::testing

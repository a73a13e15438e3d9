// A grid of one column wider than the view scrolls that column by pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "db_grid_fixture.h"
#include "grid_fixture.h"
#include "plat/message_codes.h"
#include "plat/message_queue.h"
#include "plat/messages.h"
#include "plat/nonclient/scroll_bars.h"

namespace grid::testing {
namespace {

using namespace fw;

int DifferingPixels(const gfx::Bitmap& a, const gfx::Bitmap& b)
{
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel24(x, y) != b.pixel24(x, y);
    return n;
}

// The same request of the bar in right-to-left layout, where the bar runs the other way.
int TurnedCode(int code)
{
    switch (code) {
    case plat::SB_LINELEFT: return plat::SB_LINERIGHT;
    case plat::SB_LINERIGHT: return plat::SB_LINELEFT;
    case plat::SB_PAGELEFT: return plat::SB_PAGERIGHT;
    case plat::SB_PAGERIGHT: return plat::SB_PAGELEFT;
    case plat::SB_LEFT: return plat::SB_RIGHT;
    case plat::SB_RIGHT: return plat::SB_LEFT;
    default: return code;
    }
}

// After each scroll the window shows what a full repaint at the new offset shows: the pixels
// that moved and the strip painted afresh meet without a seam.
TEST_F(GridDesktop, OneWideColumnScrollsByPixelsInEitherLayout)
{
    grid->SetScrollBars(ssHorizontal);
    grid->SetCellRows(6);
    grid->SetCellColumns(1);
    grid->SetColWidths(0, 700);
    grid->UpdateScrollBars();  // a width written by code leaves the bars to its writer
    // Stripes 4 pixels wide, each a colour of its own, counted from the cell's left edge.
    grid->paintCell = [&](const TRect& r) {
        TCanvas* c = grid->Canvas();
        c->Brush()->SetStyle(bsSolid);
        for (int x = r.left; x < r.right; x += 4) {
            const int k = (x - r.left) / 4;
            c->Brush()->SetColor(TColor(k | (255 - k) << 8 | 0x400000));
            c->FillRect({x, r.top + 2, std::min(x + 4, r.right), r.bottom - 2});
        }
    };
    for (TBiDiMode mode : {bdLeftToRight, bdRightToLeft}) {
        const bool mirrored = mode == bdRightToLeft;
        SCOPED_TRACE(mirrored ? "right to left" : "left to right");
        grid->SetBiDiMode(mode);
        Run();
        const int w = grid->ClientWidth();
        const int ch = grid->Canvas()->TextWidth("0");
        const int excess = 700 - w;
        ASSERT_GT(excess, w);
        auto send = [&](int code) {
            plat::SendMessage(grid->Handle(), plat::WM_HSCROLL, plat::MAKEWPARAM(mirrored ? TurnedCode(code) : code, 0), 0);
            Run();
        };
        send(plat::SB_LEFT);
        ASSERT_EQ(grid->PixelOffsetX(), 0);
        // Codes toward the column's end (the left in right-to-left layout) and the offset they give.
        struct Step {
            int code, offset;
        } steps[] = {
            {plat::SB_LINERIGHT, ch},          {plat::SB_LINERIGHT, 2 * ch},    {plat::SB_PAGERIGHT, 2 * ch + w},
            {plat::SB_LINELEFT, ch + w},       {plat::SB_RIGHT, excess},        {plat::SB_LINERIGHT, excess},
            {plat::SB_PAGELEFT, excess - w},   {plat::SB_PAGELEFT, 0},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE("code " + std::to_string(s.code));
            const gfx::Bitmap before = desk.windowShot(grid->Handle());
            send(s.code);
            EXPECT_EQ(grid->PixelOffsetX(), s.offset);
            EXPECT_EQ(plat::GetScrollPos(grid->Handle(), plat::SB_HORZ), mirrored ? excess - s.offset : s.offset);
            const TRect cell = grid->CellBounds(0, 1);
            EXPECT_EQ(cell, mirrored ? (TRect{0, 25, w + s.offset, 49}) : (TRect{-s.offset, 25, w, 49}));
            const gfx::Bitmap scrolled = desk.windowShot(grid->Handle());
            grid->InvalidateGrid();
            Run();
            EXPECT_EQ(DifferingPixels(scrolled, desk.windowShot(grid->Handle())), 0);
            if (s.code != plat::SB_LINERIGHT || s.offset != excess) {
                EXPECT_GT(DifferingPixels(before, scrolled), 0);
            }
        }
    }
}

// The list without its indicator: titles, text, lines and the current row scroll alike, and the
// column's boundary, brought to the view's edge, sizes the column.
TEST_F(BoundGrid, WithoutTheIndicatorTheWideColumnScrollsByPixels)
{
    Open(40);
    grid->SetOptions(grid->Options() - TDBGridOptions{dgIndicator});
    TColumnEh* column = grid->Columns()->Items(0);
    column->SetWidth(600);
    Focus(true);
    ASSERT_EQ(grid->CellColumns(), 1);
    for (int code : {plat::SB_PAGERIGHT, plat::SB_LINERIGHT, plat::SB_LINERIGHT}) {
        plat::SendMessage(grid->Handle(), plat::WM_HSCROLL, plat::MAKEWPARAM(code, 0), 0);
        Run();
        const gfx::Bitmap scrolled = Shot();
        grid->InvalidateGrid();
        Run();
        EXPECT_EQ(DifferingPixels(scrolled, Shot()), 0) << "code " << code;
    }
    EXPECT_GT(grid->PixelOffsetX(), grid->ClientWidth());
    desk.saveWindowShot(form->Handle(), SENTAVIA_TEST_OUT "/grid_pixel_scrolled.png");

    plat::SendMessage(grid->Handle(), plat::WM_HSCROLL, plat::MAKEWPARAM(plat::SB_RIGHT, 0), 0);
    Run();
    const int w = grid->ClientWidth();
    const TRect title = grid->CellBounds(0, 0);
    ASSERT_EQ(title.right, w);
    const plat::POINT at = grid->ClientToScreen({w - 2, (title.top + title.bottom) / 2});
    desk.script().drag(at.x, at.y, at.x - 100, at.y);
    Run();
    EXPECT_EQ(column->Width(), 500);
}

}  // namespace
}  // namespace grid::testing

#include <gtest/gtest.h>

#include "db_grid_fixture.h"
#include "fw/data/data_set.h"
#include "fw/graphics/color.h"
#include "grid/grid_glyphs.h"
#include "grid/lighten_color.h"

namespace grid::testing {
namespace {

using namespace fw;

// The program's list painted: the current row, the indicator, the flat title frame.
// The list scrolling under the arrow leaves the arrow on the current row alone: steps one at a
// time and steps made before anything is painted (a dragged thumb) alike.
TEST_F(BoundGrid, TheArrowShowsOnOneRowOnlyAfterTheListScrolls)
{
    Open(100);
    Focus(true);
    const int rows = grid->DataLink()->RecordCount();
    auto arrowRows = [&] {
        std::vector<int> found;
        for (int k = 0; k < rows; ++k) {
            const TRect r = grid->CellBounds(0, grid->TitleRows() + k);
            if (Pixel(4, (r.top + r.bottom) / 2) == 0x000000) found.push_back(k);
        }
        return found;
    };
    query->MoveBy(rows - 1);
    Run();
    ASSERT_EQ(arrowRows(), std::vector<int>{rows - 1});
    query->MoveBy(1);
    Run();
    EXPECT_EQ(arrowRows(), std::vector<int>{rows - 1});
    for (int step = 0; step < 3; ++step) query->MoveBy(step == 1 ? -1 : 2);
    Run();
    EXPECT_EQ(arrowRows(), std::vector<int>{rows - 1});
    EXPECT_EQ(grid->Row(), grid->TitleRows() + grid->DataLink()->ActiveRecord());
}

TEST_F(BoundGrid, PaintsTheCurrentRowTheArrowAndTheFlatFrames)
{
    Open(40);
    const TRect title = grid->CellBounds(1, 0);
    const TRect current = grid->CellBounds(1, 1);
    const TRect other = grid->CellBounds(1, 3);
    const int midY = (current.top + current.bottom) / 2;
    const int otherY = (other.top + other.bottom) / 2;
    const int blankX = current.left + 5;  // left of the centred text

    // The focus is in the edit: the current row keeps its normal colours.
    EXPECT_EQ(Pixel(blankX, midY), ColorToRGB(clWindow));
    // The arrow marks the current record, other rows show no glyph.
    EXPECT_EQ(Pixel(4, midY), 0x000000);
    EXPECT_EQ(Pixel(4, otherY), ColorToRGB(clBtnFace));

    Focus(true);
    desk.saveWindowShot(form->Handle(), SENTAVIA_TEST_OUT "/grid_focused.png");
    EXPECT_EQ(Pixel(blankX, midY), ColorToRGB(clHighlight));
    EXPECT_EQ(Pixel(blankX, otherY), ColorToRGB(clWindow));
    EXPECT_EQ(Pixel(4, midY), 0x000000);  // the arrow stays

    // The flat title cell: a light edge at top and left only, its own colour at bottom and right.
    const TColor face = ColorToRGB(clBtnFace);
    const int midX = title.left + 3;
    EXPECT_NE(Pixel(midX, title.top), face);
    EXPECT_NE(Pixel(title.left, title.top + 3), face);
    EXPECT_EQ(Pixel(midX, title.bottom - 1), face);
    EXPECT_EQ(Pixel(title.right - 1, title.top + 3), face);
    // The grid's own frame: a sunken one-pixel edge around the window.
    EXPECT_EQ(grid->ClientRect().bottom, 440);
}

TEST_F(BoundGrid, ACentredTextWiderThanItsColumnIsClippedOnBothSides)
{
    Open(5);
    TColumnEh* column = grid->Columns()->Items(0);
    column->SetWidth(24);
    Run();
    const TRect cell = grid->CellBounds(1, 2);
    const auto inkIn = [&](int x0, int x1) {
        int ink = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = cell.top; y < cell.bottom; ++y)
                if (Pixel(x, y) != ColorToRGB(clWindow)) ++ink;
        return ink;
    };
    EXPECT_GT(inkIn(cell.left, cell.left + 3), 0);
    EXPECT_GT(inkIn(cell.right - 3, cell.right), 0);
    EXPECT_EQ(Pixel(cell.right + 2, (cell.top + cell.bottom) / 2), ColorToRGB(grid->Color()));  // nothing spills

    // With the end ellipsis the text starts at its place and ends in dots within the cell.
    column->SetEndEllipsis(true);
    column->SetAlignment(taLeftJustify);
    Run();
    EXPECT_EQ(inkIn(cell.left, cell.left + 2), 0);
}

}  // namespace
}  // namespace grid::testing

namespace grid::testing {
namespace {

using namespace fw;

TEST_F(BoundGrid, TheIndicatorGlyphFollowsTheDataSetState)
{
    Open(5);
    EXPECT_EQ(grid->IndicatorGlyphFor(true, false), int(igArrow));
    EXPECT_EQ(grid->IndicatorGlyphFor(false, false), -1);
    EXPECT_EQ(grid->IndicatorGlyphFor(true, true), int(igSelectedArrow));
    grid->SetIncSearch(true, "En");
    EXPECT_EQ(grid->IndicatorGlyphFor(true, false), int(igSearchArrow));
    grid->SetIncSearch(false);
    query->Edit();
    EXPECT_EQ(grid->IndicatorGlyphFor(true, false), int(igEdit));
    query->Cancel();
    query->Insert();
    EXPECT_EQ(grid->IndicatorGlyphFor(false, false), int(igInsert));
    query->Cancel();
    Run();
    // The glyphs are the sizes the indicator expects, the arrow black on see-through white.
    TGridPictureBitmapEh arrow = MakeGridPictureEh(gpArrow);
    EXPECT_EQ(arrow.Bitmap->Width(), kIndicatorGlyphWidth);
    EXPECT_EQ(arrow.Bitmap->Height(), kIndicatorGlyphHeight);
    EXPECT_EQ(MakeGridPictureEh(gpSortDown).Bitmap->Width(), kMarkerGlyphWidth);
    EXPECT_EQ(MakeGridPictureEh(gpSortDown).Bitmap->Height(), kMarkerGlyphHeight);
}

}  // namespace
}  // namespace grid::testing

namespace grid {
namespace {

TEST(LightenColor, MixesPerChannelAndStaysInsideItsByte)
{
    struct Case {
        fw::TColor cell, mix;
        bool ungreyed;
        fw::TColor expected;
    };
    const Case cases[] = {
        {0xFFFFFF, 0x000000, false, 0xBABABA},  // 127.5 → 186
        {0xFFFFFF, 0x000000, true, 0xCACACA},   // 186 → 202
        {0x000000, 0x000000, true, 0x8A8A8A},   // 135 → 138.25
        {0xFFFFFF, 0xFFFFFF, true, 0xFFFFFF},   // 265.75 would leave the byte
        {0x0000FF, 0x000000, false, 0x8787BA},  // red alone: 186; the others 135
    };
    for (const Case& c : cases) EXPECT_EQ(LightenColorEh(c.cell, c.mix, c.ungreyed), c.expected) << std::hex << c.cell;
}

}  // namespace
}  // namespace grid

// The geometry of one axis, on tables of cases, without windows.
#include <gtest/gtest.h>

#include <vector>

#include "grid/grid_axis_layout.h"

namespace grid {
namespace {

// An axis from its extents (the last `contra` of them pinned to the far edge).
TGridAxisLayoutEh Axis(const std::vector<int>& extents, int fixed, int first, int client, int line = 1,
                       int contra = 0, int frozen = 0)
{
    TGridAxisLayoutEh a;
    a.LineWidth = line;
    a.FixedCount = fixed;
    a.FrozenCount = frozen;
    a.FirstScrollCell = first;
    a.CellCount = int(extents.size()) - contra;
    a.ContraCount = contra;
    a.ClientExtent = client;
    a.CellExtent = TGridExtentsEh{&extents, 99};
    CalcAxisLayout(a);
    return a;
}

// The program's list: the indicator (11) and one column of 233 in a client 260 wide.
const std::vector<int> kProgramCols{11, 233};

TEST(GridAxisLayout, FieldsOfTheProgramsColumnsAndOfRowsThatOverflow)
{
    TGridAxisLayoutEh h = Axis(kProgramCols, 1, 1, 260);
    EXPECT_EQ(h.FixedEnd, 12);
    EXPECT_EQ(h.FrozenStart, 12);
    EXPECT_EQ(h.ScrollLimit, 260);
    EXPECT_EQ(h.ScrollEnd, 246);
    EXPECT_EQ(h.LastFullCell, 1);
    EXPECT_EQ(h.FullVisibleEnd, 246);
    EXPECT_EQ(h.VisibleEnd, 246);

    // A title row of 17 and 40 rows of 15 in 440 pixels: 26 rows fit, the 27th is cut.
    std::vector<int> rows(41, 15);
    rows[0] = 17;
    TGridAxisLayoutEh v = Axis(rows, 1, 1, 440);
    EXPECT_EQ(v.FixedEnd, 18);
    EXPECT_EQ(v.LastFullCell, 26);
    EXPECT_EQ(v.FullVisibleEnd, 18 + 26 * 16);
    EXPECT_EQ(v.ScrollEnd, 440);

    // Contra cells take their room from the far edge, with one more line before them.
    std::vector<int> withContra{11, 100, 100, 50};
    TGridAxisLayoutEh c = Axis(withContra, 1, 1, 260, 1, 1);
    EXPECT_EQ(c.ContraStart, 260 - 51 - 1);
    EXPECT_EQ(c.ScrollLimit, c.ContraStart);
    EXPECT_EQ(c.VisibleEnd, 260);
    EXPECT_EQ(c.LastFullCell, 1);
    EXPECT_EQ(c.ScrollEnd, c.ContraStart);

    // Frozen cells: the last fixed ones.
    std::vector<int> frozen{11, 50, 60, 70};
    TGridAxisLayoutEh f = Axis(frozen, 2, 2, 260, 1, 0, 1);
    EXPECT_EQ(f.FixedEnd, 63);
    EXPECT_EQ(f.FrozenStart, 12);
}

TEST(GridAxisLayout, HitTest)
{
    std::vector<int> hidden{11, 64, -1, 64};
    std::vector<int> contra{11, 100, 100, 50};
    struct Case {
        const std::vector<int>* extents;
        int first;
        int contraCount;
        int p;
        int cell;
    } cases[] = {
        {&kProgramCols, 1, 0, 0, 0},
        {&kProgramCols, 1, 0, 10, 0},
        {&kProgramCols, 1, 0, 11, 0},   // on the line after the indicator
        {&kProgramCols, 1, 0, 12, 1},
        {&kProgramCols, 1, 0, 244, 1},
        {&kProgramCols, 1, 0, 245, 1},  // on the column's line
        {&kProgramCols, 1, 0, 246, -1}, // right of the last column
        {&kProgramCols, 1, 0, -1, -1},
        {&kProgramCols, 1, 0, 260, -1},
        {&hidden, 1, 0, 76, 1},
        {&hidden, 1, 0, 77, 3},          // the hidden column takes no room
        {&hidden, 2, 0, 12, 3},          // scrolled to the hidden column: the next one shows
        {&contra, 1, 1, 150, 2},
        {&contra, 1, 1, 208, 2},        // the cut cell reaches the contra cells
        {&contra, 1, 1, 209, 3},
        {&contra, 1, 1, 259, 3},
        {&contra, 2, 1, 200, -1},       // scrolled: nothing between the last cell and the contra ones
    };
    for (const Case& c : cases) {
        TGridAxisLayoutEh a = Axis(*c.extents, 1, c.first, 260, 1, c.contraCount);
        EXPECT_EQ(AxisCellAt(a, c.p), c.cell) << "p " << c.p << " first " << c.first;
    }
}

TEST(GridAxisLayout, CellSpans)
{
    std::vector<int> cols{11, 100, 100, 100};
    struct Case {
        int first;  // first scrollable cell
        int from, to;
        bool lines;
        bool shows;
        int start, end;
    } cases[] = {
        {1, 0, 0, false, true, 0, 11},
        {1, 0, 0, true, true, 0, 12},
        {1, 1, 1, false, true, 12, 112},
        {1, 0, 1, true, true, 0, 113},
        {1, 3, 3, false, true, 214, 260},  // cut at the end of the view
        {2, 1, 1, false, false, 0, 0},     // scrolled out
        {2, 1, 2, false, true, 12, 112},   // partly scrolled out: starts at the fixed end
        {2, 0, 1, false, true, 0, 11},     // fixed range running into scrolled-out cells
        {1, 3, 3, true, true, 214, 260},
    };
    for (const Case& c : cases) {
        TGridAxisLayoutEh a = Axis(cols, 1, c.first, 260);
        int s = -1, e = -1;
        bool shows = AxisSpan(a, c.from, c.to, c.lines, s, e);
        EXPECT_EQ(shows, c.shows) << c.from << ".." << c.to << " first " << c.first;
        if (shows && c.shows) {
            EXPECT_EQ(s, c.start) << c.from << ".." << c.to;
            EXPECT_EQ(e, c.end) << c.from << ".." << c.to;
        }
    }
    // A range starting past the last visible cell shows nothing.
    std::vector<int> many(20, 64);
    TGridAxisLayoutEh a = Axis(many, 1, 1, 260);
    int s, e;
    EXPECT_FALSE(AxisSpan(a, a.LastFullCell + 2, a.LastFullCell + 3, false, s, e));
}

TEST(GridAxisLayout, SizingZones)
{
    struct Case {
        int line;
        int q;
        bool hit;
        int index;
    } cases[] = {
        // Line width 1: 3 pixels before the boundary at 245, the boundary, 4 after.
        {1, 241, false, -1}, {1, 242, true, 1}, {1, 245, true, 1}, {1, 249, true, 1}, {1, 250, false, -1},
        // Line width 3: the zone begins 2 pixels before the boundary.
        {3, 244, false, -1}, {3, 245, true, 1}, {3, 252, true, 1}, {3, 253, false, -1},
    };
    for (const Case& c : cases) {
        TGridAxisLayoutEh a = Axis(kProgramCols, 1, 1, 300, c.line);
        TGridSizingHitEh hit = AxisSizingHit(a, c.q);
        EXPECT_EQ(hit.Hit, c.hit) << "line " << c.line << " q " << c.q;
        if (c.hit) {
            EXPECT_EQ(hit.Index, c.index);
            EXPECT_EQ(hit.Line, 11 + c.line + 233);
            EXPECT_EQ(hit.Grab, hit.Line - c.q);
        }
    }
}

TEST(GridAxisLayout, LargestFirstCell)
{
    std::vector<int> rows(100, 15);
    rows[0] = 17;
    EXPECT_EQ(LargestFirstCell(Axis(rows, 1, 1, 440)), 74);  // rows 74 … 99 fill 416 of 422 pixels
    EXPECT_EQ(LargestFirstCell(Axis(kProgramCols, 1, 1, 260)), 1);  // all fit
    std::vector<int> wide{11, 400};
    EXPECT_EQ(LargestFirstCell(Axis(wide, 1, 1, 260)), 1);  // even the last cell does not fit
    std::vector<int> hiddenTail{11, 100, 100, 100, 0, 0};
    EXPECT_EQ(LargestFirstCell(Axis(hiddenTail, 1, 1, 260)), 2);
    EXPECT_EQ(LargestFirstCellShowing(Axis(rows, 1, 1, 440), 30), 5);
}

}  // namespace
}  // namespace grid

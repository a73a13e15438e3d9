// Painting of the core grid: lines per area in one poly-polyline, then the cells, then the rest.
#include <algorithm>
#include <vector>

#include "grid/custom_grid.h"
#include "plat/gdi/dc.h"
#include "plat/gdi/edges.h"
#include "plat/gdi/gdi_constants.h"
#include "plat/gdi/lines.h"
#include "plat/gdi/objects.h"
#include "plat/gdi/shapes.h"
#include "plat/paint.h"

namespace grid {

using namespace fw;

namespace {

// One stretch of an axis to paint: cells first … last between positions start and end, the
// first cell starting at origin (before start when the single column is scrolled by pixels).
struct AxisArea {
    // Index of the area's first cell; with last at -1 by default, a default area is empty.
    int first = 0;
    int last = -1;
    int start = 0;
    int end = 0;
    // Only the first area from AxisAreas sets this, so frozen fixed cells take data-line options
    // and colours.
    bool fixedLook = false;  // a non-frozen fixed area: fixed lines and colours
    bool fixed = false;      // cells here are fixed cells
    // Defaults to start, so only areas given an explicit origin, the scrolled and contra ones, can
    // begin their first cell away from start.
    int origin = start;
    // An area with no cells or no pixels is skipped by Paint; e.g. with FixedCount equal to
    // FrozenCount the first area is cells 0 … -1.
    bool empty() const { return last < first || end <= start; }
};

// The areas of an axis in paint order: non-frozen fixed, frozen, scrollable, contra.
std::vector<AxisArea> AxisAreas(const TGridAxisLayoutEh& a)
{
    std::vector<AxisArea> areas;
    // Example: FixedCount 3 and FrozenCount 1 give non-frozen fixed cells 0 … 1 and frozen cell 2;
    // more frozen than fixed cells clamps to 0.
    int nonFrozen = std::max(0, a.FixedCount - a.FrozenCount);
    areas.push_back({0, nonFrozen - 1, 0, a.FrozenStart, true, true});
    areas.push_back({nonFrozen, a.FixedCount - 1, a.FrozenStart, a.FixedEnd, false, true});
    // The scrolled area is cut at ScrollLimit plus one line width when that is less than
    // ScrollEnd, which keeps the line after the last scrollable cell inside it.
    areas.push_back({a.FirstScrollCell, a.CellCount - 1, a.FixedEnd, std::min(a.ScrollEnd, a.ScrollLimit + a.LineWidth),
                     false, false, AxisScrollOrigin(a)});
    // Contra cells start past the line that parts them from the scrolled cells.
    if (a.ContraCount > 0)
        areas.push_back({a.CellCount, a.TotalCount - 1, a.ContraStart, a.ClientExtent, false, false,
                         a.ContraStart + a.LineWidth});
    return areas;
}

}  // namespace

void TCustomGridEh::Paint()
{
    // While paintHold_ is positive nothing is painted, not even the space past the last cell.
    if (paintHold_ > 0) return;
    TCanvas* canvas = Canvas();
    plat::HDC dc = canvas->Handle();
    // One layout serves the whole paint, so every area, line and cell uses the same positions.
    TGridLayoutEh l = CalcLayout();
    // The cells are laid out left to right; the area to paint is taken the same way.
    TRect clip = l.Mirror.Rect(canvas->ClipRect());
    // Every row area is crossed with every column area; with all four present on both axes that is
    // up to 16 rectangles, each painted alone.
    std::vector<AxisArea> cols = AxisAreas(l.Horz);
    std::vector<AxisArea> rows = AxisAreas(l.Vert);
    for (const AxisArea& r : rows) {
        if (r.empty()) continue;
        for (const AxisArea& c : cols) {
            if (c.empty()) continue;
            TRect area{c.start, r.start, c.end, r.end};
            // Areas entirely outside the invalid region cost no drawing at all.
            if (!area.intersects(clip)) continue;
            // A crossing takes fixed colours if either of its areas has the fixed look.
            bool fixedColours = c.fixedLook || r.fixedLook;
            const TPoint origin{c.origin, r.origin};
            // Lines are drawn before the clip is narrowed; PaintLines limits them to the area
            // itself.
            PaintLines(l, c.first, c.last, r.first, r.last, area, origin, fixedColours);
            // The clip is narrowed to the area so a cell that runs past it, such as a
            // pixel-scrolled column, cannot paint into the neighbouring area; RestoreDC undoes it
            // before the next area.
            int saved = plat::SaveDC(dc);
            TRect shown = l.Mirror.Rect(area);
            plat::IntersectClipRect(dc, shown.left, shown.top, shown.right, shown.bottom);
            canvas->Refresh();
            PaintArea(l, c.first, c.last, r.first, r.last, area, origin, clip);
            plat::RestoreDC(dc, saved);
            canvas->Refresh();
        }
    }
    // What lies right of the last column and below the last row.
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    int right = l.Horz.VisibleEnd;
    int bottom = l.Vert.VisibleEnd;
    // With contra cells the filler starts where the scrolled area ends, not after the visible
    // cells.
    if (l.Horz.ContraCount > 0) right = l.Horz.ScrollEnd;
    if (l.Vert.ContraCount > 0) bottom = l.Vert.ScrollEnd;
    TRect rest1{right, 0, l.Horz.ClientExtent, l.Vert.ClientExtent};
    TRect rest2{0, bottom, l.Horz.ClientExtent, l.Vert.ClientExtent};
    // It then stops at ContraStart so the contra cells, painted above, are not covered.
    if (l.Horz.ContraCount > 0) rest1 = {right, 0, l.Horz.ContraStart, l.Vert.ClientExtent};
    if (l.Vert.ContraCount > 0) rest2 = {0, bottom, l.Horz.ClientExtent, l.Vert.ContraStart};
    if (!rest1.empty()) canvas->FillRect(l.Mirror.Rect(rest1));
    if (!rest2.empty()) canvas->FillRect(l.Mirror.Rect(rest2));
}

void TCustomGridEh::PaintLines(const TGridLayoutEh& l, int col0, int col1, int row0, int row1, const TRect& area,
                               const TPoint& origin, bool fixedColours)
{
    // Vertical lines need the option of this area's look and a positive column line width; either
    // direction alone is enough to go on.
    bool vert = options_.Contains(fixedColours ? gcoFixedVertLine : gcoVertLine) && l.Horz.LineWidth > 0;
    bool horz = options_.Contains(fixedColours ? gcoFixedHorzLine : gcoHorzLine) && l.Vert.LineWidth > 0;
    if (!vert && !horz) return;
    // Points come in pairs and counts holds 2 per line, so all lines of the area go out in one
    // PolyPolyline call.
    std::vector<plat::POINT> points;
    std::vector<plat::DWORD> counts;
    // Each line is drawn in the middle of its gap; a flipped gap keeps the pen's middle in it.
    const TRect shown = l.Mirror.Rect(area);
    if (vert) {
        int w = l.Horz.LineWidth;
        int pos = origin.x;
        // Only an origin past the area's left edge, as in the contra area, leaves a gap before the
        // first cell that needs its own line.
        if (pos > area.left) {  // the line before the area's first cell
            points.push_back({l.Mirror.Rect({area.left, 0, area.left + w, 0}).left + w / 2, area.top});
            points.push_back({points.back().x, area.bottom});
            counts.push_back(2);
        }
        // pos is the left edge of cell i; each cell moves it by its extent plus one line width.
        for (int i = col0; i <= col1 && pos < area.right; ++i) {
            int e = l.Horz.CellExtent(i);
            // A hidden cell adds neither a line nor any width.
            if (e <= 0) continue;
            // The loop ends once a line's middle would fall a full line width past the area; e.g.
            // pos 100, e 50, w 2 puts the middle at 151, drawn when area.right is 150 but not when
            // it is 148.
            if (pos + e + w / 2 >= area.right + w) break;
            // A gap that ends at or before the area's left edge is stepped over so lines of cells
            // scrolled out to the left are not drawn.
            if (pos + e + w <= area.left) {  // a line scrolled out before the area
                pos += e + w;
                continue;
            }
            // The gap is mirrored as a rectangle and the pen placed at its middle; unmirrored, pos
            // + e of 150 with w 2 gives x 151.
            int x = l.Mirror.Rect({pos + e, 0, pos + e + w, 0}).left + w / 2;
            points.push_back({x, area.top});
            points.push_back({x, area.bottom});
            counts.push_back(2);
            pos += e + w;
        }
    }
    if (horz) {
        int w = l.Vert.LineWidth;
        int pos = origin.y;
        if (pos > area.top) {
            points.push_back({shown.left, area.top + w / 2});
            points.push_back({shown.right, area.top + w / 2});
            counts.push_back(2);
        }
        for (int i = row0; i <= row1 && pos < area.bottom; ++i) {
            int e = l.Vert.CellExtent(i);
            if (e <= 0) continue;
            // The middle of the gap below the row, the same rule as for columns.
            int y = pos + e + w / 2;
            if (y >= area.bottom + w) break;
            points.push_back({shown.left, y});
            points.push_back({shown.right, y});
            counts.push_back(2);
            pos += e + w;
        }
    }
    if (counts.empty()) return;
    TColor colour = ColorToRGB(fixedColours ? FixedLineColor() : DataLineColor());
    plat::HDC dc = Canvas()->Handle();
    // One pen serves both directions, so it takes the wider of the two line widths.
    int width = std::max(l.Horz.LineWidth, l.Vert.LineWidth);
    // The pen is selected only for this one call and then deselected and deleted.
    plat::HPEN pen = plat::CreatePen(plat::PS_SOLID, width, plat::COLORREF(colour));
    plat::HGDIOBJ old = plat::SelectObject(dc, plat::HGDIOBJ(pen));
    plat::PolyPolyline(dc, points.data(), counts.data(), plat::DWORD(counts.size()));
    plat::SelectObject(dc, old);
    plat::DeleteObject(plat::HGDIOBJ(pen));
    Canvas()->Refresh();
}

void TCustomGridEh::PaintArea(const TGridLayoutEh& l, int col0, int col1, int row0, int row1, const TRect& area,
                              const TPoint& origin, const TRect& clip)
{
    // Selection and focus are read once for all cells of the area.
    TGridCellRangeEh sel = Selection();
    bool focused = GridFocused();
    int y = origin.y;
    for (int row = row0; row <= row1 && y < area.bottom; ++row) {
        int h = l.Vert.CellExtent(row);
        // Hidden rows are skipped without moving y, as in PaintLines.
        if (h <= 0) continue;
        int x = origin.x;
        for (int col = col0; col <= col1 && x < area.right; ++col) {
            int w = l.Horz.CellExtent(col);
            if (w <= 0) continue;
            TRect cell{x, y, x + w, y + h};
            // x moves before the clip test so cells skipped by the clip still advance the
            // position.
            x += w + l.Horz.LineWidth;
            if (!cell.intersects(clip)) continue;
            const TRect r = l.Mirror.Rect(cell);
            TGridDrawState state;
            // Fixed-ness comes from the fixed counts alone, whatever area the cell is in.
            bool fixed = col < fixedCols_ || row < fixedRows_;
            if (fixed) state.Include(gdFixed);
            // Fixed cells, and indexes at or past colCount_ or rowCount_, never take the selected
            // or focused state.
            if (!fixed && col < colCount_ && row < rowCount_) {
                if (sel.Contains(col, row)) state.Include(gdSelected);
                if (focused && col == current_.X && row == current_.Y) state.Include(gdFocused);
            }
            if (coreDefaultDrawing_) {
                // Selection is highlighted only while the grid has focus, and the focused cell
                // only with gcoDrawFocusSelected or gcoRowSelect.
                bool highlight = state.Contains(gdSelected) &&
                                 (!state.Contains(gdFocused) || options_.Contains(gcoDrawFocusSelected) ||
                                  options_.Contains(gcoRowSelect)) &&
                                 focused;
                TColor back = fixed ? fixedColor_ : (highlight ? clHighlight : Color());
                Canvas()->Brush()->SetStyle(bsSolid);
                Canvas()->Brush()->SetColor(back);
                // The grid's font is assigned for every cell, so font changes made while drawing
                // one cell do not reach the next.
                Canvas()->Font()->Assign(*Font());
                if (highlight) Canvas()->Font()->SetColor(clHighlightText);
                Canvas()->FillRect(r);
            }
            // DrawCell is called for every cell whether or not the default drawing ran; here it
            // draws nothing.
            DrawCell(col, row, r, state);
            if (coreDefaultDrawing_) {
                if (fixed && !flat_) DrawCellEdge(r, plat::BDR_RAISEDINNER, plat::BF_RECT);
                // In row-select mode no focus rectangle is drawn on the current cell.
                if (state.Contains(gdFocused) && !options_.Contains(gcoRowSelect)) Canvas()->DrawFocusRect(r);
            }
        }
        y += h + l.Vert.LineWidth;
    }
}

void TCustomGridEh::DrawCell(int, int, const TRect&, TGridDrawState) {}

void TCustomGridEh::DrawCellEdge(const TRect& rect, unsigned edge, unsigned sides)
{
    plat::HDC dc = Canvas()->Handle();
    TRect r = rect;
    // Left to right, the edge is drawn as asked in one call.
    if (!RightToLeftLayout()) {
        plat::DrawEdge(dc, &r, edge, sides);
        return;
    }
    // The mirror of the edge: the light left side goes right and the dark right side left. Each
    // side is the edge's own stroke of a one-pixel strip, drawn in the order that gives the
    // corners as a mirror would.
    TRect rightStrip{rect.right - 1, rect.top, rect.right, rect.bottom};
    TRect leftStrip{rect.left, rect.top, rect.left + 1, rect.bottom};
    // Top and bottom strokes are drawn on the whole rectangle; the left and right strokes go to
    // the opposite one-pixel strips.
    if (sides & plat::BF_TOP) plat::DrawEdge(dc, &r, edge, plat::BF_TOP);
    if (sides & plat::BF_LEFT) plat::DrawEdge(dc, &rightStrip, edge, plat::BF_LEFT);
    r = rect;
    if (sides & plat::BF_BOTTOM) plat::DrawEdge(dc, &r, edge, plat::BF_BOTTOM);
    if (sides & plat::BF_RIGHT) plat::DrawEdge(dc, &leftStrip, edge, plat::BF_RIGHT);
}

// ---- the XOR feedback of the mouse ----

void TCustomGridEh::DrawSizingLine()
{
    // The line is drawn with XOR, so drawing it again at the same resizeLine_ removes it; calls
    // must come in matching pairs.
    if (!HandleAllocated() || !ShowsSizingLine()) return;
    TGridLayoutEh l = CalcLayout();
    // It draws on the window's own device context, outside any paint.
    plat::HDC dc = plat::GetDC(WindowHandle());
    plat::HPEN pen = plat::CreatePen(plat::PS_DOT, 1, plat::COLORREF(0xFFFFFF));
    plat::HGDIOBJ old = plat::SelectObject(dc, plat::HGDIOBJ(pen));
    int rop = plat::SetROP2(dc, plat::R2_XORPEN);
    plat::POINT pts[2];
    // Column sizing gives a vertical line at the mirrored resizeLine_ down to the last visible
    // row; row sizing a horizontal line across the visible columns.
    if (mouseState_ == grsColSizing) {
        pts[0] = {l.Mirror.X(resizeLine_), 0};
        pts[1] = {l.Mirror.X(resizeLine_), l.Vert.VisibleEnd};
    } else {
        TRect across = l.Mirror.Rect({0, resizeLine_, l.Horz.VisibleEnd, resizeLine_ + 1});
        pts[0] = {across.left, resizeLine_};
        pts[1] = {across.right, resizeLine_};
    }
    plat::Polyline(dc, pts, 2);
    // The drawing mode, pen and device context are all given back before returning.
    plat::SetROP2(dc, rop);
    plat::SelectObject(dc, old);
    plat::DeleteObject(plat::HGDIOBJ(pen));
    plat::ReleaseDC(WindowHandle(), dc);
}

void TCustomGridEh::DrawMoveMarker()
{
    if (!HandleAllocated()) return;
    TRect client = ClientRect();
    plat::HDC dc = plat::GetDC(WindowHandle());
    // A five-pixel dotted XOR line; like the sizing line, a second call at the same markerPos_
    // erases it.
    plat::HPEN pen = plat::CreatePen(plat::PS_DOT, 5, plat::COLORREF(0xFFFFFF));
    plat::HGDIOBJ old = plat::SelectObject(dc, plat::HGDIOBJ(pen));
    int rop = plat::SetROP2(dc, plat::R2_XORPEN);
    plat::POINT pts[2];
    // The marker spans the whole client area, not just the cells, and mirrors through Mirror()
    // rather than a fresh layout.
    if (mouseState_ == grsColMoving) {
        pts[0] = {Mirror().X(markerPos_), 0};
        pts[1] = {Mirror().X(markerPos_), client.bottom};
    } else {
        pts[0] = {0, markerPos_};
        pts[1] = {client.right, markerPos_};
    }
    plat::Polyline(dc, pts, 2);
    plat::SetROP2(dc, rop);
    plat::SelectObject(dc, old);
    plat::DeleteObject(plat::HGDIOBJ(pen));
    plat::ReleaseDC(WindowHandle(), dc);
}

}  // namespace grid

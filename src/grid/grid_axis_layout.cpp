/*
 * Computes positions along one grid axis from the counts, cell extents and client size held in a
 * TGridAxisLayoutEh, and answers hit tests and spans from them. CalcAxisLayout must run first,
 * because the other functions read the FixedEnd, ContraStart, ScrollLimit, ScrollEnd and
 * LastFullCell it fills. Positions run from 0: the fixed cells first, then the scrollable cells
 * from AxisScrollOrigin, then the contra cells after a line at ContraStart.
 */
#include "grid/grid_axis_layout.h"

#include <algorithm>

namespace grid {

void CalcAxisLayout(TGridAxisLayoutEh& a)
{
    a.TotalCount = a.CellCount + a.ContraCount;
    a.FixedEnd = 0;
    for (int i = 0; i < a.FixedCount; ++i) a.FixedEnd += a.Room(i);
    a.FrozenStart = a.FixedEnd;
    // The frozen cells are the last FrozenCount fixed ones. For example, FixedCount 3 with
    // FrozenCount 2 subtracts the room of cells 1 and 2. A FrozenCount above FixedCount is capped
    // by starting at 0.
    for (int i = std::max(0, a.FixedCount - a.FrozenCount); i < a.FixedCount; ++i) a.FrozenStart -= a.Room(i);
    a.ContraStart = a.ClientExtent;
    // Contra cells are packed against ClientExtent, with one extra line separating them from the
    // scrollable area when there are any.
    for (int i = a.CellCount; i < a.TotalCount; ++i) a.ContraStart -= a.Room(i);
    if (a.ContraCount > 0) a.ContraStart -= a.LineWidth;
    a.ScrollLimit = a.ContraStart;
    // ScrollLimit has to be set before this clamp, since AxisPixelExcess measures against it.
    a.PixelOffset = std::clamp(a.PixelOffset, 0, AxisPixelExcess(a));
    a.ScrollEnd = AxisScrollOrigin(a);
    a.FullVisibleEnd = a.FixedEnd;
    a.LastFullCell = a.FirstScrollCell;
    // Adds cells while each one ends within ScrollLimit plus one line. The first cell that does
    // not clips ScrollEnd to ScrollLimit and is not counted as fully visible. For example, with
    // FixedEnd 20, ScrollLimit 100, LineWidth 1 and two cells of room 50, the ends are 70 and then
    // 120 > 101, so LastFullCell is the first cell and ScrollEnd is 100.
    for (int i = a.FirstScrollCell; i < a.CellCount; ++i) {
        a.ScrollEnd += a.Room(i);
        if (a.ScrollEnd > a.ScrollLimit + a.LineWidth) {
            a.ScrollEnd = a.ScrollLimit;
            break;
        }
        a.LastFullCell = i;
        a.FullVisibleEnd = a.ScrollEnd;
    }
    // With contra cells the visible area reaches the client edge; otherwise it stops where the
    // scrollable cells do.
    a.VisibleEnd = a.ContraCount > 0 ? a.ClientExtent : a.ScrollEnd;
}

int AxisPixelExcess(const TGridAxisLayoutEh& a)
{
    if (a.FirstScrollCell >= a.CellCount) return 0;
    // For example, a cell of extent 300 with 200 pixels between FixedEnd and ScrollLimit gives
    // 100, the most PixelOffset may be.
    return std::max(0, a.CellExtent(a.FirstScrollCell) - (a.ScrollLimit - a.FixedEnd));
}

int LargestFirstCellShowing(const TGridAxisLayoutEh& a, int cell)
{
    int result = cell;
    // Walks back from `cell`, spending room from ScrollLimit plus one line, and stops when the
    // room would fall below FixedEnd. `result` is the lowest index that still fits together with
    // every cell after it up to `cell`.
    int room = a.ScrollLimit + a.LineWidth;
    for (int i = cell; i >= a.FixedCount; --i) {
        int r = a.Room(i);
        if (r <= 0) {
            // A hidden cell takes no room; the first cell is the visible one after it.
            continue;
        }
        room -= r;
        if (room < a.FixedEnd) break;
        result = i;
    }
    // If even `cell` does not fit, result stays `cell`; the max keeps it out of the fixed cells.
    return std::max(result, a.FixedCount);
}

int LargestFirstCell(const TGridAxisLayoutEh& a)
{
    return LargestFirstCellShowing(a, a.CellCount - 1);
}

namespace {

int SearchFrom(const TGridAxisLayoutEh& a, int first, int last, int start, int p)
{
    // Returns the first cell of first … last whose accumulated room from `start` ends past p, or
    // -1 when p lies past all of them.
    int end = start;
    for (int i = first; i <= last; ++i) {
        end += a.Room(i);
        if (end > p) return i;
    }
    return -1;
}

}  // namespace

int AxisCellAt(const TGridAxisLayoutEh& a, int p)
{
    if (p < 0 || p >= a.ClientExtent) return -1;
    if (p < a.FixedEnd) return SearchFrom(a, 0, a.FixedCount - 1, 0, p);
    // A p exactly at ContraStart is not taken as contra, so it falls through to the scrollable
    // search.
    if (a.ContraCount > 0 && p > a.ContraStart)
        return SearchFrom(a, a.CellCount, a.TotalCount - 1, a.ContraStart + a.LineWidth, p);
    return SearchFrom(a, a.FirstScrollCell, a.CellCount - 1, AxisScrollOrigin(a), p);
}

int AxisCellStart(const TGridAxisLayoutEh& a, int cell)
{
    if (cell < a.FixedCount) {
        int pos = 0;
        for (int i = 0; i < cell; ++i) pos += a.Room(i);
        return pos;
    }
    if (cell >= a.CellCount) {
        int pos = a.ContraStart + a.LineWidth;
        for (int i = a.CellCount; i < cell; ++i) pos += a.Room(i);
        return pos;
    }
    if (cell < a.FirstScrollCell) return a.FixedEnd;
    int pos = AxisScrollOrigin(a);
    for (int i = a.FirstScrollCell; i < cell; ++i) {
        pos += a.Room(i);
        // A cell past the visible scroll area gets the clipped end, ScrollLimit plus one line.
        if (pos > a.ScrollLimit + a.LineWidth) return a.ScrollLimit + a.LineWidth;
    }
    return pos;
}

bool AxisSpan(const TGridAxisLayoutEh& a, int first, int last, bool includeLines, int& start, int& end)
{
    start = end = 0;
    last = std::min(last, a.TotalCount - 1);
    if (first < 0 || first > last) return false;
    bool firstScrolls = first >= a.FixedCount && first < a.CellCount;
    // Wholly scrolled out, or starting past the last visible cell: nothing shows.
    if (firstScrolls && last < a.FirstScrollCell) return false;
    // LastFullCell + 1 is the partly shown cell, so a range starting there still shows.
    if (firstScrolls && first > a.LastFullCell + 1) return false;
    start = AxisCellStart(a, first);
    if (last >= a.FixedCount && last < a.CellCount && last < a.FirstScrollCell) {
        end = a.FixedEnd;  // a fixed range that runs into the scrolled-out cells
        if (!includeLines) end -= a.LineWidth;
    } else {
        end = AxisCellStart(a, last) + std::max(0, a.CellExtent(last));
        if (includeLines) end += a.LineWidth;
        if (last >= a.CellCount)
            end = std::min(end, a.ClientExtent);
        else if (last >= a.FixedCount)
            end = std::min(end, a.ScrollEnd);
    }
    end = std::min(end, a.ClientExtent);
    return end > start;
}

bool AxisInSizingZone(const TGridAxisLayoutEh& a, int boundary, int q)
{
    // For example, LineWidth 1 gives zone 7 and half 3, so q from boundary − 3 to boundary + 4
    // counts. With LineWidth 9, half is 0 and the zone runs from the boundary to boundary + 9.
    int zone = a.LineWidth < 7 ? 7 : a.LineWidth;
    int half = std::max(0, (7 - a.LineWidth) / 2);
    return boundary - half <= q && q <= boundary - half + zone;
}

TGridSizingHitEh AxisSizingHit(const TGridAxisLayoutEh& a, int q)
{
    TGridSizingHitEh hit;
    // Grab is boundary − q, which is negative when q lies past the boundary.
    auto test = [&](int boundary, int index) {
        if (AxisInSizingZone(a, boundary, q)) {
            hit = {true, index, boundary, boundary - q};
            return true;
        }
        return false;
    };
    // The frozen fixed cells.
    int pos = a.FrozenStart;
    for (int i = a.FixedCount - a.FrozenCount; i < a.FixedCount; ++i) {
        if (i < 0) continue;
        int e = a.CellExtent(i);
        if (e <= 0) continue;
        if (test(pos + e, i)) return hit;
        // Hidden cells are skipped without advancing pos.
        pos += e + a.LineWidth;
    }
    // The visible scrollable cells.
    pos = AxisScrollOrigin(a);
    for (int i = a.FirstScrollCell; i < a.CellCount && pos < a.ScrollEnd; ++i) {
        int e = a.CellExtent(i);
        if (e <= 0) continue;
        if (test(pos + e, i)) return hit;
        pos += e + a.LineWidth;
    }
    // The contra cells, unless q is at the end of the scrollable cells.
    if (a.ContraCount > 0 && !AxisInSizingZone(a, a.ScrollEnd, q)) {
        pos = a.ContraStart + a.LineWidth;
        for (int i = a.CellCount; i < a.TotalCount; ++i) {
            int e = a.CellExtent(i);
            if (e <= 0) continue;
            if (test(pos + e, i)) return hit;
            pos += e + a.LineWidth;
        }
    }
    return hit;
}

int AxisDistance(const TGridAxisLayoutEh& a, int fromCell, int toCell)
{
    int lo = std::min(fromCell, toCell);
    int hi = std::max(fromCell, toCell);
    int d = 0;
    // The order of the arguments does not matter, and hidden cells add nothing. For example, rooms
    // 21, 0 and 21 for cells 2 to 4 give 42 from cell 2 to cell 5.
    for (int i = lo; i < hi; ++i) d += a.Room(i);
    return d;
}

}  // namespace grid

#pragma once

#include <vector>

#include "grid/grid_mirror.h"

namespace grid {

// The extents of the cells along one axis: stored entries, the standard one for the rest.
struct TGridExtentsEh {
    const std::vector<int>* Stored = nullptr;
    int Standard = 0;
    int operator()(int index) const
    {
        return Stored && index >= 0 && index < int(Stored->size()) ? (*Stored)[std::size_t(index)] : Standard;
    }
};

// One axis of the grid for the present client size, computed afresh whenever geometry is
// needed. Cells 0 … FixedCount−1 are fixed (the last FrozenCount of them frozen data cells),
// FixedCount … CellCount−1 scroll, and CellCount … TotalCount−1 are the contra cells pinned to
// the far edge. A cell of extent 0 or less is hidden and takes no room.
struct TGridAxisLayoutEh {
    int LineWidth = 0;
    int FixedCount = 0;
    int FixedEnd = 0;
    int FrozenCount = 0;
    int FrozenStart = 0;
    int FirstScrollCell = 0;
    int CellCount = 0;
    int TotalCount = 0;
    int ContraCount = 0;
    int ClientExtent = 0;
    int ContraStart = 0;
    int ScrollLimit = 0;
    int ScrollEnd = 0;
    int LastFullCell = 0;
    int FullVisibleEnd = 0;
    int VisibleEnd = 0;
    // How far the scrollable cells are pushed back past FixedEnd: a grid of one column wider than
    // the view scrolls it by pixels. Never more than the first scrollable cell sticks out.
    int PixelOffset = 0;
    TGridExtentsEh CellExtent;

    // The room a cell takes along the axis: its extent and its line, nothing when hidden.
    int Room(int index) const
    {
        int e = CellExtent(index);
        return e > 0 ? e + LineWidth : 0;
    }
};

// Both axes, and how the horizontal one meets the window.
struct TGridLayoutEh {
    TGridAxisLayoutEh Horz;
    TGridAxisLayoutEh Vert;
    TGridMirrorEh Mirror;
};

// Fills the derived fields from LineWidth, the counts, FirstScrollCell, ClientExtent and CellExtent,
// and keeps PixelOffset within the first scrollable cell's excess.
void CalcAxisLayout(TGridAxisLayoutEh& axis);

// How much wider the first scrollable cell is than the scrollable area (0 when it fits).
int AxisPixelExcess(const TGridAxisLayoutEh& axis);

// Where the first scrollable cell starts: FixedEnd less the pixel offset.
inline int AxisScrollOrigin(const TGridAxisLayoutEh& axis) { return axis.FixedEnd - axis.PixelOffset; }

// The largest first scrollable cell that still shows the last normal cell (never below FixedCount).
int LargestFirstCell(const TGridAxisLayoutEh& axis);

// The largest first cell that still shows `cell` at the end of the view.
int LargestFirstCellShowing(const TGridAxisLayoutEh& axis, int cell);

// The cell under position p, −1 past the last cell. A point on a line belongs to the cell before it.
int AxisCellAt(const TGridAxisLayoutEh& axis, int p);

// The start of a cell along the axis (a scrolled-out scrollable cell starts at FixedEnd).
int AxisCellStart(const TGridAxisLayoutEh& axis, int cell);

// The span [start, end) that cells first … last cover; false when nothing of them shows.
bool AxisSpan(const TGridAxisLayoutEh& axis, int first, int last, bool includeLines, int& start, int& end);

// The boundary whose sizing zone holds position q: the cell before it, the boundary and the
// grab offset (boundary − q). Frozen cells are tried first, then the visible scrollable ones,
// then the contra cells.
struct TGridSizingHitEh {
    bool Hit = false;
    int Index = -1;
    int Line = 0;
    int Grab = 0;
};
TGridSizingHitEh AxisSizingHit(const TGridAxisLayoutEh& axis, int q);

// Whether position q lies in the sizing zone of a boundary: 7 pixels (or a line, if wider) from
// (7 − LineWidth) div 2 before it.
bool AxisInSizingZone(const TGridAxisLayoutEh& axis, int boundary, int q);

// The pixel distance between two first scrollable cells (cells between them, with their lines).
int AxisDistance(const TGridAxisLayoutEh& axis, int fromCell, int toCell);

}  // namespace grid

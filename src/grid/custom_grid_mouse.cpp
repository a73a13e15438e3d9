// The mouse: selecting, sizing and moving columns and rows, clicks, the wheel, auto scrolling.
#include <algorithm>

#include "fw/forms/form.h"
#include "grid/custom_grid.h"
#include "grid/inplace_edit.h"
#include "plat/input.h"
#include "plat/paint.h"
#include "plat/timer.h"

namespace grid {

using namespace fw;

namespace {
// TimerFired reacts only to this id; every 60 ms one auto-scroll step is taken.
constexpr std::uintptr_t kScrollTimer = 1;
constexpr plat::UINT kScrollInterval = 60;
}  // namespace

void TCustomGridEh::CalcSizingState(int x, int y, TGridStateEh& state, int& index, int& sizingPos, int& sizingOfs)
{
    state = grsNormal;
    index = -1;
    if (!options_.Contains(gcoColSizing) && !options_.Contains(gcoRowSizing)) return;
    TGridLayoutEh l = CalcLayout();
    // Sizing zones, and the positions handed back, are in layout coordinates, so x is mirrored
    // first.
    x = l.Mirror.X(x);  // the zones, and the sizing position handed back, are the layout's
    // Column borders can be grabbed only above the vertical FrozenStart, that is in the header
    // rows, and past the horizontal FrozenStart.
    if (options_.Contains(gcoColSizing) && x > l.Horz.FrozenStart && y < l.Vert.FrozenStart) {
        TGridSizingHitEh hit = AxisSizingHit(l.Horz, x);
        if (hit.Hit) {
            state = grsColSizing;
            index = hit.Index;
            sizingPos = hit.Line;
            sizingOfs = hit.Grab;
            // When a point lies in both zones, column sizing wins.
            return;
        }
    }
    if (options_.Contains(gcoRowSizing) && y > l.Vert.FrozenStart && x < l.Horz.FrozenStart) {
        TGridSizingHitEh hit = AxisSizingHit(l.Vert, y);
        if (hit.Hit) {
            state = grsRowSizing;
            index = hit.Index;
            sizingPos = hit.Line;
            sizingOfs = hit.Grab;
        }
    }
}

void TCustomGridEh::StartTimer()
{
    // No timer is set before the window exists. timerOn_ keeps a second start from setting it
    // again.
    if (!HandleAllocated() || timerOn_) return;
    plat::SetTimer(WindowHandle(), kScrollTimer, kScrollInterval);
    timerOn_ = true;
}

void TCustomGridEh::StopTimer()
{
    if (!timerOn_) return;
    // The flag is cleared even when the window is gone, so a later StartTimer can set the timer
    // again.
    timerOn_ = false;
    if (HandleAllocated()) plat::KillTimer(WindowHandle(), kScrollTimer);
}

void TCustomGridEh::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft) {
        // A left press first takes the focus. If the focus still isn't the grid's and the grid
        // sits on a form, capture is dropped and the press is ignored.
        if (CanFocus() && !GridFocused()) SetFocus();
        if (!GridFocused() && GetParentForm(this)) {
            SetMouseCapture(false);
            return;
        }
    }
    // The press cell is kept for every button so MouseUp can tell whether the release is a click.
    clickCell_ = CellAt(x, y);
    if (button != mbLeft) {
        TCustomControl::MouseDown(button, shift, x, y);
        return;
    }
    // A double click starts no sizing, moving or selecting.
    if (shift.Contains(ssDouble)) {
        // The control has already raised OnDblClick for this press.
        TCustomControl::MouseDown(button, shift, x, y);
        return;
    }
    CalcSizingState(x, y, mouseState_, resizeIndex_, resizeLine_, resizeGrab_);
    if (mouseState_ == grsColSizing || mouseState_ == grsRowSizing) {
        // The line follows the pointer plus the grab offset. Example: a border at 120 pressed at
        // 117 has grab 3, so the line is at 120.
        resizeLine_ = (mouseState_ == grsColSizing ? Mirror().X(x) : y) + resizeGrab_;
        DrawSizingLine();
        sizingLineShown_ = true;
        TCustomControl::MouseDown(button, shift, x, y);
        return;
    }
    TGridCoord cell = clickCell_;
    // Only the non-frozen fixed cells act as headers. A press in a frozen fixed cell matches
    // neither this branch nor the data branch below.
    bool inFixedCols = cell.X >= 0 && cell.X < fixedCols_ - frozenCols_;
    bool inFixedRows = cell.Y >= 0 && cell.Y < fixedRows_ - frozenRows_;
    if (cell.X >= 0 && (inFixedCols || inFixedRows)) {
        // Rows are dragged from the header columns, columns from the header rows; the cell must be
        // a data row or column.
        if (options_.Contains(gcoRowMoving) && inFixedCols && cell.Y >= fixedRows_ && cell.Y < rowCount_) {
            dragFrom_ = dragTo_ = cell.Y;
            if (BeginRowDrag(dragFrom_, dragTo_, {x, y})) {
                mouseState_ = grsRowMoving;
                // Pending paint is flushed first, so the XOR marker lies over the finished picture
                // and the second XOR erases it exactly.
                plat::UpdateWindow(WindowHandle());
                markerPos_ = GridRectToClient({0, dragTo_, 0, dragTo_}, false).top;
                DrawMoveMarker();
                moveMarkerShown_ = true;
                StartTimer();
            }
        } else if (options_.Contains(gcoColMoving) && inFixedRows && cell.X >= fixedCols_ && cell.X < colCount_) {
            dragFrom_ = dragTo_ = cell.X;
            if (BeginColumnDrag(dragFrom_, dragTo_, {x, y})) {
                mouseState_ = grsColMoving;
                plat::UpdateWindow(WindowHandle());
                markerPos_ = Mirror().Rect(CellBounds(dragTo_, 0)).left;
                DrawMoveMarker();
                moveMarkerShown_ = true;
                StartTimer();
            }
        }
        TCustomControl::MouseDown(button, shift, x, y);
        return;
    }
    if (cell.X >= fixedCols_ && cell.Y >= fixedRows_ && cell.X < colCount_ && cell.Y < rowCount_) {
        if (options_.Contains(gcoEditing)) {
            // In editing mode a press never selects a range. On the current cell it opens the
            // editor; elsewhere it moves there and reloads the editor.
            if (cell == current_) {
                ShowEditor();
            } else {
                SetCurrentCell(cell.X, cell.Y, true, true);
                RefreshEditor();
            }
            Click();
        } else {
            // Selecting starts the auto-scroll timer, so the anchor keeps moving while the pointer
            // is outside the view.
            mouseState_ = grsSelecting;
            StartTimer();
            if (shift.Contains(ssShift))
                SetAnchorCell(cell);
            else
                SetCurrentCell(cell.X, cell.Y, true, true);
        }
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TCustomGridEh::UpdateMoveTarget(int x, int y)
{
    TGridCoord cell = CellAt(x, y);
    int target = dragTo_;
    if (mouseState_ == grsColMoving) {
        // The target changes only over a data column or row; elsewhere the old one stays.
        if (cell.X >= fixedCols_ && cell.X < colCount_) target = cell.X;
    } else {
        if (cell.Y >= fixedRows_ && cell.Y < rowCount_) target = cell.Y;
    }
    if (target == dragTo_) return;
    // The old marker is XORed away before the target moves.
    if (moveMarkerShown_) DrawMoveMarker();
    dragTo_ = target;
    if (mouseState_ == grsColMoving) {
        TRect r = Mirror().Rect(GridRectToClient({dragTo_, 0, dragTo_, 0}, true));
        // Moving forward puts the marker on the target's far edge, moving back on its near edge.
        // Example: from 3 to 5 gives column 5's right edge minus 1.
        markerPos_ = dragTo_ > dragFrom_ ? r.right - 1 : r.left;
    } else {
        TRect r = GridRectToClient({0, dragTo_, 0, dragTo_}, true);
        markerPos_ = dragTo_ > dragFrom_ ? r.bottom - 1 : r.top;
    }
    DrawMoveMarker();
    moveMarkerShown_ = true;
}

void TCustomGridEh::MouseMove(TShiftState shift, int x, int y)
{
    switch (mouseState_) {
    case grsColSizing:
    case grsRowSizing:
        // The previous line is XORed away before the new one is drawn.
        if (sizingLineShown_) DrawSizingLine();
        resizeLine_ = (mouseState_ == grsColSizing ? Mirror().X(x) : y) + resizeGrab_;
        DrawSizingLine();
        sizingLineShown_ = true;
        break;
    case grsSelecting: {
        TGridCoord cell = CellAt(x, y);
        // The anchor follows the pointer only over data cells; elsewhere the timer moves it.
        if (cell.X >= fixedCols_ && cell.Y >= fixedRows_ && cell.X < colCount_ && cell.Y < rowCount_ &&
            !(cell == anchor_))
            SetAnchorCell(cell);
        break;
    }
    case grsColMoving:
    case grsRowMoving: UpdateMoveTarget(x, y); break;
    default: break;
    }
    TCustomControl::MouseMove(shift, x, y);
}

void TCustomGridEh::EndMouseMode(int x, int y, bool apply)
{
    TGridStateEh state = mouseState_;
    // The state is reset first, so the hooks called below see the normal state; the saved value
    // picks the branch.
    mouseState_ = grsNormal;
    StopTimer();
    switch (state) {
    case grsSelecting:
        if (apply) {
            RefreshEditor();
            Click();
        }
        break;
    case grsColSizing:
    case grsRowSizing: {
        if (sizingLineShown_) {
            // DrawSizingLine reads mouseState_, so the drawn state is restored for the erasing
            // pass.
            mouseState_ = state;  // the line is erased in the state it was drawn in
            DrawSizingLine();
            mouseState_ = grsNormal;
            sizingLineShown_ = false;
        }
        if (!apply) break;
        TGridLayoutEh l = CalcLayout();
        const TGridAxisLayoutEh& a = state == grsColSizing ? l.Horz : l.Vert;
        int line = (state == grsColSizing ? l.Mirror.X(x) : y) + resizeGrab_;
        int extent;
        // An index at or past CellCount is measured back from its end to the line; any other is
        // measured from its start. Example: a start at 100 and a line at 160 give 60.
        if (resizeIndex_ >= a.CellCount) {
            int s = 0, e = 0;
            AxisSpan(a, resizeIndex_, resizeIndex_, false, s, e);
            extent = e - line;
        } else {
            extent = line - AxisCellStart(a, resizeIndex_);
        }
        // An extent of 1 or less leaves the width or height unchanged.
        if (extent > 1) {
            if (state == grsColSizing)
                SetColWidths(resizeIndex_, extent);
            else
                SetRowHeights(resizeIndex_, extent);
            // A changed extent changes the scroll ranges, so the bars are refitted.
            UpdateScrollBars();
        }
        break;
    }
    case grsColMoving:
    case grsRowMoving: {
        if (moveMarkerShown_) {
            mouseState_ = state;
            DrawMoveMarker();
            mouseState_ = grsNormal;
            moveMarkerShown_ = false;
        }
        if (!apply) break;
        int from = dragFrom_, to = dragTo_;
        // The end hooks may veto the drop or change from and to.
        bool allowed = state == grsColMoving ? EndColumnDrag(from, to, {x, y}) : EndRowDrag(from, to, {x, y});
        if (allowed && from != to) {
            if (state == grsColMoving)
                MoveColumn(from, to);
            else
                MoveRow(from, to);
        }
        break;
    }
    default: break;
    }
}

void TCustomGridEh::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // Sizing or moving is applied before the click test below.
    if (button == mbLeft) EndMouseMode(x, y, true);
    TGridCoord cell = CellAt(x, y);
    // Only a release in the cell of the press counts as a click.
    if (button == mbLeft && clickCell_.X >= 0 && cell == clickCell_) {
        TRect r = CellBounds(cell.X, cell.Y);
        // The handler gets the pointer relative to the cell's top-left corner.
        CellMouseClick(cell, button, shift, r, x - r.left, y - r.top);
    }
    TCustomControl::MouseUp(button, shift, x, y);
}

void TCustomGridEh::CellMouseClick(TGridCoord cell, TMouseButton button, TShiftState shift, const TRect&, int x, int y)
{
    if (OnCellMouseClick) OnCellMouseClick(this, cell, button, shift, x, y);
}

void TCustomGridEh::CancelMouseMode()
{
    plat::POINT p{resizeLine_ - resizeGrab_, resizeLine_ - resizeGrab_};
    // With apply false, the line, the marker and the timer go, and no extent, move or Click is
    // applied.
    EndMouseMode(p.x, p.y, false);
    StopTimer();
}

void TCustomGridEh::TimerFired(std::uintptr_t id)
{
    if (id != kScrollTimer) return;
    plat::POINT p;
    // The pointer is read at each tick, because a still mouse sends no move messages.
    plat::GetCursorPos(&p);
    p = ScreenToClient(p);
    TGridLayoutEh l = CalcLayout();
    p.x = l.Mirror.X(p.x);  // left and right are the layout's: toward lower and higher columns
    if (mouseState_ == grsSelecting) {
        TGridScrollDirectionsEh d;
        // Each side the pointer lies past (before the fixed cells, or beyond the scrollable area)
        // adds a direction.
        if (p.x < l.Horz.FixedEnd) d.Include(sdLeft);
        if (p.x > l.Horz.ScrollLimit) d.Include(sdRight);
        if (p.y < l.Vert.FixedEnd) d.Include(sdUp);
        if (p.y > l.Vert.FullVisibleEnd) d.Include(sdDown);
        if (!d.Empty()) TimedScroll(d);
    } else if (mouseState_ == grsColMoving || mouseState_ == grsRowMoving) {
        // Dragging past the edge scrolls the view and moves the target along.
        if (mouseState_ == grsColMoving) {
            // A move drag scrolls one column per tick, bounded by the first data column and
            // LargestFirstCell.
            if (p.x < l.Horz.FixedEnd && topLeft_.X > fixedCols_) SetFirstVisible(topLeft_.X - 1, topLeft_.Y);
            if (p.x > l.Horz.ScrollLimit && topLeft_.X < LargestFirstCell(l.Horz))
                SetFirstVisible(topLeft_.X + 1, topLeft_.Y);
        } else {
            if (p.y < l.Vert.FixedEnd && topLeft_.Y > fixedRows_) SetFirstVisible(topLeft_.X, topLeft_.Y - 1);
            if (p.y > l.Vert.ScrollLimit && topLeft_.Y < LargestFirstCell(l.Vert))
                SetFirstVisible(topLeft_.X, topLeft_.Y + 1);
        }
        // The pointer is clamped into the scrollable area, so the target follows the edge cell. x
        // is mirrored back because UpdateMoveTarget takes client positions.
        UpdateMoveTarget(l.Mirror.X(std::clamp(p.x, l.Horz.FixedEnd, std::max(l.Horz.FixedEnd, l.Horz.ScrollEnd - 1))),
                         std::clamp(p.y, l.Vert.FixedEnd, std::max(l.Vert.FixedEnd, l.Vert.ScrollEnd - 1)));
    }
}

void TCustomGridEh::TimedScroll(TGridScrollDirectionsEh d)
{
    TGridCoord a = anchor_;
    // Each tick moves the anchor at most one cell per direction, staying within the data cells.
    if (d.Contains(sdLeft) && a.X > fixedCols_) --a.X;
    if (d.Contains(sdRight) && a.X < colCount_ - 1) ++a.X;
    if (d.Contains(sdUp) && a.Y > fixedRows_) --a.Y;
    if (d.Contains(sdDown) && a.Y < rowCount_ - 1) ++a.Y;
    if (!(a == anchor_)) SetAnchorCell(a);
}

bool TCustomGridEh::MouseWheelSteps(int steps, TShiftState)
{
    // The current row moves by the steps, clamped to the data rows. Example: row 3, one fixed row
    // and steps -5 give row 1. The wheel is always reported as handled.
    int row = std::clamp(current_.Y + steps, fixedRows_, rowCount_ - 1);
    if (row != current_.Y) MoveCurrent(current_.X, row, true, true);
    return true;
}

}  // namespace grid

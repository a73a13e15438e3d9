// The data-bound grid's mouse: a press on a data row moves the data set there in one step and
// the pointer is followed while the button is held (with an auto-scroll timer outside the data
// area); titles act as buttons when asked to; clicks on titles and cells are told.
#include <algorithm>
#include <cstdlib>

#include "fw/data/data_set.h"
#include "fw/forms/form.h"
#include "grid/db_grid.h"
#include "grid/grid_state.h"
#include "plat/input.h"
#include "plat/message_codes.h"
#include "plat/paint.h"
#include "plat/timer.h"

namespace grid {

using namespace fw;

namespace {

// TimerFired handles this id and kIncSearchTimer and passes every other id to the base class.
constexpr std::uintptr_t kTrackTimer = 1;  // the core's auto-scroll timer; the core is idle meanwhile
constexpr std::uintptr_t kIncSearchTimer = 2;
constexpr int kColumnSelectZone = 7;  // the upper pixels of a title that select its column

// Holds the grid's update count while a press moves the data set (only row selections highlight).
class UpdateHeld {
public:
    // Holds BeginUpdate for exactly the guard's scope. In MouseDown that scope covers only MoveBy.
    explicit UpdateHeld(TCustomDBGridEh& g) : g_(g) { g_.BeginUpdate(); }
    ~UpdateHeld() { g_.EndUpdate(); }
    UpdateHeld(const UpdateHeld&) = delete;
    UpdateHeld& operator=(const UpdateHeld&) = delete;

private:
    TCustomDBGridEh& g_;
};

// Without Ctrl the markers cycle none, down, up, down. With Ctrl, up goes back to none. The final
// return covers values outside the listed cases.
TSortMarkerEh NextSortMarker(TSortMarkerEh m, bool ctrl)
{
    switch (m) {
    case smNoneEh: return smDownEh;
    case smDownEh: return smUpEh;
    case smUpEh: return ctrl ? smNoneEh : smDownEh;
    }
    return smNoneEh;
}

}  // namespace

// The cases are checked in order: a double-click fit on a boundary, the base class for an inactive
// link, a double-click or another button, a left press in a sizing zone, the column-select strip,
// a title, and a data row. Anything else goes to the base class.
void TCustomDBGridEh::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    pressPoint_ = {x, y};
    sizingPressed_ = false;
    if (shift.Contains(ssDouble) && button == mbLeft && optionsEh_.Contains(dghDblClickOptimizeColWidth)) {
        TGridStateEh state = grsNormal;
        int index = -1, pos = 0, ofs = 0;
        CalcSizingState(x, y, state, index, pos, ofs);
        if (TColumnEh* column = state == grsColSizing ? ColumnAt(index) : nullptr) {
            FitColumnWidth(column);
            // Calls the control's handler rather than the grid base class, so the double-click
            // starts no sizing.
            TCustomControl::MouseDown(button, shift, x, y);
            return;
        }
    }
    if (!link_.Active() || shift.Contains(ssDouble) || (button != mbLeft && button != mbRight)) {
        TCustomGridEh::MouseDown(button, shift, x, y);
        return;
    }
    if (button == mbLeft) {
        TGridStateEh state = grsNormal;
        int index = -1, pos = 0, ofs = 0;
        CalcSizingState(x, y, state, index, pos, ofs);
        if (state == grsColSizing || state == grsRowSizing) {
            HideEditor();
            // Marks the press as sizing so that MouseUp reports no title or cell click.
            sizingPressed_ = true;
            TCustomGridEh::MouseDown(button, shift, x, y);
            return;
        }
    }
    const TGridCoord cell = CellAt(x, y);
    const SelectZone zone = button == mbLeft ? SelectZoneAt(x, y) : SelectZone::None;
    if (zone == SelectZone::Columns) {
        if (CanFocus() && !GridFocused()) SetFocus();
        HideEditor();
        TColumnEh* column = ColumnAt(cell.X);
        const std::vector<TColumnEh*>& had = selection_.Columns();
        const bool wasSelected =
            selection_.SelectionType() == gstColumns && std::find(had.begin(), had.end(), column) != had.end();
        // Shift extends from the anchor only when a column selection already exists. Otherwise the
        // plain branch starts a new selection at this column.
        if (shift.Contains(ssShift) && colSelectAnchor_ >= 0 && selection_.SelectionType() == gstColumns) {
            SelectColumnsTo(cell.X);
        } else if (shift.Contains(ssCtrl) && selection_.SelectionType() == gstColumns) {
            // Ctrl adds the column or takes it away.
            std::vector<TColumnEh*> columns = had;
            if (wasSelected) std::erase(columns, column);
            else columns.push_back(column);
            selection_.SelectColumns(std::move(columns));
            colSelectAnchor_ = cell.X;
        } else {
            colSelectAnchor_ = cell.X;
            SelectColumnsTo(cell.X);
        }
        // Capture and colSelecting_ let MouseMove extend the selection while the button is held.
        SetMouseCapture(true);
        TCustomControl::MouseDown(button, shift, x, y);
        colSelecting_ = true;
        colSelectTo_ = cell.X;
        return;
    }
    if (cell.X >= 0 && cell.Y >= 0 && cell.Y < titleRows_) {
        // A title: the right button counts as the left one when columns can be resized.
        const bool asLeft = button == mbLeft || options_.Contains(dgColumnResize);
        TColumnEh* column = ColumnAt(cell.X);
        if (asLeft && column && column->Title()->TitleButton()) {
            if (CanFocus() && !GridFocused()) SetFocus();
            SetClickCell(cell);
            SetPressedTitle(column);
            // Remembered so that only a left-button press can turn into a column move in
            // MouseMove.
            titlePressedLeft_ = button == mbLeft;
            SetMouseCapture(true);
            TCustomControl::MouseDown(button, shift, x, y);
            return;
        }
        if (options_.Contains(dgColumnResize) && asLeft) {
            HideEditor();
            if (cell.X < indicatorCols_ && IndicatorTitle.TitleButton) {
                SetClickCell(cell);
                // The indicator title shows as pressed while its menu is shown and is released
                // right after.
                SetIndicatorTitlePressed(true);
                TCustomControl::MouseDown(button, shift, x, y);
                ShowIndicatorTitleMenu();
                SetIndicatorTitlePressed(false);
                return;
            }
            // Passes mbLeft even for a right press, because the right button counts as the left
            // one here.
            TCustomGridEh::MouseDown(mbLeft, shift, x, y);
            return;
        }
        TCustomGridEh::MouseDown(button, shift, x, y);
        return;
    }
    if (cell.X >= 0 && cell.Y >= titleRows_ && cell.Y < CellRows()) {
        if (CanFocus() && !GridFocused()) SetFocus();
        // If focus could not be taken and a parent form exists, capture is released and the press
        // is ignored.
        if (!GridFocused() && GetParentForm(this)) {
            SetMouseCapture(false);
            return;
        }
        SetClickCell(cell);
        EndIncSearch();
        if (!options_.Contains(dgAlwaysShowEditor)) HideEditor();
        // Measured before the move. Shift uses it to select the records between the old current
        // row and the new one.
        const int distance = cell.Y - Row();
        if (distance != 0) {
            UpdateHeld held(*this);
            link_.MoveBy(distance);
        }
        if (cell.X >= indicatorCols_) SelectColumn(cell.X);
        if (optionsEh_.Contains(dghClearSelection) && !shift.Contains(ssCtrl) && !shift.Contains(ssShift))
            DropSelection();
        if (CanSelectRecords() && button == mbLeft) {
            // Ctrl toggles the pressed record; Shift takes every record from the old current one;
            // a plain press on the indicator selects the record.
            if (shift.Contains(ssCtrl))
                selection_.Rows().SetCurrentRowSelected(!selection_.Rows().CurrentRowSelected());
            else if (shift.Contains(ssShift))
                SelectRecordsBack(distance);
            else if (zone == SelectZone::Records)
                selection_.Rows().SetCurrentRowSelected(true);
            // The state is taken after the toggle above, so dragging along the indicator gives
            // each record the pressed record's new state.
            if (zone == SelectZone::Records) {
                rowSelecting_ = true;
                rowSelectOn_ = selection_.Rows().CurrentRowSelected();
            }
        }
        // Makes MouseMove and the track timer follow the pointer until MouseUp or CancelMouseMode.
        tracking_ = true;
        SetMouseCapture(true);
        TCustomControl::MouseDown(button, shift, x, y);
        return;
    }
    TCustomGridEh::MouseDown(button, shift, x, y);
}

TCustomDBGridEh::SelectZone TCustomDBGridEh::SelectZoneAt(int x, int y)
{
    // Returns None unless multi-select is on, the link is active and the mouse is idle. Indicator
    // cells in data rows give Records, and the top strip of a title gives Columns.
    if (!options_.Contains(dgMultiSelect) || !link_.Active() || MouseState() != grsNormal) return SelectZone::None;
    const TGridCoord cell = CellAt(x, y);
    if (cell.X < 0 || cell.Y < 0) return SelectZone::None;
    if (cell.X < indicatorCols_ && cell.Y >= titleRows_ && cell.Y < CellRows())
        return CanSelectRecords() ? SelectZone::Records : SelectZone::None;
    if (cell.X < indicatorCols_ || cell.Y >= titleRows_ || !ColumnAt(cell.X) ||
        !AllowedSelections.Contains(gstColumns))
        return SelectZone::None;
    // The sizing zone of a title boundary wins.
    TGridStateEh state = grsNormal;
    int index = -1, pos = 0, ofs = 0;
    CalcSizingState(x, y, state, index, pos, ofs);
    // A title boundary's sizing zone wins over column selection.
    if (state != grsNormal) return SelectZone::None;
    const fw::TRect bounds = CellBounds(cell.X, 0);
    // The strip is half the title height, but at least 1 and at most 7 pixels. Example: a title 20
    // high gives 7, and one 10 high gives 5.
    const int zone = std::min(kColumnSelectZone, std::max(1, titleRowHeight_ / 2));
    return y >= bounds.top && y < bounds.top + zone ? SelectZone::Columns : SelectZone::None;
}

bool TCustomDBGridEh::SetSelectionCursor()
{
    plat::POINT p;
    plat::GetCursorPos(&p);
    p = ScreenToClient(p);
    TGridCursorEh cursor = gcDownEh;
    switch (SelectZoneAt(p.x, p.y)) {
    // Returns false outside both zones, so the caller keeps its usual cursor.
    case SelectZone::None: return false;
    case SelectZone::Columns: cursor = gcDownEh; break;
    case SelectZone::Records: cursor = UseRightToLeftAlignment() ? gcLeftEh : gcRightEh; break;
    }
    plat::SetCursor(TGridEhState::Get(this)->Cursor(cursor));
    return true;
}

void TCustomDBGridEh::SelectColumnsTo(int col)
{
    // The visible columns from the anchor to `col`, in their order on the screen.
    TColumnEh* from = ColumnAt(colSelectAnchor_);
    TColumnEh* to = ColumnAt(col);
    auto a = std::find(visibleColumns_.begin(), visibleColumns_.end(), from);
    auto b = std::find(visibleColumns_.begin(), visibleColumns_.end(), to);
    // Nothing changes if the anchor or the target is not a visible column. An unchanged selection
    // is not assigned again.
    if (a == visibleColumns_.end() || b == visibleColumns_.end()) return;
    if (b < a) std::swap(a, b);
    std::vector<TColumnEh*> columns(a, b + 1);
    if (selection_.SelectionType() == gstColumns && columns == selection_.Columns()) return;
    selection_.SelectColumns(std::move(columns));
}

void TCustomDBGridEh::StepSelectingRecords(int distance)
{
    // Record by record, each record reached taking the pressed record's state.
    const int step = distance < 0 ? -1 : 1;
    // Moves one record at a time and stops when MoveBy moves nothing. Example: a distance of -3
    // makes three steps of -1, and a distance of 0 makes none.
    for (int i = 0; i != distance; i += step) {
        if (link_.MoveBy(step) == 0) return;
        selection_.Rows().SetCurrentRowSelected(rowSelectOn_);
    }
}

// Example: a title 60 wide with a sort marker gives 80. Record text 90 wide then makes it 94.
// Buffered records are visited through ActiveRecord, which is restored afterwards.
void TCustomDBGridEh::FitColumnWidth(TColumnEh* column)
{
    // The widest of the title and the records shown, with the painter's text room.
    const int sortRoom = column->Title()->SortMarker() != smNoneEh ? 16 : 0;
    int width = TextWidthOf(column->Title()->Font(), column->Title()->Caption()) + sortRoom + 4;
    if (link_.Active() && column->Field()) {
        const int saved = link_.ActiveRecord();
        for (int i = 0; i < link_.RecordCount(); ++i) {
            link_.SetActiveRecord(i);
            width = std::max(width, TextWidthOf(column->Font(), column->DisplayText()) + 4);
        }
        link_.SetActiveRecord(saved);
    }
    column->SetWidth(width);
    if (OnColWidthsChanged) OnColWidthsChanged(this);
}

void TCustomDBGridEh::MouseMove(TShiftState shift, int x, int y)
{
    if (tracking_) TrackPointer(x, y);
    if (colSelecting_) {
        const TGridCoord cell = CellAt(x, y);
        if (cell.X >= indicatorCols_ && cell.X != colSelectTo_ && ColumnAt(cell.X)) {
            colSelectTo_ = cell.X;
            SelectColumnsTo(cell.X);
        }
    }
    // Moving more than 3 pixels sideways drops the title press. The base class then gets a press
    // at the original point, which starts a column move from there.
    if (pressedTitle_ && titlePressedLeft_ && options_.Contains(dgColumnResize) && std::abs(x - pressPoint_.x) > 3) {
        // Dragged sideways: the title button becomes a column move.
        SetPressedTitle(nullptr);
        TCustomGridEh::MouseDown(mbLeft, shift, pressPoint_.x, pressPoint_.y);
    }
    TCustomGridEh::MouseMove(shift, x, y);
    if (MouseState() == grsColSizing && optionsEh_.Contains(dghTraceColSizing)) {
        // The column follows the pointer while it is dragged.
        const TGridLayoutEh l = CalcLayout();
        const int index = ResizeIndex();
        if (index >= 0 && index < l.Horz.CellCount) {
            // The width runs from the column's start to the resize line. It is applied only if it
            // is above 1 and has changed, and UpdateWindow repaints at once. ShowsSizingLine then
            // hides the separate line.
            const int width = ResizeLine() - AxisCellStart(l.Horz, index);
            if (width > 1 && width != ColWidths(index)) {
                SetColWidths(index, width);
                plat::UpdateWindow(WindowHandle());
            }
        }
    }
}

void TCustomDBGridEh::CalcSizingState(int x, int y, TGridStateEh& state, int& index, int& sizingPos, int& sizingOfs)
{
    TCustomGridEh::CalcSizingState(x, y, state, index, sizingPos, sizingOfs);
    const TGridLayoutEh l = CalcLayout();
    const TGridAxisLayoutEh& h = l.Horz;
    const int q = l.Mirror.X(x);
    // A sizing index past the layout's total count is clamped to the last core column.
    if (state == grsColSizing && index >= h.TotalCount) index = CellColumns() - 1;
    // A column wider than the view shows no boundary of its own: the view's edge stands for it,
    // so that it can be made narrower.
    const int first = h.FirstScrollCell;
    // Example: a column starting at the scroll origin and reaching past ScrollLimit. Its own
    // boundary is not visible, so pressing near the view's edge in the fixed rows sizes it
    // instead.
    const bool onlyOneWide = first < h.CellCount && AxisScrollOrigin(h) + h.CellExtent(first) > h.ScrollLimit;
    if (onlyOneWide && CoreOptions().Contains(gcoColSizing) && q > h.FrozenStart && y < l.Vert.FrozenStart &&
        state == grsNormal && AxisInSizingZone(h, h.ScrollLimit, q)) {
        state = grsColSizing;
        index = first;
        sizingPos = h.ScrollLimit;
        sizingOfs = h.ScrollLimit - q;
    }
    // Rows are sized only from the indicator.
    if (state == grsRowSizing) {
        int indicatorEnd = 0;
        // Sums the indicator widths. A row-sizing hit to the right of them reverts to normal.
        for (int i = 0; i < indicatorCols_; ++i) indicatorEnd += h.Room(i);
        if (q >= indicatorEnd) {
            state = grsNormal;
            index = -1;
        }
    }
}

bool TCustomDBGridEh::ShowsSizingLine() const
{
    return !(optionsEh_.Contains(dghTraceColSizing) && MouseState() == grsColSizing);
}

void TCustomDBGridEh::TrackPointer(int x, int y)
{
    // The data area: the data rows below the titles, the columns after the indicator. Left and
    // right are the layout's, toward lower and higher columns.
    const TGridLayoutEh l = CalcLayout();
    x = l.Mirror.X(x);
    const int top = l.Vert.FixedEnd, bottom = l.Vert.FullVisibleEnd;
    // x is mirrored into layout order. The right edge is never left of the fixed columns, even
    // when nothing scrolls.
    const int left = l.Horz.FixedEnd, right = std::max(l.Horz.FixedEnd, l.Horz.ScrollEnd);
    int dv = 0, vdir = 0, dh = 0, hdir = 0;
    if (y < top) dv = top - y, vdir = -1;
    else if (y >= bottom) dv = y - bottom + 1, vdir = 1;
    // A drag along the indicator follows the rows only: sideways is no distance.
    if (rowSelecting_) x = std::clamp(x, 0, std::max(0, left - 1));
    else if (x < left) dh = left - x, hdir = -1;
    else if (x >= right) dh = x - right + 1, hdir = 1;
    // Inside the data area the timer is stopped. tracking_ and the row-selecting flag are
    // restored, and the pointer's row and column are followed directly.
    if (dv == 0 && dh == 0) {
        const bool selecting = rowSelecting_;
        StopTracking();
        tracking_ = true;
        rowSelecting_ = selecting;
        // x is mirrored back to screen coordinates before the hit test.
        const TGridCoord cell = CellAt(l.Mirror.X(x), y);
        if (cell.Y >= titleRows_ && cell.Y < CellRows() && cell.Y != Row()) {
            if (rowSelecting_) StepSelectingRecords(cell.Y - Row());
            else StepRecords(cell.Y - Row());
        }
        if (cell.X >= indicatorCols_ && cell.X != Col()) SelectColumn(cell.X);
        return;
    }
    const int d = std::max(dv, dh);
    // Example: 10 pixels outside gives step 1 and a 50 ms interval. 3 pixels gives step 0 and 155
    // ms, and 14 or more gives 0 ms. The timer is reset only when the interval changes.
    trackStep_ = vdir * std::min(8, d / 6);
    trackColStep_ = dh > 0 ? hdir : 0;
    const int interval = std::max(0, 200 - 15 * d);
    if (interval != trackInterval_ && HandleAllocated()) {
        plat::SetTimer(WindowHandle(), kTrackTimer, plat::UINT(interval));
        trackInterval_ = interval;
    }
}

void TCustomDBGridEh::StopTracking()
{
    tracking_ = false;
    rowSelecting_ = false;
    colSelecting_ = false;
    // Kills the timer only if it was set, as marked by an interval of 0 or more. It is then marked
    // unset again.
    if (trackInterval_ >= 0 && HandleAllocated()) plat::KillTimer(WindowHandle(), kTrackTimer);
    trackInterval_ = -1;
    trackStep_ = trackColStep_ = 0;
}

void TCustomDBGridEh::TimerFired(std::uintptr_t id)
{
    if (id == kIncSearchTimer) {
        EndIncSearch();
        return;
    }
    if (id == kTrackTimer && tracking_) {
        if (trackStep_ != 0 && link_.Active()) {
            // A timer tick keeps selecting records while dragging along the indicator. Otherwise
            // it only moves the data set.
            if (rowSelecting_) StepSelectingRecords(trackStep_);
            else link_.MoveBy(trackStep_);
        }
        if (trackColStep_ != 0) {
            HorzScrollRequest(trackColStep_ < 0 ? plat::SB_LINELEFT : plat::SB_LINERIGHT, 0);
            UpdateScrollBars();
        }
        return;
    }
    TCustomGridEh::TimerFired(id);
}

void TCustomDBGridEh::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // A press that selected columns is no title click.
    const bool sized = sizingPressed_ || colSelecting_;
    sizingPressed_ = false;
    StopTracking();
    // The framework lets go of the left button's capture; the right one's is ours.
    if (button == mbRight && MouseCapture()) SetMouseCapture(false);
    const TGridCoord cell = CellAt(x, y);
    if (TColumnEh* pressed = pressedTitle_) {
        SetPressedTitle(nullptr);
        // A title click counts only if the button is released over the same column's title.
        if (cell.Y >= 0 && cell.Y < titleRows_ && ColumnAt(cell.X) == pressed) {
            if (OnTitleBtnClick) OnTitleBtnClick(this, pressed);
            const bool ctrl = shift.Contains(ssCtrl);
            if (optionsEh_.Contains(dghAutoSortMarking) && pressed->Collection() == &columns_) {
                // Without Ctrl, every other marker is cleared, and only columns owned by this
                // grid's collection are marked.
                if (!ctrl)
                    for (int i = 0; i < columns_.Count(); ++i)
                        if (columns_.Items(i) != pressed) columns_.Items(i)->Title()->SetSortMarker(smNoneEh);
                pressed->Title()->SetSortMarker(NextSortMarker(pressed->Title()->SortMarker(), ctrl));
            }
            // With Ctrl the change is not reported, so several markers can be set before one
            // report.
            if (!ctrl && OnSortMarkingChanged) OnSortMarkingChanged(this);
        }
    }
    if (indicatorTitlePressed_) SetIndicatorTitlePressed(false);
    TCustomGridEh::MouseUp(button, shift, x, y);
    // A left release that neither sized nor selected columns reports a title or cell click for the
    // column under the pointer.
    if (button == mbLeft && !sized) {
        const TGridCoord at = CellAt(x, y);
        if (TColumnEh* column = ColumnAt(at.X)) {
            if (at.Y >= 0 && at.Y < titleRows_) {
                if (OnTitleClick) OnTitleClick(this, column);
            } else if (at.Y >= titleRows_ && at.Y < CellRows()) {
                if (OnCellClick) OnCellClick(this, column);
            }
        }
    }
}

void TCustomDBGridEh::CancelMouseMode()
{
    // Drops every tracking, sizing and pressed-title state before the base class cancels its own.
    StopTracking();
    sizingPressed_ = false;
    if (pressedTitle_) SetPressedTitle(nullptr);
    if (indicatorTitlePressed_) SetIndicatorTitlePressed(false);
    TCustomGridEh::CancelMouseMode();
}

}  // namespace grid

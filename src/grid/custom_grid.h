#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fw/classes/alignment.h"
#include "fw/controls/custom_control.h"
#include "fw/graphics/geometry.h"
#include "fw/stdctrls/control_borders.h"
#include "grid/grid_axis_layout.h"
#include "grid/grid_line_colors.h"
#include "grid/grid_types.h"

namespace grid {

class TInplaceEdit;
class TCustomGridEh;

// The cell-click notification: the cell under press and release, the pointer relative to the cell.
using TGridEhCellMouseEvent = std::function<void(TCustomGridEh* grid, TGridCoord cell, fw::TMouseButton button,
                                                 fw::TShiftState shift, int x, int y)>;

// The windowed, owner-drawn cell grid under the data-bound grid. It knows nothing of data: a
// rectangle of cells with per-column widths and per-row heights, fixed cells at the start (the
// last of them possibly frozen data cells), contra cells pinned to the far edge, the current
// cell and a rectangular selection, the first visible scrollable cell, grid lines, the window's
// standard scroll bars, mouse sizing and moving of columns and rows, and an in-place editor.
//
// Geometry is never cached: CalcLayout walks the cells for the present client size, so the cost
// of a hit test or a scroll is that of the visible cells plus the fixed and contra ones.
class TCustomGridEh : public fw::TCustomControl {
    FW_CLASS(TCustomGridEh, fw::TCustomControl)
public:
    explicit TCustomGridEh(fw::TComponent* owner);
    ~TCustomGridEh() override;

    // Counts. A count below 1 becomes 1; the fixed counts must stay below them.
    int CellColumns() const { return colCount_; }
    void SetCellColumns(int count);
    int CellRows() const { return rowCount_; }
    void SetCellRows(int count);
    int FixedColumnCount() const { return fixedCols_; }
    void SetFixedColumnCount(int count);
    int FixedRowCount() const { return fixedRows_; }
    void SetFixedRowCount(int count);
    int ContraColCount() const { return contraCols_; }
    void SetContraColCount(int count);
    int ContraRowCount() const { return contraRows_; }
    void SetContraRowCount(int count);
    int FrozenFixedCols() const { return frozenCols_; }
    void SetFrozenFixedCols(int count);
    int FrozenFixedRows() const { return frozenRows_; }
    void SetFrozenFixedRows(int count);

    // Extents. An unset entry reads the standard extent; a write checks the index against
    // the count (contra cells included).
    int StandardColWidth() const { return stdColWidth_; }
    void SetStandardColWidth(int width);
    int StandardRowHeight() const { return stdRowHeight_; }
    void SetStandardRowHeight(int height);  // drops every stored row height
    int ColWidths(int index) const;
    void SetColWidths(int index, int width);
    int RowHeights(int index) const;
    void SetRowHeights(int index, int height);
    bool ColTabStops(int index) const;
    void SetColTabStops(int index, bool on);
    // Whether the application changed the extents (they are then worth storing).
    bool HasStoredColWidths() const { return !colWidths_.empty(); }
    bool HasStoredRowHeights() const { return !rowHeights_.empty(); }
    bool SaveExtents() const { return saveExtents_; }
    void SetSaveExtents(bool on) { saveExtents_ = on; }
    int LineThickness() const { return lineThickness_; }
    void SetLineThickness(int width);

    TGridCoreOptionsEh CoreOptions() const { return options_; }
    void SetCoreOptions(TGridCoreOptionsEh options);
    fw::TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(fw::TScrollStyle bars);
    fw::TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(fw::TBorderStyle style);
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool on);
    fw::TColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(fw::TColor color);
    bool Flat() const { return flat_; }
    void SetFlat(bool on);
    bool CoreDefaultDrawing() const { return coreDefaultDrawing_; }
    void SetCoreDefaultDrawing(bool on);
    TGridLineColorsEh* GridLineColors() { return &lineColors_; }
    // The resolved line colours.
    fw::TColor DataLineColor() const;
    fw::TColor FixedLineColor() const;

    // The current cell, the other corner of the selection and the selection they span.
    TGridCoord Current() const { return current_; }
    int Col() const { return current_.X; }
    int Row() const { return current_.Y; }
    TGridCoord Anchor() const { return anchor_; }
    TGridCellRangeEh Selection() const;
    TGridCoord FirstVisibleCell() const { return topLeft_; }
    int FirstVisibleCol() const { return topLeft_.X; }
    int FirstVisibleRow() const { return topLeft_.Y; }
    int PixelOffsetX() const { return pixelOffsetX_; }
    TGridStateEh MouseState() const { return mouseState_; }
    TGridCoord ClickCell() const { return clickCell_; }

    // Right-to-left layout (the grid's right-to-left alignment): the cells run from the right edge,
    // Left and Right keys and the horizontal bar's directions swap. Positions and rectangles the
    // grid takes and gives are client ones; Mirror() turns them into layout ones and back.
    bool RightToLeftLayout() const { return UseRightToLeftAlignment(); }
    TGridMirrorEh Mirror() const;

    // Geometry for the present client size.
    TGridLayoutEh CalcLayout() const;
    TGridCoord CellAt(int x, int y) const;
    fw::TRect CellBounds(int col, int row) const;  // without the lines; empty when not visible
    fw::TRect GridRectToClient(const TGridCellRangeEh& range, bool includeLines) const;
    int FullyVisibleCols() const;
    int FullyVisibleRows() const;
    // The largest first scrollable column (row) that still shows the last one.
    int MaxFirstVisibleCol() const;
    int MaxFirstVisibleRow() const;

    // Moving around.
    void SetCurrentCell(int col, int row, bool moveAnchor, bool show);
    void SetCurrentCell(TGridCoord cell, bool moveAnchor, bool show) { SetCurrentCell(cell.X, cell.Y, moveAnchor, show); }
    void SetAnchorCell(TGridCoord cell);
    void RevealCell(TGridCoord cell);
    void SetFirstVisible(int col, int row);
    void GoToCell(int col, int row, bool moveAnchor);
    void MoveColumn(int from, int to);
    void MoveRow(int from, int to);

    // Painting. Nothing happens before the window exists; while the paint hold is above zero
    // the paint handler draws nothing.
    void InvalidateCell(int col, int row);
    void InvalidateCol(int col);
    void InvalidateRow(int row);
    void InvalidateGridRect(const TGridCellRangeEh& range);
    void InvalidateGrid();
    void LockPaint() { ++paintHold_; }
    void UnlockPaint() { if (paintHold_ > 0) --paintHold_; }
    int PaintHold() const { return paintHold_; }

    // Scroll bars fitted to the size and the first visible cell.
    void UpdateScrollBars();

    // The in-place editor.
    bool EditorShown() const { return editorShown_; }
    void SetEditorShown(bool on);  // editor mode
    TInplaceEdit* EditorWindow() const { return editor_; }
    int EditorCol() const { return editorCol_; }
    int EditorRow() const { return editorRow_; }
    void ShowEditor();
    void HideEditor();
    // Hands the editor's text to the grid and reloads it for the current cell.
    void RefreshEditor();

    TGridEhCellMouseEvent OnCellMouseClick;

protected:
    // The hooks the data-bound grid refines.
    virtual void DrawCell(int col, int row, const fw::TRect& rect, TGridDrawState state);
    virtual bool SelectCell(int col, int row) { (void)col, (void)row; return true; }
    virtual void ColumnMoved(int from, int to);
    virtual void RowMoved(int from, int to);
    virtual void ColWidthsChanged() {}
    virtual void RowHeightsChanged() {}
    virtual void TopLeftChanged() {}
    // Counts changed while contra cells exist; the default repaints and refits.
    virtual void SizeChanged(int oldColCount, int oldRowCount);
    // A drag of column (row) `from` may begin; `to` may be changed.
    virtual bool BeginColumnDrag(int& from, int& to, fw::TPoint p);
    virtual bool BeginRowDrag(int& from, int& to, fw::TPoint p);
    // The dragged column (row) may be dropped at `to`.
    virtual bool EndColumnDrag(int& from, int& to, fw::TPoint p);
    virtual bool EndRowDrag(int& from, int& to, fw::TPoint p);
    // The mouse is outside the view while selecting; the core moves the anchor one cell.
    virtual void TimedScroll(TGridScrollDirectionsEh directions);
    // Which sizing zone (if any) a client point lies in.
    virtual void CalcSizingState(int x, int y, TGridStateEh& state, int& index, int& sizingPos, int& sizingOfs);
    // The standard scroll requests (WM_HSCROLL / WM_VSCROLL codes). The core scrolls columns
    // and rows; the data-bound grid moves its record source vertically.
    virtual void HorzScrollRequest(int code, int pos);
    virtual void VertScrollRequest(int code, int pos);
    // Sets the range and position of one bar from the first visible cell.
    virtual void UpdateScrollRange();
    virtual void UpdateScrollPos();
    // An outside control that shows the horizontal values in place of the window's bar: whether
    // there is one, and its range (0 … max) and position whenever they are set.
    virtual bool HasOutsideHorzBar() const { return false; }
    virtual void SetOutsideHorzBar(int max, int pos) { (void)max, (void)pos; }
    // A request of the horizontal bar (the window's or an outside one) turned into a layout one.
    void HorzBarRequest(int code, int pos);
    // The core's keys: moving the current cell, Tab, the editor keys.
    virtual void KeyDown(unsigned short& key, fw::TShiftState shift);
    virtual void KeyPress(char32_t& key);
    // One wheel notch (down: positive steps); true when handled.
    virtual bool MouseWheelSteps(int steps, fw::TShiftState shift);
    virtual void CellMouseClick(TGridCoord cell, fw::TMouseButton button, fw::TShiftState shift, const fw::TRect& cellRect,
                                int x, int y);
    // The dialog codes the grid claims (WM_GETDLGCODE).
    virtual unsigned DialogCode();
    // A timer of the grid's window fired (1: auto scroll; others are the subclasses').
    virtual void TimerFired(std::uintptr_t id);
    // The focus came or went.
    virtual void FocusGained();
    virtual void FocusLost();
    // The mouse is cancelled: timer, sizing line and move marker go; nothing is applied.
    virtual void CancelMouseMode();

    // The editor.
    virtual TInplaceEdit* CreateEditor();
    virtual bool CanEditShow();
    virtual std::string GetEditText(int col, int row);
    virtual void SetEditText(int col, int row, const std::string& text);
    virtual int GetEditLimit() { return 0; }

    // The whole paint: lines, cells, the rest of the client, the contra cells.
    void Paint() override;
    void CreateParams(fw::TCreateParams& params) override;
    void CreateWnd() override;
    void Dispatch(fw::TMessage& message) override;
    void MouseDown(fw::TMouseButton button, fw::TShiftState shift, int x, int y) override;
    void MouseMove(fw::TShiftState shift, int x, int y) override;
    void MouseUp(fw::TMouseButton button, fw::TShiftState shift, int x, int y) override;
    void Resize() override;

    // For subclasses: the sizing and moving state of the mouse.
    int ResizeIndex() const { return resizeIndex_; }
    int ResizeLine() const { return resizeLine_; }
    int DragFrom() const { return dragFrom_; }
    int DragTo() const { return dragTo_; }
    // Moves the current cell by keys: the same as SetCurrentCell, with the editor refreshed.
    void MoveCurrent(int col, int row, bool moveAnchor, bool show);
    // The cell-range rectangle of the selection (fixed cells left out).
    void InvalidateSelectionChange(const TGridCellRangeEh& oldSel, const TGridCellRangeEh& newSel);
    // Draws the sizing line or the move marker (XOR: once to show, once more to erase).
    void DrawSizingLine();
    // Whether sizing shows the XOR line (a grid that resizes live does without it).
    virtual bool ShowsSizingLine() const { return true; }
    void DrawMoveMarker();
    // Whether the grid's window has the focus (or its editor).
    bool GridFocused() const;
    // Left and Right swapped in right-to-left layout; other keys as they are.
    unsigned short LayoutArrowKey(unsigned short key) const;
    // A text alignment as it shows: left and right swapped in right-to-left layout.
    fw::TAlignment LayoutAlignment(fw::TAlignment alignment) const;
    // A cell's 3-D edge on the given sides (BF_ flags) of a client rectangle; in right-to-left
    // layout the left and right sides swap, the light one on the right.
    void DrawCellEdge(const fw::TRect& rect, unsigned edge, unsigned sides);
    // The cell a press was taken on, for subclasses that handle the press themselves.
    void SetClickCell(TGridCoord cell) { clickCell_ = cell; }

private:
    friend class TInplaceEdit;
    void ChangeSize(int newColCount, int newRowCount);
    void ApplyScrollBarStyle();
    void ScrollData(const TGridLayoutEh& oldLayout, int dx, int dy);
    void HorzPixelScroll(int code, int pos);
    // The horizontal bar's position for a layout one (and back): in right-to-left layout the bar
    // runs the other way.
    int HorzBarPosition(int pos) const;
    int ScrollStep(const TGridAxisLayoutEh& axis, int code, int pos, int first, bool reverse);
    void TakeFocusForScroll();
    // The cells of an area; the area's first cell starts at `origin`, the area clips them.
    void PaintArea(const TGridLayoutEh& layout, int col0, int col1, int row0, int row1, const fw::TRect& area,
                   const fw::TPoint& origin, const fw::TRect& clip);
    void PaintLines(const TGridLayoutEh& layout, int col0, int col1, int row0, int row1, const fw::TRect& area,
                    const fw::TPoint& origin, bool fixedColours);
    void EndMouseMode(int x, int y, bool apply);
    void UpdateMoveTarget(int x, int y);
    void StartTimer();
    void StopTimer();
    void UpdateEditor();  // places the editor over the current cell
    void AdjustSelectionForRowSelect();

    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int contraCols_ = 0;
    int contraRows_ = 0;
    int frozenCols_ = 0;
    int frozenRows_ = 0;
    int stdColWidth_ = 64;
    int stdRowHeight_ = 24;
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    std::vector<bool> tabStops_;
    bool saveExtents_ = true;
    int lineThickness_ = 1;
    TGridCoreOptionsEh options_ = kDefaultCoreOptions;
    fw::TScrollStyle scrollBars_ = fw::ssBoth;
    fw::TBorderStyle borderStyle_ = fw::TBorderStyle::bsSingle;
    bool ctl3D_ = true;
    fw::TColor fixedColor_;
    bool flat_ = false;
    bool coreDefaultDrawing_ = true;
    bool editorShown_ = false;
    TGridCoord current_{1, 1};
    TGridCoord anchor_{1, 1};
    TGridCoord topLeft_{1, 1};
    int pixelOffsetX_ = 0;
    TGridStateEh mouseState_ = grsNormal;
    int resizeIndex_ = -1;
    int resizeLine_ = 0;
    int resizeGrab_ = 0;
    bool sizingLineShown_ = false;
    int dragFrom_ = -1;
    int dragTo_ = -1;
    bool moveMarkerShown_ = false;
    int markerPos_ = 0;
    fw::TPoint hitPoint_{0, 0};
    TGridCoord clickCell_{-1, -1};
    TInplaceEdit* editor_ = nullptr;
    int editorCol_ = -1;
    int editorRow_ = -1;
    int paintHold_ = 0;
    bool timerOn_ = false;
    bool fittingScrollBars_ = false;
    int outsideHorzMax_ = 0;  // the range last given to an outside horizontal bar
    TGridLineColorsEh lineColors_;
};

}  // namespace grid

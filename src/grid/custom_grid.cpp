/*
 * Implements the base cell grid: cell counts, fixed, frozen and trailing "contra" cells, per-index
 * widths, heights and tab stops, look options, geometry, the current cell and selection, moving
 * columns and rows, and repainting. Most setters change a field and then call InvalidateGrid and
 * UpdateScrollBars. Every geometry query rebuilds a TGridLayoutEh from the current fields through
 * CalcLayout, so nothing positional is cached between calls. The current cell, anchor and top-left
 * cell are shared by selection, scrolling and moving code, and each change to counts or fixed
 * cells re-clamps them into the non-fixed range.
 */
#include "grid/custom_grid.h"

#include <algorithm>
#include <utility>

#include "grid/inplace_edit.h"
#include "plat/input.h"
#include "plat/paint.h"
#include "plat/virtual_keys.h"
#include "plat/window.h"

namespace grid {

using namespace fw;

TCustomGridEh::TCustomGridEh(TComponent* owner) : TCustomControl(owner), fixedColor_(clBtnFace)
{
    SetControlStyle(TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks, csClickEvents});
    SetParentColor(false);
    SetColor(clWindow);
    SetTabStop(true);
    SetBounds(0, 0, colCount_ * stdColWidth_, rowCount_ * stdRowHeight_);
    // Current cell, anchor and first scrolled cell all start at the first non-fixed column and
    // row.
    current_ = anchor_ = topLeft_ = {fixedCols_, fixedRows_};
}

TCustomGridEh::~TCustomGridEh()
{
    StopTimer();
    // The grid deletes the in-place editor, so it owns it.
    delete editor_;
    editor_ = nullptr;
}

// ---- counts ----

void TCustomGridEh::SetCellColumns(int count)
{
    // Counts below 1 become 1, and fixed columns shrink so at least one non-fixed column stays;
    // e.g. count 3 with 5 fixed columns leaves 2 fixed.
    if (count < 1) count = 1;
    if (count == colCount_) return;
    if (fixedCols_ > count - 1) fixedCols_ = count - 1;
    ChangeSize(count, rowCount_);
}

void TCustomGridEh::SetCellRows(int count)
{
    if (count < 1) count = 1;
    if (count == rowCount_) return;
    if (fixedRows_ > count - 1) fixedRows_ = count - 1;
    ChangeSize(colCount_, count);
}

void TCustomGridEh::ChangeSize(int newCols, int newRows)
{
    int oldCols = colCount_;
    int oldRows = rowCount_;
    // The layout is taken before the counts change so the old and new scroll ends can be compared
    // further down.
    TGridLayoutEh oldLayout = CalcLayout();
    try {
        colCount_ = newCols;
        rowCount_ = newRows;
        // The pixel offset is used only when there is a single column (see CalcLayout), so a
        // column count change resets it.
        if (newCols != oldCols) pixelOffsetX_ = 0;  // pixels scroll only a single column
        auto resize = [](std::vector<int>& v, int n, int def) {
            // An empty vector means every index uses the standard extent, so it stays empty;
            // otherwise it grows with the standard value or is cut.
            if (!v.empty()) v.resize(std::size_t(n), def);
        };
        resize(colWidths_, colCount_ + contraCols_, stdColWidth_);
        resize(rowHeights_, rowCount_ + contraRows_, stdRowHeight_);
        if (!tabStops_.empty()) tabStops_.resize(std::size_t(colCount_ + contraCols_), true);
        // The max keeps the upper bound of std::clamp from dropping below its lower bound.
        topLeft_.X = std::clamp(topLeft_.X, fixedCols_, std::max(fixedCols_, colCount_ - 1));
        topLeft_.Y = std::clamp(topLeft_.Y, fixedRows_, std::max(fixedRows_, rowCount_ - 1));
        // The current cell is pulled into range and moved along with its anchor; e.g. with rows
        // going from 10 to 5 and current row 8, it becomes row 4.
        TGridCoord cur{std::clamp(current_.X, fixedCols_, colCount_ - 1), std::clamp(current_.Y, fixedRows_, rowCount_ - 1)};
        if (!(cur == current_)) SetCurrentCell(cur.X, cur.Y, true, true);
        TGridCoord anc{std::clamp(anchor_.X, fixedCols_, colCount_ - 1), std::clamp(anchor_.Y, fixedRows_, rowCount_ - 1)};
        if (!(anc == anchor_)) SetAnchorCell(anc);
        // With contra cells, SizeChanged repaints and updates scroll bars itself, so the partial
        // invalidation below is skipped.
        if (contraCols_ > 0 || contraRows_ > 0) {
            SizeChanged(oldCols, oldRows);
            return;
        }
        TGridLayoutEh now = CalcLayout();
        // When the fixed area's end moves, every cell shifts, so the whole grid is repainted.
        if (now.Horz.FixedEnd != oldLayout.Horz.FixedEnd || now.Vert.FixedEnd != oldLayout.Vert.FixedEnd) {
            InvalidateGrid();
        } else {
            // Only what appeared or vanished.
            int right = std::max(oldLayout.Horz.ScrollEnd, now.Horz.ScrollEnd);
            int bottom = std::max(oldLayout.Vert.ScrollEnd, now.Vert.ScrollEnd);
            int left = std::min(oldLayout.Horz.ScrollEnd, now.Horz.ScrollEnd);
            int top = std::min(oldLayout.Vert.ScrollEnd, now.Vert.ScrollEnd);
            if (HandleAllocated()) {
                // Two strips: one full-height strip between the old and new horizontal scroll
                // ends, widened by a grid line, and one full-width strip between the vertical
                // ends. E.g. ends 300 and 400 with 1-pixel lines give x from 299 to 400.
                TRect r1 = Rect(left - now.Horz.LineWidth, 0, right, ClientHeight());
                TRect r2 = Rect(0, top - now.Vert.LineWidth, ClientWidth(), bottom);
                plat::InvalidateRect(WindowHandle(), &r1, plat::FALSE);
                plat::InvalidateRect(WindowHandle(), &r2, plat::FALSE);
            }
        }
        UpdateScrollBars();
    } catch (...) {
        // On a throw the counts go back, the grid is repainted and the exception passes on.
        colCount_ = oldCols;
        rowCount_ = oldRows;
        InvalidateGrid();
        throw;
    }
}

void TCustomGridEh::SizeChanged(int, int)
{
    InvalidateGrid();
    UpdateScrollBars();
}

void TCustomGridEh::SetFixedColumnCount(int count)
{
    // At least one non-fixed column must remain; the frozen count is cut to fit, and current,
    // anchor and top-left jump to the first scrollable column.
    if (count < 0) throw EInvalidGridOperationEh(kGridIndexOutOfRange);
    if (count >= colCount_) throw EInvalidGridOperationEh(kFixedColTooBig);
    fixedCols_ = count;
    frozenCols_ = std::min(frozenCols_, fixedCols_);
    current_.X = anchor_.X = topLeft_.X = fixedCols_;
    AdjustSelectionForRowSelect();
    InvalidateGrid();
    UpdateScrollBars();
}

void TCustomGridEh::SetFixedRowCount(int count)
{
    // Same rules as for columns, applied to rows.
    if (count < 0) throw EInvalidGridOperationEh(kGridIndexOutOfRange);
    if (count >= rowCount_) throw EInvalidGridOperationEh(kFixedRowTooBig);
    fixedRows_ = count;
    frozenRows_ = std::min(frozenRows_, fixedRows_);
    current_.Y = anchor_.Y = topLeft_.Y = fixedRows_;
    AdjustSelectionForRowSelect();
    InvalidateGrid();
    UpdateScrollBars();
}

void TCustomGridEh::SetContraColCount(int count)
{
    if (count < 0) throw EInvalidGridOperationEh(kNegativeContraCols);
    if (count == contraCols_) return;
    contraCols_ = count;
    // Vectors grow or shrink only once materialised; empty ones keep meaning "all standard".
    if (!colWidths_.empty()) colWidths_.resize(std::size_t(colCount_ + contraCols_), stdColWidth_);
    if (!tabStops_.empty()) tabStops_.resize(std::size_t(colCount_ + contraCols_), true);
    InvalidateGrid();
    UpdateScrollBars();
}

void TCustomGridEh::SetContraRowCount(int count)
{
    if (count < 0) throw EInvalidGridOperationEh(kNegativeContraRows);
    if (count == contraRows_) return;
    contraRows_ = count;
    if (!rowHeights_.empty()) rowHeights_.resize(std::size_t(rowCount_ + contraRows_), stdRowHeight_);
    InvalidateGrid();
    UpdateScrollBars();
}

void TCustomGridEh::SetFrozenFixedCols(int count)
{
    // Frozen cells are a part of the fixed cells, so the count is clamped to 0..fixed count.
    count = std::clamp(count, 0, fixedCols_);
    if (count == frozenCols_) return;
    frozenCols_ = count;
    InvalidateGrid();
}

void TCustomGridEh::SetFrozenFixedRows(int count)
{
    count = std::clamp(count, 0, fixedRows_);
    if (count == frozenRows_) return;
    frozenRows_ = count;
    InvalidateGrid();
}

// ---- extents ----

void TCustomGridEh::SetStandardColWidth(int width)
{
    if (width == stdColWidth_) return;
    stdColWidth_ = width;
    InvalidateGrid();
    UpdateScrollBars();
}

void TCustomGridEh::SetStandardRowHeight(int height)
{
    // Setting the standard height drops every per-row height; it returns early only when nothing
    // would change.
    if (height == stdRowHeight_ && rowHeights_.empty()) return;
    stdRowHeight_ = height;
    rowHeights_.clear();
    InvalidateGrid();
    UpdateScrollBars();
}

int TCustomGridEh::ColWidths(int index) const
{
    return TGridExtentsEh{&colWidths_, stdColWidth_}(index);
}

int TCustomGridEh::RowHeights(int index) const
{
    return TGridExtentsEh{&rowHeights_, stdRowHeight_}(index);
}

void TCustomGridEh::SetColWidths(int index, int width)
{
    int count = colCount_ + contraCols_;
    if (index < 0 || index >= count) throw EInvalidGridOperationEh(kGridIndexOutOfRange);
    // The first explicit width materialises a vector of colCount_ + contraCols_ entries, each at
    // the standard width.
    if (colWidths_.empty()) colWidths_.assign(std::size_t(count), stdColWidth_);
    if (colWidths_[std::size_t(index)] == width) return;
    colWidths_[std::size_t(index)] = width;
    InvalidateGrid();
    ColWidthsChanged();
}

void TCustomGridEh::SetRowHeights(int index, int height)
{
    int count = rowCount_ + contraRows_;
    if (index < 0 || index >= count) throw EInvalidGridOperationEh(kGridIndexOutOfRange);
    if (rowHeights_.empty()) rowHeights_.assign(std::size_t(count), stdRowHeight_);
    if (rowHeights_[std::size_t(index)] == height) return;
    rowHeights_[std::size_t(index)] = height;
    InvalidateGrid();
    RowHeightsChanged();
}

bool TCustomGridEh::ColTabStops(int index) const
{
    // Indexes never set, or out of range, count as tab stops.
    if (index < 0 || index >= int(tabStops_.size())) return true;
    return tabStops_[std::size_t(index)];
}

void TCustomGridEh::SetColTabStops(int index, bool on)
{
    int count = colCount_ + contraCols_;
    if (index < 0 || index >= count) throw EInvalidGridOperationEh(kGridIndexOutOfRange);
    if (tabStops_.empty()) tabStops_.assign(std::size_t(count), true);
    tabStops_[std::size_t(index)] = on;
}

void TCustomGridEh::SetLineThickness(int width)
{
    // Negative thicknesses are read as 0.
    width = std::max(0, width);
    if (width == lineThickness_) return;
    lineThickness_ = width;
    InvalidateGrid();
    UpdateScrollBars();
}

// ---- look ----

void TCustomGridEh::SetCoreOptions(TGridCoreOptionsEh options)
{
    // Row selection excludes the always-shown editor.
    if (options.Contains(gcoRowSelect)) options.Exclude(gcoAlwaysShowEditor);
    if (options == options_) return;
    options_ = options;
    // When the editor is not marked shown, the option decides whether it is shown or hidden now.
    if (!editorShown_) {
        if (options_.Contains(gcoAlwaysShowEditor))
            ShowEditor();
        else
            HideEditor();
    }
    // Re-setting the current cell applies the row-select rule to current and anchor.
    if (options_.Contains(gcoRowSelect)) SetCurrentCell(current_.X, current_.Y, true, false);
    InvalidateGrid();
    UpdateScrollBars();
}

void TCustomGridEh::SetScrollBars(TScrollStyle bars)
{
    if (bars == scrollBars_) return;
    scrollBars_ = bars;
    // Scroll bars, border and 3D look need the window to be recreated to take effect.
    if (HandleAllocated()) RecreateWnd();
}

void TCustomGridEh::SetBorderStyle(TBorderStyle style)
{
    if (style == borderStyle_) return;
    borderStyle_ = style;
    if (HandleAllocated()) RecreateWnd();
}

void TCustomGridEh::SetCtl3D(bool on)
{
    if (on == ctl3D_) return;
    ctl3D_ = on;
    if (HandleAllocated()) RecreateWnd();
}

void TCustomGridEh::SetFixedColor(TColor color)
{
    if (color == fixedColor_) return;
    fixedColor_ = color;
    InvalidateGrid();
}

void TCustomGridEh::SetFlat(bool on)
{
    if (on == flat_) return;
    flat_ = on;
    InvalidateGrid();
}

void TCustomGridEh::SetCoreDefaultDrawing(bool on)
{
    if (on == coreDefaultDrawing_) return;
    coreDefaultDrawing_ = on;
    InvalidateGrid();
}

TColor TCustomGridEh::DataLineColor() const
{
    if (lineColors_.DataColor() != clDefault) return lineColors_.DataColor();
    // Default data lines are gray on a silver background and silver otherwise, so they stay
    // visible.
    return ColorToRGB(Color()) == clSilver ? clGray : clSilver;
}

TColor TCustomGridEh::FixedLineColor() const
{
    if (lineColors_.FixedColor() != clDefault) return lineColors_.FixedColor();
    return flat_ ? clGray : clBlack;
}

// ---- geometry ----

TGridMirrorEh TCustomGridEh::Mirror() const
{
    if (!RightToLeftLayout()) return {};
    // Before a window exists, the control's own bounds stand in for the client area.
    TRect client = HandleAllocated() ? ClientRect() : Rect(0, 0, Width(), Height());
    return {true, client.width()};
}

TGridLayoutEh TCustomGridEh::CalcLayout() const
{
    TGridLayoutEh l;
    TRect client = HandleAllocated() ? ClientRect() : Rect(0, 0, Width(), Height());
    l.Mirror = {RightToLeftLayout(), client.width()};
    TGridAxisLayoutEh& h = l.Horz;
    // Line width counts on an axis when either fixed or data lines are on for it.
    h.LineWidth = options_.Contains(gcoFixedVertLine) || options_.Contains(gcoVertLine) ? lineThickness_ : 0;
    h.FixedCount = fixedCols_;
    h.FrozenCount = frozenCols_;
    h.FirstScrollCell = topLeft_.X;
    h.CellCount = colCount_;
    h.ContraCount = contraCols_;
    h.ClientExtent = client.width();
    h.CellExtent = TGridExtentsEh{&colWidths_, stdColWidth_};
    h.PixelOffset = colCount_ == 1 ? pixelOffsetX_ : 0;
    CalcAxisLayout(h);
    TGridAxisLayoutEh& v = l.Vert;
    v.LineWidth = options_.Contains(gcoFixedHorzLine) || options_.Contains(gcoHorzLine) ? lineThickness_ : 0;
    v.FixedCount = fixedRows_;
    v.FrozenCount = frozenRows_;
    v.FirstScrollCell = topLeft_.Y;
    v.CellCount = rowCount_;
    v.ContraCount = contraRows_;
    v.ClientExtent = client.height();
    v.CellExtent = TGridExtentsEh{&rowHeights_, stdRowHeight_};
    CalcAxisLayout(v);
    return l;
}

TGridCoord TCustomGridEh::CellAt(int x, int y) const
{
    TGridLayoutEh l = CalcLayout();
    // The x coordinate is mirrored first under right-to-left layout; a miss on either axis gives
    // (-1, -1).
    int col = AxisCellAt(l.Horz, l.Mirror.X(x));
    int row = AxisCellAt(l.Vert, y);
    if (col < 0 || row < 0) return {-1, -1};
    return {col, row};
}

TRect TCustomGridEh::CellBounds(int col, int row) const
{
    return GridRectToClient({col, row, col, row}, false);
}

TRect TCustomGridEh::GridRectToClient(const TGridCellRangeEh& range, bool includeLines) const
{
    TGridLayoutEh l = CalcLayout();
    TRect r{};
    // A range not on screen on either axis gives an empty rectangle.
    if (!AxisSpan(l.Horz, range.Left, range.Right, includeLines, r.left, r.right)) return {};
    if (!AxisSpan(l.Vert, range.Top, range.Bottom, includeLines, r.top, r.bottom)) return {};
    return l.Mirror.Rect(r);
}

int TCustomGridEh::FullyVisibleCols() const
{
    TGridLayoutEh l = CalcLayout();
    // E.g. first scrolled column 3 and last fully visible column 7 give 5.
    return l.Horz.LastFullCell - l.Horz.FirstScrollCell + 1;
}

int TCustomGridEh::FullyVisibleRows() const
{
    TGridLayoutEh l = CalcLayout();
    return l.Vert.LastFullCell - l.Vert.FirstScrollCell + 1;
}

int TCustomGridEh::MaxFirstVisibleCol() const
{
    return LargestFirstCell(CalcLayout().Horz);
}

int TCustomGridEh::MaxFirstVisibleRow() const
{
    return LargestFirstCell(CalcLayout().Vert);
}

// ---- the current cell and the selection ----

TGridCellRangeEh TCustomGridEh::Selection() const
{
    // The normalised rectangle between current and anchor; e.g. current (5,2) and anchor (3,6)
    // give left 3, top 2, right 5, bottom 6.
    return {std::min(current_.X, anchor_.X), std::min(current_.Y, anchor_.Y), std::max(current_.X, anchor_.X),
            std::max(current_.Y, anchor_.Y)};
}

void TCustomGridEh::AdjustSelectionForRowSelect()
{
    if (!options_.Contains(gcoRowSelect)) return;
    // Row selection pins current to the first non-fixed column and anchor to the last, so the
    // selection covers the whole row.
    current_.X = fixedCols_;
    anchor_.X = colCount_ - 1;
}

void TCustomGridEh::SetCurrentCell(int col, int row, bool moveAnchor, bool show)
{
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) throw EInvalidGridOperationEh(kGridIndexOutOfRange);
    // SelectCell can veto the move, leaving everything unchanged.
    if (!SelectCell(col, row)) return;
    TGridCellRangeEh oldSel = Selection();
    TGridCoord oldCur = current_;
    if (!options_.Contains(gcoAlwaysShowEditor)) HideEditor();
    current_ = {col, row};
    // Without range selection the anchor always follows the current cell.
    if (moveAnchor || !options_.Contains(gcoRangeSelect)) {
        anchor_ = current_;
        if (options_.Contains(gcoRowSelect)) anchor_.X = colCount_ - 1;
    }
    if (options_.Contains(gcoRowSelect)) current_.X = fixedCols_;
    if (show) RevealCell(current_);
    InvalidateSelectionChange(oldSel, Selection());
    // Old and new current cells are repainted besides the selection change, since the focused cell
    // is drawn differently.
    InvalidateCell(oldCur.X, oldCur.Y);
    InvalidateCell(current_.X, current_.Y);
}

void TCustomGridEh::SetAnchorCell(TGridCoord cell)
{
    // Without range selection, or while editing, moving the anchor moves the current cell instead.
    if (!options_.Contains(gcoRangeSelect) || options_.Contains(gcoEditing)) {
        SetCurrentCell(cell.X, cell.Y, true, true);
        return;
    }
    if (cell.X < 0 || cell.Y < 0 || cell.X >= colCount_ || cell.Y >= rowCount_)
        throw EInvalidGridOperationEh(kGridIndexOutOfRange);
    TGridCellRangeEh oldSel = Selection();
    anchor_ = cell;
    if (options_.Contains(gcoRowSelect)) anchor_.X = colCount_ - 1;
    RevealCell(anchor_);
    InvalidateSelectionChange(oldSel, Selection());
}

void TCustomGridEh::InvalidateSelectionChange(const TGridCellRangeEh& a, const TGridCellRangeEh& b)
{
    if (!HandleAllocated() || a == b) return;
    // The symmetric difference of two rectangles lies in their bounding box outside the
    // intersection; up to four strips cover it.
    TRect ra = GridRectToClient(a, true);
    TRect rb = GridRectToClient(b, true);
    TRect both{std::max(ra.left, rb.left), std::max(ra.top, rb.top), std::min(ra.right, rb.right),
               std::min(ra.bottom, rb.bottom)};
    TRect box{std::min(ra.left, rb.left), std::min(ra.top, rb.top), std::max(ra.right, rb.right),
              std::max(ra.bottom, rb.bottom)};
    if (ra.empty()) box = rb;
    if (rb.empty()) box = ra;
    plat::HWND h = WindowHandle();
    // Disjoint rectangles, or an empty one, are repainted whole.
    if (both.left >= both.right || both.top >= both.bottom || ra.empty() || rb.empty()) {
        if (!ra.empty()) plat::InvalidateRect(h, &ra, plat::FALSE);
        if (!rb.empty()) plat::InvalidateRect(h, &rb, plat::FALSE);
        return;
    }
    // Top, bottom, left and right strips. E.g. ra (0,0,100,100) and rb (50,50,150,150) give box
    // (0,0,150,150) and overlap (50,50,100,100), so strips (0,0,150,50), (0,100,150,150),
    // (0,50,50,100) and (100,50,150,100).
    TRect strips[4] = {
        {box.left, box.top, box.right, both.top},
        {box.left, both.bottom, box.right, box.bottom},
        {box.left, both.top, both.left, both.bottom},
        {both.right, both.top, box.right, both.bottom},
    };
    for (const TRect& s : strips)
        if (s.left < s.right && s.top < s.bottom) plat::InvalidateRect(h, &s, plat::FALSE);
}

void TCustomGridEh::RevealCell(TGridCoord cell)
{
    if (!HandleAllocated()) return;
    TGridLayoutEh l = CalcLayout();
    auto inView = [](const TGridAxisLayoutEh& a, int c) { return c >= a.FirstScrollCell && c <= a.LastFullCell; };
    if (inView(l.Horz, cell.X) && inView(l.Vert, cell.Y)) return;
    auto newFirst = [](const TGridAxisLayoutEh& a, int c) {
        // Fixed or out-of-range coordinates leave that axis unscrolled; a cell before the view
        // becomes the first, and a cell past it becomes the last fully visible one.
        if (c < a.FixedCount || c >= a.CellCount) return a.FirstScrollCell;
        if (c < a.FirstScrollCell) return c;
        if (c > a.LastFullCell) return LargestFirstCellShowing(a, c);
        return a.FirstScrollCell;
    };
    SetFirstVisible(newFirst(l.Horz, cell.X), newFirst(l.Vert, cell.Y));
}

void TCustomGridEh::GoToCell(int col, int row, bool moveAnchor)
{
    SetCurrentCell(col, row, moveAnchor, true);
    RefreshEditor();
    // Unlike MoveCurrent, GoToCell also raises Click.
    Click();
}

void TCustomGridEh::MoveCurrent(int col, int row, bool moveAnchor, bool show)
{
    SetCurrentCell(col, row, moveAnchor, show);
    RefreshEditor();
}

// ---- moving columns and rows ----

namespace {

template <class T>
void Rotate(std::vector<T>& v, int from, int to)
{
    // Empty vectors (all standard) or bad indexes are left alone. E.g. [a,b,c,d] moved from 1 to 3
    // gives [a,c,d,b].
    if (v.empty() || from < 0 || to < 0 || from >= int(v.size()) || to >= int(v.size())) return;
    T item = v[std::size_t(from)];
    v.erase(v.begin() + from);
    v.insert(v.begin() + to, item);
}

int Renumber(int index, int from, int to)
{
    // New index of a cell after one moves; e.g. from 1 to 3: 1 becomes 3, 2 becomes 1, 3 becomes
    // 2, 0 and 4 stay.
    if (index == from) return to;
    if (from < to && index > from && index <= to) return index - 1;
    if (from > to && index >= to && index < from) return index + 1;
    return index;
}

}  // namespace

void TCustomGridEh::MoveColumn(int from, int to)
{
    if (from == to) return;
    int count = colCount_;
    if (from < 0 || to < 0 || from >= count || to >= count) throw EInvalidGridOperationEh(kGridIndexOutOfRange);
    // Widths, tab stops, current, anchor and editor column all follow the moved column before the
    // ColumnMoved hook runs.
    Rotate(colWidths_, from, to);
    if (!tabStops_.empty()) {
        bool item = tabStops_[std::size_t(from)];
        tabStops_.erase(tabStops_.begin() + from);
        tabStops_.insert(tabStops_.begin() + to, item);
    }
    current_.X = Renumber(current_.X, from, to);
    anchor_.X = Renumber(anchor_.X, from, to);
    if (editorCol_ >= 0) editorCol_ = Renumber(editorCol_, from, to);
    AdjustSelectionForRowSelect();
    InvalidateGrid();
    ColumnMoved(from, to);
}

void TCustomGridEh::MoveRow(int from, int to)
{
    if (from == to) return;
    int count = rowCount_;
    if (from < 0 || to < 0 || from >= count || to >= count) throw EInvalidGridOperationEh(kGridIndexOutOfRange);
    // Rows carry heights, current, anchor and editor row along, then RowMoved runs.
    Rotate(rowHeights_, from, to);
    current_.Y = Renumber(current_.Y, from, to);
    anchor_.Y = Renumber(anchor_.Y, from, to);
    if (editorRow_ >= 0) editorRow_ = Renumber(editorRow_, from, to);
    InvalidateGrid();
    RowMoved(from, to);
}

// Hooks for descendants; empty in the base grid.
void TCustomGridEh::ColumnMoved(int, int) {}
void TCustomGridEh::RowMoved(int, int) {}

// Drag hooks allow every drag by default.
bool TCustomGridEh::BeginColumnDrag(int&, int&, TPoint) { return true; }
bool TCustomGridEh::BeginRowDrag(int&, int&, TPoint) { return true; }
bool TCustomGridEh::EndColumnDrag(int&, int&, TPoint) { return true; }
bool TCustomGridEh::EndRowDrag(int&, int&, TPoint) { return true; }

// ---- invalidation ----

void TCustomGridEh::InvalidateCell(int col, int row)
{
    InvalidateGridRect({col, row, col, row});
}

void TCustomGridEh::InvalidateCol(int col)
{
    if (!HandleAllocated()) return;
    TGridLayoutEh l = CalcLayout();
    int s, e;
    if (!AxisSpan(l.Horz, col, col, true, s, e)) return;
    // From the top of the client area to the last visible row.
    TRect r = l.Mirror.Rect({s, 0, e, l.Vert.VisibleEnd});
    plat::InvalidateRect(WindowHandle(), &r, plat::FALSE);
}

void TCustomGridEh::InvalidateRow(int row)
{
    if (!HandleAllocated()) return;
    TGridLayoutEh l = CalcLayout();
    int s, e;
    if (!AxisSpan(l.Vert, row, row, true, s, e)) return;
    // From the left of the client area to the last visible column.
    TRect r = l.Mirror.Rect({0, s, l.Horz.VisibleEnd, e});
    plat::InvalidateRect(WindowHandle(), &r, plat::FALSE);
}

void TCustomGridEh::InvalidateGridRect(const TGridCellRangeEh& range)
{
    if (!HandleAllocated()) return;
    TRect r = GridRectToClient(range, true);
    if (!r.empty()) plat::InvalidateRect(WindowHandle(), &r, plat::FALSE);
}

void TCustomGridEh::InvalidateGrid()
{
    // A null rectangle repaints the whole client area.
    if (HandleAllocated()) plat::InvalidateRect(WindowHandle(), nullptr, plat::FALSE);
}

unsigned short TCustomGridEh::LayoutArrowKey(unsigned short key) const
{
    // Right-to-left layout swaps the left and right arrow keys so they move visually.
    if (!RightToLeftLayout()) return key;
    if (key == plat::VK_LEFT) return plat::VK_RIGHT;
    if (key == plat::VK_RIGHT) return plat::VK_LEFT;
    return key;
}

TAlignment TCustomGridEh::LayoutAlignment(TAlignment alignment) const
{
    // Centred text stays centred; left and right swap under right-to-left layout.
    if (!RightToLeftLayout() || alignment == taCenter) return alignment;
    return alignment == taLeftJustify ? taRightJustify : taLeftJustify;
}

bool TCustomGridEh::GridFocused() const
{
    if (!HandleAllocated()) return false;
    plat::HWND f = plat::GetFocus();
    // The grid counts as focused when either it or its in-place editor holds focus.
    return f == WindowHandle() || (editor_ && editor_->HandleAllocated() && f == editor_->WindowHandle());
}

}  // namespace grid

/*
 * Turns the core grid into a view of a data set reached through a data link. Each option or look
 * setter stores its value, then either runs a full column layout through LayoutChanged or only
 * repaints. The link's notices call RebuildRowBuffer to size the record buffer to the client
 * height, SyncCurrentRow to keep the current core row on the link's active record, and
 * RefreshVertScrollBar to map the record position onto the window's bar or an outside one. Column,
 * sort-marker and selection state is kept in step as columns change, move or are destroyed. Window
 * messages add the flat one-pixel frame and the selection cursor.
 */
#include "grid/db_grid.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "fw/controls/control_messages.h"
#include "fw/data/data_set.h"
#include "fw/data/data_source.h"
#include "fw/stdctrls/scroll_bar.h"
#include "plat/gdi/edges.h"
#include "plat/gdi/gdi_constants.h"
#include "plat/messages.h"
#include "plat/message_codes.h"
#include "plat/nonclient/scroll_bars.h"
#include "plat/paint.h"
#include "plat/window_pos.h"
#include "plat/window_styles.h"

namespace grid {

// Each part gets the grid so it can call back into it; the 2 by 2 cell start matches the default
// of one indicator column and one title row, plus one data column and one data row.
TCustomDBGridEh::TCustomDBGridEh(fw::TComponent* owner)
    : TCustomGridEh(owner),
      link_(this),
      columns_(this),
      defValues_(this),
      horzBar_(this, false),
      vertBar_(this),
      selection_(this)
{
    SetCoreDefaultDrawing(false);
    SetSaveExtents(false);
    SetScrollBars(fw::ssHorizontal);
    SetCellColumns(2);
    SetCellRows(2);
    // Title and footer fonts start as copies of the grid font.
    titleFont_.Assign(*Font());
    footerFont_.Assign(*Font());
    // A title font change relayouts except while Dispatch copies the parent font in; Dispatch runs
    // LayoutChanged itself once after both copies.
    titleFont_.SetOnChange([this](fw::TObject*) {
        if (!syncingTitleFont_) LayoutChanged();
    });
    ApplyOptionsToCore();
}

// std::exchange clears each setting's outside bar before the bar is told to drop its controller,
// so nothing reaches this grid through ext_ afterwards.
TCustomDBGridEh::~TCustomDBGridEh()
{
    // Neither the link nor an outside bar may call into a grid that is half gone.
    TDBGridEhScrollBar* const settings[] = {&horzBar_, &vertBar_};
    for (TDBGridEhScrollBar* setting : settings)
        if (fw::TScrollBar* bar = std::exchange(setting->ext_, nullptr)) bar->SetController(nullptr, nullptr);
    link_.Detach();
    link_.SetDataSource(nullptr);
    titleFont_.SetOnChange(nullptr);
}

fw::TDataSource* TCustomDBGridEh::DataSource() const { return link_.DataSource(); }
fw::TDataSet* TCustomDBGridEh::DataSet() const { return link_.DataSet(); }

// Setting the same source does nothing. The free notification moves from the old source to the new
// one, so Notification can clear the pointer when the source is destroyed. LinkActive then
// rebuilds for whatever state the new link is in.
void TCustomDBGridEh::SetDataSource(fw::TDataSource* source)
{
    if (source == link_.DataSource()) return;
    if (fw::TDataSource* old = link_.DataSource()) old->RemoveFreeNotification(this);
    link_.SetDataSource(source);
    if (source) source->FreeNotification(this);
    LinkActive(link_.Active());
}

// Only removals matter: a destroyed data source, title image list or outside scroll bar must not
// stay referenced.
void TCustomDBGridEh::Notification(fw::TComponent* component, fw::TOperation operation)
{
    TCustomGridEh::Notification(component, operation);
    if (operation != fw::opRemove) return;
    if (component == link_.DataSource()) SetDataSource(nullptr);
    if (component == TitleImages) TitleImages = nullptr;
    ExtScrollBarGone(component);
}

// ColumnChanged and SyncCurrentRow skip their work while loading, so one layout runs here after
// the stored properties are in place.
void TCustomDBGridEh::Loaded()
{
    TCustomGridEh::Loaded();
    LayoutChanged();
}

// ---- options ----

void TCustomDBGridEh::ApplyOptionsToCore()
{
    // Grid options map onto core options; column lines and row lines each switch both the fixed
    // and the normal lines, and column resizing also allows column moving.
    TGridCoreOptionsEh core;
    if (options_.Contains(dgColLines)) core += {gcoFixedVertLine, gcoVertLine};
    if (options_.Contains(dgRowLines)) core += {gcoFixedHorzLine, gcoHorzLine};
    if (options_.Contains(dgColumnResize)) core += {gcoColSizing, gcoColMoving};
    if (options_.Contains(dgEditing)) core.Include(gcoEditing);
    if (options_.Contains(dgAlwaysShowEditor)) core.Include(gcoAlwaysShowEditor);
    if (options_.Contains(dgTabs)) core.Include(gcoTabs);
    if (options_.Contains(dgRowSelect)) core.Include(gcoRowSelect);
    SetCoreOptions(core);
}

// Row select is applied first, so {dgRowSelect, dgEditing} is stored as {dgRowSelect} and compared
// in that form against the present options.
void TCustomDBGridEh::SetOptions(TDBGridOptions options)
{
    // A whole-row selection leaves nothing to edit in place.
    if (options.Contains(dgRowSelect)) options -= {dgEditing, dgAlwaysShowEditor};
    if (options == options_) return;
    const TDBGridOptions old = options_;
    options_ = options;
    // Leaving multi-select drops the bookmarked rows, since nothing else could show or change
    // them.
    if (old.Contains(dgMultiSelect) && !options.Contains(dgMultiSelect)) selection_.Rows().Clear();
    ApplyOptionsToCore();
    const TDBGridOptions layoutBits{dgEditing,  dgAlwaysShowEditor, dgTitles,    dgIndicator,
                                    dgColLines, dgRowLines,         dgRowSelect, dgAlwaysShowSelection};
    bool relayout = false;
    // Only a change in one of these bits needs a new layout; flipping any other option, such as
    // dgMultiSelect, only repaints.
    for (TDBGridOption o : {dgEditing, dgAlwaysShowEditor, dgTitles, dgIndicator, dgColLines, dgRowLines, dgRowSelect,
                            dgAlwaysShowSelection})
        if (layoutBits.Contains(o) && old.Contains(o) != options.Contains(o)) relayout = true;
    if (relayout) LayoutChanged();
    else InvalidateGrid();
}

// When multi-sort marking is switched off with several marked columns, only sortMarked_'s first
// entry, the lowest sort index, keeps its marker. With indices 1, 2, 3 the second and third get
// smNoneEh and index 0 through their fields directly, so SortMarkerChanged is not run for them.
void TCustomDBGridEh::SetOptionsEh(TDBGridEhOptions options)
{
    if (options == optionsEh_) return;
    const bool multiOff = optionsEh_.Contains(dghMultiSortMarking) && !options.Contains(dghMultiSortMarking);
    optionsEh_ = options;
    if (multiOff && sortMarked_.size() > 1) {
        // Only the first sorted column keeps its marker.
        const std::vector<TColumnEh*> others(sortMarked_.begin() + 1, sortMarked_.end());
        sortMarked_.resize(1);
        for (TColumnEh* c : others) {
            c->Title()->sortMarker_ = smNoneEh;
            c->Title()->sortIndex_ = 0;
        }
    }
    LayoutChanged();
}

void TCustomDBGridEh::SetReadOnly(bool on)
{
    if (readOnly_ == on) return;
    readOnly_ = on;
    LayoutChanged();
}

void TCustomDBGridEh::SetFrozenCols(int count)
{
    // Negative counts are ignored rather than clamped, unlike the heights below.
    if (count < 0 || count == frozenCols_) return;
    frozenCols_ = count;
    LayoutChanged();
}

void TCustomDBGridEh::SetFooterRowCount(int count)
{
    if (count < 0 || count == footerRows_) return;
    footerRows_ = count;
    LayoutChanged();
}

// Colors only change painting, so no layout is run.
void TCustomDBGridEh::SetFooterColor(fw::TColor c)
{
    footerColor_ = c;
    InvalidateGrid();
}

void TCustomDBGridEh::SetTitleHeight(int h)
{
    // Heights and line counts are clamped to zero or more.
    titleHeight_ = std::max(0, h);
    LayoutChanged();
}

void TCustomDBGridEh::SetTitleLines(int n)
{
    titleLines_ = std::max(0, n);
    LayoutChanged();
}

void TCustomDBGridEh::SetVTitleMargin(int m)
{
    vTitleMargin_ = m;
    LayoutChanged();
}

void TCustomDBGridEh::SetUseMultiTitle(bool on)
{
    useMultiTitle_ = on;
    LayoutChanged();
}

void TCustomDBGridEh::SetRowHeight(int h)
{
    rowHeight_ = std::max(0, h);
    LayoutChanged();
}

void TCustomDBGridEh::SetRowLines(int n)
{
    rowLines_ = std::max(0, n);
    LayoutChanged();
}

void TCustomDBGridEh::SetAutoFitColWidths(bool on)
{
    autoFit_ = on;
    LayoutChanged();
}

void TCustomDBGridEh::SetMinAutoFitWidth(int w)
{
    minAutoFitWidth_ = std::max(0, w);
    LayoutChanged();
}

void TCustomDBGridEh::SetOddRowColor(fw::TColor c)
{
    oddRowColor_ = c;
    InvalidateGrid();
}

void TCustomDBGridEh::SetEvenRowColor(fw::TColor c)
{
    evenRowColor_ = c;
    InvalidateGrid();
}

// ---- columns ----

TColumnEh* TCustomDBGridEh::ColumnAt(int col) const
{
    // Core columns are shifted by the indicator columns: with one indicator column, core column 0
    // gives null and core column 3 gives Items(2).
    const int index = col - indicatorCols_;
    if (index < 0 || index >= columns_.Count()) return nullptr;
    return columns_.Items(index);
}

int TCustomDBGridEh::CoreColOf(const TColumnEh* column) const
{
    // -1 for null or for a column of another collection; otherwise the reverse of ColumnAt.
    return column && column->Collection() == &columns_ ? indicatorCols_ + column->Index() : -1;
}

int TCustomDBGridEh::SelectedIndex() const
{
    TColumnEh* c = SelectedColumn();
    return c ? c->Index() : -1;
}

// Ignores indexes outside the collection, past the core's column count, or on a hidden column; the
// current row stays.
void TCustomDBGridEh::SetSelectedIndex(int index)
{
    if (index < 0 || index >= columns_.Count()) return;
    const int col = indicatorCols_ + index;
    if (col >= CellColumns() || !columns_.Items(index)->Visible()) return;
    SetCurrentCell(col, Row(), true, true);
}

fw::TField* TCustomDBGridEh::SelectedField() const
{
    TColumnEh* c = SelectedColumn();
    return c ? c->Field() : nullptr;
}

// Returning false keeps the core from making a hidden column's cell current.
bool TCustomDBGridEh::SelectCell(int col, int row)
{
    // A hidden column never becomes current.
    if (TColumnEh* c = ColumnAt(col); c && !c->Visible()) return false;
    return TCustomGridEh::SelectCell(col, row);
}

// The core has already moved its column; this moves the matching collection item. From 2 to 4 with
// one indicator column moves Items(1) to index 3. A move touching the indicator leaves the
// collection alone. The layout lock makes the reordering relayout once.
void TCustomDBGridEh::ColumnMoved(int from, int to)
{
    TCustomGridEh::ColumnMoved(from, to);
    const int a = from - indicatorCols_, b = to - indicatorCols_;
    if (a < 0 || b < 0 || a >= columns_.Count() || b >= columns_.Count()) return;
    BeginLayout();
    columns_.Items(a)->SetIndex(b);
    EndLayout();
    if (OnColumnMoved) OnColumnMoved(this, from, to);
}

void TCustomDBGridEh::ColWidthsChanged()
{
    TCustomGridEh::ColWidthsChanged();
    // A positive lock means the widths were written by the grid itself, as in ColumnChanged;
    // copying them back would loop.
    if (layoutLock_ > 0) return;
    // A width the mouse gave goes back into its column.
    BeginLayout();
    for (int i = 0; i < columns_.Count(); ++i) {
        TColumnEh* c = columns_.Items(i);
        const int w = ColWidths(indicatorCols_ + i);
        // Widths of zero or less, as a hidden column gets, are not copied back.
        if (c->Visible() && w > 0 && w != c->Width()) c->SetWidth(w);
    }
    layoutPending_ = false;
    EndLayout();
    if (OnColWidthsChanged) OnColWidthsChanged(this);
}

// Nothing runs while loading; Loaded relayouts once afterwards.
void TCustomDBGridEh::ColumnChanged(TColumnEh* column)
{

    if (Loading()) return;
    // The one-column shortcut is taken only without multi-titles and auto-fit; null, those modes,
    // or a column outside the core's columns run the full layout instead.
    if (column && !useMultiTitle_ && !autoFit_) {
        // One column's look or width: write its width into the core and repaint it.
        const int col = CoreColOf(column);
        if (col >= 0 && col < CellColumns() && layoutLock_ == 0) {
            // A hidden column gets -1 with column lines and 0 without.
            const int want = column->Visible() ? column->Width() : (options_.Contains(dgColLines) ? -1 : 0);
            if (ColWidths(col) != want) {
                // The lock keeps ColWidthsChanged from copying this width back into the columns.
                ++layoutLock_;
                SetColWidths(col, want);
                --layoutLock_;
                UpdateScrollBars();  // the horizontal bar's range follows the widths
            }
            InvalidateCol(col);
            return;
        }
    }
    LayoutChanged();
}

// Columns are matched by address only, so no member of the half-destroyed column is touched.
void TCustomDBGridEh::ColumnGone(const fw::TCollectionItem* column)
{
    // Nothing keeps pointing at a column that is going away (it may be half destroyed already).
    const auto same = [column](TColumnEh* c) { return static_cast<const fw::TCollectionItem*>(c) == column; };
    std::erase_if(visibleColumns_, same);
    std::erase_if(sortMarked_, same);
    if (pressedTitle_ && same(pressedTitle_)) pressedTitle_ = nullptr;
    selection_.ColumnGone(column);
}

void TCustomDBGridEh::ColumnsRefresh()
{
    InvalidateGrid();
}

// ---- the link's notices ----

void TCustomDBGridEh::LinkActive(bool active)
{
    if (!active) HideEditor();
    selection_.LinkActiveChanged();
    columns_.ActiveChanged();
    LayoutChanged();
    RefreshVertScrollBar();
    InvalidateGrid();
}

// inDataChanged_ stops a nested call during the rebuild and is cleared on both the normal and the
// exception path.
void TCustomDBGridEh::DataChanged()
{
    if (!HandleAllocated() || inDataChanged_) return;
    inDataChanged_ = true;
    try {
        RebuildRowBuffer();
        const bool shown = vertValues_.Shown;
        RefreshVertScrollBar();
        // With auto-fit, the vertical bar appearing or vanishing changes the client width, so the
        // columns are fitted again.
        if (autoFit_ && shown != vertValues_.Shown) LayoutChanged();
        SyncCurrentRow();
        RefreshEditor();
        InvalidateGrid();
    } catch (...) {
        inDataChanged_ = false;
        throw;
    }
    inDataChanged_ = false;
}

// The rectangle is stretched to the full client width so the part right of the last column
// repaints too; the background is not erased.
void TCustomDBGridEh::InvalidateRowFull(int row)
{
    if (!HandleAllocated() || row < 0 || row >= CellRows()) return;
    fw::TRect r = GridRectToClient({0, row, CellColumns() - 1, row}, true);
    const fw::TRect client = ClientRect();
    r.left = client.left;
    r.right = client.right;
    if (r.bottom > r.top) plat::InvalidateRect(Handle(), &r, false);
}

// distance is the number of records the link moved. An active record past the existing rows means
// the buffer is too small, so it is rebuilt first.
void TCustomDBGridEh::Scroll(int distance)
{
    if (!HandleAllocated()) return;
    const int oldRow = Row();
    if (link_.ActiveRecord() >= CellRows() - titleRows_) RebuildRowBuffer();
    const bool shown = vertValues_.Shown;
    RefreshVertScrollBar();
    if (autoFit_ && shown != vertValues_.Shown) LayoutChanged();
    SyncCurrentRow();
    InvalidateRowFull(oldRow);
    InvalidateRowFull(Row());
    // A move of more than a page repaints everything. A shorter one scrolls the data area by whole
    // rows: with row height 18, one-pixel lines and a distance of 2, the pixels move up 38.
    if (distance != 0) {
        HideEditor();
        if (std::abs(distance) > PageRows()) {
            InvalidateGrid();
            if (options_.Contains(dgAlwaysShowEditor)) ShowEditor();
        } else {
            const int line = options_.Contains(dgRowLines) ? LineThickness() : 0;
            const int step = StandardRowHeight() + line;
            // The indicator glyph is repainted at the row that last showed it, and at the new
            // current row after the scroll.
            if (options_.Contains(dgIndicator)) InvalidateCell(0, indicatorRow_);
            const fw::TRect first = GridRectToClient({0, titleRows_, CellColumns() - 1, CellRows() - 1}, true);
            const fw::TRect client = ClientRect();
            fw::TRect area{client.left, first.top, client.right, first.bottom};
            if (area.bottom > area.top)
                plat::ScrollWindowEx(Handle(), 0, -step * distance, &area, &area, plat::HRGN{}, nullptr,
                                     plat::SW_INVALIDATE);
            if (options_.Contains(dgIndicator)) InvalidateCell(0, Row());
            if (options_.Contains(dgAlwaysShowEditor)) ShowEditor();
            // One repaint of the first data row is enough for any number of columns hiding
            // duplicates.
            for (int i = 0; i < columns_.Count(); ++i)
                if (columns_.Items(i)->HideDuplicates()) {
                    InvalidateRowFull(titleRows_);
                    break;
                }
        }
    }
    // Paints at once unless painting is held.
    if (PaintHold() == 0) plat::UpdateWindow(Handle());
}

// A change to a field no column shows repaints nothing; a null field means the whole record and
// repaints the grid.
void TCustomDBGridEh::RecordChanged(fw::TField* field)
{
    if (!HandleAllocated()) return;
    if (field) {
        bool shown = false;
        for (int i = 0; i < columns_.Count(); ++i)
            if (columns_.Items(i)->Field() == field) shown = true;
        if (shown) InvalidateRowFull(Row());
    } else {
        InvalidateGrid();
    }
    if (!field || SelectedField() == field) RefreshEditor();
}

// inLinkLayout_ marks a layout started by the link and is cleared even when the layout throws.
void TCustomDBGridEh::LinkLayoutChanged()
{
    inLinkLayout_ = true;
    try {
        LayoutChanged();
    } catch (...) {
        inLinkLayout_ = false;
        throw;
    }
    inLinkLayout_ = false;
}

void TCustomDBGridEh::EditingChanged()
{
    if (options_.Contains(dgIndicator)) InvalidateCell(0, Row());
    RefreshEditor();
}

// The text last given by the in-place editor goes into the current column's field.
void TCustomDBGridEh::UpdateData()
{
    TColumnEh* column = SelectedColumn();
    fw::TField* field = column ? column->Field() : nullptr;
    if (field) field->SetText(editText_);
}

// Editing needs every one of these: the option, no row select, an active link, a bound field that
// neither the column nor the field refuses, update allowed, and the core's own test.
bool TCustomDBGridEh::CanEditShow()
{
    TColumnEh* column = SelectedColumn();
    fw::TField* field = column ? column->Field() : nullptr;
    return options_.Contains(dgEditing) && !options_.Contains(dgRowSelect) && link_.Active() && field &&
           !column->ReadOnly() && field->CanModify() && AllowedOperations.Contains(alopUpdateEh) &&
           TCustomGridEh::CanEditShow();
}

std::string TCustomDBGridEh::GetEditText(int col, int)
{
    TColumnEh* column = ColumnAt(col);
    fw::TField* field = column ? column->Field() : nullptr;
    return field ? field->AsString() : std::string();
}

// Unchanged text returns early. When the link cannot enter edit state the text is kept in
// editText_ but the record is not marked modified.
void TCustomDBGridEh::SetEditText(int col, int row, const std::string& text)
{
    // A changed text puts the record in edit state; the link writes it when the record posts.
    if (text == GetEditText(col, row)) return;
    editText_ = text;
    if (!link_.Edit()) return;
    link_.SetModified(true);
    // The record is updated only when the edited column is the current one, whose field UpdateData
    // writes.
    if (link_.Modified() && ColumnAt(col) == SelectedColumn()) link_.UpdateRecord();
}

// The first visible column bound to the field becomes current and its editor opens; a field no
// visible column shows changes nothing.
void TCustomDBGridEh::FocusField(fw::TField* field)
{
    for (int i = 0; i < columns_.Count(); ++i)
        if (columns_.Items(i)->Field() == field && columns_.Items(i)->Visible()) {
            SetSelectedIndex(i);
            if (CanFocus()) SetFocus();
            ShowEditor();
            return;
        }
}

// ---- row buffer and current row ----

void TCustomDBGridEh::RebuildRowBuffer()
{
    const int oldRows = CellRows();
    // The current cell moves first so it is never past the last row when the row count drops.
    const auto setRows = [this](int rows) {
        if (Row() >= rows) SetCurrentCell(Col(), rows - 1, false, false);
        SetCellRows(rows);
    };
    // Gives the grid at least one row more than the title rows before the fixed row count is set.
    if (titleRows_ >= CellRows()) setRows(titleRows_ + 1);
    SetFixedRowCount(titleRows_);
    const int line = options_.Contains(dgRowLines) ? LineThickness() : 0;
    const int rowHeight = StandardRowHeight();
    // Pixels taken by titles and footers. Title row height 20, one-pixel lines, one title row, one
    // footer row and rows of 18 give 21 + 0 + 19 + 1 = 41.
    int used = 0;
    if (options_.Contains(dgTitles)) {
        used += titleRowHeight_ + line;
        used += (titleRows_ - 1) * (rowHeight + line);
    }
    used += footerRows_ * (rowHeight + line);
    if (footerRows_ > 0) used += line;
    // Every data row keeps the standard height; the title row has its own.
    SetStandardRowHeight(rowHeight);
    if (options_.Contains(dgTitles)) SetRowHeights(0, titleRowHeight_);
    SetFirstVisible(FirstVisibleCol(), FixedRowCount());
    fw::TDataSet* dataSet = link_.DataSet();
    // The buffer holds as many records as fit in the rest: a client height of 400 leaves 359, and
    // 359 / 19 gives 18 records. At least one is always asked for.
    if (link_.Active() && dataSet && !dataSet->IsEmpty() && HandleAllocated()) {
        const fw::TRect client = ClientRect();
        const int room = client.bottom - client.top - used;
        const int buffer = std::max(1, room / std::max(1, rowHeight + line));
        link_.SetBufferCount(buffer);
        const int held = std::max(1, link_.RecordCount());
        setRows(titleRows_ + held);
        SetContraRowCount(footerRows_);
        SyncCurrentRow();
    } else {
        setRows(titleRows_ + 1);
        SetContraRowCount(footerRows_);
    }
    if (CellRows() != oldRows) InvalidateGrid();
}

void TCustomDBGridEh::SyncCurrentRow()
{
    // The core row is the title rows plus the link's active record; a record past the existing
    // rows waits for the next buffer rebuild.
    if (!link_.Active() || !HandleAllocated() || Loading()) return;
    const int row = titleRows_ + link_.ActiveRecord();
    if (row >= CellRows()) return;
    if (row != Row()) {
        if (!options_.Contains(dgAlwaysShowEditor)) HideEditor();
        SetCurrentCell(Col(), row, false, false);
        RefreshEditor();
    }
}

// ---- vertical scroll bar ----

void TCustomDBGridEh::RefreshVertScrollBar()
{
    if (!HandleAllocated()) return;
    VertBarValues v;
    v.Min = 0;
    v.Max = 1;
    v.Page = 2;
    v.Pos = 0;
    fw::TDataSet* dataSet = link_.DataSet();
    if (link_.Active() && dataSet) {
        // A sequenced set maps record numbers onto the bar: Min 1, Page the visible rows, Max
        // RecordCount + Page - 1. With 100 records and 10 rows that is 1 to 109, so record 100
        // puts the thumb at the end.
        if (dataSet->IsSequenced()) {
            v.Min = 1;
            v.Page = std::max(1, PageRows());
            v.Max = dataSet->RecordCount() + v.Page - 1;
            // While inserting, the bar keeps the position it last had instead of reading RecNo.
            v.Pos = dataSet->State() == fw::dsInsert && vertValues_.Set ? vertValues_.RecordPos : dataSet->RecNo();
        } else {
            // Without record numbers the bar has five stops: 0 at the start, 4 at the end, 2
            // anywhere between.
            v.Min = 0;
            v.Page = 0;
            v.Max = 4;
            v.Pos = dataSet->Bof() ? 0 : dataSet->Eof() ? 4 : 2;
        }
    }
    v.RecordPos = v.Pos;
    v.Mode = vertBar_.VisibleMode();
    if (fw::TScrollBar* ext = vertBar_.ExtScrollBar()) {
        // The outside bar shows the values; the window's own bar stays away whatever its mode.
        ext->SetParams(v.Pos, v.Min, v.Max, v.Page);
        v.Mode = sbNeverShowEh;
    }
    if (!vertBar_.Visible() || v.Mode == sbNeverShowEh) {
        v.Min = 0;
        v.Max = 0;
        v.Page = 0;
        v.Pos = 0;
    }
    // The defaults Min 0, Max 1, Page 2 count as empty, since the page covers the whole range.
    const bool empty = v.Min >= v.Max || v.Page >= v.Max - v.Min + 1;
    v.Shown = !empty || v.Mode == sbAlwaysShowEh;
    v.Set = true;
    // Unchanged values only update the remembered record position, with no call to the platform.
    if (vertValues_.Set && v.Min == vertValues_.Min && v.Max == vertValues_.Max && v.Page == vertValues_.Page &&
        v.Pos == vertValues_.Pos && v.Mode == vertValues_.Mode) {
        vertValues_.RecordPos = v.RecordPos;
        return;
    }
    const bool modeChanged = vertValues_.Set && v.Mode != vertValues_.Mode;
    vertValues_ = v;
    plat::SCROLLINFO info;
    info.fMask = plat::SIF_RANGE | plat::SIF_PAGE | plat::SIF_POS;
    if (v.Mode == sbAlwaysShowEh) info.fMask |= plat::SIF_DISABLENOSCROLL;
    info.nMin = v.Min;
    info.nMax = v.Max;
    info.nPage = plat::UINT(v.Page);
    info.nPos = v.Pos;
    // Leaving the always-shown mode with nothing to scroll re-enables the bar it may have
    // disabled, then hides it.
    if (modeChanged && empty && v.Mode != sbAlwaysShowEh) {
        plat::EnableScrollBar(Handle(), plat::SB_VERT, plat::ESB_ENABLE_BOTH);
        plat::ShowScrollBar(Handle(), plat::SB_VERT, false);
    }
    plat::SetScrollInfo(Handle(), plat::SB_VERT, &info, true);
    if (v.Mode == sbAlwaysShowEh && empty) plat::EnableScrollBar(Handle(), plat::SB_VERT, plat::ESB_DISABLE_BOTH);
}

void TCustomDBGridEh::VertScrollRequest(int code, int pos)
{
    fw::TDataSet* dataSet = link_.DataSet();
    if (!link_.Active() || !dataSet) return;
    switch (code) {
    // One line up moves to the record just above the buffer: with active record 3, MoveBy(-4). One
    // line down with 10 records held moves by 7, one past the last.
    case plat::SB_LINEUP: link_.MoveBy(-(link_.ActiveRecord() + 1)); break;
    case plat::SB_LINEDOWN: link_.MoveBy(link_.RecordCount() - link_.ActiveRecord()); break;
    case plat::SB_PAGEUP: link_.MoveBy(-PageRows()); break;
    case plat::SB_PAGEDOWN: link_.MoveBy(PageRows()); break;
    case plat::SB_TOP: dataSet->First(); break;
    case plat::SB_BOTTOM: dataSet->Last(); break;
    case plat::SB_THUMBPOSITION:
        // A position that ends a thumb drag already followed live is dropped once.
        if (ignoreThumbPosition_) {
            ignoreThumbPosition_ = false;
            break;
        }
        if (dataSet->IsSequenced()) {
            if (pos <= 1) dataSet->First();
            else if (pos >= dataSet->RecordCount()) dataSet->Last();
            else dataSet->SetRecNo(pos);
        } else {
            // Stops 1 and 3 of the five-stop bar page up and down; 2 leaves the record alone.
            switch (pos) {
            case 0: dataSet->First(); break;
            case 1: link_.MoveBy(-PageRows()); break;
            case 3: link_.MoveBy(PageRows()); break;
            case 4: dataSet->Last(); break;
            default: break;
            }
        }
        break;
    case plat::SB_THUMBTRACK:
        // While tracking, a sequenced set moves with the thumb; the flag then skips the closing
        // thumb position.
        if (vertBar_.Tracking()) {
            if (dataSet->IsSequenced()) link_.MoveBy(pos - dataSet->RecNo());
            ignoreThumbPosition_ = true;
        }
        break;
    default: break;
    }
}

void TCustomDBGridEh::HorzScrollRequest(int code, int pos)
{
    // With tracking on, each thumb move is handled as a final position, so the columns follow the
    // thumb.
    if (code == plat::SB_THUMBTRACK && horzBar_.Tracking()) code = plat::SB_THUMBPOSITION;
    TCustomGridEh::HorzScrollRequest(code, pos);
}

// ---- selection ----

void TCustomDBGridEh::DropSelection()
{
    // Both clears need dghClearSelection; only a cleared non-empty selection refreshes the editor.
    if (options_.Contains(dgMultiSelect) && optionsEh_.Contains(dghClearSelection)) selection_.Rows().Clear();
    if (selection_.SelectionType() != gstNon && optionsEh_.Contains(dghClearSelection)) {
        selection_.Clear();
        RefreshEditor();
    }
}

void TCustomDBGridEh::SetIncSearch(bool on, std::string text)
{
    incSearching_ = on;
    // Ending the search drops the text; the current row repaints to show or remove it.
    incSearchText_ = on ? std::move(text) : std::string();
    InvalidateRowFull(Row());
}

// ---- window ----

void TCustomDBGridEh::CreateParams(fw::TCreateParams& params)
{
    TCustomGridEh::CreateParams(params);
    // WS_CLIPCHILDREN keeps the grid's painting off child windows such as the editor.
    params.Style |= plat::WS_VSCROLL | plat::WS_CLIPCHILDREN;
    if (Flat() && Ctl3D()) {
        // The flat look draws its own one-pixel frame in the non-client area.
        params.Style &= ~plat::WS_BORDER;
        params.ExStyle &= ~plat::WS_EX_CLIENTEDGE;
    }
}

void TCustomDBGridEh::CreateWnd()
{
    TCustomGridEh::CreateWnd();
    // Resetting the remembered values makes the new window's bar get its values even when they
    // equal the old ones.
    vertValues_ = {};
    LayoutChanged();
    RefreshVertScrollBar();
}

void TCustomDBGridEh::Resize()
{
    TCustomGridEh::Resize();
    if (!HandleAllocated()) return;
    // With auto-fit the column widths follow the width; the buffer and bar follow the height in
    // every case.
    if (autoFit_) LayoutChanged();
    RebuildRowBuffer();
    RefreshVertScrollBar();
}

void TCustomDBGridEh::Dispatch(fw::TMessage& message)
{
    // The flat frame needs the flat look, 3D and a single border.
    const bool flatFrame = Flat() && Ctl3D() && BorderStyle() == fw::TBorderStyle::bsSingle;
    switch (message.Msg) {
    case fw::CM_FONTCHANGED:
        TCustomGridEh::Dispatch(message);
        // Taking the parent's font, the titles and footers take it too.
        if (ParentFont()) {
            syncingTitleFont_ = true;
            titleFont_.Assign(*Font());
            footerFont_.Assign(*Font());
            syncingTitleFont_ = false;
        }
        LayoutChanged();
        return;
    case plat::WM_NCCALCSIZE:
        TCustomGridEh::Dispatch(message);
        if (flatFrame) {
            // A nonzero WParam means LParam points to NCCALCSIZE_PARAMS, whose first rectangle is
            // the client area; each side gives up one pixel for the frame drawn in WM_NCPAINT.
            plat::RECT* r = message.WParam ? &reinterpret_cast<plat::NCCALCSIZE_PARAMS*>(message.LParam)->rgrc[0]
                                           : reinterpret_cast<plat::RECT*>(message.LParam);
            r->left += 1;
            r->top += 1;
            r->right -= 1;
            r->bottom -= 1;
        }
        return;
    case plat::WM_NCPAINT:
        TCustomGridEh::Dispatch(message);
        if (flatFrame) {
            plat::HDC dc = plat::GetWindowDC(Handle());
            plat::RECT r;
            plat::GetWindowRect(Handle(), &r);
            // The edge is drawn in window coordinates, so the rectangle starts at zero.
            plat::RECT w{0, 0, r.right - r.left, r.bottom - r.top};
            plat::DrawEdge(dc, &w, plat::BDR_SUNKENOUTER, plat::BF_RECT);
            plat::ReleaseDC(Handle(), dc);
        }
        return;
    case plat::WM_SETCURSOR:
        // Only the grid's own window over its client area, where SetSelectionCursor sets a cursor,
        // stops the default cursor handling.
        if (plat::HWND(std::uint64_t(message.WParam)) == WindowHandle() &&
            plat::LOWORD(std::uintptr_t(message.LParam)) == plat::HTCLIENT && SetSelectionCursor()) {
            message.Result = 1;
            return;
        }
        break;
    default: break;
    }
    TCustomGridEh::Dispatch(message);
}

void TCustomDBGridEh::FocusGained()
{
    TCustomGridEh::FocusGained();
    // The current row repaints to change its look between focused and unfocused.
    InvalidateRowFull(Row());
}

void TCustomDBGridEh::FocusLost()
{
    TCustomGridEh::FocusLost();
    InvalidateRowFull(Row());
    EndIncSearch();
    fw::TDataSet* d = link_.DataSet();
    if (!link_.Active() || !d) return;
    // Under dgCancelOnExit an insert with no change in the data set or the link is cancelled;
    // otherwise pending edits are written.
    if (options_.Contains(dgCancelOnExit) && d->State() == fw::dsInsert && !d->Modified() && !link_.Modified()) {
        // An insert nobody typed into is not kept.
        d->Cancel();
    } else if (link_.Modified()) {
        try {
            // When writing fails, focus returns to the grid and the exception goes on to the
            // caller.
            link_.UpdateRecord();
        } catch (...) {
            // The text that could not be written stays in front of the user.
            if (CanFocus()) SetFocus();
            throw;
        }
    }
}

}  // namespace grid

namespace grid {

void TCustomDBGridEh::SortMarkerChanged(TColumnTitleEh* title, TSortMarkerEh)
{
    TColumnEh* column = title->Column();
    // sortMarked_ is kept ordered by sort index from 1 upward.
    const bool multi = optionsEh_.Contains(dghMultiSortMarking);
    auto it = std::find(sortMarked_.begin(), sortMarked_.end(), column);
    if (title->SortMarker() != smNoneEh) {
        // In single mode every other marker is cleared and this column gets index 1, even if it
        // was already listed.
        if (!multi) {
            // One sorted column at a time.
            for (TColumnEh* other : sortMarked_)
                if (other != column) {
                    other->Title()->sortMarker_ = smNoneEh;
                    other->Title()->sortIndex_ = 0;
                }
            sortMarked_.assign(1, column);
            title->sortIndex_ = 1;
        } else if (it == sortMarked_.end()) {
            // In multi mode a newly marked column takes the next index; re-marking a listed column
            // keeps its place.
            sortMarked_.push_back(column);
            title->sortIndex_ = int(sortMarked_.size());
        }
    } else if (it != sortMarked_.end()) {
        sortMarked_.erase(it);
        const int gone = title->sortIndex_;
        title->sortIndex_ = 0;
        // Removing one marker closes the gap: indices 1, 2, 3 with 2 removed leave 1 and 2.
        if (multi)
            for (TColumnEh* other : sortMarked_)
                if (other->Title()->sortIndex_ > gone) --other->Title()->sortIndex_;
    }
    // A stable sort keeps equal indices in their previous order.
    std::stable_sort(sortMarked_.begin(), sortMarked_.end(),
                     [](TColumnEh* a, TColumnEh* b) { return a->Title()->SortIndex() < b->Title()->SortIndex(); });
    InvalidateGrid();
}

}  // namespace grid

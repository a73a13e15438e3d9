/*
 * Lays out the data-bound grid. It measures fonts on a short-lived memory context, maps fields to
 * columns, works out the fixed and frozen column counts and the row heights and column widths, and
 * then refreshes the row buffer, the current cell and the sort list. Layout requests arrive
 * through LayoutChanged. While the grid is loading or layoutLock_ is held, a request only sets
 * layoutPending_, and the EndLayout that brings the lock to zero runs it. RunLayout holds the same
 * lock around InternalLayout, so the column updates the layout makes while it runs are discarded.
 * Each measuring helper creates and deletes its own context on every call.
 */
#include <algorithm>

#include "fw/data/data_set.h"
#include "fw/graphics/canvas.h"
#include "grid/db_grid.h"
#include "plat/gdi/dc.h"
#include "plat/gdi/objects.h"
#include "plat/gdi/text.h"

namespace grid {

namespace {

// A canvas on a memory context of its own, for measuring before the window exists.
class MeasuringCanvas {
public:
    // Creates a memory context from an empty handle and gives it to the canvas. The canvas only
    // borrows the handle, and the destructor deletes it.
    MeasuringCanvas() : dc_(plat::CreateCompatibleDC(plat::HDC{})) { canvas_.SetHandle(dc_); }
    ~MeasuringCanvas()
    {
        // Detaches the handle before deleting the context, so the canvas is never left holding a
        // deleted handle.
        canvas_.SetHandle(plat::HDC{});
        plat::DeleteDC(dc_);
    }
    // Copying is deleted because two copies would delete the same context twice.
    MeasuringCanvas(const MeasuringCanvas&) = delete;
    MeasuringCanvas& operator=(const MeasuringCanvas&) = delete;
    fw::TCanvas& Canvas() { return canvas_; }

private:
    plat::HDC dc_;
    fw::TCanvas canvas_;
};

struct FontMetrics {
    int height = 0;            // of "Wg"
    int externalLeading = 0;
    int internalLeading = 0;
    int overhang = 0;
    int zeroWidth = 0;         // of "0"
    int averageWidth = 0;
};

// Selects the font into the canvas and measures it. height and zeroWidth are always filled. The
// four fields taken from GetTextMetrics stay zero if that call fails.
FontMetrics measure(fw::TCanvas& canvas, const fw::TFont& font)
{
    canvas.SetFont(&font);
    FontMetrics m;
    m.height = canvas.TextHeight("Wg");
    m.zeroWidth = canvas.TextWidth("0");
    plat::TEXTMETRIC tm;
    if (plat::GetTextMetrics(canvas.Handle(), &tm)) {
        m.externalLeading = tm.tmExternalLeading;
        m.internalLeading = tm.tmInternalLeading;
        m.overhang = tm.tmOverhang;
        m.averageWidth = tm.tmAveCharWidth;
    }
    return m;
}

}  // namespace

// Each call builds a fresh measuring context, so this works before the grid has a window.
// externalLeading is optional.
int TCustomDBGridEh::TextHeightOf(const fw::TFont& font, int* externalLeading)
{
    MeasuringCanvas c;
    const FontMetrics m = measure(c.Canvas(), font);
    if (externalLeading) *externalLeading = m.externalLeading;
    return m.height;
}

int TCustomDBGridEh::TextWidthOf(const fw::TFont& font, std::string_view text)
{
    MeasuringCanvas c;
    c.Canvas().SetFont(&font);
    return c.Canvas().TextWidth(text);
}

// Returns the width of "0", not the font's average width. The overhang is reported only if a
// pointer is given.
int TCustomDBGridEh::CharWidthOf(const fw::TFont& font, int* overhang)
{
    MeasuringCanvas c;
    const FontMetrics m = measure(c.Canvas(), font);
    if (overhang) *overhang = m.overhang;
    return m.zeroWidth;
}

// Calls nest. Each call must be paired with an EndLayout, or the pending layout never runs.
void TCustomDBGridEh::BeginLayout()
{
    ++layoutLock_;
    columns_.BeginUpdate();
}

void TCustomDBGridEh::EndLayout()
{
    columns_.EndUpdate();
    // Only the call that takes the lock from 1 to 0 runs a pending layout. At zero the lock is not
    // decremented further, but columns_.EndUpdate still runs.
    if (layoutLock_ > 0 && --layoutLock_ == 0 && layoutPending_) {
        layoutPending_ = false;
        RunLayout();
    }
}

void TCustomDBGridEh::LayoutChanged()
{
    // Remembers the request instead of running it while loading or inside BeginLayout/EndLayout.
    if (Loading() || layoutLock_ > 0) {
        layoutPending_ = true;
        return;
    }
    RunLayout();
}

void TCustomDBGridEh::RunLayout()
{
    // The column updates the layout itself makes come back as requests while the lock is held;
    // they are dropped, since the layout just ran.
    ++layoutLock_;
    columns_.BeginUpdate();
    // The destructor runs on every exit, including when InternalLayout throws. It releases the
    // lock and clears layoutPending_ again, so requests raised during the layout are dropped.
    struct Finish {
        TCustomDBGridEh* g;
        ~Finish()
        {
            g->columns_.EndUpdate();
            --g->layoutLock_;
            g->layoutPending_ = false;
        }
    } finish{this};
    layoutPending_ = false;
    InternalLayout();
}

// Computes the height of a data row from the font's text height plus an extra of 1 when flat or 3
// otherwise, plus the line thickness when row lines are shown. Example: text 13, not flat, row
// lines of 1 gives extra 4. With rowHeight_ and rowLines_ both 0, the height is 17.
int TCustomDBGridEh::DataRowHeight()
{
    int externalLeading = 0;
    const int text = TextHeightOf(*Font(), &externalLeading);
    const int extra = (Flat() ? 1 : 3) + (options_.Contains(dgRowLines) ? LineThickness() : 0);
    int height = rowHeight_ > 0 || rowLines_ > 0 ? rowHeight_ + (text + externalLeading) * rowLines_ : text + extra;
    // Example: rowHeight_ 0, rowLines_ 2, text 13, leading 0 gives height 26 and body 22, so lines
    // is 1 with a rest of 9. 9 is more than half of 13, so lines becomes 2 and the height 30. The
    // results are written back as rowLines_ 2 and rowHeight_ 4, which produce 30 again on the next
    // call.
    if (optionsEh_.Contains(dghFitRowHeightToText) && text > 0) {
        // A whole number of text lines: down when at most half a line is left over and one fits.
        const int body = std::max(0, height - extra);
        int lines = body / text;
        const int rest = body % text;
        if (!(rest <= text / 2 && lines >= 1)) ++lines;
        lines = std::max(1, lines);
        height = lines * text + extra;
        rowLines_ = lines;
        rowHeight_ = extra;
    }
    // A row can wrap words only when it is taller than one line of text plus the leading and the
    // title margin.
    wordWrapPossible_ = height > text + externalLeading + vTitleMargin_;
    return std::max(1, height);
}

void TCustomDBGridEh::InternalLayout()
{
    // Painting stays locked for the whole layout. The Unlock destructor releases it on every exit.
    LockPaint();
    struct Unlock {
        TCustomDBGridEh* g;
        ~Unlock() { g->UnlockPaint(); }
    } unlock{this};

    // Default columns before a persistent one go.
    bool sawDefault = false, mixed = false;
    // Flags a persistent column that comes after a default one. In that case every default column
    // is removed.
    for (int i = 0; i < columns_.Count(); ++i) {
        if (!columns_.Items(i)->Persistent()) sawDefault = true;
        else if (sawDefault) mixed = true;
    }
    if (mixed)
        for (int i = columns_.Count() - 1; i >= 0; --i)
            if (!columns_.Items(i)->Persistent()) columns_.Delete(i);

    indicatorCols_ = options_.Contains(dgIndicator) ? 1 : 0;

    // The field map.
    fw::TDataSet* dataSet = link_.DataSet();
    // A live link is treated as active only if it also has a data set.
    const bool active = link_.Active() && dataSet;
    link_.ClearMapping();
    const bool customised = columns_.State() == csCustomized;
    // Customised columns are mapped by field name into a sparse map. ForgetField drops each
    // column's old field binding first.
    if (customised) {
        link_.SetSparseMap(true);
        for (int i = 0; i < columns_.Count(); ++i) {
            columns_.Items(i)->ForgetField();
            link_.AddMapping(columns_.Items(i)->FieldName());
        }
    } else {
        link_.SetSparseMap(false);
        // Only visible fields enter the map, in data-set order.
        if (active)
            for (int i = 0; i < dataSet->FieldCount(); ++i)
                if (dataSet->Fields(i)->Visible()) link_.AddFieldIndex(i);
        // Default columns follow the fields: reuse the column bound to a field, add the rest.
        if (!active) {
            columns_.Clear();
        } else {
            // Walks backwards so Delete does not shift indexes that are still to be checked.
            for (int i = columns_.Count() - 1; i >= 0; --i) {
                TColumnEh* c = columns_.Items(i);
                c->ForgetField();
                if (!dataSet->FindField(c->FieldName())) columns_.Delete(i);
            }
        }
        for (int k = 0; k < link_.FieldMapSize(); ++k) {
            fw::TField* field = dataSet->Fields(link_.FieldIndex(k));
            int found = -1;
            // The search starts at k because the positions before k already hold the columns
            // placed for earlier fields. SetIndex(k) then moves the found or newly added column
            // into place.
            for (int i = k; i < columns_.Count(); ++i)
                if (columns_.Items(i)->Field() == field) {
                    found = i;
                    break;
                }
            TColumnEh* c = found >= 0 ? columns_.Items(found) : columns_.AddDefault();
            if (found < 0) c->SetField(field);
            c->SetIndex(k);
        }
        while (columns_.Count() > link_.FieldMapSize() && link_.FieldMapSize() > 0) columns_.Delete(columns_.Count() - 1);
        if (columns_.Count() == 0) columns_.AddDefault();
    }

    // Visible columns and the frozen range.
    visibleColumns_.clear();
    for (int i = 0; i < columns_.Count(); ++i)
        if (columns_.Items(i)->Visible()) visibleColumns_.push_back(columns_.Items(i));
    int frozen = std::min(frozenCols_, columns_.Count());
    int invisibleFrozen = 0;
    // Counts the hidden columns inside the frozen range, then extends over the hidden columns
    // right after it. Example: frozenCols_ 2 with columns visible, hidden, hidden, visible gives
    // frozen 2 and invisibleFrozen 2.
    for (int i = 0; i < frozen; ++i)
        if (!columns_.Items(i)->Visible()) ++invisibleFrozen;
    while (frozen + invisibleFrozen < columns_.Count() && frozen > 0 &&
           !columns_.Items(frozen + invisibleFrozen)->Visible())
        ++invisibleFrozen;

    // Core columns.
    SetCellColumns(columns_.Count() + indicatorCols_);
    if (active || customised) {
        const int contra = std::clamp(ContraColCount(), 0, std::max(0, columns_.Count() - frozen));
        (void)contra;
        int fixed = indicatorCols_ + frozen + invisibleFrozen;
        // With no visible column the fixed count drops by one. It is capped at CellColumns() - 1
        // so at least one column can scroll.
        if (visibleColumns_.empty()) fixed = std::max(0, fixed - 1);
        SetFixedColumnCount(std::min(fixed, CellColumns() - 1));
        SetFrozenFixedCols(frozen);
    } else {
        // Without data and without customised columns, nothing is frozen. Only the indicator and
        // the hidden columns stay fixed.
        int fixed = indicatorCols_ + invisibleFrozen;
        if (visibleColumns_.empty()) fixed = std::max(0, fixed - 1);
        SetFixedColumnCount(std::min(fixed, CellColumns() - 1));
        SetFrozenFixedCols(0);
    }

    titleRows_ = options_.Contains(dgTitles) ? 1 : 0;

    // Row heights.
    const int rowHeight = DataRowHeight();
    // The title height is the tallest title font plus TitleMargin. An explicit titleHeight_ or
    // titleLines_ replaces it. Example: 2 lines of 13 with leading 2, titleHeight_ 0 and row lines
    // gives 26 + 2 + 0 + 2 + 1 = 31.
    if (options_.Contains(dgTitles)) {
        int title = 0;
        if (columns_.Count() == 0) {
            title = TextHeightOf(titleFont_) + TitleMargin();
        } else {
            for (int i = 0; i < columns_.Count(); ++i)
                title = std::max(title, TextHeightOf(columns_.Items(i)->Title()->Font()) + TitleMargin());
        }
        if (titleHeight_ > 0 || titleLines_ > 0) {
            int tallest = 0, leading = 0;
            for (int i = 0; i < columns_.Count(); ++i) {
                int l = 0;
                const int h = TextHeightOf(columns_.Items(i)->Title()->Font(), &l);
                if (h > tallest) {
                    tallest = h;
                    leading = l;
                }
            }
            if (columns_.Count() == 0) tallest = TextHeightOf(titleFont_, &leading);
            title = titleLines_ * tallest + leading + titleHeight_ + 2 + (options_.Contains(dgRowLines) ? 1 : 0);
        }
        titleRowHeight_ = title;
    } else {
        titleRowHeight_ = 0;
    }
    SetStandardRowHeight(rowHeight);

    // The window's horizontal bar: only without auto-fitting and without an outside bar.
    SetScrollBars(horzBar_.Visible() && !autoFit_ && !horzBar_.ExtScrollBar() ? fw::ssHorizontal : fw::ssNone);

    ApplyColumnWidths();
    // Auto-fitting uses ClientRect, so it runs only once the window exists.
    if (autoFit_ && HandleAllocated()) AutoFitWidths();
    RebuildRowBuffer();
    SyncCurrentRow();
    UpdateSortList();
    // A hidden current column gives way to the first visible one.
    if (TColumnEh* c = SelectedColumn(); (c && !c->Visible()) || Col() < FixedColumnCount()) {
        for (int i = 0; i < columns_.Count(); ++i)
            if (columns_.Items(i)->Visible() && indicatorCols_ + i >= FixedColumnCount()) {
                SetCurrentCell(indicatorCols_ + i, Row(), true, false);
                break;
            }
    }
    UpdateScrollBars();
    InvalidateGrid();
}

void TCustomDBGridEh::ApplyColumnWidths()
{
    // The lock marks width changes made here as part of the layout, so LayoutChanged only queues
    // them. The guard releases it on exit.
    ++layoutLock_;
    struct Unlock {
        int& lock;
        ~Unlock() { --lock; }
    } unlock{layoutLock_};
    if (indicatorCols_ > 0) SetColWidths(0, 11);
    const bool lines = options_.Contains(dgColLines);
    for (int i = 0; i < columns_.Count(); ++i) {
        TColumnEh* c = columns_.Items(i);
        const int col = indicatorCols_ + i;
        // Hidden columns get width -1 when column lines are shown and 0 otherwise. The indicator
        // is 11 pixels wide.
        SetColWidths(col, c->Visible() ? c->Width() : (lines ? -1 : 0));
        fw::TField* f = c->Field();
        // Tab stops are set only on visible, writable columns whose field can be modified while
        // the link is active.
        SetColTabStops(col, c->Visible() && !c->ReadOnly() && link_.Active() && f && f->CanModify());
    }
    if (titleRows_ > 0) SetRowHeights(0, titleRowHeight_);
}

// Room is the client width, but at least minAutoFitWidth_. One pixel per visible column is taken
// for lines, then the widths of the fixed columns and the indicator.
void TCustomDBGridEh::AutoFitWidths()
{
    const fw::TRect client = ClientRect();
    int room = std::max(int(client.right - client.left), minAutoFitWidth_);
    const bool lines = options_.Contains(dgColLines);
    std::vector<TColumnEh*> flexible;
    int flexTotal = 0;
    for (TColumnEh* c : visibleColumns_) {
        if (lines) --room;
        if (c->AutoFitColWidth()) {
            flexible.push_back(c);
            flexTotal += std::max(1, c->Width());
        } else {
            room -= c->Width();
        }
    }
    if (indicatorCols_ > 0) room -= 11 + (lines ? 1 : 0);
    if (flexible.empty() || flexTotal <= 0) return;
    std::vector<int> widths;
    std::vector<bool> frozen(flexible.size(), false);
    std::vector<int> base;
    for (TColumnEh* c : flexible) base.push_back(std::max(1, c->Width()));
    widths = base;
    // Share the room in proportion; a column held by its limits stops taking part.
    for (int pass = 0; pass < int(flexible.size()) + 1; ++pass) {
        int free = room, weight = 0;
        for (std::size_t i = 0; i < flexible.size(); ++i) {
            if (frozen[i]) free -= widths[i];
            else weight += base[i];
        }
        if (weight <= 0) break;
        bool again = false;
        for (std::size_t i = 0; i < flexible.size(); ++i) {
            if (frozen[i]) continue;
            // 64-bit arithmetic keeps free * base from overflowing before the division.
            int w = int((long long)free * base[i] / weight);
            const TColumnEh* c = flexible[i];
            if (c->MaxWidth() > 0 && w > c->MaxWidth()) {
                w = c->MaxWidth();
                frozen[i] = true;
                again = true;
            } else if (w < c->MinWidth()) {
                w = c->MinWidth();
                frozen[i] = true;
                again = true;
            }
            widths[i] = w;
        }
        if (!again) break;
    }
    int used = 0;
    for (int w : widths) used += w;
    // The rounding remainder goes to the last unfrozen column. If every column was frozen, nothing
    // is adjusted.
    for (int i = int(flexible.size()) - 1; i >= 0; --i)
        if (!frozen[std::size_t(i)]) {
            widths[std::size_t(i)] = std::max(0, widths[std::size_t(i)] + room - used);
            break;
        }
    ++layoutLock_;
    for (std::size_t i = 0; i < flexible.size(); ++i) SetColWidths(CoreColOf(flexible[i]), widths[i]);
    --layoutLock_;
}

void TCustomDBGridEh::UpdateSortList()
{
    // Sorted titles in the order of their indexes.
    std::vector<TColumnEh*> sorted;
    for (int i = 0; i < columns_.Count(); ++i)
        if (columns_.Items(i)->Title()->SortMarker() != smNoneEh) sorted.push_back(columns_.Items(i));
    // stable_sort keeps equal sort indexes in column order.
    std::stable_sort(sorted.begin(), sorted.end(), [](TColumnEh* a, TColumnEh* b) {
        return a->Title()->SortIndex() < b->Title()->SortIndex();
    });
    sortMarked_ = std::move(sorted);
}

}  // namespace grid

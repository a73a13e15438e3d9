/*
 * Keeps the grid's selection as one of several kinds: whole records kept as sorted bookmarks, a
 * rectangle of cells, a set of columns, or everything. TBookmarkListEh holds the record bookmarks
 * in the data set's bookmark order and finds them by binary search. TDBGridEhSelection owns that
 * list and switches the selection type. Both classes reach the grid through grid_ to read the data
 * set, repaint, and raise OnSelectionChanged. Selecting a record turns any other kind of selection
 * into a record selection, and removing the last bookmark turns the selection back to gstNon.
 */
#include "grid/grid_selection.h"

#include <algorithm>
#include <iterator>

#include "fw/data/data_set.h"
#include "grid/db_grid.h"

namespace grid {

// ---- the bookmark list ----

int TBookmarkListEh::Find(const fw::TBookmark& bookmark, bool& found) const
{
    fw::TDataSet* dataSet = grid_->DataSet();
    found = false;
    // Without a data set there is nothing to compare against, so the result is 0 with found set to
    // false.
    if (!dataSet) return 0;
    int lo = 0, hi = int(list_.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const int order = dataSet->CompareBookmarks(list_[std::size_t(mid)], bookmark);
        if (order == 0) {
            found = true;
            return mid;
        }
        if (order < 0) lo = mid + 1;
        else hi = mid;
    }
    // When nothing matches, lo is the insertion point that keeps the list sorted. For example,
    // searching for a record between the 2nd and 3rd entries returns 2.
    return lo;
}

bool TBookmarkListEh::RowSelected(const fw::TBookmark& bookmark) const
{
    bool found = false;
    Find(bookmark, found);
    return found;
}

bool TBookmarkListEh::CurrentRowSelected() const
{
    fw::TDataSet* dataSet = grid_->DataSet();
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty()) return false;
    return RowSelected(dataSet->GetBookmark());
}

void TBookmarkListEh::SetCurrentRowSelected(bool on)
{
    fw::TDataSet* dataSet = grid_->DataSet();
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty()) return;
    const fw::TBookmark mark = dataSet->GetBookmark();
    bool found = false;
    const int at = Find(mark, found);
    // The call changes nothing when the record is already in the wanted state. This also keeps
    // `at` valid for erase, because `at` is only used to erase when found is true.
    if (found == on) return;
    if (on) {
        // Selecting a record makes the selection one of records.
        if (grid_->Selection()->SelectionType() != gstRecordBookmarks) {
            grid_->Selection()->Clear();
            grid_->Selection()->SetType(gstRecordBookmarks);
        }
        // Inserting at Find's index keeps list_ sorted, which Find's binary search depends on.
        list_.insert(list_.begin() + at, mark);
    } else {
        list_.erase(list_.begin() + at);
    }
    Changed();
}

void TBookmarkListEh::SelectBookmarks(std::vector<fw::TBookmark> marks)
{
    fw::TDataSet* dataSet = grid_->DataSet();
    if (!dataSet || marks.empty()) return;
    const auto before = [dataSet](const fw::TBookmark& a, const fw::TBookmark& b) {
        return dataSet->CompareBookmarks(a, b) < 0;
    };
    // A walk backwards gives them in reverse order; spare the sort then.
    if (std::is_sorted(marks.rbegin(), marks.rend(), before)) std::reverse(marks.begin(), marks.end());
    else if (!std::is_sorted(marks.begin(), marks.end(), before)) std::sort(marks.begin(), marks.end(), before);
    if (grid_->Selection()->SelectionType() != gstRecordBookmarks) {
        grid_->Selection()->Clear();
        grid_->Selection()->SetType(gstRecordBookmarks);
    }
    std::vector<fw::TBookmark> merged;
    merged.reserve(list_.size() + marks.size());
    // The merge needs both inputs sorted with the same comparator. std::unique then drops adjacent
    // entries that compare equal with ==.
    std::merge(list_.begin(), list_.end(), marks.begin(), marks.end(), std::back_inserter(merged), before);
    merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
    list_ = std::move(merged);
    Changed();
}

void TBookmarkListEh::Clear()
{
    if (list_.empty()) return;
    list_.clear();
    Changed();
}

bool TBookmarkListEh::Refresh()
{
    fw::TDataSet* dataSet = grid_->DataSet();
    const std::size_t before = list_.size();
    // With no data set every bookmark counts as invalid, so the list is emptied.
    std::erase_if(list_, [&](const fw::TBookmark& b) { return !dataSet || !dataSet->BookmarkValid(b); });
    if (list_.size() != before) Changed();
    return list_.size() != before;
}

void TBookmarkListEh::Delete()
{
    fw::TDataSet* dataSet = grid_->DataSet();
    if (!dataSet) return;
    dataSet->DisableControls();
    // The guard's destructor calls EnableControls even if a delete throws, so the data set's
    // controls are always re-enabled.
    struct Enable {
        fw::TDataSet* d;
        ~Enable() { d->EnableControls(); }
    } enable{dataSet};
    // From the last one back, so that a failure leaves the rest selected.
    while (!list_.empty()) {
        const fw::TBookmark mark = list_.back();
        if (dataSet->BookmarkValid(mark)) {
            dataSet->GotoBookmark(mark);
            dataSet->Delete();
        }
        // The bookmark is popped only after its record is deleted. If Delete throws, that bookmark
        // and the ones before it stay in the list.
        list_.pop_back();
    }
    Changed();
}

void TBookmarkListEh::Changed()
{
    TDBGridEhSelection* selection = grid_->Selection();
    // type_ is set directly rather than through SetType, so OnSelectionChanged fires only once, on
    // the next lines.
    if (list_.empty() && selection->SelectionType() == gstRecordBookmarks) selection->type_ = gstNon;
    grid_->InvalidateGrid();
    if (grid_->OnSelectionChanged) grid_->OnSelectionChanged(grid_);
}

// ---- the selection ----

void TDBGridEhSelection::SetType(TDBGridEhSelectionType type)
{
    if (type == type_) return;
    type_ = type;
    if (grid_->OnSelectionChanged) grid_->OnSelectionChanged(grid_);
}

void TDBGridEhSelection::SelectRectangle(const fw::TBookmark& top, const fw::TBookmark& bottom, int leftCol,
                                         int rightCol)
{
    Clear();
    // The columns are normalised, so passing 5 and 2 stores LeftCol 2 and RightCol 5. The row
    // bookmarks are stored as given.
    rect_ = {top, bottom, std::min(leftCol, rightCol), std::max(leftCol, rightCol)};
    SetType(gstRectangle);
    grid_->InvalidateGrid();
}

void TDBGridEhSelection::SelectColumns(std::vector<TColumnEh*> columns)
{
    Clear();
    columns_ = std::move(columns);
    // An empty list leaves the type at gstNon after Clear.
    if (!columns_.empty()) SetType(gstColumns);
    grid_->InvalidateGrid();
}

void TDBGridEhSelection::SelectAll()
{
    Clear();
    SetType(gstAll);
    grid_->InvalidateGrid();
}

void TDBGridEhSelection::Clear()
{
    if (type_ == gstNon) return;
    // The row list is emptied directly rather than through TBookmarkListEh::Clear, so Changed does
    // not raise a second notification before SetType raises its own.
    rows_.list_.clear();
    columns_.clear();
    rect_ = {};
    SetType(gstNon);
    grid_->InvalidateGrid();
    // With dgAlwaysShowEditor, the editor is shown again once nothing is selected.
    if (grid_->Options().Contains(dgAlwaysShowEditor)) grid_->ShowEditor();
}

void TDBGridEhSelection::LinkActiveChanged()
{
    rows_.list_.clear();
    rect_ = {};
    // Column and all-cells selections survive, because they do not depend on bookmarks. The type
    // changes here without a notification or a repaint.
    if (type_ == gstRecordBookmarks || type_ == gstRectangle) type_ = gstNon;
}

void TDBGridEhSelection::ColumnGone(const fw::TCollectionItem* column)
{
    // The pointers are compared as collection items, so a column that is partway through
    // destruction can still be matched.
    std::erase_if(columns_, [column](TColumnEh* c) { return static_cast<const fw::TCollectionItem*>(c) == column; });
    if (type_ == gstColumns && columns_.empty()) type_ = gstNon;
}

bool TDBGridEhSelection::DataCellSelected(int dataCol) const
{
    fw::TDataSet* dataSet = grid_->DataSet();
    switch (type_) {
    case gstNon: return false;
    case gstAll: return true;
    case gstColumns: {
        // dataCol counts from the first data column; adding IndicatorCols gives the grid column
        // that ColumnAt expects.
        TColumnEh* column = grid_->ColumnAt(grid_->IndicatorCols() + dataCol);
        return std::find(columns_.begin(), columns_.end(), column) != columns_.end();
    }
    case gstRecordBookmarks: return dataSet && rows_.RowSelected(dataSet->GetBookmark());
    case gstRectangle: {
        if (!dataSet || dataCol < rect_.LeftCol || dataCol > rect_.RightCol) return false;
        // If either corner record is gone, nothing in the rectangle counts as selected. Both
        // bounds are inclusive.
        if (!dataSet->BookmarkValid(rect_.TopRow) || !dataSet->BookmarkValid(rect_.BottomRow)) return false;
        const fw::TBookmark here = dataSet->GetBookmark();
        return dataSet->CompareBookmarks(here, rect_.TopRow) >= 0 &&
               dataSet->CompareBookmarks(here, rect_.BottomRow) <= 0;
    }
    }
    return false;
}

// ---- scroll-bar settings ----

void TDBGridEhScrollBar::SetVisible(bool on)
{
    if (on == visible_) return;
    visible_ = on;
    // A vertical bar only needs refreshing, but hiding the horizontal bar changes the grid's
    // layout.
    if (vertical_) grid_->RefreshVertScrollBar();
    else grid_->LayoutChanged();
}

void TDBGridEhScrollBar::SetExtScrollBar(fw::TScrollBar* bar) { grid_->AttachExtScrollBar(*this, bar); }

void TVertDBGridEhScrollBar::SetVisibleMode(TScrollBarVisibleModeEh mode)
{
    if (mode == mode_) return;
    mode_ = mode;
    grid_->RefreshVertScrollBar();
}

}  // namespace grid

#pragma once

#include <functional>
#include <vector>

#include "fw/classes/collection.h"
#include "fw/data/bookmark.h"
#include "grid/db_grid_types.h"

namespace fw {
class TScrollBar;
}

namespace grid {

class TCustomDBGridEh;
class TColumnEh;

// The records selected as a whole, kept as bookmarks in record order.
class TBookmarkListEh {
public:
    explicit TBookmarkListEh(TCustomDBGridEh* grid) : grid_(grid) {}
    int Count() const { return int(list_.size()); }
    const fw::TBookmark& Items(int index) const { return list_.at(std::size_t(index)); }
    // The data set's current record.
    bool CurrentRowSelected() const;
    void SetCurrentRowSelected(bool on);
    // Adds many records at once (any order, repeats allowed): one sort and one merge.
    void SelectBookmarks(std::vector<fw::TBookmark> marks);
    // Whether the record the fields read now is selected (the painter moves that record).
    bool RowSelected(const fw::TBookmark& bookmark) const;
    void Clear();
    // Drops bookmarks that no longer lead to a record.
    bool Refresh();
    void Delete();  // deletes every selected record through the data set

private:
    friend class TDBGridEhSelection;
    int Find(const fw::TBookmark& bookmark, bool& found) const;
    void Changed();
    TCustomDBGridEh* grid_;
    std::vector<fw::TBookmark> list_;
};

// The grid's selection: nothing, whole records, a block of cells, whole columns or all.
class TDBGridEhSelection {
public:
    explicit TDBGridEhSelection(TCustomDBGridEh* grid) : grid_(grid), rows_(grid) {}
    TDBGridEhSelectionType SelectionType() const { return type_; }
    TBookmarkListEh& Rows() { return rows_; }
    const TBookmarkListEh& Rows() const { return rows_; }
    // A block from one record and column to another.
    struct Rect {
        fw::TBookmark TopRow, BottomRow;
        int LeftCol = 0, RightCol = 0;
    };
    const Rect& Rectangle() const { return rect_; }
    void SelectRectangle(const fw::TBookmark& top, const fw::TBookmark& bottom, int leftCol, int rightCol);
    const std::vector<TColumnEh*>& Columns() const { return columns_; }
    void SelectColumns(std::vector<TColumnEh*> columns);
    void SelectAll();
    void Clear();
    // The link went active or inactive: every bookmark is spoilt.
    void LinkActiveChanged();
    void ColumnGone(const fw::TCollectionItem* column);
    // Whether the cell of the record the fields read now, in data column `dataCol`, is selected.
    bool DataCellSelected(int dataCol) const;

private:
    friend class TBookmarkListEh;
    void SetType(TDBGridEhSelectionType type);
    TCustomDBGridEh* grid_;
    TDBGridEhSelectionType type_ = gstNon;
    TBookmarkListEh rows_;
    Rect rect_;
    std::vector<TColumnEh*> columns_;
};

// The settings of one of the grid's scroll bars.
class TDBGridEhScrollBar {
public:
    TDBGridEhScrollBar(TCustomDBGridEh* grid, bool vertical) : grid_(grid), vertical_(vertical) {}
    bool Tracking() const { return tracking_; }
    void SetTracking(bool on) { tracking_ = on; }
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    bool Vertical() const { return vertical_; }
    // An outside scroll bar that shows this bar's values and drives the grid in its place; null
    // for none. A bar serves one grid bar only: attaching one that serves another throws.
    fw::TScrollBar* ExtScrollBar() const { return ext_; }
    void SetExtScrollBar(fw::TScrollBar* bar);

protected:
    friend class TCustomDBGridEh;
    TCustomDBGridEh* grid_;
    bool vertical_;
    bool tracking_ = false;
    bool visible_ = true;
    fw::TScrollBar* ext_ = nullptr;
};

class TVertDBGridEhScrollBar : public TDBGridEhScrollBar {
public:
    explicit TVertDBGridEhScrollBar(TCustomDBGridEh* grid) : TDBGridEhScrollBar(grid, true) {}
    TScrollBarVisibleModeEh VisibleMode() const { return mode_; }
    void SetVisibleMode(TScrollBarVisibleModeEh mode);

private:
    TScrollBarVisibleModeEh mode_ = sbAutoShowEh;
};

}  // namespace grid

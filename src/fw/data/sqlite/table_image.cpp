/*
 * Reads a whole table in one query: rowids go into rowids_, and each short column goes into a
 * CellColumn in cells_. Long and rowid-alias columns get only a marker in shortIndex_. Rows are
 * addressed by their uint32 position in load order. Sorted row lists are built lazily and cached
 * in rowidOrder_ and orders_ as shared const lists. They are replaced rather than edited, so
 * holders of an old list see no change. Deletions are only flagged in dead_, and case-folded
 * column copies are built on first use in folded_.
 */
#include "fw/data/sqlite/table_image.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <numeric>

#include "base/error.h"
#include "fw/data/sqlite/case_fold.h"
#include "fw/data/sqlite/huge_pages.h"
#include "fw/data/sqlite/quote_name.h"
#include "fw/data/sqlite/statement.h"

namespace fw::sqlite {

TableImage::TableImage(sqlite3* db, std::string table, std::vector<ColumnInfo> columns,
                       std::optional<std::size_t> orderColumn, std::uint64_t dataVersion)
    : table_(std::move(table)), columns_(std::move(columns)), dataVersion_(dataVersion) {
    // rowid is always result column 0, so cell column c reads result column c + 1.
    std::string sql = "SELECT rowid";
    for (const ColumnInfo& column : columns_) {
        // The alias column's values are the rowids themselves, so it is not read twice.
        if (isLongKind(column.kind) || column.rowidAlias) {
            shortIndex_.push_back(column.rowidAlias ? kRowidColumn : kLongColumn);
            continue;
        }
        // For columns (id alias, name short, body long, age short), shortIndex_ becomes
        // kRowidColumn, 0, kLongColumn, 1 and the query becomes "SELECT rowid, name, age".
        shortIndex_.push_back(static_cast<int>(cells_.size()));
        cells_.emplace_back();
        sql += ", " + quoteName(column.name);
    }
    sql += " FROM " + quoteName(table_);
    // The rowid tiebreak matches the one in sortByColumn, so the loaded order can be cached as
    // that column's ascending order without sorting.
    sql += orderColumn ? " ORDER BY " + quoteName(columns_[*orderColumn].name) + ", rowid" : " ORDER BY rowid";

    // Arrays made to size at once: growing them by doubling costs more than reading the rows.
    // The rowid range is known at no cost and is the count for a table that was never thinned;
    // a file cannot hold more rows than it has bytes, so a damaged range cannot ask for too much.
    // (Each of min and max alone is one step down the tree; together in one query they are a scan.)
    Statement range(db, "SELECT (SELECT max(rowid) FROM " + quoteName(table_) + ") - (SELECT min(rowid) FROM " +
                            quoteName(table_) + ") + 1, (SELECT page_count * page_size FROM pragma_page_count, "
                                                "pragma_page_size)");
    // min and max are NULL for an empty table, which leaves the arrays unreserved.
    if (range.step() && !range.isNull(0)) {
        // Rowids 1..1,000,000 in a 4 MB file give min(1,000,000, 262,144) = 262,144 rows reserved.
        const std::int64_t rowsHint = std::min(range.integer(0), range.integer(1) / 16);
        if (rowsHint > 0 && rowsHint < std::numeric_limits<std::uint32_t>::max()) {
            const auto hint = static_cast<std::size_t>(rowsHint);
            rowids_.reserve(hint);
            // The advice is given after reserve so it covers the whole capacity.
            adviseHugePages(rowids_.data(), rowids_.capacity() * sizeof rowids_[0]);
            for (std::size_t c = 0; c < columns_.size(); ++c)
                if (shortIndex_[c] >= 0)
                    cells_[static_cast<std::size_t>(shortIndex_[c])].reserve(hint, columns_[c].kind == ColumnKind::ShortText ? 40 : 8);
        }
    }
    Statement rows(db, sql);
    while (rows.step()) {
        // Row positions are uint32, so loading stops with an error before they would overflow.
        if (rowids_.size() >= std::numeric_limits<std::uint32_t>::max() - 1)
            throw base::Error("The table has too many rows to be listed");
        rowids_.push_back(rows.integer(0));
        for (std::size_t c = 0; c < cells_.size(); ++c) cells_[c].append(rows.handle(), static_cast<int>(c + 1));
    }
    // Every row starts alive, and each cell column gets an empty fold slot.
    dead_.assign(rowids_.size(), false);
    folded_.resize(cells_.size());

    // Positions 0..n-1 in query order already form the rowid order, or the order column's
    // ascending order.
    RowList loaded(rowids_.size());
    std::iota(loaded.begin(), loaded.end(), 0u);
    auto shared = std::make_shared<const RowList>(std::move(loaded));
    if (orderColumn)
        orders_.push_back({static_cast<std::size_t>(shortIndex_[*orderColumn]), false, shared});
    else
        rowidOrder_ = shared;
}

// Rowids are unique, so there are no ties to break.
void TableImage::sortByRowid(RowList& rows) const {
    std::sort(rows.begin(), rows.end(), [&](std::uint32_t a, std::uint32_t b) { return rowids_[a] < rowids_[b]; });
}

// A null sorts before any value ascending and after it descending. All-text columns compare raw
// bytes; other columns go through compareCells. Ties fall back to ascending rowid in both
// directions.
void TableImage::sortByColumn(RowList& rows, std::size_t shortIdx, bool descending) const {
    const CellColumn& cells = cells_[shortIdx];
    const bool allText = cells.allTextOrNull();
    std::sort(rows.begin(), rows.end(), [&](std::uint32_t a, std::uint32_t b) {
        int c;
        if (allText) {  // the common case, without unpacking cells
            const bool na = cells.isNull(a), nb = cells.isNull(b);
            c = na != nb ? (na ? -1 : 1) : na ? 0 : cells.bytesOf(a).compare(cells.bytesOf(b));
        } else {
            c = compareCells(cells.cell(a), cells.cell(b));
        }
        if (c != 0) return descending ? c > 0 : c < 0;
        return rowids_[a] < rowids_[b];  // equal values keep the engine's rowid order
    });
}

std::shared_ptr<const RowList> TableImage::rowidOrder() {
    // Only an image loaded with an order column reaches here without this list.
    if (!rowidOrder_) {
        RowList rows;
        rows.reserve(size());
        for (std::uint32_t r = 0; r < size(); ++r)
            if (!dead_[r]) rows.push_back(r);
        sortByRowid(rows);
        rowidOrder_ = std::make_shared<const RowList>(std::move(rows));
    }
    return rowidOrder_;
}

// Lists are cached per column and direction. A new list leaves out rows already marked dead.
std::shared_ptr<const RowList> TableImage::columnOrder(std::size_t shortIdx, bool descending) {
    for (const Order& order : orders_)
        if (order.shortIdx == shortIdx && order.descending == descending) return order.rows;
    RowList rows;
    rows.reserve(size());
    for (std::uint32_t r = 0; r < size(); ++r)
        if (!dead_[r]) rows.push_back(r);
    sortByColumn(rows, shortIdx, descending);
    orders_.push_back({shortIdx, descending, std::make_shared<const RowList>(std::move(rows))});
    return orders_.back().rows;
}

const CellColumn& TableImage::folded(std::size_t shortIdx) {
    // One fold per cell column, kept for the image's life. Nulls stay null.
    if (!folded_[shortIdx]) {
        const CellColumn& cells = cells_[shortIdx];
        auto folded = std::make_unique<CellColumn>();
        // 1,000 cells holding 5,000 bytes reserve 6 bytes per cell.
        folded->reserve(cells.size(), cells.size() ? cells.byteCount() / cells.size() + 1 : 0);
        const CaseFolder folder;
        std::string buffer;
        for (std::size_t r = 0; r < cells.size(); ++r) {
            if (cells.isNull(r)) {
                folded->appendNull();
                continue;
            }
            buffer.clear();
            folder.append(buffer, cells.bytesOf(r));
            folded->appendText(buffer);
        }
        folded_[shortIdx] = std::move(folded);
    }
    return *folded_[shortIdx];
}

void TableImage::markDeleted(std::uint32_t row) {
    // Repeating a delete does nothing. `row` must be below size().
    if (dead_[row]) return;
    dead_[row] = true;
    // Results already open keep the lists they share; later ones get lists without the row.
    const auto without = [&](const std::shared_ptr<const RowList>& rows) {
        RowList copy;
        copy.reserve(rows->size());
        for (std::uint32_t r : *rows)
            if (r != row) copy.push_back(r);
        return std::make_shared<const RowList>(std::move(copy));
    };
    if (rowidOrder_) rowidOrder_ = without(rowidOrder_);
    // Each cached list is copied once without the row, so a delete costs the total length of the
    // cached lists.
    for (Order& order : orders_) order.rows = without(order.rows);
}

}  // namespace fw::sqlite

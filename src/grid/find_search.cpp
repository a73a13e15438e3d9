/*
 * Carries out one text search through a grid's data set. TextMatchesEh compares a single value,
 * and FindTextEh walks records from the current position (with AllColumns, every visible column of
 * each record in turn) until a value matches. Two scoped helpers wrap the walk and undo themselves
 * on any exit: BusyCursor shows the hourglass and ControlsHeld disables the data set's controls.
 * Before moving, the search takes bookmarks of the current record and of the first and last rows
 * the grid shows, and it replays them when nothing matched.
 */
#include "grid/find_search.h"

#include <algorithm>

#include "base/letter_case.h"
#include "fw/data/data_set.h"
#include "fw/forms/application.h"
#include "fw/forms/screen.h"
#include "grid/db_grid.h"
#include "plat/input.h"
#include "plat/virtual_keys.h"

namespace grid {

namespace {

// The hourglass for as long as the outermost search runs.
class BusyCursor {
public:
    BusyCursor() : screen_(fw::Screen())
    {
        // Without a screen object nothing is changed, and the destructor then restores nothing.
        if (screen_) {
            saved_ = screen_->Cursor();
            screen_->SetCursor(fw::crHourGlass);
        }
    }
    ~BusyCursor()
    {
        if (screen_) screen_->SetCursor(saved_);
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    fw::TScreen* screen_;
    fw::TCursor saved_ = fw::crDefault;
};

class ControlsHeld {
public:
    // The controls stay disabled for the whole scope and are re-enabled on every exit, including a
    // throw.
    explicit ControlsHeld(fw::TDataSet& d) : d_(d) { d_.DisableControls(); }
    ~ControlsHeld() { d_.EnableControls(); }
    ControlsHeld(const ControlsHeld&) = delete;
    ControlsHeld& operator=(const ControlsHeld&) = delete;

private:
    fw::TDataSet& d_;
};

}  // namespace

bool TextMatchesEh(const std::string& value, const std::string& text, TFindMatchingEh matching, bool ignoreCase)
{
    // Both sides are upper-cased only when case is ignored. An empty text then matches every value
    // under fmAnyPartEh and fmFromStartEh, but only an empty value under fmWholeEh.
    const std::string a = ignoreCase ? base::toUpper(value) : value;
    const std::string b = ignoreCase ? base::toUpper(text) : text;
    switch (matching) {
    case fmAnyPartEh: return a.find(b) != std::string::npos;
    case fmWholeEh: return a == b;
    case fmFromStartEh: return a.starts_with(b);
    }
    // An enum value outside the three matches nothing.
    return false;
}

bool FindTextEh(TCustomDBGridEh& grid, const TFindRequestEh& request)
{
    fw::TDataSet* dataSet = grid.DataSet();
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty()) return false;
    const std::vector<TColumnEh*>& columns = grid.VisibleColumns();
    if (columns.empty()) return false;
    BusyCursor busy;

    // The column to start with.
    TColumnEh* start = nullptr;
    // The loop does not stop at a hit, so with duplicate names the last matching visible column
    // wins. No match, or an empty name, falls back to the selected column.
    if (!request.FieldName.empty())
        for (TColumnEh* c : columns)
            if (base::equalsIgnoreCase(c->FieldName(), request.FieldName)) start = c;
    if (!start) start = grid.SelectedColumn();
    auto at = std::find(columns.begin(), columns.end(), start);
    // A start column that is not visible puts the walk at position 0. Position is only read when
    // AllColumns is set.
    int position = at == columns.end() ? 0 : int(at - columns.begin());

    TGridDataLinkEh& link = *grid.DataLink();
    ControlsHeld held(*dataSet);
    // Where we are, and the rows the grid shows, to come back to when nothing matches.
    const fw::TBookmark current = dataSet->GetBookmark();
    fw::TBookmark top, bottom;
    {
        // Moving the link's active record to row 0 and then to RecordCount − 1 makes those shown
        // rows current, so their bookmarks can be taken. The saved row is then put back.
        const int saved = link.ActiveRecord();
        link.SetActiveRecord(0);
        top = dataSet->GetBookmark();
        link.SetActiveRecord(std::max(0, link.RecordCount() - 1));
        bottom = dataSet->GetBookmark();
        link.SetActiveRecord(saved);
    }

    const bool up = request.Direction == fdUpEh;
    // Advances one cell. With AllColumns it steps the column position and wraps into the next
    // record (the previous one going up): with 3 columns going down, position 2 becomes 0 and the
    // record moves by 1. Otherwise it moves only the record. It returns false once MoveBy makes no
    // move, at either end.
    const auto step = [&]() -> bool {
        if (request.AllColumns) {
            if (!up) {
                if (++position < int(columns.size())) return true;
                position = 0;
                return dataSet->MoveBy(1) != 0;
            }
            if (--position >= 0) return true;
            position = int(columns.size()) - 1;
            return dataSet->MoveBy(-1) != 0;
        }
        return dataSet->MoveBy(up ? -1 : 1) != 0;
    };

    bool going = true;
    // fdAllEh tests the first record before any step. Up and down step first, so the current cell
    // itself is skipped.
    if (request.Direction == fdAllEh) {
        dataSet->First();
        if (request.AllColumns) position = 0;
    } else {
        going = step();
    }
    bool found = false;
    while (going) {
        // Without AllColumns, start is null when the grid has no selected column, and the value
        // tested is then empty.
        TColumnEh* column = request.AllColumns ? columns[std::size_t(position)] : start;
        std::string value;
        if (fw::TField* field = column ? column->Field() : nullptr)
            value = request.UseDisplayText ? column->DisplayText() : field->AsString();
        if (TextMatchesEh(value, request.Text, request.Matching, request.IgnoreCase)) {
            found = true;
            if (column) grid.SetSelectedIndex(column->Index());
            break;
        }
        // Escape is polled between cells; bit 0x8000 means the key is down now. Breaking here ends
        // the search as not found.
        if (request.StopOnEscape && (plat::GetAsyncKeyState(plat::VK_ESCAPE) & 0x8000)) break;
        going = step();
    }
    if (!found) {
        // Back to the same rows: the window follows with the least movement, so visiting its
        // first and last records puts it where it was, then the current record is inside it.
        for (const fw::TBookmark& mark : {top, bottom, top, current})
            if (dataSet->BookmarkValid(mark)) dataSet->GotoBookmark(mark);
    }
    return found;
}

}  // namespace grid

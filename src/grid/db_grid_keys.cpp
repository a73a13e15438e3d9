// The data-bound grid's keys: every record movement is a movement of the data set, and the
// grid's current row follows by notification. Ctrl+Delete, Ctrl+', the wheel and incremental
// search live here too.
#include <algorithm>

#include "base/utf8.h"
#include "fw/data/data_set.h"
#include "fw/dialogs/message_dialog.h"
#include "grid/db_grid.h"
#include "grid/find_search.h"
#include "plat/controls/button_dialog_codes.h"
#include "plat/message_codes.h"
#include "plat/timer.h"
#include "plat/virtual_keys.h"

namespace grid {

using namespace fw;

namespace {

// Handles the data-bound grid's keys, wheel and typed characters. Record moves go through the data
// link's MoveBy or the data set's First and Last, and column moves go through SelectColumn.
// KeyDown first offers a key to a running incremental search, then passes it to CtrlKeys or
// RowKeys, and clears it when they report it handled so the core grid does not act on it again.
// The search keeps its text in incSearchText_ and its state in incSearching_; each typed character
// or step restarts a window timer, and EndIncSearch stops both. Shift selections are built in
// selection_'s row list while the data set's controls are disabled.
constexpr std::uintptr_t kIncSearchTimer = 2;
constexpr plat::UINT kIncSearchTimeout = 1500;
constexpr unsigned short kQuoteKey = 222;  // the key of ' and "

// True for a record that has been inserted but not changed through either the data set or the
// grid's link. Down and Up cancel such a record rather than leave an empty row behind.
bool InsertingUnchanged(const TDataSet& d, const TGridDataLinkEh& link)
{
    return d.State() == dsInsert && !d.Modified() && !link.Modified();
}

}  // namespace

unsigned TCustomDBGridEh::DialogCode()
{
    unsigned code = TCustomGridEh::DialogCode();
    // DLGC_WANTCHARS asks the dialog manager to send character messages to the grid, so that typed
    // letters reach KeyPress for the search and are not taken as dialog mnemonics.
    if (optionsEh_.Contains(dghPreferIncSearch)) code |= unsigned(plat::DLGC_WANTCHARS);
    return code;
}

void TCustomDBGridEh::StepRecords(int distance)
{
    // Record by record: a step that fails (an end of the data) ends the movement.
    const int step = distance < 0 ? -1 : 1;
    // A distance of 0 makes no move. For -3 the step is -1 and i runs 0, -1, -2, so there are at
    // most three MoveBy calls.
    for (int i = 0; i != distance; i += step)
        if (link_.MoveBy(step) == 0) return;
}

void TCustomDBGridEh::KeyDown(unsigned short& key, TShiftState shift)
{
    if (!link_.Active() || !link_.DataSet()) {
        // Without data, Ctrl+F is still swallowed when the find dialog option is on. Every other
        // key passes through untouched.
        if (key == 'F' && shift.Contains(ssCtrl) && optionsEh_.Contains(dghDialogFind)) key = 0;
        return;
    }
    // A running search takes only Enter, Escape, F2 and Backspace. Other keys fall through, and
    // the navigation keys among them end the search below.
    if (incSearching_ && IncSearchKey(key, shift)) {
        key = 0;
        return;
    }
    // Both handlers see the key returned by LayoutArrowKey, not the raw key.
    const unsigned short laidOut = LayoutArrowKey(key);
    const bool handled = shift.Contains(ssCtrl) ? CtrlKeys(laidOut, shift) : RowKeys(laidOut, shift);
    if (handled) key = 0;
}

bool TCustomDBGridEh::RowKeys(unsigned short key, TShiftState shift)
{
    TDataSet& d = *link_.DataSet();
    const bool rowSelect = options_.Contains(dgRowSelect);
    // Any navigation ends an incremental search.
    switch (key) {
    case plat::VK_DOWN:
    case plat::VK_UP:
    case plat::VK_NEXT:
    case plat::VK_PRIOR:
    case plat::VK_HOME:
    case plat::VK_END:
    case plat::VK_LEFT:
    case plat::VK_RIGHT:
    case plat::VK_TAB: EndIncSearch(); break;
    default: break;
    }
    // This needs multi-select, bookmark selections, an active link and browse state. Otherwise the
    // arrow falls through to plain movement below.
    if ((key == plat::VK_DOWN || key == plat::VK_UP) && shift.Contains(ssShift) && CanSelectRecords() &&
        d.State() == dsBrowse) {
        // Shift with an arrow takes the record it leaves and the one it reaches.
        selection_.Rows().SetCurrentRowSelected(true);
        // At the first or last record MoveBy returns 0, so nothing more is selected, but the key
        // is still consumed.
        if (link_.MoveBy(key == plat::VK_DOWN ? 1 : -1) != 0) selection_.Rows().SetCurrentRowSelected(true);
        return true;
    }
    switch (key) {
    case plat::VK_DOWN:
        if (InsertingUnchanged(d, link_)) {
            // An unchanged record at Eof is kept, so pressing Down again does not append a second
            // blank record.
            if (!link_.Eof()) d.Cancel();
            return true;
        }
        // A step that fails at the end appends a record only if editing and appending are allowed,
        // the data set can modify and the grid is not read-only.
        if (link_.MoveBy(1) == 0 && link_.Eof() && options_.Contains(dgEditing) &&
            AllowedOperations.Contains(alopAppendEh) && d.CanModify() && !readOnly_)
            d.Append();
        return true;
    case plat::VK_UP:
        // Only an unchanged record at Eof is cancelled. An unchanged insert in the middle stays,
        // and the link moves up past it.
        if (InsertingUnchanged(d, link_) && link_.Eof()) {
            d.Cancel();
            return true;
        }
        link_.MoveBy(-1);
        return true;
    case plat::VK_NEXT:
        DropSelection();
        link_.MoveBy(PageRows());
        return true;
    case plat::VK_PRIOR:
        DropSelection();
        link_.MoveBy(-PageRows());
        return true;
    case plat::VK_HOME:
    case plat::VK_END:
        // With row select or at most one visible column, Home and End go to the first or last
        // record. Otherwise they go to the first or last visible column of the current record.
        if (rowSelect || visibleColumns_.size() <= 1) {
            DropSelection();
            if (key == plat::VK_HOME) d.First();
            else d.Last();
        } else if (!visibleColumns_.empty()) {
            SelectColumn(CoreColOf(key == plat::VK_HOME ? visibleColumns_.front() : visibleColumns_.back()));
        }
        return true;
    case plat::VK_LEFT:
    case plat::VK_RIGHT: {
        const bool left = key == plat::VK_LEFT;
        if (rowSelect) {
            // In row-select mode Left and Right scroll the view by one line, and UpdateScrollBars
            // then brings the bars' positions up to date.
            HorzScrollRequest(left ? plat::SB_LINELEFT : plat::SB_LINERIGHT, 0);
            UpdateScrollBars();
        } else {
            DropSelection();
            // Passing the direction makes SelectColumn skip hidden columns.
            SelectColumn(Col() + (left ? -1 : 1), left ? -1 : 1);
        }
        return true;
    }
    case plat::VK_TAB:
        // Returning false leaves the key uncleared, so other handling still sees it.
        if (rowSelect || !options_.Contains(dgTabs) || shift.Contains(ssAlt)) return false;
        TabKey(shift.Contains(ssShift));
        return true;
    case plat::VK_RETURN:
        if (optionsEh_.Contains(dghEnterAsTab) && !rowSelect) {
            TabKey(shift.Contains(ssShift));
            return true;
        }
        break;
    case plat::VK_ESCAPE:
        // The editor goes first: it hands its text back, which the cancel then drops.
        if (!options_.Contains(dgAlwaysShowEditor)) HideEditor();
        if (d.State() == dsEdit || d.State() == dsInsert) {
            link_.SetModified(false);
            d.Cancel();
        }
        DropSelection();
        RefreshEditor();
        CancelMouseMode();
        return true;
    case plat::VK_INSERT:
        if (shift.Contains(ssShift)) return false;  // paste belongs to the edit actions
        if (options_.Contains(dgEditing) && d.CanModify() && !readOnly_) {
            // When both are allowed, Insert is preferred over Append.
            if (AllowedOperations.Contains(alopInsertEh)) d.Insert();
            else if (AllowedOperations.Contains(alopAppendEh)) d.Append();
        }
        return true;
    default: break;
    }
    // Enter and F2 are the core's editor keys.
    unsigned short k = key;
    if (k == plat::VK_RETURN || k == plat::VK_F2) {
        // The core receives a copy of the key, so its changes do not reach the caller. Returning
        // true still clears the caller's key.
        TCustomGridEh::KeyDown(k, shift);
        return true;
    }
    return false;
}

bool TCustomDBGridEh::CanSelectRecords() const
{
    return options_.Contains(dgMultiSelect) && AllowedSelections.Contains(gstRecordBookmarks) && link_.Active();
}

void TCustomDBGridEh::SelectRecordsBack(int distance)
{
    // The current record and the `distance` records before it (after it when negative).
    TDataSet* d = link_.DataSet();
    if (!d) return;
    selection_.Rows().SetCurrentRowSelected(true);
    if (distance == 0) return;
    // The step runs against the sign of distance. For distance 3 the step is -1 and i runs 0, 1, 2
    // through i -= step.
    const int step = distance > 0 ? -1 : 1;
    // Disabling the controls avoids a redraw on every move. The catch turns them back on before
    // the exception is rethrown.
    d->DisableControls();
    int went = 0;
    try {
        for (int i = 0; i != distance; i -= step) {
            if (d->MoveBy(step) == 0) break;
            went += step;
            selection_.Rows().SetCurrentRowSelected(true);
        }
        // went counts only the moves that succeeded. If the walk stops after two steps back at the
        // first record, went is -2 and MoveBy(2) returns to the start.
        d->MoveBy(-went);
    } catch (...) {
        d->EnableControls();
        throw;
    }
    d->EnableControls();
}

void TCustomDBGridEh::SelectRecordsToEnd(bool last)
{
    // Record by record to the end, every record passed over selected. The bookmarks are gathered
    // first and added in one merge: added one by one, a million of them would take quadratic time.
    TDataSet* d = link_.DataSet();
    if (!d || d->IsEmpty()) return;
    std::vector<TBookmark> marks;
    {
        // The Enable guard turns the controls back on even when GetBookmark or MoveBy throws.
        d->DisableControls();
        struct Enable {
            TDataSet* d;
            ~Enable() { d->EnableControls(); }
        } enable{d};
        const int step = last ? 1 : -1;
        // The starting record is included, and the loop collects bookmarks until MoveBy returns 0
        // at the end.
        marks.push_back(d->GetBookmark());
        while (d->MoveBy(step) != 0) marks.push_back(d->GetBookmark());
    }
    selection_.Rows().SelectBookmarks(std::move(marks));
}

bool TCustomDBGridEh::CtrlKeys(unsigned short key, TShiftState shift)
{
    TDataSet& d = *link_.DataSet();
    switch (key) {
    case 'F':
        // The first Ctrl+F starts a search. A second one during the search falls to the find
        // dialog, if that is enabled, which ends the search.
        if (optionsEh_.Contains(dghIncSearch) && !incSearching_) {
            SetIncSearch(true);
            RestartIncSearchTimer();
        } else if (optionsEh_.Contains(dghDialogFind)) {
            EndIncSearch();
            ShowFindDialog();
        }
        return true;
    case plat::VK_HOME:
    case plat::VK_END:
        EndIncSearch();
        if (shift.Contains(ssShift) && CanSelectRecords() && d.State() == dsBrowse) {
            SelectRecordsToEnd(key == plat::VK_END);
            return true;
        }
        DropSelection();
        if (key == plat::VK_HOME) d.First();
        else d.Last();
        return true;
    case plat::VK_PRIOR:
    case plat::VK_UP:
        EndIncSearch();
        // ActiveRecord is the current record's index in the link's buffer. With active 4,
        // MoveBy(-4) lands on buffer row 0.
        link_.MoveBy(-link_.ActiveRecord());
        return true;
    case plat::VK_NEXT:
    case plat::VK_DOWN:
        EndIncSearch();
        // With RecordCount 10 and active 4, MoveBy(5) lands on buffer row 9, the last one.
        link_.MoveBy(link_.RecordCount() - link_.ActiveRecord() - 1);
        return true;
    case plat::VK_LEFT:
    case plat::VK_RIGHT:
        EndIncSearch();
        if (!visibleColumns_.empty())
            SelectColumn(CoreColOf(key == plat::VK_LEFT ? visibleColumns_.front() : visibleColumns_.back()));
        return true;
    case plat::VK_DELETE:
        EndIncSearch();
        DeleteRecordsByUser();
        return true;
    case kQuoteKey:
        // Ctrl+' copies the selected column's value from the record above.
        CopyFromRowAbove();
        return true;
    default: break;
    }
    (void)shift;
    return false;
}

void TCustomDBGridEh::TabKey(bool back)
{
    // Round the columns with a Tab flag, going one record on when passing the last column.
    const int first = indicatorCols_, last = CellColumns() - 1;
    if (last < first) return;
    const int start = Col();
    int col = start;
    // The guard allows one round of the columns plus one step. When no column is a tab stop, the
    // walk stops instead of looping.
    for (int guard = 0; guard <= last - first + 1; ++guard) {
        if (back) {
            if (--col < first) {
                if (link_.MoveBy(-1) == 0) return;
                col = last;
            }
        } else if (++col > last) {
            if (link_.MoveBy(1) == 0) return;
            col = first;
        }
        // Getting back to the starting column ends the walk, even when it is on another record.
        if (col == start) return;
        TColumnEh* c = ColumnAt(col);
        if (c && c->Visible() && ColTabStops(col)) {
            SelectColumn(col);
            return;
        }
    }
}

void TCustomDBGridEh::SelectColumn(int coreCol, int direction)
{
    const int first = indicatorCols_, last = indicatorCols_ + columns_.Count() - 1;
    if (last < first) return;
    // The column is first clamped into range and then moved in the given direction past hidden
    // columns. If that runs off either end, nothing changes.
    coreCol = std::clamp(coreCol, first, last);
    if (direction != 0) {
        while (coreCol >= first && coreCol <= last && !columns_.Items(coreCol - first)->Visible()) coreCol += direction;
        if (coreCol < first || coreCol > last) return;
    }
    if (TColumnEh* c = ColumnAt(coreCol); !c || !c->Visible()) return;
    EndIncSearch();
    if (coreCol == Col()) return;
    if (OnColExit) {
        OnColExit(this);
        // If the column at Col() no longer matches SelectedColumn after OnColExit, the move is
        // dropped and OnColEnter is not raised.
        if (ColumnAt(Col()) != SelectedColumn()) return;
    }
    const int before = Col();
    if (!options_.Contains(dgAlwaysShowEditor)) HideEditor();
    if (!options_.Contains(dgRowSelect)) {
        SetCurrentCell(coreCol, Row(), true, true);
        // SetCurrentCell may refuse the cell. In that case the editor is not shown and OnColEnter
        // is not raised.
        if (Col() == before) return;  // refused
        if (CanEditShow()) ShowEditor();
    }
    if (OnColEnter) OnColEnter(this);
}

bool TCustomDBGridEh::MouseWheelSteps(int steps, TShiftState)
{
    // One notch, one record; no pages and no selection changes.
    if (!link_.Active() || !link_.DataSet()) return true;
    EndIncSearch();
    StepRecords(steps);
    return true;
}

void TCustomDBGridEh::DeleteRecordsByUser()
{
    TDataSet* d = link_.DataSet();
    if (!link_.Active() || !d) return;
    // With the delete edit action and a non-empty selection, only a record-bookmark selection may
    // continue. Other kinds of selection stop here.
    if (EditActions.Contains(geaDeleteEh) && selection_.SelectionType() != gstNon) {
        // The selection's own delete: whole records only here.
        if (selection_.SelectionType() != gstRecordBookmarks) return;
    }
    if (readOnly_ || d->IsEmpty() || !d->CanModify() || !AllowedOperations.Contains(alopDeleteEh)) return;
    // Selected rows count only with multi-select. The plural question needs two or more of them.
    const int selected = options_.Contains(dgMultiSelect) ? selection_.Rows().Count() : 0;
    if (options_.Contains(dgConfirmDelete)) {
        const char* question = selected >= 2 ? "Delete all selected records?" : "Delete record?";
        if (MessageDlg(question, mtConfirmation, mbOKCancel) != mrOk) return;
    }
    // A failure travels to the application, which shows the engine's text; the record source
    // changes nothing it could not write.
    if (selected > 0)
        selection_.Rows().Delete();
    else
        d->Delete();
}

void TCustomDBGridEh::CopyFromRowAbove()
{
    TColumnEh* column = SelectedColumn();
    fw::TField* field = column ? column->Field() : nullptr;
    TDataSet* d = link_.DataSet();
    const int active = link_.ActiveRecord();
    // An active record of 0 or less has no buffered record above it.
    if (!field || !d || active <= 0) return;
    if (!options_.Contains(dgEditing) || options_.Contains(dgRowSelect) || readOnly_ || column->ReadOnly() ||
        !field->CanModify() || !AllowedOperations.Contains(alopUpdateEh))
        return;
    // The value is read by switching the link's active buffer record up one and then back.
    link_.SetActiveRecord(active - 1);
    const std::string above = field->AsString();
    link_.SetActiveRecord(active);
    // If editing cannot start, nothing is written.
    if (!link_.Edit()) return;
    field->SetText(above);
    DropSelection();
    ShowEditor();
    RefreshEditor();
}

// ---- incremental search ----

void TCustomDBGridEh::RestartIncSearchTimer()
{
    if (!HandleAllocated()) return;
    // Calling SetTimer with the same id replaces a running timer, so each call restarts the 1500
    // ms countdown.
    plat::SetTimer(WindowHandle(), kIncSearchTimer, kIncSearchTimeout);
    incTimerOn_ = true;
}

void TCustomDBGridEh::EndIncSearch()
{
    if (incTimerOn_ && HandleAllocated()) plat::KillTimer(WindowHandle(), kIncSearchTimer);
    incTimerOn_ = false;
    if (incSearching_) SetIncSearch(false);
}

bool TCustomDBGridEh::IncSearchFor(const std::string& text, bool includeCurrent, bool backward)
{
    TColumnEh* column = SelectedColumn();
    if (!column || text.empty()) return false;
    // With includeCurrent, the current record counts as a match when its displayed text begins
    // with the typed text.
    if (includeCurrent && column->Field() && TextMatchesEh(column->DisplayText(), text, fmFromStartEh, true))
        return true;
    TFindRequestEh request;
    request.FieldName = column->FieldName();
    request.Text = text;
    request.Direction = backward ? fdUpEh : fdDownEh;
    request.Matching = fmFromStartEh;
    if (FindTextEh(*this, request)) return true;
    // Typing goes round to the top: the text may lie above.
    if (!includeCurrent) return false;
    request.Direction = fdAllEh;
    return FindTextEh(*this, request);
}

void TCustomDBGridEh::IncSearchNext(bool backward)
{
    if (!incSearching_) return;
    // Ctrl+Enter searches on from the next record in the chosen direction and does not wrap.
    IncSearchFor(incSearchText_, false, backward);
    RestartIncSearchTimer();
}

bool TCustomDBGridEh::IncSearchKey(unsigned short key, TShiftState shift)
{
    const bool ctrl = shift.Contains(ssCtrl);
    switch (key) {
    case plat::VK_RETURN:
        if (ctrl) {
            IncSearchNext(shift.Contains(ssShift));
            return true;
        }
        EndIncSearch();
        return true;
    case plat::VK_ESCAPE:
    case plat::VK_F2: EndIncSearch(); return true;
    case plat::VK_BACK: {
        // A whole character goes, however many bytes it takes.
        std::string text = incSearchText_;
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
        if (!text.empty()) text.pop_back();
        // An emptied text keeps the search running.
        SetIncSearch(true, text);
        RestartIncSearchTimer();
        return true;
    }
    default: return false;
    }
}

void TCustomDBGridEh::KeyPress(char32_t& key)
{
    const bool wanted = optionsEh_.Contains(dghIncSearch) || optionsEh_.Contains(dghPreferIncSearch);
    // Control characters and DEL go to the core grid, and so do all characters when the editor is
    // open and no search is running.
    if (!wanted || !link_.Active() || key < 0x20 || key == 0x7F || (EditorShown() && !incSearching_)) {
        TCustomGridEh::KeyPress(key);
        return;
    }
    const std::string ch = base::encodeUtf8(key);
    // From here the character is consumed, whether or not the search takes it.
    key = 0;
    const std::string text = (incSearching_ ? incSearchText_ : std::string()) + ch;
    // A text that leads nowhere is not taken; the search stays where it was.
    if (IncSearchFor(text, true, false)) SetIncSearch(true, text);
    else if (!incSearching_) return;
    RestartIncSearchTimer();
}

}  // namespace grid

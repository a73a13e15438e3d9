/*
 * Collects the main window's list rows and memo text for a headless dump. It walks the grid's data
 * link record by record and then puts the current record back.
 */
#include "app/program_dump.h"

#include "app/main_form.h"
#include "grid/db_grid.h"
#include "paint/controls/db_memo.h"

namespace app {

std::vector<std::vector<std::string>> ProgramDumpRecords(TForm1& form)
{
    std::vector<std::vector<std::string>> records;
    grid::TDBGridEh& list = *form.DBGridEh1;
    grid::TGridDataLinkEh* link = list.DataLink();
    if (link->Active() && !list.VisibleColumns().empty()) {
        const int current = link->ActiveRecord();
        for (int i = 0; i < link->RecordCount(); ++i) {
            // Moving the link's active record is how each row's display text is read from the
            // first visible column.
            link->SetActiveRecord(i);
            records.push_back({"row", std::to_string(i), list.VisibleColumns().front()->DisplayText(),
                               i == current ? "1" : "0"});
        }
        // Restoring the current record keeps the dump from changing the row selected or the memo's
        // text.
        link->SetActiveRecord(current);
    }
    records.push_back({"memo", form.sDBMemo1->Text()});
    return records;
}

}  // namespace app

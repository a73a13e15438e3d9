/*
 * Tests Ctrl+Delete in the bound grid. The fixture opens 20 records, focuses the grid and moves to
 * record 5. PressCtrlDelete sends the chord, then, from a scripted callback, finds the message box
 * if one opened, records its text, buttons and title, and queues the key that answers it.
 * StoredCount reopens the query to read what the file now holds. The tests cover cancel and OK, a
 * delete that throws, deleting several selected records, and the cases where nothing is asked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/error.h"
#include "db_grid_fixture.h"
#include "fw/data/data_set.h"
#include "fw/data/field.h"
#include "fw/dialogs/message_dialog.h"
#include "fw/stdctrls/button.h"
#include "fw/stdctrls/image.h"
#include "fw/stdctrls/label.h"
#include "plat/virtual_keys.h"
#include "plat/window.h"

namespace grid::testing {
namespace {

using namespace fw;

class CtrlDelete : public BoundGrid {
protected:
    void SetUp() override
    {
        Open(20);
        Focus(true);
        query->SetRecNo(5);
        Run();
    }
    static TMessageForm* Shown()
    {
        // The question box is found by its window class; with no box open the callback records
        // nothing, leaving asked empty.
        return As<TMessageForm>(TWinControl::FromHandle(plat::FindWindow("TMessageForm", {})));
    }
    // Presses Ctrl+Delete; a message box that shows is noted and answered with `answer`.
    void PressCtrlDelete(unsigned answer)
    {
        asked.clear();
        // The call runs after the chord, while the modal question is up, and the key it queues
        // closes that box.
        desk.script().chord(plat::VK_CONTROL, plat::VK_DELETE).call([this, answer] {
            if (TMessageForm* box = Shown()) {
                asked = box->Message()->Caption();
                // Holds true only when the box offers both OK and Cancel.
                hasCancel = box->Button(mbCancel) != nullptr && box->Button(mbOK) != nullptr;
                confirmIcon = box->Caption() == "Confirm";
                desk.saveScreenshot(SENTAVIA_TEST_OUT "/grid_delete_question.png");
                desk.script().key(answer);
            }
        });
        Run();
    }
    // The names in the file, as a fresh opening of the query reads them.
    int StoredCount()
    {
        // Closing and reopening reads the records again from the file, so the count shows what was
        // stored, not only what is held in memory.
        query->Close();
        query->Open();
        Run();
        return query->RecordCount();
    }
    std::string Current() const { return query->FieldByName("basicname")->DisplayText(); }

    std::string asked;
    bool hasCancel = false;
    bool confirmIcon = false;
};

TEST_F(CtrlDelete, CancelKeepsTheRecordAndOkDeletesItFromTheFile)
{
    PressCtrlDelete(plat::VK_ESCAPE);
    EXPECT_EQ(asked, "Delete record?");
    EXPECT_TRUE(hasCancel);
    EXPECT_TRUE(confirmIcon);
    EXPECT_EQ(Current(), "Entry 0005");
    EXPECT_EQ(query->RecordCount(), 20);

    PressCtrlDelete(plat::VK_RETURN);
    EXPECT_EQ(asked, "Delete record?");
    EXPECT_EQ(query->RecordCount(), 19);
    // After Entry 0005 goes, the next record becomes current, and the grid's row is the title rows
    // plus the data link's active record.
    EXPECT_EQ(Current(), "Entry 0006");  // the record after it
    EXPECT_EQ(grid->Row(), grid->TitleRows() + grid->DataLink()->ActiveRecord());
    EXPECT_EQ(StoredCount(), 19);
    EXPECT_FALSE(query->Locate("basicname", std::string("Entry 0005"), {}));
}

TEST_F(CtrlDelete, AFailingDeleteShowsTheErrorAndLosesNothing)
{
    std::string shown;
    app.OnException = [&](TObject*, const std::exception& e) { shown = e.what(); };
    // The exception from BeforeDelete reaches the application's OnException handler. The record
    // stays current and the file still holds 20 records.
    query->BeforeDelete = [](TDataSet*) { throw base::Error("database is locked"); };
    PressCtrlDelete(plat::VK_RETURN);
    EXPECT_EQ(asked, "Delete record?");
    EXPECT_EQ(shown, "database is locked");
    EXPECT_EQ(Current(), "Entry 0005");
    query->BeforeDelete = nullptr;
    EXPECT_EQ(StoredCount(), 20);
}

TEST_F(CtrlDelete, SelectedRecordsGoTogetherAfterTheirOwnQuestion)
{
    // With multi-select on, records 3 and 7 are marked, and Ctrl+Delete asks about all selected
    // records instead of the current one.
    grid->SetOptions(grid->Options() + TDBGridOptions{dgMultiSelect});
    for (int recNo : {3, 7}) {
        query->SetRecNo(recNo);
        grid->SelectedRows()->SetCurrentRowSelected(true);
    }
    Run();
    PressCtrlDelete(plat::VK_ESCAPE);
    EXPECT_EQ(asked, "Delete all selected records?");
    EXPECT_EQ(query->RecordCount(), 20);
    PressCtrlDelete(plat::VK_RETURN);
    // Both marked records go (20 becomes 18), the selection empties, and record 4 between them
    // remains.
    EXPECT_EQ(query->RecordCount(), 18);
    EXPECT_EQ(grid->SelectedRows()->Count(), 0);
    for (const char* gone : {"Entry 0003", "Entry 0007"}) EXPECT_FALSE(query->Locate("basicname", std::string(gone), {}));
    EXPECT_TRUE(query->Locate("basicname", std::string("Entry 0004"), {}));
}

// Nothing is asked and nothing deleted where the grid may not delete; without the confirmation
// option the record goes at once.
TEST_F(CtrlDelete, TheGuardsAndTheConfirmationOption)
{
    struct Case {
        const char* what;
        std::function<void()> setUp;
        bool asks;
        int left;
    };
    // No case shows a question. The first three leave the 20 records (the empty query has 0), and
    // the case without confirmation deletes at once, leaving 19.
    const Case cases[] = {
        {"read-only grid", [this] { grid->SetReadOnly(true); }, false, 20},
        {"delete not allowed", [this] { grid->AllowedOperations -= {alopDeleteEh}; }, false, 20},
        {"empty result",
         [this] {
             query->Close();
             query->SQL().SetText("select * from dict where basicname like('%nothing%')");
             query->Open();
         },
         false, 0},
        {"no confirmation",
         [this] { grid->SetOptions(grid->Options() - TDBGridOptions{dgConfirmDelete}); }, false, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        Run();
        PressCtrlDelete(plat::VK_ESCAPE);
        EXPECT_EQ(asked.empty(), !c.asks);
        EXPECT_EQ(query->RecordCount(), c.left);
        // Back to the program's settings and all entries.
        grid->SetReadOnly(false);
        grid->AllowedOperations += {alopDeleteEh};
        grid->SetOptions(grid->Options() + TDBGridOptions{dgConfirmDelete});
        query->Close();
        query->SQL().SetText("select * from dict order by basicname asc");
        query->Open();
        Run();
        grid->SetFocus();
        Run();
    }
}

}  // namespace
}  // namespace grid::testing

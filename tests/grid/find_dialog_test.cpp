/*
 * Tests text search in the bound grid at three levels: the TextMatchesEh rule on plain strings,
 * FindTextEh driven directly by a TFindRequestEh, and the TDBGridEhFindDlg window driven by
 * scripted keys or by calling its handlers. The FindInGrid fixture fills the data set with sixty
 * "Entry" names and four Cyrillic ones, so searches have hits in both alphabets. Each check reads
 * the current record through CurrentName, and every script is followed by Run() before its results
 * are checked.
 */
#include <gtest/gtest.h>

#include "db_grid_fixture.h"
#include "fw/data/data_set.h"
#include "fw/data/field.h"
#include "grid/find_dialog.h"
#include "grid/find_search.h"
#include "plat/input.h"
#include "plat/virtual_keys.h"

namespace grid::testing {
namespace {

using namespace fw;

// Every search check compares this display text of the basicname field on the current record.
std::string CurrentName(TADOQuery* query) { return query->FieldByName("basicname")->DisplayText(); }

TEST(FindMatching, FollowsTheRuleAndFoldsCyrillicCase)
{
    struct Case {
        const char* value;
        const char* text;
        TFindMatchingEh matching;
        bool ignoreCase;
        bool matches;
    };
    // fmFromStartEh needs a prefix, fmAnyPartEh any substring and fmWholeEh the whole value: "abc"
    // is a prefix of "ABCD" but not the whole of it. The Ё/ё pair matches only with ignoreCase on,
    // and "xЁлка" fails from the start because the match must begin at the first letter.
    const Case cases[] = {
        {"ABCD", "abc", fmFromStartEh, true, true},   {"ABCD", "abc", fmAnyPartEh, true, true},
        {"ABCD", "abc", fmWholeEh, true, false},      {"ABCD", "abc", fmAnyPartEh, false, false},
        {"Модуль печати", "МОДУЛЬ", fmFromStartEh, true, true},
        {"модуль связи", "СВЯЗИ", fmAnyPartEh, true, true},
        {"Ёлка", "ёлка", fmWholeEh, true, true},      {"Ёлка", "ёлка", fmWholeEh, false, false},
        {"xЁлка", "ёлка", fmFromStartEh, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextMatchesEh(c.value, c.text, c.matching, c.ignoreCase), c.matches) << c.value << " / " << c.text;
}

class FindInGrid : public BoundGrid {
protected:
    void SetUp() override
    {
        std::vector<std::string> names;
        // Gives "Entry 100" to "Entry 159", so "entry 11" is a prefix of exactly Entry 110 to
        // Entry 119.
        for (int i = 0; i < 60; ++i) names.push_back("Entry " + std::to_string(100 + i));
        // Three of the names share a word in differing case, so an any-case search has more than
        // one hit.
        names.insert(names.end(), {"Модуль печати", "модуль связи", "Ёлка", "Модуль ввода"});
        OpenEntries(names);
    }
};

TEST_F(FindInGrid, CtrlFOpensTheDialogWhichFindsACyrillicNameInAnyCase)
{
    grid->SetFocus();
    Run();
    TDBGridEhFindDlg* seen = nullptr;
    std::string findIn, direction;
    std::vector<std::string> found;
    desk.script()
        .chord(plat::VK_CONTROL, 'F')
        .call([&] {
            // The pointer is kept: the second Ctrl+F below must return this same window.
            seen = TDBGridEhFindDlg::Instance(false);
            ASSERT_NE(seen, nullptr);
            findIn = seen->cbFindIn->Text();
            direction = seen->cbFindDirection->Text();
        })
        .type("мОДУЛЬ")
        .call([&] { desk.saveWindowShot(seen->Handle(), SENTAVIA_TEST_OUT "/grid_find_dialog.png"); })
        .key(plat::VK_RETURN)
        .call([&] { found.push_back(CurrentName(query)); })
        .key(plat::VK_RETURN)
        .call([&] { found.push_back(CurrentName(query)); })
        .key(plat::VK_ESCAPE);
    Run();
    EXPECT_TRUE(seen && seen->Visible() == false);
    // The dialog opens with the grid column's title as the field to search in and "All" as the
    // direction.
    EXPECT_EQ(findIn, "Название модуля");
    EXPECT_EQ(direction, "All");
    // Name order is by code point: "Модуль ввода", "Модуль печати", then "модуль связи".
    EXPECT_EQ(found, (std::vector<std::string>{"Модуль ввода", "Модуль печати"}));
    // After the second Return and Escape the record stays on the second hit.
    EXPECT_EQ(CurrentName(query), "Модуль печати");
    // The grid's row must agree with the data link's active record, so the hit is the row shown as
    // current.
    EXPECT_EQ(grid->Row(), grid->TitleRows() + grid->DataLink()->ActiveRecord());

    // The same window comes again, keeping what was searched.
    desk.script().chord(plat::VK_CONTROL, 'F').call([&] {
        EXPECT_EQ(TDBGridEhFindDlg::Instance(false), seen);
        // The text box keeps the previous search as its one history item while its edit starts
        // empty.
        EXPECT_EQ(seen->cbText->Count(), 1);
        EXPECT_EQ(seen->cbText->Text(), "");
    }).key(plat::VK_ESCAPE);
    Run();
}

TEST_F(FindInGrid, ATextThatIsNowhereLeavesTheRecordAndTheRows)
{
    // From the first record, "Entry 100", thirty steps down lands on "Entry 130".
    query->MoveBy(30);
    Run();
    const int recNo = query->RecNo();
    const int first = grid->DataLink()->FirstRecord();
    TFindRequestEh request;
    request.Text = "nowhere";
    request.Direction = fdDownEh;
    // A miss returns false and must move neither the current record nor the first record shown.
    EXPECT_FALSE(FindTextEh(*grid, request));
    Run();
    EXPECT_EQ(query->RecNo(), recNo);
    EXPECT_EQ(grid->DataLink()->FirstRecord(), first);

    // Up from here finds the entry above; whole-field matching needs the whole name.
    request.Text = "entry 110";
    request.Direction = fdUpEh;
    request.Matching = fmWholeEh;
    // Upward from Entry 130 the nearest whole-name match for "entry 110" is Entry 110 itself,
    // matched without regard to case.
    EXPECT_TRUE(FindTextEh(*grid, request));
    EXPECT_EQ(CurrentName(query), "Entry 110");
}

}  // namespace
}  // namespace grid::testing

namespace grid::testing {
namespace {

using namespace fw;

TEST_F(FindInGrid, CtrlTurnsTheDirectionAndAllGoesOnDownwardAfterAHit)
{
    // Records sort Latin before Cyrillic, so twenty steps from "Entry 100" reach "Entry 120".
    query->MoveBy(20);  // "Entry 120"
    Run();
    TDBGridEhFindDlg* dialog = TDBGridEhFindDlg::Instance(true);
    dialog->Open(grid, "entry 11", false);
    dialog->cbFindDirection->SetItemIndex(1);  // "Down"
    dialog->cbTextChange();
    // The direction box says Down, but the Ctrl flag reverses it, so from Entry 120 the nearest
    // "entry 11" prefix upward is Entry 119.
    EXPECT_TRUE(dialog->bFindClick(true));     // Ctrl held: upward
    EXPECT_EQ(CurrentName(query), "Entry 119");

    dialog->cbFindDirection->SetItemIndex(2);  // "All": first from the top, then onward
    dialog->cbTextChange();
    // With "All" the first search starts at the top and takes Entry 110; the next click goes on
    // downward to Entry 111.
    EXPECT_TRUE(dialog->bFindClick(false));
    EXPECT_EQ(CurrentName(query), "Entry 110");
    EXPECT_TRUE(dialog->bFindClick(false));
    EXPECT_EQ(CurrentName(query), "Entry 111");
    dialog->Close();
    Run();
}

}  // namespace
}  // namespace grid::testing

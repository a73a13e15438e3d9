#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/about_form.h"
#include "app/entry_queries.h"
#include "app/main_form.h"
#include "fw/data/ado_query.h"
#include "fw/system/profile.h"
#include "grid/db_grid.h"
#include "paint/controls/button.h"
#include "paint/controls/db_memo.h"
#include "paint/controls/edit.h"
#include "paint/controls/label.h"
#include "paint/controls/panel.h"
#include "paint/controls/status_bar.h"
#include "plat/virtual_keys.h"
#include "plat/window.h"
#include "plat/window_pos.h"
#include "sentavia_fixture.h"
#include "skin/internal/internal_skin.h"
#include "skin/manager/skin_manager.h"

namespace app::testing {
namespace {

using fw::TRect;

// In insertion order: neither by name nor by case, with Cyrillic, a quote and wildcard characters.
const std::vector<std::string> kBook = {"Модуль печати", "beta",     "Alpha", "модуль связи", "ab'c",
                                        "100% sure",     "snake_case", "Ёлка",  "ZETA"};
// The same by name, as the engine orders them: by code point.
const std::vector<std::string> kBookByName = {"100% sure",  "Alpha", "ZETA",          "ab'c",        "beta",
                                              "snake_case", "Ёлка",  "Модуль печати", "модуль связи"};

const char* const kSettings =
    "[MAIN]\n"
    "CAPTION=Справочник модулей\n"
    "S_TEXT=Название содержит:\n"
    "SKIN=\n"
    "W_TEXT=Сайт справочника\n"
    "URL=https://example.org/sentavia\n";

// The main window's layout rules for its size now; `growth` is how much wider it is than designed.
void ExpectLayout(TForm1& f, int growth)
{
    const int cw = f.sPanel1->Width(), ch = f.sPanel1->Height();  // inside a 1-pixel bevel
    EXPECT_EQ(f.sPanel1->BoundsRect(), f.ClientRect());
    EXPECT_EQ(f.sPanel2->BoundsRect(), (TRect{1, 1, cw - 1, 42}));
    EXPECT_EQ(f.sStatusBar1->BoundsRect(), (TRect{1, ch - 20, cw - 1, ch - 1}));
    EXPECT_EQ(f.sPanel3->BoundsRect(), (TRect{1, 42, 265, ch - 20}));
    EXPECT_EQ(f.sPanel4->BoundsRect(), (TRect{265, 42, cw - 1, ch - 20}));
    // The list and the description fill their panels inside the panels' bevels.
    EXPECT_EQ(f.DBGridEh1->BoundsRect(), (TRect{1, 1, 263, ch - 20 - 42 - 1}));
    EXPECT_EQ(f.sDBMemo1->BoundsRect(), (TRect{1, 1, cw - 1 - 265 - 1, ch - 20 - 42 - 1}));
    EXPECT_EQ(f.sEdit1->BoundsRect(), (TRect{5, 16, 328, 37}));
    EXPECT_EQ(f.sButton3->BoundsRect(), (TRect{331, 4, 414, 38}));
    EXPECT_EQ(f.sButton4->BoundsRect(), (TRect{418, 4, 501, 38}));
    EXPECT_EQ(f.sButton1->BoundsRect(), (TRect{597 + growth, 3, 680 + growth, 37}));
    EXPECT_EQ(f.sButton2->BoundsRect(), (TRect{685 + growth, 3, 768 + growth, 37}));
}

TEST_F(Sentavia, StartsFromItsSettingsWithEveryEntryByNameAndTheSearchBoxFocused)
{
    WriteSettings(kSettings);
    MakeBook(kBook);
    Start();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(application.Title(), "Sentavia");
    EXPECT_EQ(application.MainForm(), form);
    EXPECT_EQ(form->Caption(), "Справочник модулей");
    paint::TsEditLabel* label = form->sEdit1->BoundLabel()->Label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), "Название содержит:");
    EXPECT_EQ(label->Left(), 5);
    EXPECT_EQ(label->Top(), 16 - label->Height());
    EXPECT_EQ(label->Height(), 13);
    EXPECT_EQ(form->sStatusBar1->SimpleText(), kCreditLine);
    // An empty SKIN keeps the stored name, and the internal skin is loaded.
    EXPECT_EQ(form->sSkinManager1->SkinName(), skin::kInternalSkinName);
    EXPECT_TRUE(form->sSkinManager1->Active());
    EXPECT_NE(form->sSkinManager1->Skin(), nullptr);
    EXPECT_FALSE(form->Visible());  // not before the loop runs

    desk.script().call([&] {
        EXPECT_TRUE(form->Visible());
        EXPECT_EQ(plat::WindowRect(form->WindowHandle()), plat::RECT::fromSize(309, 221, 784, 533));
        EXPECT_TRUE(form->sEdit1->Focused());
        // Tab order: the search box and the four buttons, then the list, then the description.
        const std::vector<fw::TWinControl*> order = {form->sEdit1, form->sButton1, form->sButton2, form->sButton3,
                                                     form->sButton4, form->DBGridEh1, form->sDBMemo1};
        for (std::size_t i = 0; i + 1 < order.size(); ++i)
            EXPECT_EQ(form->FindNextControl(order[i], true, true, false), order[i + 1]) << i;
        EXPECT_EQ(ShownNames(), kBookByName);
        EXPECT_EQ(form->sDBMemo1->Text(), "about 100% sure");
        ExpectLayout(*form, 0);
        desk.saveWindowShot(form->WindowHandle(), SENTAVIA_TEST_OUT "/app_main_window.png");
        form->SetBounds(100, 50, 984, 633);
    });
    desk.script().call([&] {
        // Wider: the right-hand buttons follow the edge, the list keeps its width, the memo widens.
        ExpectLayout(*form, 200);
        EXPECT_EQ(form->sPanel4->Width(), 510 + 200);
        desk.saveWindowShot(form->WindowHandle(), SENTAVIA_TEST_OUT "/app_main_window_984x633.png");
        ClickNext(form->sButton2);
    });
    RunToEnd();
    EXPECT_TRUE(application.Terminated());
    // Only the skin line changed, in place.
    EXPECT_EQ(SettingsText(), std::string(kSettings).replace(std::string(kSettings).find("SKIN=") + 5, 0,
                                                             skin::kInternalSkinName));
}

TEST_F(Sentavia, WithoutASettingsFileEveryTextReadsIniReadErrorAndClosingWritesTheSkinAlone)
{
    MakeBook(kBook);
    Start();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), "IniReadError");
    EXPECT_EQ(form->sEdit1->BoundLabel()->Label()->Caption(), "IniReadError");
    // No skin of that name: the manager falls back to its internal skin and says so.
    EXPECT_EQ(form->sSkinManager1->SkinName(), skin::kInternalSkinName);
    EXPECT_NE(form->sSkinManager1->Skin(), nullptr);
    desk.script().call([&] { ClickNext(form->sButton2); });
    RunToEnd();
    EXPECT_TRUE(application.Terminated());
    const std::string ini = folder + "quillex.ini";
    EXPECT_EQ(fw::GetPrivateProfileSections(ini), std::vector<std::string>{"MAIN"});
    EXPECT_EQ(fw::GetPrivateProfileKeys("MAIN", ini), std::vector<std::string>{"SKIN"});
    EXPECT_EQ(fw::GetPrivateProfileString("MAIN", "SKIN", "", ini), skin::kInternalSkinName);
}

TEST_F(Sentavia, EnterInTheSearchBoxFindsWithAnyShiftKeyAndShowAllListsEverything)
{
    WriteSettings(kSettings);
    MakeBook(kBook);
    Start();
    ASSERT_NE(form, nullptr);
    const struct {
        const char* typed;
        plat::UINT modifier;  // 0: none
        std::vector<std::string> found;
    } cases[] = {
        {"модуль", 0, {"Модуль печати", "модуль связи"}},  // any letter case, Cyrillic too
        {"b'c", plat::VK_SHIFT, {"ab'c"}},                  // a quote is searched for, not an SQL error
        {"0%s", plat::VK_CONTROL, {"100% sure"}},           // "%" and "_" stay wildcards
        {"e_c", plat::VK_MENU, {"snake_case"}},
        {" печати", 0, {"Модуль печати"}},                  // blanks are part of the text
        {"", 0, kBook},                                     // everything, in the engine's order
    };
    for (const auto& c : cases) {
        desk.script().call([&] { form->sEdit1->SetText(""); });
        desk.script().type(c.typed);
        if (c.modifier)
            desk.script().chord(c.modifier, plat::VK_RETURN);
        else
            desk.script().key(plat::VK_RETURN);
        desk.script().call([&] {
            EXPECT_EQ(ShownNames(), c.found) << c.typed;
            EXPECT_EQ(form->sDBMemo1->Text(), "about " + c.found.front()) << c.typed;
            EXPECT_EQ(form->sEdit1->Text(), c.typed);
            EXPECT_EQ(MessageText(), "");
        });
    }
    // "Найти" does the same; "Показать все" lists every entry, unordered.
    desk.script().call([&] { form->sEdit1->SetText("beta"); });
    desk.script().call([&] { ClickNext(form->sButton3); });
    desk.script().call([&] {
        EXPECT_EQ(ShownNames(), std::vector<std::string>{"beta"});
        ClickNext(form->sButton4);
    });
    desk.script().call([&] {
        EXPECT_EQ(ShownNames(), kBook);
        ASSERT_EQ(form->ADOQuery1->SQL().Count(), 1);
        EXPECT_EQ(form->ADOQuery1->SQL()[0], kShowAllSql);
        ClickNext(form->sButton2);
    });
    RunToEnd();
}

// A moment after the start the names are folded for searching, ahead of the first search.
TEST_F(Sentavia, ASearchTypedAfterAWhileFindsWithTheNamesFoldedAhead)
{
    WriteSettings(kSettings);
    MakeBook(kBook);
    Start();
    ASSERT_NE(form, nullptr);
    desk.script().advance(1000);
    desk.script().type("МОДУЛЬ");
    desk.script().key(plat::VK_RETURN);
    desk.script().call([&] {
        EXPECT_EQ(ShownNames(), (std::vector<std::string>{"Модуль печати", "модуль связи"}));
        ClickNext(form->sButton2);
    });
    RunToEnd();
}

TEST_F(Sentavia, ASearchFindingNothingSaysSoOnceThenListsEveryEntryAndKeepsTheText)
{
    WriteSettings(kSettings);
    MakeBook(kBook);
    Start();
    ASSERT_NE(form, nullptr);
    int shown = 0;
    desk.script().type("  печати").key(plat::VK_RETURN);
    desk.script().call([&] {
        ++shown;
        EXPECT_EQ(MessageText(), kNothingFoundText);
        EXPECT_EQ(plat::GetWindowText(plat::FindWindow("TMessageForm", {})), "Sentavia");
        EXPECT_EQ(ShownNames(), std::vector<std::string>{});  // the empty result meanwhile
        EXPECT_EQ(form->sDBMemo1->Text(), "");
        desk.saveScreenshot(SENTAVIA_TEST_OUT "/app_nothing_found.png");
    });
    desk.script().key(plat::VK_RETURN);
    desk.script().call([&] {
        EXPECT_EQ(MessageText(), "");
        EXPECT_EQ(ShownNames(), kBook);
        EXPECT_EQ(form->sEdit1->Text(), "  печати");
        EXPECT_TRUE(form->sEdit1->Focused());
        ClickNext(form->sButton2);
    });
    RunToEnd();
    EXPECT_EQ(shown, 1);
}

TEST_F(Sentavia, TheDescriptionFollowsTheListAndCtrlDeleteDeletesTheEntryAfterAsking)
{
    WriteSettings(kSettings);
    MakeBook(kBook);
    Start();
    ASSERT_NE(form, nullptr);
    grid::TDBGridEh* list = form->DBGridEh1;
    auto expectCurrent = [&](const std::string& name) {
        EXPECT_EQ(list->Columns()->Items(0)->DisplayText(), name);
        EXPECT_EQ(form->sDBMemo1->Text(), "about " + name);
    };
    desk.script().call([&] {
        const TRect cell = list->CellBounds(1, 3);  // the third data row
        ClickNext(list->ClientToScreen({(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2}));
    });
    desk.script().call([&] {
        EXPECT_TRUE(list->Focused());
        expectCurrent(kBookByName[2]);
    });
    desk.script().key(plat::VK_DOWN);
    desk.script().call([&] { expectCurrent(kBookByName[3]); });
    desk.script().chord(plat::VK_CONTROL, plat::VK_DELETE);
    desk.script().call([&] { EXPECT_EQ(MessageText(), "Delete record?"); });
    desk.script().key(plat::VK_ESCAPE);  // Cancel: nothing goes
    desk.script().call([&] { EXPECT_EQ(ShownNames(), kBookByName); });
    desk.script().chord(plat::VK_CONTROL, plat::VK_DELETE);
    desk.script().key(plat::VK_RETURN);  // OK
    desk.script().call([&] {
        std::vector<std::string> left = kBookByName;
        left.erase(left.begin() + 3);
        EXPECT_EQ(ShownNames(), left);
        expectCurrent(kBookByName[4]);
        ClickNext(form->sButton4);  // read again from the file
    });
    desk.script().call([&] {
        const std::vector<std::string> shown = ShownNames();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), kBookByName[3]), 0);
        EXPECT_EQ(shown.size(), kBook.size() - 1);
        ClickNext(form->sButton2);
    });
    RunToEnd();
}

}  // namespace
}  // namespace app::testing

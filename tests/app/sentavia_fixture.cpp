/*
 * Test fixture that gives each test an empty folder of its own, made under the test output tree
 * and set as the current directory, and files written into it. It starts the program's forms on
 * the headless desktop and reads back what they show. Helpers that queue input are meant to be
 * called from inside a step of the desktop's script. They put new steps ahead of those already
 * queued, so a test can chain one step into the next.
 */
#include "sentavia_fixture.h"

#include <filesystem>
#include <iterator>

#include "app/program.h"
#include "app/program_folder.h"
#include "base/file.h"
#include "base/text_file.h"
#include "fw/data/fixture_database.h"
#include "fw/dialogs/message_dialog.h"
#include "fw/stdctrls/label.h"
#include "grid/db_grid.h"
#include "plat/dialogs/message_box.h"
#include "plat/window.h"

namespace app::testing {

namespace fs = std::filesystem;

void Sentavia::SetUp()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The folder is named "<suite>.<test>", so parameterised and plain tests never share one.
    const fs::path path = fs::path(SENTAVIA_TEST_OUT) / "app" / (std::string(info->test_suite_name()) + "." + info->name());
    // Clearing first keeps files from an earlier run (settings, database, skins) from changing
    // what this run finds.
    fs::remove_all(path);
    fs::create_directories(path);
    folder = path.string() + "/";
    // Saved before the change, so TearDown can put the process back where it was for the next
    // test.
    savedCurrent_ = fs::current_path().string();
    fs::current_path(path);
}

void Sentavia::TearDown() { fs::current_path(savedCurrent_); }

void Sentavia::WriteSettings(const std::string& utf8Text)
{
    // Written as Windows-1251, so tests exercise the program's own decoding of the settings file.
    base::writeTextFile(folder + "quillex.ini", utf8Text, base::TextEncoding::Windows1251);
}

std::string Sentavia::SettingsText() const { return base::readTextFile(folder + "quillex.ini").text; }

void Sentavia::WriteReadme(const std::string& utf8Text)
{
    base::writeTextFile(folder + "readme.txt", utf8Text, base::TextEncoding::Windows1251);
}

void Sentavia::MakeBook(const std::vector<std::string>& names)
{
    std::vector<Entry> entries;
    // Every entry's description is "about " plus its name, so tests can check the memo against the
    // current row.
    for (const std::string& n : names) entries.push_back({n, "about " + n});
    makeDictionary(folder, entries);
}

void Sentavia::Start()
{
    // Made before the forms are created, with the application and this test's folder, as the
    // program does.
    new TProgramFolder(&application, folder);
    form = CreateSentaviaForms(application);
}

plat::POINT Sentavia::Centre(fw::TControl* c) const { return c->ClientToScreen({c->Width() / 2, c->Height() / 2}); }

void Sentavia::Next(const std::function<void(plat::InputScript&)>& queue)
{
    plat::InputScript more;
    queue(more);
    // Steps are inserted at the front and moved, not copied. If the queue holds [A, B] and the
    // current step queues a click C, the order becomes C, A, B.
    auto& steps = desk.script().steps();
    steps.insert(steps.begin(), std::make_move_iterator(more.steps().begin()),
                 std::make_move_iterator(more.steps().end()));
}

void Sentavia::ClickNext(plat::POINT p)
{
    Next([p](plat::InputScript& s) { s.click(p.x, p.y); });
}

std::vector<std::string> Sentavia::ShownNames()
{
    std::vector<std::string> names;
    grid::TGridDataLinkEh* link = form->DBGridEh1->DataLink();
    // With no open data link there are no rows to read, so an empty list is returned.
    if (!link->Active()) return names;
    // The link's active record is moved to read each row's first column, then restored, so reading
    // the names leaves it as it was.
    const int saved = link->ActiveRecord();
    for (int i = 0; i < link->RecordCount(); ++i) {
        link->SetActiveRecord(i);
        names.push_back(form->DBGridEh1->Columns()->Items(0)->DisplayText());
    }
    link->SetActiveRecord(saved);
    return names;
}

std::string Sentavia::MessageText() const
{
    // Two kinds of message window are looked for: a box found by its class name, read through its
    // text item, and the framework's TMessageForm, read through its message label. The first one
    // found wins.
    if (plat::HWND box = plat::FindWindow("#32770", {}))
        return plat::GetWindowText(plat::GetDlgItem(box, plat::kMessageBoxTextId));
    if (plat::HWND message = plat::FindWindow("TMessageForm", {}))
        if (auto* f = fw::As<fw::TMessageForm>(fw::TWinControl::FromHandle(message))) return f->Message()->Caption();
    return "";
}

}  // namespace app::testing

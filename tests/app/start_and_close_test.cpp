/*
 * Start-up and shutdown paths that go wrong or depend on files beside the program. One test has no
 * database, one has a settings "file" that cannot be written, one switches skins and one loads a
 * damaged skin. Message boxes appear inside start-up or close. So each test queues its script
 * steps before starting or running: a step reads the box's text and Enter dismisses it, letting
 * the program go on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/main_form.h"
#include "app/program.h"
#include "app/program_folder.h"
#include "base/file.h"
#include "fw/system/profile.h"
#include "paint/controls/button.h"
#include "plat/input.h"
#include "plat/virtual_keys.h"
#include "plat/window.h"
#include "plat/window_pos.h"
#include "sentavia_fixture.h"
#include "skin/internal/internal_skin.h"
#include "skin/manager/skin_manager.h"

namespace app::testing {
namespace {

namespace fs = std::filesystem;

TEST_F(Sentavia, ADatabaseThatCannotBeOpenedIsShownAndEndsTheProgramBeforeItsWindowShows)
{
    WriteSettings("[MAIN]\nCAPTION=Справочник\n");
    std::string shown;
    bool windowShown = true;
    // Queued before the program runs, so this step runs while the error box is up: it records the
    // text and whether the main window is already visible.
    desk.script().call([&] {
        shown = MessageText();
        const plat::HWND main = plat::FindWindow("TForm1", {});
        windowShown = main && plat::IsWindowVisible(main);
    });
    desk.script().key(plat::VK_RETURN);
    // RunSentavia is called directly, not through Start and RunToEnd, to get the exit status it
    // returns.
    new TProgramFolder(&application, folder);
    EXPECT_EQ(RunSentavia(application), 1);
    EXPECT_NE(shown.find("quillex.dat"), std::string::npos) << shown;
    EXPECT_FALSE(windowShown);
    EXPECT_EQ(application.MainForm(), nullptr);
    EXPECT_TRUE(application.Terminated());
    // Opening must not create an empty database file where none existed.
    EXPECT_FALSE(fs::exists(folder + "quillex.dat"));  // not made empty either
}

TEST_F(Sentavia, ASettingsFileThatCannotBeWrittenAtCloseIsReportedAndTheWindowStillCloses)
{
    MakeBook({"Alpha"});
    // A folder under the settings name makes the read at start fail, hence the IniReadError
    // caption, and the write at close fail.
    fs::create_directory(folder + "quillex.ini");  // not a file: no write can succeed, even as root
    Start();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), "IniReadError");
    std::string shown;
    desk.script().call([&] { ClickNext(form->sButton2); });
    // Runs after the close click, while the write-error box is shown.
    desk.script().call([&] { shown = MessageText(); });
    desk.script().key(plat::VK_RETURN);
    RunToEnd();
    EXPECT_EQ(shown, "Unable to write to " + folder + "quillex.ini");
    EXPECT_TRUE(application.Terminated());
}

// The skins we ship, laid beside the program.
void CopyShippedSkins(const std::string& folder)
{
    fs::copy_file(SENTAVIA_SKINS_DIR "/Graphite.asz", folder + "Graphite.asz");
    fs::copy(SENTAVIA_SKINS_DIR "/Meadow", folder + "Meadow");
}

TEST_F(Sentavia, TheSkinNamedInTheSettingsIsLoadedAndTheOneInForceAtCloseIsSaved)
{
    const std::string settings = "[MAIN]\nCAPTION=Справочник\nS_TEXT=Поиск:\nSKIN=Graphite\nW_TEXT=Сайт\nURL=\n";
    WriteSettings(settings);
    CopyShippedSkins(folder);
    MakeBook({"Alpha"});
    Start();
    ASSERT_NE(form, nullptr);
    skin::TsSkinManager& manager = *form->sSkinManager1;
    EXPECT_EQ(manager.SkinDirectory(), folder);
    EXPECT_EQ(manager.SkinName(), "Graphite");
    EXPECT_TRUE(manager.Active());
    EXPECT_TRUE(manager.IsPacked());
    ASSERT_NE(manager.Skin(), nullptr);
    desk.script().call([&] {
        // Changing the name at run time is what close must save. Meadow is a skin folder, so the
        // manager no longer reports a packed skin.
        manager.SetSkinName("Meadow");  // as the skin menu of the window does
        EXPECT_FALSE(manager.IsPacked());
        ClickNext(form->sButton2);
    });
    RunToEnd();
    // Only the SKIN line changed; the file stays in its code page.
    std::string expected = settings;
    // "Graphite" is 8 characters and appears only on the SKIN line, so exactly that value is
    // swapped for "Meadow".
    expected.replace(expected.find("Graphite"), 8, "Meadow");
    EXPECT_EQ(SettingsText(), expected);
    EXPECT_EQ(base::readFileBytes(folder + "quillex.ini").find("\xD0\xF1"), std::string::npos);  // no UTF-8 Cyrillic
}

TEST_F(Sentavia, ADamagedSkinIsReportedWhileTheWindowStartsAndTheWindowStillWorks)
{
    CopyShippedSkins(folder);
    fs::rename(folder + "Meadow", folder + "Broken");
    {
        std::string options = base::readFileBytes(folder + "Broken/Options.dat");
        const auto at = options.find("BORDERSMASK=^0000");
        ASSERT_NE(at, std::string::npos);
        // "BORDERSMASK=^" is 13 characters, so the replace overwrites the four digits after the
        // caret with "zz00".
        options.replace(at + 13, 4, "zz00");
        base::writeFileBytes(folder + "Broken/Options.dat", options);
    }
    WriteSettings("[MAIN]\nCAPTION=Справочник\nS_TEXT=Поиск:\nSKIN=Broken\n");
    MakeBook({"Alpha"});
    std::string shown;
    // Queued before Start because the damaged skin is reported while the forms are being created.
    desk.script().call([&] { shown = MessageText(); });
    desk.script().key(plat::VK_RETURN);
    Start();
    ASSERT_NE(form, nullptr);  // start-up goes on
    EXPECT_NE(shown.find("zz00"), std::string::npos) << shown;
    // The caption already set from the settings shows that the steps before the skin ran, and that
    // the failure did not stop them.
    EXPECT_EQ(form->Caption(), "Справочник");  // the steps before the skin had run
    desk.script().call([&] { ClickNext(form->sButton2); });
    RunToEnd();
    EXPECT_TRUE(application.Terminated());
}

}  // namespace
}  // namespace app::testing

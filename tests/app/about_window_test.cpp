/*
 * Drives the program through scripted clicks and keys to check the about window. The first test
 * opens it from the main form's first button and checks that it is modal, its size, the read-me
 * lines and the link taken from the settings file. It also checks the link's hover look, that a
 * click hands the URL to the shell hook, and that settings rewritten while the program runs show
 * at the next opening without the read-me being added twice. The second test checks that a missing
 * read-me gives an error message and leaves the window hidden.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/about_form.h"
#include "app/main_form.h"
#include "fw/classes/string_list.h"
#include "paint/controls/button.h"
#include "paint/controls/memo.h"
#include "paint/controls/web_label.h"
#include "plat/input.h"
#include "plat/services/shell_open.h"
#include "plat/virtual_keys.h"
#include "plat/window.h"
#include "sentavia_fixture.h"

namespace app::testing {
namespace {

std::string Settings(const std::string& linkText)
{
    // Only the link text varies between calls, so a test can rewrite the settings and see what
    // changed.
    return "[MAIN]\nCAPTION=Справочник\nS_TEXT=Поиск:\nSKIN=\nW_TEXT=" + linkText + "\nURL=https://example.org/sentavia\n";
}

TEST_F(Sentavia, TheAboutWindowShowsTheReadmeAndTheLinkAfreshEachTimeItOpens)
{
    WriteSettings(Settings("Сайт справочника"));
    WriteReadme("Sentavia\r\nсправочник модулей\r\n");
    MakeBook({"Alpha"});
    Start();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->Form2, nullptr);
    TForm2& about = *form->Form2;
    EXPECT_FALSE(about.Visible());
    std::vector<std::string> opened;
    // The hook records each target and reports success, so nothing is really opened.
    plat::SetShellOpenHook([&](const std::string& target) {
        opened.push_back(target);
        return true;
    });
    const std::vector<std::string> readme = {"Sentavia", "справочник модулей"};

    // Each call is one step of the script and runs after the input queued by the step before.
    desk.script().call([&] { ClickNext(form->sButton1); });
    desk.script().call([&] {  // inside the modal run
        EXPECT_TRUE(about.Visible());
        EXPECT_FALSE(plat::IsWindowEnabled(form->WindowHandle()));
        EXPECT_EQ(plat::GetWindowText(about.WindowHandle()), "О программе");
        EXPECT_EQ(about.ClientWidth(), 458);
        EXPECT_EQ(about.ClientHeight(), 318);
        // The trailing line break of the read-me adds no empty third line.
        EXPECT_EQ(about.sMemo1->Lines()->Count(), 2);
        EXPECT_EQ(about.sMemo1->Lines()->Strings(0), readme[0]);
        EXPECT_EQ(about.sMemo1->Lines()->Strings(1), readme[1]);
        EXPECT_EQ(about.sWebLabel1->Caption(), "Сайт справочника");
        EXPECT_EQ(about.sWebLabel1->URL(), "https://example.org/sentavia");
        EXPECT_TRUE(about.sButton1->Focused());
        desk.saveWindowShot(about.WindowHandle(), SENTAVIA_TEST_OUT "/app_about_window.png");
        const plat::POINT link = Centre(about.sWebLabel1);
        // Next queues a mouse move to the link's centre for the following step.
        Next([link](plat::InputScript& s) { s.move(link.x, link.y); });
    });
    desk.script().call([&] {
        // Under the mouse the link shows its hover font and the hand.
        EXPECT_EQ(about.sWebLabel1->Font()->Color(), fw::clNavy);
        EXPECT_TRUE(about.sWebLabel1->Font()->Style().Contains(fw::fsUnderline));
        EXPECT_EQ(about.sWebLabel1->Font()->Height(), -16);
        EXPECT_EQ(desk.cursor(), plat::LoadCursor(plat::IDC_HAND));
        desk.saveWindowShot(about.WindowHandle(), SENTAVIA_TEST_OUT "/app_about_window_hover.png");
        ClickNext(about.sWebLabel1);
    });
    desk.script().call([&] {
        EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/sentavia"});
        ClickNext(about.sButton1);  // "Закрыть"
    });
    desk.script().call([&] {
        EXPECT_FALSE(about.Visible());
        EXPECT_TRUE(plat::IsWindowEnabled(form->WindowHandle()));
        EXPECT_EQ(about.sWebLabel1->Font()->Color(), fw::clWindowText);  // the mouse has left it
        // Changed while the program runs: shown at the next opening.
        WriteSettings(Settings("Домашняя страница"));
        ClickNext(form->sButton1);
    });
    desk.script().call([&] {
        EXPECT_TRUE(about.Visible());
        EXPECT_EQ(about.sMemo1->Lines()->Count(), 2);  // the read-me once, not twice
        EXPECT_EQ(about.sWebLabel1->Caption(), "Домашняя страница");
    });
    desk.script().key(plat::VK_RETURN);  // the focused "Закрыть"
    desk.script().call([&] {
        EXPECT_FALSE(about.Visible());
        // The main form's second button ends the run, which RunToEnd and the Terminated check
        // confirm.
        ClickNext(form->sButton2);
    });
    RunToEnd();
    EXPECT_TRUE(application.Terminated());
}

TEST_F(Sentavia, WithoutTheReadmeTheAboutCommandShowsWhyAndOpensNothing)
{
    WriteSettings(Settings("Сайт"));
    MakeBook({"Alpha"});
    Start();
    ASSERT_NE(form, nullptr);
    desk.script().call([&] { ClickNext(form->sButton1); });
    desk.script().call([&] {
        // The message must start with the read-me path under the test folder.
        const std::string prefix = "Cannot open file \"" + folder + "readme.txt\". ";
        EXPECT_EQ(MessageText().substr(0, prefix.size()), prefix);
        EXPECT_GT(MessageText().size(), prefix.size());  // with the system's reason
        EXPECT_FALSE(form->Form2->Visible());
    });
    desk.script().key(plat::VK_RETURN);
    desk.script().call([&] {
        // Enter dismissed the message box, so no message text is left.
        EXPECT_EQ(MessageText(), "");
        EXPECT_FALSE(form->Form2->Visible());
        ClickNext(form->sButton2);
    });
    RunToEnd();
    EXPECT_TRUE(application.Terminated());
}

}  // namespace
}  // namespace app::testing

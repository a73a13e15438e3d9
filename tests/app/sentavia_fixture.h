#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "fw/forms/application.h"
#include "plat/backend/headless/headless_desktop.h"

namespace app::testing {

// The program on the headless desktop, run from a program folder of its own (settings file,
// read-me and database made by each test) which is also the current directory.
class Sentavia : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The settings file as the program keeps it: Windows-1251 text.
    void WriteSettings(const std::string& utf8Text);
    std::string SettingsText() const;  // as UTF-8
    void WriteReadme(const std::string& utf8Text);
    // A database of these names (description "about <name>"), in this order.
    void MakeBook(const std::vector<std::string>& names);
    // Makes the application's forms as the program does (title, main window, About window).
    void Start();
    // Runs the application's loop until the main window closes; the script must close it.
    void RunToEnd() { application.Run(); }

    // Where things are and what shows.
    plat::POINT Centre(fw::TControl* c) const;
    // From inside a step of the script: a click at the point, or on the control where it is now,
    // comes next, before the steps queued already.
    void ClickNext(plat::POINT p);
    // From inside a step: these steps come next.
    void Next(const std::function<void(plat::InputScript&)>& queue);
    void ClickNext(fw::TControl* c) { ClickNext(Centre(c)); }
    std::vector<std::string> ShownNames();  // the names of the grid's rows, top to bottom
    std::string MessageText() const;        // the message form or box now shown ("" when none)

    std::string folder;  // the program folder, with its trailing separator
    plat::HeadlessDesktop desk{{1280, 1024}};  // the main window, as designed, fits
    fw::TApplication application;
    TForm1* form = nullptr;

private:
    std::string savedCurrent_;
};

}  // namespace app::testing

/*
 * Compares screenshots of the main window and the About window against stored golden images, once
 * for each skin: the empty name, the packed Graphite and the folder Meadow. Each queued step takes
 * one shot and then triggers what the next shot needs. The main window is shot at its design size,
 * then widened. The About button opens the About window, which is shot and closed. The close
 * button ends the run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../golden_image.h"
#include "app/about_form.h"
#include "app/main_form.h"
#include "paint/controls/button.h"
#include "sentavia_fixture.h"

namespace app::testing {
namespace {

namespace fs = std::filesystem;

// The main window and the About window as each of our skins dresses them, at their design size,
// and the main window widened.
class SkinnedWindows : public Sentavia, public ::testing::WithParamInterface<const char*> {};

TEST_P(SkinnedWindows, LookAsTheirGoldenImages)
{
    const std::string skinName = GetParam();
    WriteSettings("[MAIN]\nCAPTION=Справочник модулей\nS_TEXT=Название содержит:\nSKIN=" + skinName +
                  "\nW_TEXT=Сайт справочника\nURL=https://example.org/sentavia\n");
    WriteReadme("Sentavia\nсправочник модулей\n");
    fs::copy_file(SENTAVIA_SKINS_DIR "/Graphite.asz", folder + "Graphite.asz");
    fs::copy(SENTAVIA_SKINS_DIR "/Meadow", folder + "Meadow");
    MakeBook({"Alpha", "beta", "Ёлка"});
    Start();
    ASSERT_NE(form, nullptr);
    // An empty skin name leaves the internal skin in force, so its images are tagged "internal".
    const std::string tag = skinName.empty() ? "internal" : skinName;
    desk.script().call([&] {
        paint_test::ExpectGolden(desk.windowShot(form->WindowHandle()), "main_window_" + tag + ".png");
        // Left, top, width, height: 984 by 633 is the design size 784 by 533 made 200 pixels wider
        // and 100 taller.
        form->SetBounds(100, 50, 984, 633);
    });
    desk.script().call([&] {
        paint_test::ExpectGolden(desk.windowShot(form->WindowHandle()), "main_window_" + tag + "_984x633.png");
        // The click is queued, not done at once. The About window only exists to be shot in the
        // following step.
        ClickNext(form->sButton1);
    });
    desk.script().call([&] {
        TForm2& about = *form->Form2;
        paint_test::ExpectGolden(desk.windowShot(about.WindowHandle()), "about_window_" + tag + ".png");
        ClickNext(about.sButton1);
    });
    desk.script().call([&] { ClickNext(form->sButton2); });
    RunToEnd();
}

INSTANTIATE_TEST_SUITE_P(Skins, SkinnedWindows, ::testing::Values("", "Graphite", "Meadow"));

}  // namespace
}  // namespace app::testing

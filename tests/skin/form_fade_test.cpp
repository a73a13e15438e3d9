/*
 * Tests that switching a skin manager on puts a fade window over the form and blends the old look
 * into the new one as the headless desktop's clock runs. The fixture paints the form black and
 * gives it a manager that holds the internal skin but is switched off. The form turns white when
 * it hears a refresh, and shade() reads the red channel at the centre of the client area. The
 * tests advance the clock and check the shades in between and when the fade window goes away. They
 * also check that zero time, a time under one step, an inactive effect, a second change or
 * deleting the form ends the fade or stops it from starting.
 */
#include <gtest/gtest.h>

#include "base/file.h"
#include "fw/forms/application.h"
#include "plat/backend/headless/headless_desktop.h"
#include "plat/input.h"
#include "plat/paint.h"
#include "plat/window.h"
#include "plat/window_pos.h"
#include "scratch_folder.h"
#include "skin/fade/form_fade.h"
#include "skin/internal/internal_skin.h"
#include "skin/manager/skin_manager.h"
#include "skin_receivers.h"

namespace {

using namespace skin;

// A form with a provider, black before a skin change and white after it, faded on the
// headless desktop's clock.
class SkinChangeFade : public testing::Test {
protected:
    plat::HeadlessDesktop desk;
    fw::TApplication app;
    ProviderForm* form = nullptr;
    TsSkinManager* manager = nullptr;
    plat::POINT inside;
    std::string folder;

    void SetUp() override
    {
        // CreateForm sets form through its reference argument; it is null before this call and
        // used right after it.
        app.CreateForm(form);
        form->SetBounds(100, 100, 240, 160);
        form->SetColor(fw::clBlack);
        manager = new TsSkinManager(form);
        form->manager = manager;
        // The manager starts switched off, so SetActive(true) in each test is the skin change
        // being measured.
        manager->SetActive(false);
        folder = skinScratchFolder();
        manager->SetSkinDirectory(folder);
        const auto bytes = internalSkinArchive();
        // The skin is registered in memory, so the name resolves whether or not the scratch folder
        // holds any skin files.
        manager->InternalSkins().push_back({kInternalSkinName, {bytes.begin(), bytes.end()}});
        manager->SetSkinName(kInternalSkinName);
        // Refresh is the moment the new look is painted, so white (255) against the earlier black
        // (0) lets shade() show how far the fade has got.
        form->onHeard = [this](SkinCommand code) {
            if (code == SKC_REFRESH) form->SetColor(fw::clWhite);
        };
        form->Show();
        // Running pending desktop work paints the black form before anything is measured.
        desk.run();
        // This is the client centre in screen coordinates, far from the 10 by 10 corner that the
        // first test cuts away.
        inside = form->ClientToScreen({form->ClientWidth() / 2, form->ClientHeight() / 2});
    }

    // The old and new looks are black and white, so every blend is a grey and its red channel
    // alone gives the progress.
    int shade() { return gfx::red(desk.screen().pixel(inside.x, inside.y)); }
};

TEST_F(SkinChangeFade, OldLookGivesWayToTheNewOneEveryEightMilliseconds)
{
    // The provider's outline: a corner cut off.
    form->region = gfx::Region(gfx::Rect{0, 0, 240, 160}).subtracted(gfx::Region(gfx::Rect{0, 0, 10, 10}));
    ASSERT_EQ(shade(), 0);
    manager->SetActive(true);  // 100 ms: 12 mixes, 21 apart
    // The fade window must already exist when SetActive returns, so the fade starts inside the
    // change itself.
    const plat::HWND out = FindFormFade(form->Handle());
    ASSERT_TRUE(out);
    EXPECT_EQ(plat::GetWindowText(out), "acOutputWindow");
    // The fade window covers the form exactly and takes the provider's region, so the cut corner
    // stays uncovered.
    EXPECT_EQ(plat::WindowRect(out), plat::WindowRect(form->Handle()));
    ASSERT_NE(plat::GetWindowRegion(out), nullptr);
    EXPECT_EQ(*plat::GetWindowRegion(out), *form->region);
    // The fade window does not take activation from the form.
    EXPECT_EQ(plat::GetActiveWindow(), form->Handle());

    struct Step {
        unsigned at;  // ms after the change
        int shade;    // (t * (0 - 255) + 256 * 255) / 256 with t = 255 - 21 k
    };
    // k is the elapsed time divided by 8. At 48 ms, k = 6 and t = 129, so (65280 - 129 * 255) /
    // 256 = 32385 / 256, which truncates to 126; at 88 ms, t = 24 gives 59160 / 256 = 231.
    const Step steps[] = {{0, 0}, {8, 21}, {48, 126}, {88, 231}};
    unsigned now = 0;
    for (const Step& s : steps) {
        // The desktop clock advances by a duration, so only the time since the last step is
        // passed.
        desk.advance(s.at - now);
        now = s.at;
        EXPECT_EQ(shade(), s.shade) << s.at << " ms";
        EXPECT_TRUE(plat::IsWindow(out)) << s.at << " ms";
    }
    desk.saveScreenshot(base::joinPath(folder, "fade-88ms.png"));
    // Twelve steps of 8 ms reach 96 ms; by then the window is gone and the new look shows in full.
    desk.advance(96 - now);
    EXPECT_FALSE(plat::IsWindow(out));
    EXPECT_EQ(shade(), 255);
    // RebuildFrame runs once for the one change.
    EXPECT_EQ(form->rebuilt, 1);
}

TEST_F(SkinChangeFade, WithoutTimeOrSwitchedOffTheNewLookIsThereAtOnce)
{
    struct Case {
        bool active;
        unsigned time;
    };
    // The cases are a zero time, 7 ms (less than one 8 ms step) and an inactive effect that has a
    // time set.
    for (const Case c : {Case{true, 0}, Case{true, 7}, Case{false, 100}}) {
        // Each case starts from an inactive manager and a black form, so only that case's settings
        // decide whether a fade starts.
        manager->SetActive(false);
        form->SetColor(fw::clBlack);
        desk.run();
        manager->AnimEffects().SkinChanging.Active = c.active;
        manager->AnimEffects().SkinChanging.Time = std::uint16_t(c.time);
        manager->SetActive(true);
        EXPECT_FALSE(FindFormFade(form->Handle())) << c.active << " " << c.time;
        // With no fade, the refresh has already painted white by the time SetActive returns.
        EXPECT_EQ(shade(), 255) << c.active << " " << c.time;
    }
}

TEST_F(SkinChangeFade, LongFadesStillMove)
{
    // 500 mixes: the fall per mix is kept at 1 rather than 255 / 500 = 0.
    manager->AnimEffects().SkinChanging.Time = 4000;
    // 100 steps in, t = 155, so the shade is 255 * 101 / 256 = 100; the window is still there at
    // 3992 ms and gone at 4000 ms.
    manager->SetActive(true);
    desk.advance(8 * 100);
    EXPECT_EQ(shade(), 255 * (256 - 155) / 256);  // t = 255 - 100
    desk.advance(4000 - 800 - 8);
    EXPECT_TRUE(FindFormFade(form->Handle()));
    desk.advance(8);
    EXPECT_FALSE(FindFormFade(form->Handle()));
}

TEST_F(SkinChangeFade, AnotherChangeOrTheFormGoingEndsTheFade)
{
    manager->SetActive(true);
    const plat::HWND first = FindFormFade(form->Handle());
    desk.advance(16);
    // Setting the name while the manager is active is a new change, and it replaces the fade that
    // is running.
    manager->SetSkinName(kInternalSkinName);
    const plat::HWND second = FindFormFade(form->Handle());
    EXPECT_FALSE(plat::IsWindow(first));
    ASSERT_TRUE(second);
    desk.advance(16);
    // Deleting the form closes its fade window at once. The later advance lets any pending ticks
    // run while the form is gone.
    delete form;
    EXPECT_FALSE(plat::IsWindow(second));
    desk.advance(200);
}

}  // namespace

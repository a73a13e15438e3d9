/*
 * Puts two skinned buttons on a panel and checks one button's outline region, its hover and press
 * fades on the desktop clock, and real mouse input through the desktop script. It also checks each
 * of the button's five looks against a golden image, and its fallback when the skin manager is
 * switched off. Looks are read back from the screen pixel by pixel, so they include whatever the
 * desktop composes, such as panel pixels showing through cut corners.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "controls_fixture.h"
#include "fw/controls/control_messages.h"
#include "fw/graphics/bitmap.h"
#include "fw/graphics/color.h"
#include "paint/controls/button.h"
#include "paint/controls/fade_timer.h"
#include "paint/controls/panel.h"
#include "paint/raster/fast24.h"
#include "plat/messages.h"
#include "plat/window.h"

namespace paint_test {
namespace {

using paint::TsButton;

class SkinnedButtons : public SkinnedControls {
protected:
    paint::TsPanel* panel = nullptr;
    TsButton* button = nullptr;
    TsButton* other = nullptr;

    void SetUp() override
    {
        SkinnedControls::SetUp();
        panel = place<paint::TsPanel>(form, 0, 0, 300, 120);
        button = place<TsButton>(panel, 20, 20, 83, 34);
        button->SetCaption("Найти");
        // Another button holds the focus, so the one under test starts in its normal look.
        other = place<TsButton>(panel, 120, 20, 83, 34);
        other->SetCaption("Закрыть");
        show();
        other->SetFocus();
        desk.run();
    }

    gfx::Color centre() { return pixel(button, 6, 17); }
    // Compares pixel by pixel over a's size only, so b must be at least as large as a.
    static bool same(const gfx::Bitmap& a, const gfx::Bitmap& b)
    {
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel24(x, y) != b.pixel24(x, y)) return false;
        return true;
    }
    // enter and leave send the notifications straight to the button without moving the scripted
    // mouse.
    void enter() { button->Perform(fw::CM_MOUSEENTER); }
    void leave() { button->Perform(fw::CM_MOUSELEAVE); }
    // The button as the desktop shows it.
    gfx::Bitmap look()
    {
        gfx::Bitmap b = paint::CreateBmp24(button->Width(), button->Height());
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) b.setPixel24(x, y, pixel(button, x, y));
        return b;
    }
};

TEST_F(SkinnedButtons, TheOutlineLosesTheBordersTransparentCornerPixels)
{
    ASSERT_TRUE(button->SkinData()->Skinned());
    const gfx::Region outline = button->Outline();
    // The top-left and bottom-right pixels of the 83 x 34 button both fall outside the region,
    // while the middle of the top edge stays inside.
    EXPECT_FALSE(outline.contains({0, 0}));
    EXPECT_FALSE(outline.contains({82, 33}));
    EXPECT_TRUE(outline.contains({41, 17}));
    EXPECT_TRUE(outline.contains({41, 0}));
    // Where the window is cut away the panel shows.
    EXPECT_EQ(pixel(button, 0, 0), pixel(panel, 19, 19));
    // The key colour used for transparency must never reach the screen.
    EXPECT_NE(pixel(button, 0, 0), gfx::kKeyColor);
}

TEST_F(SkinnedButtons, AHoverFadesStepByStepOnTheWindowClockAndTurnsRoundMidway)
{
    const gfx::Bitmap normal = look();
    // CompositionCount must rise by exactly one on enter and not at all during the steps that
    // follow.
    const int composed = button->SkinData()->CompositionCount;
    enter();
    ASSERT_NE(button->Fade(), nullptr);
    EXPECT_EQ(button->Fade()->StepCount, 20);  // the internal skin's BUTTON fades in 20 steps
    // The new look is composed once, up front; the steps only mix.
    EXPECT_EQ(button->SkinData()->CompositionCount, composed + 1);
    desk.advance(50);
    const gfx::Bitmap midway = look();
    EXPECT_FALSE(same(midway, normal));
    EXPECT_EQ(button->SkinData()->CompositionCount, composed + 1);
    // 250 clock units in all is enough for the 20-step fade to end and be dropped.
    desk.advance(200);
    EXPECT_EQ(button->Fade(), nullptr);
    desk.run();
    const gfx::Bitmap hot = look();
    EXPECT_FALSE(same(hot, midway));
    // The fade ends on the composed look itself, not on a mix a level off it.
    button->Invalidate();
    desk.run();
    EXPECT_TRUE(same(look(), hot));

    // Leaving half-way through a fade in turns round over as many steps as were shown.
    leave();
    desk.advance(100);
    ASSERT_NE(button->Fade(), nullptr);
    // Step records how far the fade back out had got, and the reversed fade must run over exactly
    // that many steps.
    const int shown = button->Fade()->Step;
    enter();
    ASSERT_NE(button->Fade(), nullptr);
    EXPECT_EQ(button->Fade()->StepCount, shown);
    // This allows ten clock units per shown step plus two steps of slack, which must let the
    // reversed fade finish.
    desk.advance(10 * (shown + 2));
    EXPECT_EQ(button->Fade(), nullptr);
    desk.run();
    EXPECT_TRUE(same(look(), hot));

    // Leaving for good brings the normal look back exactly.
    leave();
    desk.advance(300);
    desk.run();
    EXPECT_EQ(button->Fade(), nullptr);
    EXPECT_TRUE(same(look(), normal));
}

TEST_F(SkinnedButtons, APressFadesInHalfTheStepsAndEmptyAnimatEventsNeverFade)
{
    enter();
    desk.advance(300);
    button->Perform(plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, 0);
    ASSERT_NE(button->Fade(), nullptr);
    // The press fade takes 10 steps, half the hover fade's 20.
    EXPECT_EQ(button->Fade()->StepCount, 10);
    button->Perform(plat::WM_LBUTTONUP, 0, 0);
    desk.advance(300);

    // With no animated events, neither leaving nor entering starts a fade; with only aeMouseDown,
    // entering still starts none but a press does.
    button->SetAnimatEvents({});
    leave();
    EXPECT_EQ(button->Fade(), nullptr);
    button->SetAnimatEvents({paint::aeMouseDown});
    enter();
    desk.run();
    EXPECT_EQ(button->Fade(), nullptr);
    button->Perform(plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, 0);
    EXPECT_NE(button->Fade(), nullptr);
}

TEST_F(SkinnedButtons, TheRealMouseFadesInAndOutAndDraggingOffAPressShowsItReleased)
{
    const plat::POINT inside = button->ClientToScreen({41, 17});
    const plat::POINT outside = panel->ClientToScreen({250, 100});
    int clicks = 0;
    // clicks is captured by reference, so the count can be checked after the release outside.
    button->OnClick = [&](fw::TObject*) { ++clicks; };
    desk.script().move(inside.x, inside.y);
    desk.run();
    EXPECT_TRUE(button->SkinData()->MouseAbove);
    ASSERT_NE(button->Fade(), nullptr);
    desk.advance(300);
    EXPECT_EQ(button->Fade(), nullptr);
    EXPECT_EQ(button->CurrentState(), 1);

    desk.script().press();
    desk.run();
    EXPECT_EQ(button->CurrentState(), 2);
    desk.script().move(outside.x, outside.y);
    desk.run();
    EXPECT_NE(button->CurrentState(), 2);  // held but off the button: not pressed-looking
    desk.script().move(inside.x, inside.y);
    desk.run();
    EXPECT_EQ(button->CurrentState(), 2);
    // move and release are chained, so the release happens at the outside point.
    desk.script().move(outside.x, outside.y).release();
    desk.run();
    desk.advance(300);
    EXPECT_EQ(clicks, 0);  // released outside: no click
    EXPECT_FALSE(button->SkinData()->MouseAbove);
    EXPECT_TRUE(button->Focused());  // the press gave it the focus, so it stays hot
    EXPECT_EQ(button->CurrentState(), 1);
}

TEST_F(SkinnedButtons, EachLookOfTheButton)
{
    // Animations are switched off so each look is drawn at once rather than partway through a
    // fade.
    button->SetAnimatEvents({});
    gfx::Bitmap strip = paint::CreateBmp24(5 * 83, 34);
    auto add = [&](int i) {
        desk.run();
        const gfx::Bitmap one = look();
        // Each look is 83 pixels of 3 bytes, copied row by row into slot i of the strip.
        for (int y = 0; y < 34; ++y) std::memcpy(strip.row(y) + 3 * 83 * i, one.row(y), 3 * 83);
    };
    add(0);  // normal
    enter();
    add(1);  // hot
    button->Perform(plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, 0);
    add(2);  // pressed
    button->Perform(plat::WM_LBUTTONUP, 0, 0);
    // Leaving before focusing makes slot 3 the focused look without the hover.
    leave();
    button->SetFocus();
    add(3);  // focused
    button->SetEnabled(false);
    add(4);  // disabled
    ExpectGolden(strip, "button_looks.png");
}

TEST_F(SkinnedButtons, WithoutASkinTheButtonIsThePlatformsAgain)
{
    // With the manager off the button is no longer skinned, its face shows clBtnFace and entering
    // starts no fade; switching the manager back on re-skins it.
    manager->SetActive(false);
    desk.run();
    EXPECT_FALSE(button->SkinData()->Skinned());
    EXPECT_EQ(centre(), gfx::Color(fw::ColorToRGB(fw::clBtnFace)));
    enter();
    EXPECT_EQ(button->Fade(), nullptr);
    manager->SetActive(true);
    desk.run();
    EXPECT_TRUE(button->SkinData()->Skinned());
    EXPECT_NE(centre(), gfx::Color(fw::ColorToRGB(fw::clBtnFace)));
}

}  // namespace
}  // namespace paint_test

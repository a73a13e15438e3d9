/*
 * Puts a skinned edit and a memo on a panel and checks that the edit's border comes from its skin
 * cache while its client area shows the EDIT section's colour. It also checks that focus switches
 * the edit between the section's hot and normal colours. Switching the skin off must restore
 * window colours, except where a custom colour was set.
 */
#include <gtest/gtest.h>

#include "controls_fixture.h"
#include "fw/graphics/bitmap.h"
#include "fw/graphics/color.h"
#include "paint/controls/edit.h"
#include "paint/controls/memo.h"
#include "paint/controls/panel.h"

namespace paint_test {
namespace {

using paint::TsEdit;

class SkinnedEdits : public SkinnedControls {
protected:
    paint::TsPanel* panel = nullptr;
    TsEdit* edit = nullptr;
    paint::TsMemo* memo = nullptr;

    void SetUp() override
    {
        SkinnedControls::SetUp();
        panel = place<paint::TsPanel>(form, 0, 0, 380, 260);
        edit = place<TsEdit>(panel, 5, 16, 200, 21);
        memo = place<paint::TsMemo>(panel, 5, 60, 200, 100);
        show();
    }
    // A pixel of the edit's whole window (its border included) on the screen.
    gfx::Color windowPixel(int x, int y)
    {
        // Works from the edit's position in the panel's client coordinates, so (0, 0) is the
        // corner of the border rather than of the client area.
        const plat::POINT p = panel->ClientToScreen({edit->Left() + x, edit->Top() + y});
        return desk.screen().pixel(p.x, p.y);
    }
};

TEST_F(SkinnedEdits, TheBorderComesFromTheCacheAndTheClientFromThePlatformEdit)
{
    ASSERT_TRUE(edit->SkinData()->Skinned());
    EXPECT_EQ(edit->BorderWidth(), 2);
    const gfx::Bitmap& cache = *edit->SkinData()->Cache()->Image();
    // One point on each side of the 200 x 21 window's two-pixel border.
    for (const plat::POINT p : {plat::POINT{1, 10}, plat::POINT{100, 0}, plat::POINT{100, 20}, plat::POINT{199, 10}})
        EXPECT_EQ(windowPixel(p.x, p.y), cache.pixel24(p.x, p.y)) << p.x << "," << p.y;
    EXPECT_EQ(windowPixel(100, 10), section("EDIT").Color);
}

TEST_F(SkinnedEdits, FocusTakesTheHotColourAndRemovingTheSkinGivesTheWindowColoursBack)
{
    // The memo takes the focus first, so the edit is unfocused when the section changes.
    memo->SetFocus();
    desk.run();
    // The section is edited in place through const_cast, and UpdateSkin then applies it.
    auto& gd = const_cast<skin::TsGeneralData&>(section("EDIT"));
    gd.HotColor = 0x00E0FFFF;
    gd.FontColor[0] = 0x00200000;
    manager->UpdateSkin();  // the memo takes the section's colours on a refresh
    edit->SetFocus();
    desk.run();
    EXPECT_EQ(fw::ColorToRGB(edit->Color()), 0x00E0FFFF);
    memo->SetFocus();
    desk.run();
    EXPECT_EQ(fw::ColorToRGB(edit->Color()), fw::ColorToRGB(fw::TColor(gd.Color)));
    EXPECT_EQ(memo->Font()->Color(), 0x00200000);

    // With a custom colour the memo keeps yellow after the skin is dropped, while its font still
    // returns to clWindowText.
    memo->SkinData()->SetCustomColor(true);
    memo->SetColor(fw::clYellow);
    manager->SetActive(false);
    desk.run();
    EXPECT_EQ(edit->Color(), fw::clWindow);
    EXPECT_EQ(edit->Font()->Color(), fw::clWindowText);
    EXPECT_EQ(memo->Color(), fw::clYellow);
    EXPECT_EQ(memo->Font()->Color(), fw::clWindowText);
}

}  // namespace
}  // namespace paint_test

/*
 * Tests the skinned panel and status bar: section names and defaults, when a panel recomposes its
 * cached image, switching the manager off and on, user painting, children over the panel's skin,
 * transparent sections, and the background colour given to children. CompositionCount counts
 * compositions, telling a fresh composition from a copy of the cache.
 */
#include <gtest/gtest.h>

#include <vector>

#include "controls_fixture.h"
#include "fw/controls/control_messages.h"
#include "fw/graphics/color.h"
#include "fw/graphics/bitmap.h"
#include "fw/stdctrls/label.h"
#include "paint/controls/common_data.h"
#include "paint/controls/panel.h"
#include "paint/controls/status_bar.h"
#include "plat/paint.h"
#include "skin/message/skin_command.h"
#include "skin/message/skin_delivery.h"

namespace paint_test {
namespace {

using paint::TsPanel;
using paint::TsStatusBar;

TEST(SkinSectionNames, AreUpperCaseWithDefaultsByKindOfControl)
{
    paint::TsCommonData data(nullptr, 93);
    data.SetSkinSection("edit");
    EXPECT_EQ(data.SkinSection(), "EDIT");
    // Explicit names are stored upper-cased; an empty one becomes UNKNOWN and leaves no section
    // index.
    data.SetSkinSection("");
    EXPECT_EQ(data.SkinSection(), "UNKNOWN");
    EXPECT_EQ(data.SkinIndex, -1);
    struct Case {
        int code;
        const char* section;
    };
    // Known control codes map to fixed sections; an unknown code falls back to the class name in
    // upper case.
    for (const Case c : {Case{51, "PANEL"}, Case{151, "STATUSBAR"}, Case{93, "BUTTON"}, Case{3, "EDIT"},
                         Case{52, "PANEL_LOW"}, Case{999, "TSWHATEVER"}})
        EXPECT_EQ(paint::DefaultSkinSection(c.code, "TsWhatever"), c.section) << c.code;
}

TEST_F(SkinnedControls, APanelComposesItsCacheOnlyWhenItsLookChanged)
{
    auto* panel = place<TsPanel>(form, 10, 10, 200, 100);
    show();
    paint::TsCommonData& data = *panel->SkinData();
    ASSERT_TRUE(data.Skinned());
    EXPECT_EQ(data.SkinSection(), "PANEL");
    EXPECT_EQ(data.CompositionCount, 1);
    // (100,50) is the panel's centre, away from its edges, so it shows the section colour.
    EXPECT_EQ(pixel(panel, 100, 50), section("PANEL").Color);

    // Painting again copies the same cache; the platform's look never shows.
    panel->Invalidate();
    desk.run();
    EXPECT_EQ(data.CompositionCount, 1);
    // A caption change, a size change and a refresh each compose once more.
    panel->SetCaption("Caption");
    desk.run();
    EXPECT_EQ(data.CompositionCount, 2);
    panel->SetBounds(10, 10, 220, 100);
    desk.run();
    EXPECT_EQ(data.CompositionCount, 3);
    skin::SendSkinCommand(panel->Handle(), skin::SKC_REFRESH, plat::LPARAM(manager));
    desk.run();
    EXPECT_EQ(data.CompositionCount, 4);
    // While updating nothing is composed or drawn.
    skin::SendSkinCommand(panel->Handle(), skin::SKC_SETUPDATING, 0, 1);
    data.Invalidate();
    desk.run();
    EXPECT_EQ(data.CompositionCount, 4);
}

TEST_F(SkinnedControls, SwitchingTheManagerOffAndOnMovesPanelsBetweenTheTwoLooks)
{
    auto* outer = place<TsPanel>(form, 10, 10, 300, 200);
    auto* inner = place<TsPanel>(outer, 20, 20, 100, 60);
    inner->SetBevelOuter(fw::bvNone);
    show();
    const gfx::Color skinned = section("PANEL").Color;
    const gfx::Color plain = gfx::Color(fw::ColorToRGB(fw::clBtnFace));
    // The two colours must differ, or the checks below could not tell the looks apart.
    ASSERT_NE(skinned, plain);
    EXPECT_EQ(pixel(inner, 50, 30), skinned);
    manager->SetActive(false);
    desk.run();
    EXPECT_FALSE(inner->SkinData()->Skinned());
    EXPECT_EQ(pixel(inner, 50, 30), plain);
    // Outer (150,150) lies beyond the inner panel's 20..120 by 20..80, so it shows the outer
    // panel's own look.
    EXPECT_EQ(pixel(outer, 150, 150), plain);
    manager->SetActive(true);
    desk.run();
    EXPECT_EQ(pixel(inner, 50, 30), skinned);
    EXPECT_EQ(pixel(outer, 150, 150), skinned);
}

TEST_F(SkinnedControls, OnPaintDrawsOverTheSkinOrInsteadOfThePlainPanel)
{
    auto* panel = place<TsPanel>(form, 10, 10, 200, 100);
    panel->OnPaint = [](fw::TObject*, fw::TCanvas* canvas) {
        canvas->Brush()->SetColor(fw::TColor(0x0000FF));
        canvas->FillRect({10, 10, 20, 20});
    };
    show();
    const gfx::Color skinned = section("PANEL").Color;
    EXPECT_EQ(pixel(panel, 15, 15), 0x0000FFu);
    // Outside the handler's 10..20 square the panel's skin colour still shows.
    EXPECT_EQ(pixel(panel, 100, 50), skinned);
    manager->SetActive(false);
    desk.run();
    // With the manager off the handler still paints its square over the plain panel.
    EXPECT_EQ(pixel(panel, 15, 15), 0x0000FFu);
}

TEST_F(SkinnedControls, ALabelOnAPanelShowsThePanelsSkinBehindItsText)
{
    auto* panel = place<TsPanel>(form, 10, 10, 200, 100);
    auto* label = new fw::TLabel(form);
    label->SetBounds(10, 10, 120, 20);
    label->SetCaption("i");
    label->SetTransparent(true);
    label->SetParent(panel);
    show();
    // Away from the glyph the label's transparent parts show the panel's skin colour.
    EXPECT_EQ(pixel(panel, 10 + 100, 10 + 10), section("PANEL").Color);
}

TEST_F(SkinnedControls, ATransparentPanelShowsItsParentsImageAtItsOwnPlace)
{
    auto* outer = place<TsPanel>(form, 10, 10, 300, 200);
    outer->SetCaption("WWWWWWWWWWWWWWWWWWWWWWWW");
    // A fully transparent section: the inner panel is its parent's image, caption included.
    auto* inner = place<TsPanel>(outer, 40, 80, 160, 40);
    inner->SkinData()->SetSkinSection("DIVIDER");
    inner->SetBevelOuter(fw::bvNone);
    show();
    // At transparency 100 the section adds none of its own colour, so the inner panel must match
    // its parent's image exactly.
    ASSERT_EQ(section("DIVIDER").Transparency, 100);
    ASSERT_TRUE(inner->SkinData()->Skinned());
    const gfx::Bitmap& behind = *outer->SkinData()->Cache()->Image();
    int differing = 0, inked = 0;
    // Compares the inner panel with the outer panel's cache shifted by the inner panel's place
    // (40,80), skipping a four-pixel margin.
    for (int y = 4; y < 36; ++y)
        for (int x = 4; x < 156; ++x) {
            const gfx::Color p = behind.pixel24(40 + x, 80 + y);
            differing += pixel(inner, x, y) != p;
            inked += p != section("PANEL").Color;
        }
    EXPECT_GT(inked, 0);  // the caption passes behind, so a shifted copy would show
    EXPECT_EQ(differing, 0);
}

TEST_F(SkinnedControls, TheBackgroundColourForChildrenMixesTransparentSectionsWithTheParents)
{
    auto* panel = place<TsPanel>(form, 10, 10, 200, 100);
    show();
    auto& gd = const_cast<skin::TsGeneralData&>(section("PANEL"));
    gd.Transparency = 50;
    gd.Color = 0x000000;
    form->SetColor(fw::clWhite);
    // Half-transparent black over a white form gives 126 in each channel.
    EXPECT_EQ(paint::GetBGColour(panel), gfx::rgb(126, 126, 126));
    gd.Transparency = 0;
    // At transparency 0 the section colour alone shows; with a custom colour set, the panel's own
    // colour wins over the section.
    EXPECT_EQ(paint::GetBGColour(panel), 0x000000u);
    panel->SkinData()->SetCustomColor(true);
    panel->SetColor(fw::TColor(0x123456));
    EXPECT_EQ(paint::GetBGColour(panel), 0x123456u);
}

TEST_F(SkinnedControls, AStatusBarWritesItsTextInItsSectionAndDrawsItsGrip)
{
    // A 19-pixel bar along the bottom showing one simple panel of text.
    auto* bar = place<TsStatusBar>(form, 0, 200, 300, 19);
    bar->SetSimplePanel(true);
    bar->SetSimpleText("Ready");
    show();
    paint::TsCommonData& data = *bar->SkinData();
    ASSERT_TRUE(data.Skinned());
    EXPECT_EQ(data.CompositionCount, 1);
    bar->SetSimpleText("Ready again");
    desk.run();
    EXPECT_EQ(data.CompositionCount, 2);
    // Without its grip, the bottom-right corner is the bar's own background.
    auto corner = [&] {
        std::vector<gfx::Color> pixels;
        for (int y = bar->Height() - 10; y < bar->Height(); ++y)
            for (int x = bar->Width() - 10; x < bar->Width(); ++x) pixels.push_back(pixel(bar, x, y));
        return pixels;
    };
    // The 10x10 corner is sampled with the grip, then compared after the grip is turned off.
    const std::vector<gfx::Color> withGrip = corner();
    bar->SetSizeGrip(false);
    desk.run();
    EXPECT_NE(corner(), withGrip);
    manager->SetActive(false);
    desk.run();
    EXPECT_FALSE(data.Skinned());
}

}  // namespace
}  // namespace paint_test

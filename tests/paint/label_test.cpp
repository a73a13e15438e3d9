/*
 * Tests how skinned labels colour their text. A label takes the skin's global font colour unless
 * told to keep its own, a web label does not take it, and a disabled label blends its text with
 * the background. The helper reads the drawn text colour back as the darkest pixel of the control.
 */
#include <gtest/gtest.h>

#include "controls_fixture.h"
#include "fw/graphics/color.h"
#include "paint/controls/label.h"
#include "paint/controls/web_label.h"

namespace paint_test {
namespace {

class SkinnedLabels : public SkinnedControls {
protected:
    paint::TsLabel* place(int top, const char* caption)
    {
        auto* label = new paint::TsLabel(form);
        label->SetBounds(10, top, 100, 20);
        label->SetAutoSize(false);
        label->SetCaption(caption);
        label->SetParent(form);
        return label;
    }
    gfx::Color globalFontColor() { return gfx::Color(section("GLOBALINFO").FontColor[0]); }
    // The darkest pixel of the label: its text colour.
    gfx::Color ink(fw::TControl* c)
    {
        // Starting from white and the largest channel sum, 765, a control with no darker pixel
        // reports white.
        gfx::Color darkest = 0xFFFFFF;
        int best = 3 * 255;
        for (int y = 0; y < c->Height(); ++y)
            for (int x = 0; x < c->Width(); ++x) {
                const gfx::Color p = pixel(c, x, y);
                const int sum = gfx::red(p) + gfx::green(p) + gfx::blue(p);
                if (sum < best) best = sum, darkest = p;
            }
        return darkest;
    }
};

TEST_F(SkinnedLabels, TextTakesTheSkinsColourUnlessTheLabelKeepsItsOwn)
{
    auto& global = const_cast<skin::TsGeneralData&>(section("GLOBALINFO"));
    global.FontColor[0] = 0x00400000;
    auto* skinned = place(10, "MMMM");
    auto* own = place(40, "MMMM");
    // With UseSkinColor off the font keeps 0x000080 while skinned and after the manager is
    // switched off, when the skinned label goes back to clWindowText.
    own->SetUseSkinColor(false);
    own->Font()->SetColor(fw::TColor(0x00000080));
    auto* link = new paint::TsWebLabel(form);
    link->SetBounds(10, 70, 100, 20);
    link->SetCaption("MMMM");
    link->SetParent(form);
    show();
    EXPECT_EQ(skinned->Font()->Color(), 0x00400000);
    EXPECT_EQ(ink(skinned), 0x00400000u);
    EXPECT_EQ(ink(own), 0x00000080u);
    EXPECT_NE(link->Font()->Color(), 0x00400000);
    manager->SetActive(false);
    desk.run();
    EXPECT_EQ(skinned->Font()->Color(), fw::clWindowText);
    EXPECT_EQ(own->Font()->Color(), 0x00000080);
}

TEST_F(SkinnedLabels, DisabledTextIsFortyPercentTextOverSixtyPercentBackground)
{
    auto& global = const_cast<skin::TsGeneralData&>(section("GLOBALINFO"));
    global.FontColor[0] = 0x000000;
    form->SetColor(fw::clWhite);
    auto* label = place(10, "MMMM");
    label->SetEnabled(false);
    show();
    // Black text over a white form: 40% of 0 plus 60% of 255 gives 153 in each channel.
    EXPECT_EQ(ink(label), gfx::rgb(153, 153, 153));
}

}  // namespace
}  // namespace paint_test

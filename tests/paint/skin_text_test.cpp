#include <gtest/gtest.h>

#include <algorithm>

#include "fw/graphics/bitmap.h"
#include "internal_skin_fixture.h"
#include "paint/skin_image/skin_text.h"

using namespace paint;

namespace {

class SkinText : public paint_test::InternalSkinTest {
protected:
    // The darkest and the count of pixels of each colour seen in the text's area.
    static int darkest(const fw::TBitmap& b)
    {
        int least = 255;
        const gfx::Bitmap& px = *b.Image();
        for (int y = 0; y < px.height(); ++y)
            for (int x = 0; x < px.width(); ++x) least = std::min<int>(least, gfx::green(px.pixel(x, y)));
        return least;
    }
};

}  // namespace

TEST_F(SkinText, ColoursContoursAndTheDisabledMix)
{
    skin::TsGeneralData& edit = general("EDIT");
    edit.Color = 0xFFFFFF;
    edit.FontColor = {0x000000, -1, -1, -1, -1};
    edit.HotFontColor = {0x000000, 0x0000FF, -1, -1, -1};  // a red contour on the left only
    const int index = section("EDIT");
    struct Case {
        bool enabled, hot;
        int darkest;  // of the fully covered text pixels, in green
    };
    // Disabled: 40 % text colour black and 60 % section colour white gives 153.
    const Case cases[] = {{true, false, 0}, {false, false, 153}, {false, true, 153}};
    for (const Case& c : cases) {
        fw::TBitmap b(80, 20);
        b.Canvas()->Brush()->SetColor(0xFFFFFF);
        b.Canvas()->FillRect(fw::Rect(0, 0, 80, 20));
        WriteSectionText(*b.Canvas(), "MMMM", c.enabled, &manager, c.hot, index, 0, fw::Rect(2, 2, 78, 18));
        EXPECT_EQ(darkest(b), c.darkest) << c.enabled << c.hot;
    }

    // Hot: the left contour is drawn one pixel left of the text, so red shows at the text's left
    // (mixed with white where the glyphs' edges are smoothed).
    fw::TBitmap b(80, 20);
    b.Canvas()->Brush()->SetColor(0xFFFFFF);
    b.Canvas()->FillRect(fw::Rect(0, 0, 80, 20));
    WriteSectionText(*b.Canvas(), "MMMM", true, &manager, true, index, 0, fw::Rect(2, 2, 78, 18));
    bool red = false;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 80; ++x) {
            const gfx::Color c = b.Image()->pixel(x, y);
            red = red || (gfx::red(c) > 200 && gfx::green(c) < 100);
        }
    EXPECT_TRUE(red);

    // Nothing for an invalid section, not even plain text.
    fw::TBitmap none(40, 20);
    none.Canvas()->Brush()->SetColor(0xFFFFFF);
    none.Canvas()->FillRect(fw::Rect(0, 0, 40, 20));
    WriteSectionText(*none.Canvas(), "MM", true, &manager, false, -1, 0, fw::Rect(0, 0, 40, 20));
    EXPECT_EQ(darkest(none), 255);
}

TEST_F(SkinText, SkinTextIsClippedAndWebButtonsAreUnderlinedWhenHot)
{
    fw::TFont font;
    for (const char* sectionName : {"WEBBUTTON", "BUTTON"}) {
        fw::TBitmap b(60, 20);
        b.Canvas()->Brush()->SetColor(0xFFFFFF);
        b.Canvas()->FillRect(fw::Rect(0, 0, 60, 20));
        const TsTextLook look{&font, false, &manager, section(sectionName), sectionName};
        WriteSkinText(*b.Canvas(), "MMMMMMMM", true, true, look, 0, fw::Rect(0, 0, 20, 20));
        EXPECT_EQ(b.Canvas()->Font()->Style().Contains(fw::fsUnderline), std::string(sectionName) == "WEBBUTTON");
        // Nothing right of the rectangle, although the text is wider.
        for (int y = 0; y < 20; ++y)
            for (int x = 20; x < 60; ++x) ASSERT_EQ(b.Image()->pixel(x, y), 0xFFFFFFu) << sectionName;
    }
}

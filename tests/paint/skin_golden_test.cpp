// The internal skin's sections as the program's windows show them, gathered into one contact
// sheet and compared pixel for pixel with the stored one. SENTAVIA_UPDATE_GOLDEN=1 rewrites it
// after a deliberate change of the drawing or of the skin art.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/font.h"
#include "gfx/image_file.h"
#include "gfx/png_file.h"
#include "gfx/text_layout.h"
#include "internal_skin_fixture.h"
#include "paint/raster/fast24.h"
#include "paint/skin_image/corners.h"
#include "paint/skin_image/section_skin.h"
#include "raster_fixture.h"

namespace {

using paint_test::InternalSkinTest;

// One row of the sheet: a section name, the control sizes to draw, and how many states each size
// is drawn in, left to right.
struct Sample {
    const char* section;
    std::vector<gfx::Size> sizes;
    int states;
};

// A parent whose pattern makes every transparent or half-transparent pixel obvious.
void paintParent(gfx::Bitmap& sheet)
{
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            // Checks of 6-pixel squares in two colours, so a pixel that lets the parent through
            // shows the pattern instead of a flat colour.
            const bool dark = ((x / 6) + (y / 6)) % 2 == 0;
            sheet.setPixel24(x, y, dark ? gfx::rgb(70, 110, 150) : gfx::rgb(235, 200, 90));
        }
}

class SkinGolden : public InternalSkinTest {};

TEST_F(SkinGolden, InternalSkinSectionsMatchTheStoredSheet)
{
    const std::vector<Sample> samples = {
        {"FORM", {{180, 90}, {40, 24}}, 2},
        {"FORMTITLE", {{180, 22}, {40, 22}}, 2},
        {"PANEL", {{120, 60}, {12, 6}}, 2},
        {"EDIT", {{120, 21}, {20, 8}}, 2},
        {"BUTTON", {{83, 34}, {75, 25}, {11, 34}}, 3},
        {"STATUSBAR", {{180, 19}}, 2},
        {"COLHEADER", {{90, 18}, {30, 18}}, 3},
        {"SCROLLBAR1H", {{120, 16}}, 2},
        {"SCROLLBAR1V", {{16, 60}}, 2},
        {"SCROLLBTNTOP", {{16, 16}, {16, 9}}, 3},
        {"SCROLLBTNBOTTOM", {{16, 16}}, 3},
        {"SCROLLBTNLEFT", {{16, 16}, {9, 16}}, 3},
        {"SCROLLBTNRIGHT", {{16, 16}}, 3},
        {"SCROLLSLIDERH", {{60, 16}, {12, 16}}, 2},
        {"SCROLLSLIDERV", {{16, 60}, {16, 12}}, 2},
        {"MAINMENU", {{180, 20}}, 2},
        {"MENUITEM", {{120, 20}}, 2},
        {"ICOLINE", {{24, 40}}, 1},
    };
    // Samples start at kLabel, right of the name label, and are never clipped, so each row must
    // fit in kWidth; the widest, BUTTON, ends at 130 + 3 × (83 + 6 + 75 + 6 + 11 + 6) = 691.
    constexpr int kLabel = 130, kGap = 6, kWidth = 920;
    // Rows as tall as their tallest sample.
    int height = kGap;
    for (const Sample& s : samples) {
        // At least 14 pixels so the label fits beside short samples; the drawing loop repeats this
        // rule, so both passes agree on every row height and the sheet is exactly tall enough.
        int rowHeight = 14;
        for (const gfx::Size& z : s.sizes) rowHeight = std::max(rowHeight, z.height);
        height += rowHeight + kGap;
    }
    gfx::Bitmap sheet = paint::CreateBmp24(kWidth, height);
    paintParent(sheet);
    gfx::FontDesc font;
    font.face = "MS Sans Serif";
    font.height = -11;
    const auto labelFont = gfx::Font::open(font);

    int y = kGap;
    for (const Sample& s : samples) {
        // An unknown section name stops the test here instead of painting with a negative index.
        const int index = section(s.section);
        ASSERT_GE(index, 0) << s.section;
        int rowHeight = 14;
        for (const gfx::Size& z : s.sizes) rowHeight = std::max(rowHeight, z.height);
        gfx::Rect label{kGap, y, kLabel, y + rowHeight};
        gfx::drawText(sheet, *labelFont, s.section, label, gfx::dt::kSingleLine | gfx::dt::kVCenter, gfx::kBlack,
                      sheet.rect());
        int x = kLabel;
        for (int state = 0; state < s.states; ++state)
            for (const gfx::Size& z : s.sizes) {
                // Each control composes its image over the sheet behind it, then is copied onto it.
                gfx::Bitmap control = paint::CreateBmp24(z.width, z.height);
                // The parent is the whole sheet at offset 0, 0, while the control's place {x, y}
                // goes to the painter separately, so transparent pixels take the sheet pixels that
                // the copy below will cover.
                const paint::TsParentCache parent{&sheet, 0, 0, true};
                paint::PaintSectionSkin(index, s.section, parent, -1, -1, &manager, control, {x, y}, control.rect(),
                                        state, true);
                // Corner pictures go on after the section skin, into the same control bitmap.
                paint::PaintCornerImages(control, control.rect(), &manager, index, s.section, state);
                // Rows are copied raw at 3 bytes per pixel into column x of the sheet, with no
                // clipping.
                for (int j = 0; j < z.height; ++j)
                    std::memcpy(sheet.row(y + j) + 3 * x, control.row(j), std::size_t(3) * std::size_t(z.width));
                x += z.width + kGap;
            }
        y += rowHeight + kGap;
    }
    // Saved before the comparison, so a failing run still leaves the new sheet to look at.
    paint_test::savePng(sheet, "skin_sheet.png");

    const std::string path = std::string(SENTAVIA_TEST_DATA) + "/golden/skin_sheet.png";
    const char* update = std::getenv("SENTAVIA_UPDATE_GOLDEN");
    // Only the exact value 1 rewrites the stored sheet; the test then skips instead of comparing
    // the sheet with itself.
    if (update && std::string(update) == "1") {
        const auto bytes = gfx::writePng(sheet);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        GTEST_SKIP() << "golden image rewritten: " << path;
    }
    ASSERT_TRUE(std::filesystem::exists(path)) << "missing golden image; run with SENTAVIA_UPDATE_GOLDEN=1";
    const gfx::Bitmap golden = gfx::loadImageFile(path);
    // A size mismatch stops here, before the pixel loop can read the golden image past its edges.
    ASSERT_EQ(golden.size(), sheet.size());
    int differing = 0;
    for (int py = 0; py < sheet.height(); ++py)
        for (int px = 0; px < sheet.width(); ++px) differing += golden.pixel(px, py) != sheet.pixel(px, py);
    EXPECT_EQ(differing, 0) << "pixels differ from " << path << "; the new sheet is test-out/skin_sheet.png";
}

}  // namespace

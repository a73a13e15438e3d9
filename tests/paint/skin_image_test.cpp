// The drawing of the internal skin's sections and images, pixel for pixel against the master
// bitmap they come from.
#include <gtest/gtest.h>

#include "internal_skin_fixture.h"
#include "paint/raster/blend.h"
#include "paint/raster/lent_pixels.h"
#include "paint/skin_image/border_mask.h"
#include "paint/skin_image/control_skin.h"
#include "paint/skin_image/corners.h"
#include "paint/skin_image/section_background.h"
#include "paint/skin_image/section_skin.h"
#include "paint/skin_image/skin_image.h"
#include "raster_fixture.h"

using namespace paint;
using paint_test::filled;
using paint_test::noise;

namespace {

constexpr gfx::Color kBefore = 0x123456;

class SkinImage : public paint_test::InternalSkinTest {
protected:
    const gfx::Bitmap& master() const { return skin().MasterBitmap; }
};

}  // namespace

TEST_F(SkinImage, ButtonBorderTakesItsFrameShrinksEvenlyAndLeavesItsCentre)
{
    const skin::TsMaskData& button = border("BUTTON");  // frames of 17 x 21 from (48, 19); borders 8, 10, 8, 10
    const gfx::Bitmap parentImage = noise(100, 40, 11);
    const TsParentCache parent{&parentImage, 3, 2, true};
    struct Case {
        int width;
        int state;
        int frame;   // the frame drawn
        int l, r;    // the borders after shrinking
    };
    const Case cases[] = {{83, 1, 1, 8, 8}, {10, 0, 0, 5, 5}, {11, 2, 2, 6, 5}, {40, 5, 2, 8, 8}};
    for (const Case& c : cases) {
        gfx::Bitmap b = filled(c.width, 34, kBefore);
        PaintBorderMask(b, b.rect(), true, true, c.state, button, parent);
        const int sx = 48 + 17 * c.frame;
        // Expected: corners and side edges from the frame's outer columns, the top and bottom
        // edges stretched from the one middle column, nothing in the middle (BorderWidth 1).
        for (int y = 0; y < 34; ++y)
            for (int x = 0; x < c.width; ++x) {
                int col = -1, row;
                if (x < c.l) col = sx + x;
                else if (x >= c.width - c.r) col = sx + 17 - (c.width - x);
                else col = sx + c.l;  // the middle column (17 - l - r wide, stretched)
                if (y < 10) row = 19 + y;
                else if (y >= 24) row = 19 + 21 - (34 - y);
                else row = 19 + 10;  // the middle row, stretched down the side edges
                const bool middle = x >= c.l && x < c.width - c.r && y >= 10 && y < 24;
                gfx::Color want = middle ? kBefore : master().pixel24(col, row);
                if (!middle && want == gfx::kKeyColor) want = parentImage.pixel24(3 + x, 2 + y);
                ASSERT_EQ(b.pixel24(x, y), want) << c.width << " state " << c.state << " at " << x << "," << y;
            }
    }
}

TEST_F(SkinImage, PanelBorderNeverPaintsItsCentreAndMaskedBordersMixTheirPieces)
{
    gfx::Bitmap b = filled(30, 20, kBefore);
    PaintBorderMask(b, b.rect(), true, false, 0, border("PANEL"), {});
    EXPECT_EQ(b.pixel24(15, 10), kBefore);
    EXPECT_NE(b.pixel24(15, 0), kBefore);  // top edge

    // FORMTITLE: masked, 17 x 14 frames; its centre is laid whenever asked for. Picture and mask
    // give each byte ((D - S) * M + S * 256) >> 8.
    const skin::TsMaskData& title = border("FORMTITLE");
    gfx::Bitmap t = filled(40, 22, kBefore);
    PaintBorderMask(t, t.rect(), true, false, 1, title, {});
    const int sx = title.SourceRect.left + 17, sy = title.SourceRect.top;
    const gfx::Color s = master().pixel24(sx + 6, sy + 6), m = master().pixel24(sx + 6, sy + 6 + 14);
    auto mix = [](int d, int sv, int mv) { return std::uint8_t(((d - sv) * mv + sv * 256) >> 8); };
    const gfx::Color want = gfx::rgb(mix(gfx::red(kBefore), gfx::red(s), gfx::red(m)),
                                     mix(gfx::green(kBefore), gfx::green(s), gfx::green(m)),
                                     mix(gfx::blue(kBefore), gfx::blue(s), gfx::blue(m)));
    EXPECT_EQ(t.pixel24(6, 6), want);
    EXPECT_EQ(t.pixel24(20, 10), want);  // the centre tiles repeat the piece
}

TEST_F(SkinImage, BordersRefuseWhatWouldReachOutsideABitmap)
{
    const skin::TsMaskData& button = border("BUTTON");
    gfx::Bitmap b = filled(20, 20, kBefore);
    const gfx::Bitmap before = b;
    // Rectangles of 1 pixel, negative sizes, and an entry with no frames or no owner.
    PaintBorderMask(b, {5, 5, 6, 30}, true, true, 0, button, {});
    PaintBorderMask(b, {10, 10, 2, 2}, true, true, 0, button, {});
    skin::TsMaskData ownerless = button;
    ownerless.Owner = nullptr;
    PaintBorderMask(b, b.rect(), true, true, 0, ownerless, {});
    skin::TsMaskData flat = button;
    flat.SourceRect.right = flat.SourceRect.left;
    PaintBorderMask(b, b.rect(), true, true, 0, flat, {});
    EXPECT_EQ(b, before);

    // Past the edges: only what lies inside is drawn (the sanitizers watch the rest).
    skin::TsMaskData noFrames = button;
    noFrames.ImageCount = 0;
    noFrames.WL = 300;
    noFrames.WB = -7;
    PaintBorderMask(b, {-30, -40, 60, 70}, true, true, 9, noFrames, {});
    PaintBorderMask(b, {15, 15, 400, 300}, true, true, -3, button, {});
    EXPECT_NE(b, before);
    DrawSkinImage(b, {-1000, 5}, 0, button, true);
    DrawSkinImage(b, {19, 19}, 7, border("FORMTITLE"), false);
}

TEST_F(SkinImage, SectionBackgroundShowsTheParentByItsTransparency)
{
    const int panel = section("PANEL");  // normal: opaque 15198183; hot: transparency 100
    const gfx::Bitmap parentImage = noise(50, 50, 21);
    const TsParentCache parent{&parentImage, 4, 6, true};
    const gfx::Point offset{3, 2};
    const gfx::Color panelColor = 15198183;

    // Transparency 0: the colour alone, the parent not even read.
    gfx::Bitmap b = filled(20, 10, kBefore);
    PaintSectionBG(panel, "PANEL", parent, gfx::kKeyColor, -1, -1, &manager, b, offset, b.rect(), 0);
    EXPECT_EQ(b, filled(20, 10, panelColor));

    // Transparency 100, parent colour unknown: an exact copy of the parent behind.
    PaintSectionBG(panel, "PANEL", parent, gfx::kKeyColor, -1, -1, &manager, b, offset, b.rect(), 1);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(b.pixel24(x, y), parentImage.pixel24(4 + 3 + x, 6 + 2 + y));
    // ... and the parent's colour when it is known.
    PaintSectionBG(panel, "PANEL", parent, gfx::kKeyColor, -1, -1, &manager, b, offset, b.rect(), 1,
                   {gfx::kKeyColor, 0x00FF00});
    EXPECT_EQ(b, filled(20, 10, 0x00FF00));

    // Transparency 40: the fill mixed over the parent, 40 % of the parent showing.
    general("PANEL").HotTransparency = 40;
    PaintSectionBG(panel, "PANEL", parent, gfx::kKeyColor, -1, -1, &manager, b, offset, {2, 1, 18, 9}, 1);
    const int w = 40 * 255 / 100;
    for (int c = 0; c < 3; ++c) {
        const int p = parentImage.row(6 + 2 + 5)[3 * (4 + 3 + 7) + c];
        const int f = 0xFF;  // the hot colour is white
        EXPECT_EQ(b.row(5)[3 * 7 + c], (p * w + f * (255 - w) + 127) >> 8) << c;
    }
    EXPECT_EQ(b.pixel24(0, 0), 0x00FF00u);  // outside the rectangle
}

TEST_F(SkinImage, SectionBackgroundMixesColourGradientAndTexture)
{
    skin::TsGeneralData& g = general("EDIT");
    const int edit = section("EDIT");
    const gfx::Color colour = 0x203040;
    struct Case {
        int image, gradient;
        const char* text;
        skin::TsGradArray steps;
        gfx::Color want;  // at (0, 0)
    };
    const Case cases[] = {
        {0, 100, "", {}, colour},                                         // no gradient text: the colour
        {0, 100, " ", {}, kBefore},                                       // a blank: nothing painted
        {0, 100, "x", {{0x000000, 0xFFFFFF, 100, 0, 0}}, 0x000000},        // the gradient from row 0
        {0, 50, "x", {{0x000000, 0xFFFFFF, 100, 0, 0}}, 0x101820},        // half the colour mixed in
        {0, 0, " ", {}, colour},
    };
    for (const Case& c : cases) {
        g.Color = colour;
        g.ImagePercent = c.image;
        g.GradientPercent = c.gradient;
        g.GradientData = c.text;
        g.GradientArray = c.steps;
        gfx::Bitmap b = filled(6, 5, kBefore);
        PaintSectionBG(edit, "EDIT", {}, gfx::kKeyColor, -1, -1, &manager, b, {}, b.rect(), 0);
        EXPECT_EQ(b.pixel24(0, 0), c.want) << c.gradient << " '" << c.text << "'";
    }

    // A texture of 30 % over colour C keeps 30 % texture and adds 70 % C.
    auto& masks = const_cast<skin::TsMaskArray&>(skin().ma);
    skin::TsMaskData texture;
    texture.Image = std::make_shared<const gfx::Bitmap>(noise(3, 3, 5));
    texture.SourceRect = texture.Image->rect();
    texture.ImgType = skin::TacImgType::itisaTexture;
    texture.SectionName = "EDIT";
    texture.PropertyName = "PATTERN";
    texture.Owner = &manager;
    masks.push_back(texture);
    g.ImagePercent = 30;
    g.GradientPercent = 0;
    gfx::Bitmap b = filled(6, 5, kBefore);
    PaintSectionBG(edit, "EDIT", {}, gfx::kKeyColor, -1, -1, &manager, b, {}, b.rect(), 0);
    gfx::Bitmap want = filled(6, 5, 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) want.setPixel24(x, y, texture.Image->pixel24(x % 3, y % 3));
    BlendColorRect(want, {0, 0, 5, 4}, 30, colour);
    EXPECT_EQ(b, want);
    masks.pop_back();
}

TEST_F(SkinImage, SectionSkinRefusesRectanglesOutsideItsBitmap)
{
    gfx::Bitmap b = filled(20, 20, kBefore);
    const gfx::Bitmap before = b;
    const int form = section("FORM");
    for (const gfx::Rect r : {gfx::Rect{-1, 0, 10, 10}, gfx::Rect{0, 0, 21, 10}, gfx::Rect{5, 5, 2, 9}})
        PaintSectionSkin(form, "FORM", {}, -1, -1, &manager, b, {}, r, 0, true);
    PaintSectionSkin(-1, "FORM", {}, -1, -1, &manager, b, {}, b.rect(), 0, true);
    PaintSectionSkin(TsSectionIndexes{}, 999, {}, &manager, b, {}, b.rect(), 0, true);
    EXPECT_EQ(b, before);
}

TEST_F(SkinImage, RefreshCornersShowsTheParentAsItIsNow)
{
    const int panel = section("PANEL");
    gfx::Bitmap parentImage = filled(60, 40, 0x0000FF);
    const TsParentCache parent{&parentImage, 0, 0, true};
    const gfx::Point at{7, 5};
    gfx::Bitmap cache = filled(30, 20, kBefore);
    PaintSectionSkin(panel, "PANEL", parent, -1, -1, &manager, cache, at, cache.rect(), 0, true);
    ASSERT_EQ(cache.pixel24(0, 0), 0x0000FFu);  // the panel's corner pixels are key pixels

    // The parent changes; the cached image is refreshed at its four corners only.
    parentImage = noise(60, 40, 3);
    const gfx::Bitmap middleBefore = cache;
    RefreshCorners(cache, border("PANEL"), 0, crAll, parent, at);
    for (const gfx::Point p : {gfx::Point{0, 0}, gfx::Point{29, 0}, gfx::Point{0, 19}, gfx::Point{29, 19}})
        EXPECT_EQ(cache.pixel24(p.x, p.y), parentImage.pixel24(at.x + p.x, at.y + p.y)) << p.x << "," << p.y;
    EXPECT_EQ(cache.pixel24(1, 0), middleBefore.pixel24(1, 0));
    EXPECT_EQ(cache.pixel24(15, 10), middleBefore.pixel24(15, 10));

    // A known parent colour wins; a corner not asked for stays.
    RefreshCorners(cache, border("PANEL"), 0, crTopLeft, parent, at, 0x00FF00);
    EXPECT_EQ(cache.pixel24(0, 0), 0x00FF00u);
    EXPECT_EQ(cache.pixel24(29, 19), parentImage.pixel24(at.x + 29, at.y + 19));
}

TEST_F(SkinImage, MaskedImagesDrawFainterWhenNotOpaque)
{
    // FORMTITLE's corner picture (the title sheen) is masked; not opaque, each mask value is
    // raised by 100.
    const int title = section("FORMTITLE");
    const int index = manager.GetMaskIndex(title, "FORMTITLE", "IMGTOPLEFT");
    ASSERT_GE(index, 0);
    const skin::TsMaskData& sheen = skin().ma[std::size_t(index)];
    const gfx::Bitmap& image = *sheen.Image;
    const int half = image.height() / 2;
    for (const bool opaque : {true, false}) {
        gfx::Bitmap b = filled(8, 8, 0x000000);
        DrawSkinImage(b, {-2, -1}, 0, sheen, opaque);  // a negative point cuts the picture
        const int s = image.row(1)[3 * 2], m = std::min(image.row(1 + half)[3 * 2] + (opaque ? 0 : 100), 255);
        EXPECT_EQ(b.row(0)[0], ((0 - s) * m + s * 256) >> 8) << opaque;
    }
}

TEST_F(SkinImage, ControlSkinIsTheSectionSkinWithItsCustomColourAndCornerPictures)
{
    // A button with its own colour over a parent: background (the colour, transparency 100 shows
    // the parent instead), border, and FORMTITLE's corner picture for a title.
    const gfx::Bitmap parentImage = noise(120, 60, 5);
    const TsParentCache parent{&parentImage, 0, 0, true};
    const int title = section("FORMTITLE");
    const TsControlSkin look{&manager, title, "FORMTITLE", manager.GetMaskIndex(title, "FORMTITLE", "BORDERSMASK"), -1,
                             -1, 0x336699};
    gfx::Bitmap viaControl = filled(80, 22, kBefore), viaSection = filled(80, 22, kBefore);
    PaintControlSkin(look, parent, true, true, viaControl, {5, 6}, viaControl.rect(), 0);
    // The same from its parts: a section background in the custom colour, the border, the corners.
    PaintSectionBG(title, "FORMTITLE", parent, 0x336699, -1, -1, &manager, viaSection, {5, 6}, viaSection.rect(), 0);
    PaintBorderMask(viaSection, viaSection.rect(), true, true, 0, border("FORMTITLE"), {&parentImage, 5, 6, true});
    PaintCornerImages(viaSection, viaSection.rect(), &manager, title, "FORMTITLE", 0);
    EXPECT_EQ(viaControl, viaSection);
    EXPECT_NE(viaControl.pixel24(40, 12), kBefore);

    // No manager or a rectangle outside: nothing.
    gfx::Bitmap untouched = filled(10, 10, kBefore);
    PaintControlSkin({nullptr, title, "FORMTITLE"}, parent, true, true, untouched, {}, untouched.rect(), 0);
    PaintControlSkin(look, parent, true, true, untouched, {}, {0, 0, 11, 10}, 0);
    EXPECT_EQ(untouched, filled(10, 10, kBefore));
}

TEST_F(SkinImage, TheScrollBarsIndexFormKeepsItsOwnRules)
{
    // PANEL hot: transparency 100. Without a ready parent the fill runs (the section's hot colour,
    // white); a parent colour is never consulted; percentages adding to exactly 100 leave the
    // gradient alone, above 100 the colour goes over it.
    const int panel = section("PANEL");
    skin::TsGeneralData& g = general("PANEL");
    gfx::Bitmap b = filled(6, 4, kBefore);
    PaintSectionBGIndexed(panel, {}, -1, -1, &manager, b, {}, b.rect(), 1);
    EXPECT_EQ(b, filled(6, 4, 0xFFFFFF));

    const gfx::Bitmap parentImage = filled(20, 20, 0x00AA00);
    PaintSectionSkin(TsSectionIndexes{}, panel, {&parentImage, 0, 0, true}, &manager, b, {2, 2}, b.rect(), 1, true);
    EXPECT_EQ(b, filled(6, 4, 0x00AA00));  // the parent copied; no border without an index

    g.HotTransparency = 0;
    g.HotGradientPercent = 100;
    g.HotGradientData = "x";
    g.HotGradientArray = {{0x000000, 0x000000, 100, 0, 0}};
    for (const auto& [image, want] : {std::pair{0, 0x000000u}, std::pair{20, 0xFFFFFFu}}) {
        g.HotImagePercent = image;  // no texture index: nothing laid, the sum still counts
        PaintSectionBGIndexed(panel, {}, -1, -1, &manager, b, {}, b.rect(), 1);
        EXPECT_EQ(b.pixel24(3, 2), want) << image;
    }
}

TEST_F(SkinImage, SectionToContextCopiesTheComposedSkinAtTheRectangle)
{
    const int edit = section("EDIT");
    gfx::Bitmap expected = filled(30, 12, kBefore);
    PaintSectionSkin(edit, "EDIT", {}, -1, -1, &manager, expected, {}, expected.rect(), 0, true);
    gfx::Bitmap screen = filled(40, 20, kBefore);
    {
        LentPixels lent(screen);
        PaintSectionToDC(edit, "EDIT", {}, &manager, lent.dc(), {}, gfx::Rect::fromSize(5, 4, 30, 12), 0, true);
        PaintSectionToDC(edit, "EDIT", {}, &manager, lent.dc(), {}, {-1, 0, 10, 10}, 0, true);  // refused
    }
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 5 && x < 35 && y >= 4 && y < 16;
            ASSERT_EQ(screen.pixel24(x, y), inside ? expected.pixel24(x - 5, y - 4) : kBefore) << x << "," << y;
        }
}

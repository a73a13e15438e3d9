/*
 * Checks ApplyDisabledKind across greying, blending with a cached parent image and blending with a
 * plain parent colour, and checks FillRectColor drawing through a LentPixels device context.
 */
#include <gtest/gtest.h>

#include "paint/raster/disabled_kind.h"
#include "paint/raster/fill_rect_color.h"
#include "paint/raster/lent_pixels.h"
#include "raster_fixture.h"

using namespace paint;
using paint_test::filled;

TEST(ApplyDisabledKind, GreysThenLetsTheParentOrItsColourShow)
{
    const gfx::Bitmap parentImage = filled(20, 20, 0x0000C8);  // red 200
    const TsParentCache ready{&parentImage, 2, 3, true};
    struct Case {
        TsDisabledKinds kind;
        const TsParentCache* parent;
        gfx::Color parentColor;
        gfx::Color want;
    };
    // The control: red 100, green 50, blue 30 (grey 60).
    const Case cases[] = {
        {dkGrayed, nullptr, gfx::kKeyColor, 0x3C3C3C},
        {dkBlended, &ready, gfx::kKeyColor, gfx::rgb(160, 20, 12)},   // 40 % control, 60 % parent
        {dkBlended, nullptr, 0x0000C8, gfx::rgb(150, 25, 15)},        // half and half with the colour
        {dkGrayed | dkBlended, &ready, gfx::kKeyColor, gfx::rgb(144, 24, 24)},
        {dkBlended, nullptr, gfx::kKeyColor, gfx::rgb(100, 50, 30)},  // nothing known: as it was
    };
    // A default TsParentCache stands for no parent image. Grey is (100 + 50 + 30) / 3 = 60, which
    // is 0x3C. 40 % of 100 plus 60 % of 200 gives 160, and grey 60 blended the same way gives 144,
    // with 24 in green and blue.
    const TsParentCache none;
    for (const Case& c : cases) {
        gfx::Bitmap b = filled(6, 4, gfx::rgb(100, 50, 30));
        ApplyDisabledKind(b, c.kind, nullptr, {1, 1}, c.parent ? *c.parent : none, c.parentColor);
        EXPECT_EQ(b.pixel24(5, 3), c.want) << int(c.kind);
    }
}

TEST(FillRectColor, FillsWithSystemColoursResolvedAndNoneFillsNothing)
{
    gfx::Bitmap b = filled(8, 8, 0x123456);
    {
        LentPixels lent(b);
        // Right and bottom are exclusive: (3, 3) takes the green fill and (4, 4) keeps the old
        // colour, while 0xFFFFFFFF fills nothing.
        FillRectColor(lent.dc(), {1, 1, 4, 4}, 0x00FF00);
        FillRectColor(lent.dc(), {5, 5, 8, 8}, 0xFFFFFFFFu);
    }
    // The LentPixels scope ends before the bitmap is read back.
    EXPECT_EQ(b.pixel24(1, 1), 0x00FF00u);
    EXPECT_EQ(b.pixel24(3, 3), 0x00FF00u);
    EXPECT_EQ(b.pixel24(4, 4), 0x123456u);
    EXPECT_EQ(b.pixel24(6, 6), 0x123456u);
}

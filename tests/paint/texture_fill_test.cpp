/*
 * Tests for the raster routines that lay skin pieces into bitmaps: filling a texture by mode and
 * handing back the unfilled rest, masked tiling with parent strips, nearest-sample stretching with
 * a key colour, tiling from an origin outside the bitmap, and copying a frame's four strips. Each
 * canvas starts in kBefore, and every pixel is checked against that colour or a value the test
 * computes itself.
 */
#include <gtest/gtest.h>

#include "paint/raster/lent_pixels.h"
#include "paint/raster/frame_strips.h"
#include "paint/raster/stretch_copy.h"
#include "paint/raster/texture_fill.h"
#include "paint/raster/tile_copy.h"
#include "raster_fixture.h"

using namespace paint;
using paint_test::filled;
using paint_test::noise;

namespace {

constexpr gfx::Color kBefore = 0x123456;

// The pixel of a texture whose copies are laid from `origin` on.
gfx::Color tiled(const gfx::Bitmap& image, const gfx::Rect& texture, gfx::Point origin, int x, int y)
{
    const int w = texture.width(), h = texture.height();
    // The double modulo keeps positions left of or above the origin in range: with w = 3 and x -
    // origin.x = -4, -4 % 3 is -1, plus 3 gives 2.
    const int i = ((x - origin.x) % w + w) % w, j = ((y - origin.y) % h + h) % h;
    return image.pixel24(texture.left + i, texture.top + j);
}

}  // namespace

TEST(FillTexture, EachModeLaysItsPartAndGivesBackWhatItLeft)
{
    const gfx::Bitmap master = noise(20, 10, 3);
    skin::TsMaskData entry;
    // The entry has no picture of its own, so this 4 × 3 rectangle is read from the master passed
    // to FillTexture.
    entry.SourceRect = {2, 1, 6, 4};  // 4 x 3
    const gfx::Rect rect{1, 1, 15, 11};  // 14 x 10 in a 16 x 12 bitmap
    struct Case {
        int mode;
        gfx::Rect laid;      // where the texture goes
        gfx::Point origin;   // where its copies start (tiled modes)
        bool stretched;
        gfx::Rect left;      // what comes back
    };
    // As the cases expect: 0 tiles and 1 stretches the whole rectangle; 2 and 4 lay a top band one
    // texture high, 3 and 5 a left band one texture wide, 6 and 7 bottom and right bands, each
    // handing back the rest; 10 lays only whole rows, 10 / 3 = 3 of them, rows 1 to 9.
    const Case cases[] = {
        {0, rect, {1, 1}, false, kNothingLeft},
        {1, rect, {}, true, kNothingLeft},
        {2, {1, 1, 15, 4}, {1, 1}, false, {1, 4, 15, 11}},
        {3, {1, 1, 5, 11}, {1, 1}, false, {5, 1, 15, 11}},
        {4, {1, 1, 15, 4}, {}, true, {1, 4, 15, 11}},
        {5, {1, 1, 5, 11}, {}, true, {5, 1, 15, 11}},
        {6, {1, 8, 15, 11}, {1, 8}, false, {1, 1, 15, 8}},
        {7, {11, 1, 15, 11}, {11, 1}, false, {1, 1, 11, 11}},
        {10, {1, 1, 15, 10}, {1, 1}, false, kNothingLeft},  // three whole rows; row 10 keeps its pixels
    };
    for (const Case& c : cases) {
        gfx::Bitmap canvas = filled(16, 12, kBefore);
        gfx::Rect r = rect;
        // FillTexture shrinks r in place to the part it did not fill.
        FillTexture(canvas, r, master, c.mode, entry);
        EXPECT_EQ(r, c.left) << "mode " << c.mode;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x) {
                const gfx::Color got = canvas.pixel24(x, y);
                // Outside the laid part, including the one-pixel margin round rect, every pixel
                // must keep kBefore.
                if (!c.laid.contains(gfx::Point{x, y})) {
                    ASSERT_EQ(got, kBefore) << "mode " << c.mode << " at " << x << "," << y;
                } else if (!c.stretched) {
                    ASSERT_EQ(got, tiled(master, entry.SourceRect, c.origin, x, y))
                        << "mode " << c.mode << " at " << x << "," << y;
                }
            }
        // Stretched modes are checked only at their corners, which must come from the source
        // rectangle's first and last pixels, (2, 1) and (5, 3).
        if (c.stretched) {
            EXPECT_EQ(canvas.pixel24(c.laid.left, c.laid.top), master.pixel24(2, 1)) << c.mode;
            EXPECT_EQ(canvas.pixel24(c.laid.right - 1, c.laid.bottom - 1), master.pixel24(5, 3)) << c.mode;
        }
    }
}

TEST(FillTexture, ATextureOfNoSizeLaysNothingAndAnOwnPictureIsTiled)
{
    const gfx::Bitmap master = noise(20, 10, 3);
    skin::TsMaskData empty;
    empty.SourceRect = {2, 1, 2, 4};
    gfx::Bitmap canvas = filled(8, 8, kBefore);
    gfx::Rect r = canvas.rect();
    // A source rectangle of width 0 lays nothing and leaves r unchanged.
    FillTexture(canvas, r, master, 0, empty);
    EXPECT_EQ(r, canvas.rect());
    EXPECT_EQ(canvas, filled(8, 8, kBefore));

    skin::TsMaskData own;
    own.Image = std::make_shared<const gfx::Bitmap>(noise(3, 2, 9));
    own.SourceRect = own.Image->rect();
    // With its own Image, the picture is tiled from the canvas's top-left over the whole
    // rectangle; the master is not read.
    FillTexture(canvas, r, master, 6, own);  // the mode does not matter for an own picture
    EXPECT_EQ(r, kNothingLeft);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(canvas.pixel24(x, y), own.Image->pixel24(x % 3, y % 2));
}

TEST(FillMaskedTexture, WholeTilesThenTheRightColumnOrTheParent)
{
    // A 3 x 2 picture whose mask is 0: each tile copies it exactly.
    gfx::Bitmap image = filled(3, 4, 0x000000);
    const gfx::Bitmap picture = noise(3, 2, 4);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) image.setPixel24(x, y, picture.pixel24(x, y));
    skin::TsMaskData entry;
    entry.SourceRect = image.rect();
    entry.MaskType = 1;
    const gfx::Bitmap parentImage = noise(20, 20, 8);
    // With parent offset (2, 3), the parent pixel behind canvas point (x, y) is (2 + x, 3 + y).
    const TsParentCache parent{&parentImage, 2, 3, true};
    // A 3 × 2 tile fits 8 / 3 = 2 times across (6 pixels) and 5 / 2 = 2 times down (4 pixels).
    const gfx::Rect rect{1, 1, 9, 6};  // 8 x 5: two whole columns, two whole rows

    struct Case {
        int mode;
        gfx::Rect tiles;       // laid with the picture
        bool strips;           // right of and below the tiles: the parent
    };
    // Mode 0 covers the full width but only whole rows, leaving row 5; mode 10 lays whole tiles
    // only and fills columns 7 and 8 and row 5 from the parent; mode 3 draws nothing; all hand
    // back kNothingLeft.
    const Case cases[] = {{0, {1, 1, 9, 5}, false}, {10, {1, 1, 7, 5}, true}, {3, {}, false}};
    for (const Case& c : cases) {
        gfx::Bitmap b = filled(10, 8, kBefore);
        gfx::Rect r = rect;
        FillMaskedTexture(b, r, parent, c.mode, entry, image);
        EXPECT_EQ(r, kNothingLeft);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) {
                gfx::Color want = kBefore;
                if (c.tiles.contains(gfx::Point{x, y}))
                    want = picture.pixel24((x - 1) % 3, (y - 1) % 2);
                else if (c.strips && rect.contains(gfx::Point{x, y}))
                    want = parentImage.pixel24(2 + x, 3 + y);
                ASSERT_EQ(b.pixel24(x, y), want) << "mode " << c.mode << " at " << x << "," << y;
            }
    }
}

TEST(StretchTransRect, NearestSamplesKeysShowTheParentAndTheClipHolds)
{
    gfx::Bitmap source = filled(2, 1, 0x0000AA);
    source.setPixel24(1, 0, gfx::kKeyColor);
    const gfx::Bitmap parentImage = filled(10, 3, 0x00BB00);
    const TsParentCache parent{&parentImage, 0, 0, true};
    struct Case {
        const TsParentCache* parent;
        gfx::Rect clip;
        gfx::Color want[6];
    };
    // Column 0 lies left of the target rectangle and must keep kBefore in every case.
    const gfx::Color a = 0x0000AA, p = 0x00BB00, o = kBefore;
    const Case cases[] = {
        {nullptr, kNoClip, {o, a, a, o, o, o}},           // 2 -> 5: a a k k k, keys leave the bitmap
        {&parent, kNoClip, {o, a, a, p, p, p}},           // keys show the parent
        {&parent, {0, 0, 3, 1}, {o, a, a, o, o, o}},      // cut by the clip
    };
    for (const Case& c : cases) {
        gfx::Bitmap b = filled(6, 1, kBefore);
        StretchTransRect(b, {1, 0, 6, 1}, source, source.rect(), gfx::kKeyColor, c.parent, c.clip);
        for (int x = 0; x < 6; ++x) EXPECT_EQ(b.pixel24(x, 0), c.want[x]) << x;
    }
}

TEST(TileTransRect, StartsAtTheAreaEvenWhenTheAreaStartsOutsideTheBitmap)
{
    const gfx::Bitmap piece = noise(3, 2, 6);
    gfx::Bitmap b = filled(7, 5, kBefore);
    // The tiling phase starts at (-4, -3), not at the bitmap's corner; noise pixels never exceed
    // 0xFFFFFF, so no piece pixel equals this key and all are copied.
    TileTransRect(b, {-4, -3, 6, 4}, piece, piece.rect(), 0xFFFFFFFFu);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            ASSERT_EQ(b.pixel24(x, y), x < 6 && y < 4 ? tiled(piece, piece.rect(), {-4, -3}, x, y) : kBefore)
                << x << "," << y;
}

TEST(CopyFrameStrips, CopiesTheFourStripsAndLeavesTheMiddle)
{
    gfx::Bitmap source = noise(12, 10, 2);
    const gfx::Bitmap original = source;
    gfx::Bitmap target = filled(12, 10, kBefore);
    // (b, expected border): a border wider than the image is cut to it.
    for (const auto& [border, cut] : {std::pair{2, 2}, std::pair{40, 6}, std::pair{0, 0}}) {
        target.fill(kBefore);
        {
            LentPixels from(source), to(target);
            CopyFrameStrips(to.dc(), 1, 1, border, from.dc(), 2, 2, 8, 6);
        }
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x) {
                const int i = x - 1, j = y - 1;
                const bool inImage = i >= 0 && j >= 0 && i < 8 && j < 6;
                const bool strip = inImage && (i < cut || j < cut || i >= 8 - cut || j >= 6 - cut);
                ASSERT_EQ(target.pixel24(x, y), strip ? original.pixel24(2 + i, 2 + j) : kBefore)
                    << border << " at " << x << "," << y;
            }
    }
}

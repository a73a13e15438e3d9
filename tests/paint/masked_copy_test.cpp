/*
 * Tests copying a picture through a mask stored below it in the same bitmap, where each byte
 * becomes (dst * mask + src * (256 - mask)) >> 8: mask 0 copies the picture and 255 nearly keeps
 * the destination. When the parent is shown, key pixels instead take the parent cache, the given
 * parent colour if the cache is not ready, or stay as they were. The tests pin clipping, fixed
 * cases and the formula over byte pairs, then compare random rows and each runnable row version
 * with plain loops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "paint/raster/masked_copy.h"
#include "paint/raster/masked_row.h"
#include "raster_fixture.h"

using namespace paint;
using paint_test::filled;
using paint_test::noise;
using paint_test::runnableIsas;

namespace {
// A masked entry w x h: picture in the top half, a mask of one value in the lower half.
struct MaskedImage {
    gfx::Bitmap bitmap;
    skin::TsMaskData entry;

    // Twice the picture's height: picture rows on top, row y masked by row y + h of one grey
    // value, and the entry's source rectangle spans both halves.
    MaskedImage(const gfx::Bitmap& picture, std::uint8_t mask)
        : bitmap(CreateBmp24(picture.width(), 2 * picture.height()))
    {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                bitmap.setPixel24(x, y, picture.pixel24(x, y));
                bitmap.setPixel24(x, y + picture.height(), gfx::rgb(mask, mask, mask));
            }
        entry.SourceRect = bitmap.rect();
        entry.MaskType = 1;
    }
    // Right and bottom edges are exclusive, as in the destination rectangles below, so this is the
    // top half only.
    gfx::Rect picture() const { return {0, 0, bitmap.width(), bitmap.height() / 2}; }
};
// A default cache; the tests passing it either hide the parent or copy nothing.
const TsParentCache kNoParent{};
}  // namespace

TEST(CopyMaskedRect, MaskZeroCopiesThePictureExactly)
{
    const gfx::Bitmap picture = noise(9, 7, 5);
    MaskedImage image(picture, 0);
    gfx::Bitmap dst = noise(9, 7, 6);
    // Mask 0 makes each byte (d * 0 + s * 256) >> 8, which is s exactly.
    CopyMaskedRect(dst.rect(), image.picture(), dst, image.entry, false, kNoParent, gfx::kKeyColor, image.bitmap);
    EXPECT_EQ(dst, picture);
}

TEST(CopyMaskedRect, MixesByTheMaskByte)
{
    struct Case {
        int dst, src, mask, expected;
    };
    // Worked: 200*255 >> 8 is 199; (200*128 + 100*128) >> 8 is 150; mask 255 gives 0 over a 255
    // source and 255 over 255; (10*1 + 20*255) >> 8 is 5110 >> 8, 19.
    const Case cases[] = {{200, 0, 255, 199}, {200, 100, 128, 150}, {0, 255, 255, 0}, {255, 255, 255, 255}, {10, 20, 1, 19}};
    for (const Case& c : cases) {
        MaskedImage image(filled(3, 3, gfx::rgb(std::uint8_t(c.src), 0, 0)), std::uint8_t(c.mask));
        gfx::Bitmap dst = filled(3, 3, gfx::rgb(std::uint8_t(c.dst), 0, 0));
        CopyMaskedRect(dst.rect(), image.picture(), dst, image.entry, false, kNoParent, gfx::kKeyColor, image.bitmap);
        EXPECT_EQ(gfx::red(dst.pixel24(1, 1)), c.expected) << c.dst << " " << c.src << " " << c.mask;
    }
}

TEST(CopyMaskedRect, KeyPixelsShowTheParentOrItsColour)
{
    gfx::Bitmap picture = filled(4, 4, gfx::rgb(0, 0, 0));
    picture.setPixel24(1, 1, gfx::kKeyColor);
    MaskedImage image(picture, 0);
    gfx::Bitmap parent = noise(8, 8, 3);
    struct Case {
        bool show;
        TsParentCache cache;
        gfx::Color parentColor;
        gfx::Color expected;
    };
    // The key at picture (1,1) lands on destination (2,2). A ready cache at (2,3) shows parent
    // (4,5). A cache not ready gives the parent colour, here the key itself in the third case.
    // With the parent hidden the key is mixed at mask 0, so its own colour is copied. A cache at
    // (7,7) would read (9,9), outside the 8x8 parent, so 0x505050 stays.
    const Case cases[] = {
        {true, {&parent, 2, 3, true}, 0x00FF00, parent.pixel24(2 + 2, 3 + 2)},
        {true, {&parent, 2, 3, false}, 0x00FF00, 0x00FF00},
        {true, {nullptr, 0, 0, false}, gfx::kKeyColor, gfx::kKeyColor},
        {false, {&parent, 2, 3, true}, 0x00FF00, gfx::kKeyColor},  // mixed like any pixel, mask 0
        {true, {&parent, 7, 7, true}, 0x00FF00, 0x505050},         // outside the cache: left alone
    };
    for (const Case& c : cases) {
        gfx::Bitmap dst = filled(6, 6, 0x505050);
        CopyMaskedRect({1, 1, 5, 5}, image.picture(), dst, image.entry, c.show, c.cache, c.parentColor, image.bitmap);
        EXPECT_EQ(dst.pixel24(2, 2), c.expected) << c.show << " " << c.cache.Ready;
        // Destination (1,1) takes the black picture pixel (0,0) in every case.
        EXPECT_EQ(dst.pixel24(1, 1), 0u);
    }
}

TEST(CopyMaskedRect, ClipsBothRectanglesTogether)
{
    gfx::Bitmap picture = CreateBmp24(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) picture.setPixel24(x, y, gfx::rgb(std::uint8_t(16 * y + x + 1), 0, 0));
    MaskedImage image(picture, 0);

    gfx::Bitmap dst = filled(3, 3, 0);
    // Negative destination edges move the source in by as much.
    CopyMaskedRect({-1, -2, 3, 2}, image.picture(), dst, image.entry, false, kNoParent, gfx::kKeyColor, image.bitmap);
    // Left -1 and top -2 start the source at (1,2) and clip the destination to columns 0-2 and
    // rows 0-1, so (2,1) takes picture (3,3) and row 2 keeps its 0.
    EXPECT_EQ(dst.pixel24(0, 0), picture.pixel24(1, 2));
    EXPECT_EQ(dst.pixel24(2, 1), picture.pixel24(3, 3));
    EXPECT_EQ(dst.pixel24(0, 2), 0u);

    // A source rectangle reaching into the mask half would read mask rows past the bitmap: cut.
    gfx::Bitmap low = filled(4, 8, 0);
    // Rows 2 and 3 have their masks at rows 6 and 7 of the 8-row bitmap; row 4 would need row 8,
    // so only two rows reach low rows 0 and 1.
    CopyMaskedRect({0, 0, 4, 8}, {0, 2, 4, 10}, low, image.entry, false, kNoParent, gfx::kKeyColor, image.bitmap);
    EXPECT_EQ(low.pixel24(0, 1), picture.pixel24(0, 3));
    EXPECT_EQ(low.pixel24(0, 2), 0u);  // its mask row would lie beyond the source
    // Rectangles wholly outside do nothing.
    const gfx::Bitmap before = low;
    // The first destination rectangle starts past the 4x8 bitmap, and the second source rectangle
    // starts past the picture's 4 columns.
    CopyMaskedRect({9, 9, 20, 20}, image.picture(), low, image.entry, true, kNoParent, gfx::kKeyColor, image.bitmap);
    CopyMaskedRect({0, 0, 4, 4}, {5, 0, 9, 4}, low, image.entry, true, kNoParent, gfx::kKeyColor, image.bitmap);
    EXPECT_EQ(low, before);
}

TEST(CopyMaskedRect, WideRowsShowTheParentExactlyAtKeyPixels)
{
    // Keys scattered over a row long enough for whole blocks, a half mask elsewhere.
    gfx::Bitmap picture = noise(70, 3, 8);
    // Keys at columns 2, 13, 24 and so on, and at 69, the last pixel, so they fall inside blocks
    // and in the tail.
    for (int x = 0; x < 70; ++x)
        if (x % 11 == 2 || x == 69) picture.setPixel24(x, 1, gfx::kKeyColor);
    MaskedImage image(picture, 128);
    const gfx::Bitmap parent = noise(80, 10, 2);
    // At offset (5,4) the rows reach parent columns 5 to 74 and rows 4 to 6 of its 80x10, so every
    // key finds a parent pixel.
    const TsParentCache cache{&parent, 5, 4, true};
    gfx::Bitmap dst = noise(70, 3, 1);
    const gfx::Bitmap before = dst;
    CopyMaskedRect(dst.rect(), image.picture(), dst, image.entry, true, cache, gfx::kKeyColor, image.bitmap);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 70; ++x) {
            const gfx::Color s = picture.pixel24(x, y), d = before.pixel24(x, y);
            gfx::Color want = parent.pixel24(5 + x, 4 + y);
            if (s != gfx::kKeyColor) {
                auto mix = [](int dc, int sc) { return std::uint8_t((dc * 128 + sc * 128) >> 8); };
                want = gfx::rgb(mix(gfx::red(d), gfx::red(s)), mix(gfx::green(d), gfx::green(s)), mix(gfx::blue(d), gfx::blue(s)));
            }
            ASSERT_EQ(dst.pixel24(x, y), want) << x << "," << y;
        }
}

TEST(CopyMaskedRect, EveryMaskAndPairOfBytesMatchesTheFormulaWithAndWithoutTheParent)
{
    // Pixel (x, y) mixes destination byte x with picture byte y; the mask is one value per call.
    // With the parent shown the rows take the one-pass path that also looks for keys.
    gfx::Bitmap picture = CreateBmp24(256, 256), base = CreateBmp24(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            picture.setPixel24(x, y, gfx::rgb(std::uint8_t(y), std::uint8_t(y), std::uint8_t(y)));
            base.setPixel24(x, y, gfx::rgb(std::uint8_t(x), std::uint8_t(x), std::uint8_t(x)));
        }
    const gfx::Bitmap parent = noise(256, 256, 4);
    const TsParentCache cache{&parent, 0, 0, true};
    // m runs 0, 3, ..., 255, both ends included. The red byte row(y)[3x+2] must be (x*m +
    // y*(256-m)) / 256, never negative, so equal to the shift; grey pixels are never the fuchsia
    // key, so showing the parent must not change a byte.
    for (int m = 0; m < 256; m += 3) {
        const MaskedImage image(picture, std::uint8_t(m));
        for (const bool showParent : {false, true}) {
            gfx::Bitmap dst = base;
            CopyMaskedRect(dst.rect(), image.picture(), dst, image.entry, showParent, cache, gfx::kKeyColor, image.bitmap);
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x)
                    ASSERT_EQ(dst.row(y)[3 * x + 2], ((x - y) * m + y * 256) / 256)
                        << "mask " << m << " d " << x << " s " << y << " parent " << showParent;
        }
    }
}

TEST(CopyMaskedRect, RandomRowsMatchAPlainPixelByPixelMix)
{
    // Widths and offsets land keys in every place of the wide steps and their tails (a pixel
    // straddling two vectors included); the parent covers part of the rows, all, or none.
    std::mt19937 random(15);
    auto below = [&](int n) { return int(random() % unsigned(n)); };
    const gfx::Bitmap parent = noise(90, 40, 7);
    const gfx::Color parentColor = 0x2468AC;
    for (int round = 0; round < 300; ++round) {
        const int pw = 1 + below(110), ph = 1 + below(12);
        gfx::Bitmap picture = noise(pw, ph, unsigned(round));
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < pw; ++x)
                if (below(8) == 0) picture.setPixel24(x, y, gfx::kKeyColor);
        // Random mask bytes below the picture.
        gfx::Bitmap source = CreateBmp24(pw, 2 * ph);
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < pw; ++x) {
                source.setPixel24(x, y, picture.pixel24(x, y));
                // Mask bytes are random per channel, so each channel of a pixel mixes with its own
                // weight.
                source.setPixel24(x, y + ph, gfx::Color(random() & 0xFFFFFF));
            }
        skin::TsMaskData entry;
        entry.SourceRect = source.rect();
        entry.MaskType = 1;
        const int sx = below(pw), sy = below(ph);
        // The w x h source rectangle starting at (sx, sy) always fits in the picture half.
        const int w = 1 + below(pw - sx), h = 1 + below(ph - sy);
        const gfx::Bitmap before = noise(w + 5, h + 3, unsigned(round) + 1000);
        const int dx = below(6), dy = below(4);
        const int cw = std::min(w, before.width() - dx), chh = std::min(h, before.height() - dy);
        const bool showParent = below(4) != 0;
        // Ready with a random offset covering the rows partly, wholly or not at all; not ready, so
        // shown keys take parentColor; and no bitmap but marked ready.
        const TsParentCache caches[] = {{&parent, below(100) - 50, below(50) - 25, true},
                                        {&parent, 3, 2, false},
                                        {nullptr, 0, 0, true}};
        const TsParentCache& cache = caches[below(3)];

        gfx::Bitmap dst = before;
        CopyMaskedRect(gfx::Rect::fromSize(dx, dy, w, h), gfx::Rect::fromSize(sx, sy, w, h), dst, entry, showParent, cache,
                       parentColor, source);
        for (int y = 0; y < dst.height(); ++y)
            for (int x = 0; x < dst.width(); ++x) {
                gfx::Color want = before.pixel24(x, y);
                const int i = x - dx, j = y - dy;
                if (i >= 0 && j >= 0 && i < cw && j < chh) {
                    const gfx::Color s = source.pixel24(sx + i, sy + j), m = source.pixel24(sx + i, sy + ph + j);
                    // A shown key takes the parent pixel at cache offset plus destination position
                    // when the cache is usable, or nothing outside it; parentColor when not ready;
                    // and stays when ready but not usable. Other pixels, hidden keys included, are
                    // mixed with their mask.
                    if (showParent && s == gfx::kKeyColor) {
                        const int px = cache.X + x, py = cache.Y + y;
                        if (cache.usable()) {
                            if (px >= 0 && py >= 0 && px < parent.width() && py < parent.height()) want = parent.pixel24(px, py);
                        } else if (!cache.Ready) {
                            want = parentColor;
                        }
                    } else {
                        auto mix = [](int dc, int sc, int mc) { return std::uint8_t((dc * mc + sc * (256 - mc)) >> 8); };
                        want = gfx::rgb(mix(gfx::red(want), gfx::red(s), gfx::red(m)), mix(gfx::green(want), gfx::green(s), gfx::green(m)),
                                        mix(gfx::blue(want), gfx::blue(s), gfx::blue(m)));
                    }
                }
                ASSERT_EQ(dst.pixel24(x, y), want) << "round " << round << " at " << x << "," << y;
            }
    }
}

TEST(MixRowFindingKeys, EveryVersionMixesAndFindsTheKeysOfRandomRowsAsTheMaskRowMixes)
{
    // Lengths around the block sizes, keys from none to all, near misses among them; each key
    // must come back in order with the destination pixel it lay over, and the mix without
    // keys must give the same bytes.
    std::mt19937 random(33);
    const std::uint8_t key[3] = {0xFF, 0x00, 0xFF};
    for (RowIsa isa : runnableIsas())
        for (int round = 0; round < 400; ++round) {
            const int pixels = int(random() % 200);
            const unsigned density = random() % 5;  // keys in 0, 1/8 .. all of the pixels
            const std::size_t bytes = 3 * std::size_t(pixels);
            std::vector<std::uint8_t> picture(bytes), mask(bytes), dst(bytes);
            for (std::size_t k = 0; k < bytes; ++k) {
                // A third of the bytes copy the key byte for their place in the pixel, giving near
                // misses that a match on fewer than three bytes would take for keys.
                picture[k] = random() % 3 == 0 ? key[k % 3] : std::uint8_t(random());
                mask[k] = std::uint8_t(random());
                dst[k] = std::uint8_t(random());
            }
            for (int p = 0; p < pixels; ++p)
                if (density == 4 || (density > 0 && random() % (16u >> density) == 0))
                    std::copy(key, key + 3, &picture[3 * std::size_t(p)]);
            std::vector<std::uint8_t> want(bytes);
            std::vector<int> wantColumns;
            // Every byte is mixed, key or not; keys are only reported besides.
            for (std::size_t k = 0; k < bytes; ++k) want[k] = std::uint8_t((dst[k] * mask[k] + picture[k] * (256 - mask[k])) >> 8);
            for (int p = 0; p < pixels; ++p)
                if (std::equal(key, key + 3, &picture[3 * std::size_t(p)])) wantColumns.push_back(p);

            const std::vector<std::uint8_t> before = dst;
            std::vector<std::uint8_t> plain = dst;
            // maskRowOn takes its length in bytes while mixRowFindingKeys takes pixels; the key
            // buffer has room for every pixel being one.
            maskRowOn(isa, plain.data(), picture.data(), mask.data(), int(bytes));
            ASSERT_EQ(plain, want) << "version " << int(isa) << " round " << round << " without keys";
            std::vector<KeyPixel> keys(static_cast<std::size_t>(pixels));
            const int found = mixRowFindingKeys(isa, dst.data(), picture.data(), mask.data(), pixels, keys.data());
            ASSERT_EQ(dst, want) << "version " << int(isa) << " round " << round;
            ASSERT_EQ(found, int(wantColumns.size())) << "version " << int(isa) << " round " << round;
            for (int n = 0; n < found; ++n) {
                const KeyPixel& k = keys[std::size_t(n)];
                ASSERT_EQ(k.column, wantColumns[std::size_t(n)]) << "version " << int(isa) << " round " << round;
                // Each reported key must carry the destination bytes from before the mix at its
                // column.
                ASSERT_TRUE(std::equal(k.before, k.before + 3, &before[3 * std::size_t(k.column)]))
                    << "version " << int(isa) << " round " << round << " column " << k.column;
            }
        }
}

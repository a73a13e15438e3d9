/*
 * Tests copies that skip pixels of the key colour. CopyTransRect leaves the destination under key
 * pixels. CopyTransRectParent fills them from a parent cache when the parent is shown and the
 * cache reaches them. KeyedRows copies raw rows on each runnable instruction set. Each test builds
 * patterned or seeded random inputs, runs the copy and checks every pixel against a plain loop
 * that states the rule.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "paint/raster/key_copy.h"
#include "paint/raster/key_row.h"
#include "raster_fixture.h"

using namespace paint;
using paint_test::filled;
using paint_test::noise;
using paint_test::runnableIsas;

namespace {
// A picture with a fuchsia frame and a few key pixels inside.
gfx::Bitmap keyedPicture(int w, int h)
{
    // Seeded noise, then the key colour on the one-pixel frame, on pixels where x*y mod 7 is 3,
    // and on columns 21 to 36, a run of sixteen keys in every row.
    gfx::Bitmap b = noise(w, h, 9);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1 || (x * y) % 7 == 3 || (x > 20 && x < 37)) b.setPixel24(x, y, gfx::kKeyColor);
    return b;
}
}  // namespace

TEST(CopyTransRect, KeyPixelsNeverChangeTheDestination)
{
    // Wide enough for whole blocks of sixteen pixels with and without keys.
    const gfx::Bitmap src = keyedPicture(53, 11);
    // Offsets at zero, inside, negative and near the far corner clip the 53x11 source on each side
    // of the 55x12 destination in turn.
    for (gfx::Point at : {gfx::Point{0, 0}, gfx::Point{3, 2}, gfx::Point{-4, -5}, gfx::Point{8, 9}}) {
        gfx::Bitmap dst = noise(55, 12, 4);
        const gfx::Bitmap before = dst;
        // The rectangle is inclusive: right 52 and bottom 10 are the source's last column and row,
        // so all of it is copied.
        CopyTransRect(dst, src, at.x, at.y, gfx::kKeyColor, {0, 0, 52, 10});
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 53; ++x) {
                const int dx = at.x + x, dy = at.y + y;
                if (dx < 0 || dy < 0 || dx >= 55 || dy >= 12) continue;
                const gfx::Color want = src.pixel24(x, y) == gfx::kKeyColor ? before.pixel24(dx, dy) : src.pixel24(x, y);
                ASSERT_EQ(dst.pixel24(dx, dy), want) << dx << "," << dy;
            }
    }
}

TEST(CopyTransRect, RectangleCutToTheSourceAndNoKeyCopiesAll)
{
    const gfx::Bitmap src = keyedPicture(5, 5);
    gfx::Bitmap dst = filled(8, 8, 0);
    // 0xFFFFFFFF has bits above the 24 colour bits set, so no pixel equals it and even the fuchsia
    // frame is copied.
    CopyTransRect(dst, src, 1, 1, 0xFFFFFFFFu, {-3, -3, 40, 40});  // negative edges to 0, far edges to 4
    // Source (0,0) lands at (1,1) and (2,2) at (3,3); destination (6,6) would need source (5,5),
    // past the clipped right edge 4, so it keeps its 0.
    EXPECT_EQ(dst.pixel24(1, 1), gfx::kKeyColor);
    EXPECT_EQ(dst.pixel24(3, 3), src.pixel24(2, 2));
    EXPECT_EQ(dst.pixel24(6, 6), 0u);
}

TEST(CopyTransRectParent, KeyPixelsShowTheParentWhereTheCacheReaches)
{
    // Key pixels are column 0 and (3,2); placed at (1,1) they land on destination column 1 and at
    // (4,3).
    gfx::Bitmap src = filled(4, 3, 0x111111);
    for (int y = 0; y < 3; ++y) src.setPixel24(0, y, gfx::kKeyColor);
    src.setPixel24(3, 2, gfx::kKeyColor);
    gfx::Bitmap parent = noise(6, 5, 7);

    // Each case names the destination pixel to probe and, when it must come from the parent, the
    // parent pixel it must equal: cache offset plus destination position.
    struct Case {
        TsParentCache cache;
        bool show;
        gfx::Point probe;
        bool fromParent;   // else untouched
        gfx::Point parentAt;
    };
    // Cache (2,1) with probe (1,1) reads parent (3,2); cache (1,1) with probe (4,3) reads (5,4),
    // the 6x5 parent's last pixel. The failing cases would read row 5, column -2 or column 7, or
    // lack readiness, the flag or the bitmap.
    const Case cases[] = {
        {{&parent, 2, 1, true}, true, {1, 1}, true, {3, 2}},
        {{&parent, 1, 1, true}, true, {4, 3}, true, {5, 4}},
        {{&parent, 2, 1, false}, true, {1, 1}, false, {}},    // not ready
        {{&parent, 2, 1, true}, false, {1, 1}, false, {}},    // flag clear
        {{nullptr, 2, 1, true}, true, {1, 1}, false, {}},     // no bitmap
        {{&parent, 2, 3, true}, true, {1, 2}, false, {}},     // row below the cache
        {{&parent, -3, 0, true}, true, {1, 1}, false, {}},    // column left of the cache
        {{&parent, 3, 0, true}, true, {4, 3}, false, {}},     // column past its right edge
    };
    for (const Case& c : cases) {
        gfx::Bitmap dst = filled(6, 5, 0x777777);
        CopyTransRectParent(dst, src, 1, 1, c.show, c.cache, gfx::kKeyColor, {0, 0, 3, 2});
        const gfx::Color want = c.fromParent ? parent.pixel24(c.parentAt.x, c.parentAt.y) : 0x777777u;
        EXPECT_EQ(dst.pixel24(c.probe.x, c.probe.y), want) << "cache " << c.cache.X << "," << c.cache.Y;
        // Destination (2,1) takes source (1,0), a plain pixel, whatever the cache.
        EXPECT_EQ(dst.pixel24(2, 1), 0x111111u);
    }
}

TEST(CopyTransRectParent, RandomRowsMatchAPlainPixelByPixelCopy)
{
    // Rows wide enough for blocks of sixteen with keys among them, placed anywhere, over a
    // parent that covers them partly, wholly or not at all.
    std::mt19937 random(15);
    auto between = [&](int lo, int hi) { return lo + int(random() % unsigned(hi - lo + 1)); };
    const gfx::Bitmap parent = noise(80, 30, 5);
    for (int round = 0; round < 200; ++round) {
        gfx::Bitmap src = noise(between(2, 70), between(2, 8), unsigned(round));
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x)
                if (between(0, 5) == 0) src.setPixel24(x, y, gfx::kKeyColor);
        const gfx::Bitmap before = noise(between(2, 75), between(2, 10), unsigned(round) + 500);
        const int x = between(-10, 20), y = between(-4, 6);
        const gfx::Rect inclusive{between(-5, 30), between(-3, 5), between(0, 75), between(0, 9)};
        const bool show = between(0, 3) != 0;
        // One cache in five has no bitmap and one in five is not ready; the offset ranges from
        // well left of or above the destination to well past it.
        const TsParentCache cache{between(0, 4) ? &parent : nullptr, between(-20, 30), between(-8, 15), between(0, 4) != 0};
        gfx::Bitmap dst = before;
        CopyTransRectParent(dst, src, x, y, show, cache, gfx::kKeyColor, inclusive);

        gfx::Bitmap want = before;
        // Reference: clip the inclusive rectangle to the source, map (sx, sy) to (x + sx - left, y
        // + sy - top), skip what falls outside, copy plain pixels, and fill key pixels from the
        // parent only when shown, usable and inside it; other keys keep the old pixel.
        const int left = std::max(inclusive.left, 0), top = std::max(inclusive.top, 0);
        for (int sy = top; sy <= std::min(inclusive.bottom, src.height() - 1); ++sy)
            for (int sx = left; sx <= std::min(inclusive.right, src.width() - 1); ++sx) {
                const int dx = x + sx - left, dy = y + sy - top;
                if (dx < 0 || dy < 0 || dx >= want.width() || dy >= want.height()) continue;
                if (src.pixel24(sx, sy) != gfx::kKeyColor) {
                    want.setPixel24(dx, dy, src.pixel24(sx, sy));
                    continue;
                }
                const int px = cache.X + dx, py = cache.Y + dy;
                if (show && cache.usable() && px >= 0 && py >= 0 && px < parent.width() && py < parent.height())
                    want.setPixel24(dx, dy, parent.pixel24(px, py));
            }
        for (int py = 0; py < dst.height(); ++py)
            for (int px = 0; px < dst.width(); ++px)
                ASSERT_EQ(dst.pixel24(px, py), want.pixel24(px, py)) << "round " << round << " at " << px << "," << py;
    }
}

TEST(KeyedRows, EveryVersionMatchesAPixelByPixelCopyOnRandomRows)
{
    // Lengths around the block sizes, keys from none to all, often in runs or across the
    // vectors' edges, and `behind` either another row or the destination itself.
    std::mt19937 random(21);
    constexpr gfx::Color kKey = 0x12FF00;
    // Pixels lie in memory as blue, green, red bytes, so the key is matched as that byte triple.
    const std::uint8_t key[3] = {gfx::blue(kKey), gfx::green(kKey), gfx::red(kKey)};  // as the bytes lie
    for (RowIsa isa : runnableIsas()) {
        const KeyedRows rows(kKey);
        for (int round = 0; round < 400; ++round) {
            const int pixels = int(random() % 150);
            // Density 0 gives no keys, 1 to 3 give one chance in 8, 4 and 2 (16 >> density), and 4
            // makes every pixel a key.
            const unsigned density = random() % 5;  // keys in 0, 1/8 .. all of the pixels
            std::vector<std::uint8_t> src(3 * std::size_t(pixels)), dst(src.size()), behind(src.size());
            for (std::size_t k = 0; k < src.size(); ++k) {
                // Near misses too: bytes of the key where the pixel is not one.
                src[k] = random() % 3 == 0 ? key[k % 3] : std::uint8_t(random());
                dst[k] = std::uint8_t(random());
                behind[k] = std::uint8_t(random());
            }
            for (int p = 0; p < pixels; ++p)
                if (density == 4 || (density > 0 && random() % (16u >> density) == 0)) std::copy(key, key + 3, &src[3 * std::size_t(p)]);
            // On even rounds behind is the destination itself, so a key pixel must leave its bytes
            // as they were; on odd rounds it takes the bytes of behind.
            const bool own = round % 2 == 0;
            std::vector<std::uint8_t> want = dst;
            for (int p = 0; p < pixels; ++p) {
                const std::size_t at = 3 * std::size_t(p);
                const bool isKey = std::equal(key, key + 3, &src[at]);
                if (!isKey) std::copy(&src[at], &src[at] + 3, &want[at]);
                else if (!own) std::copy(&behind[at], &behind[at] + 3, &want[at]);
            }
            rows.copy(isa, dst.data(), src.data(), own ? dst.data() : behind.data(), pixels);
            ASSERT_EQ(dst, want) << "version " << int(isa) << " round " << round << " pixels " << pixels;
        }
    }
}

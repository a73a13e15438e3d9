/*
 * Checks the 24-bit raster blending routines: the row reader, the weighted sum of two bitmaps
 * whole or through a rectangle, percentage blends of a colour into an inclusive rectangle, colour
 * mixing, keyed blending and greyscale. Hand-picked cases pin clipping, rounding and refused
 * input. Exhaustive and seeded random sweeps compare every byte with an integer or floating-point
 * reference formula. The row-blend and colour-share tests repeat for each instruction-set version
 * that runnableIsas reports, so each version must match the same reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "paint/raster/blend.h"
#include "paint/raster/blend_row.h"
#include "paint/raster/color_share.h"
#include "paint/raster/fast24.h"
#include "raster_fixture.h"

using namespace paint;
using paint_test::countDiffering;
using paint_test::filled;
using paint_test::noise;
using paint_test::runnableIsas;

TEST(Fast24, RefusesBitmapsUnderTwoPixelsAndReadsThroughTheRowDelta)
{
    TacFast24 reader;
    // A one-row bitmap is refused and leaves the reader's Width at 0; the next line refuses a
    // one-column bitmap too.
    EXPECT_FALSE(reader.Attach(CreateBmp24(5, 1)));
    EXPECT_EQ(reader.Width, 0);
    EXPECT_FALSE(reader.Attach(CreateBmp24(1, 5)));

    gfx::Bitmap b = CreateBmp24(3, 2);
    // Bottom-up rows make the row delta negative, so reading (2, 1) back proves Pixel steps
    // between rows by the delta rather than by a positive stride.
    ASSERT_LT(b.rowDelta(), 0);  // working bitmaps are bottom-up
    b.setPixel24(2, 1, 0x123456);
    ASSERT_TRUE(reader.Attach(b));
    EXPECT_EQ(reader.Pixel(2, 1), 0x123456u);

    // Blends needing a 1-pixel-high bitmap do nothing.
    gfx::Bitmap thin = filled(4, 1, 0x101010);
    const gfx::Bitmap before = thin;
    // Weight 0 with a white source would turn 0x101010 into 0xFEFEFE, so an unchanged bitmap shows
    // that neither call touched it.
    SumBitmaps(thin, filled(4, 1, gfx::kWhite), 0);
    SumBitmapRect(thin, filled(4, 1, gfx::kWhite), 0, {0, 0}, {0, 0, 4, 1});
    EXPECT_EQ(thin, before);
}

// With both bytes 255 the sum is 255 * w + 255 * (255 - w) + 127 = 65152 for every w, and 65152 /
// 256 = 254.5 truncates to 254.
TEST(SumBitmaps, DividesBy256SoWhiteOnWhiteGives254AtAnyWeight)
{
    for (int w : {0, 1, 127, 128, 255}) {
        gfx::Bitmap dst = filled(3, 3, gfx::kWhite);
        SumBitmaps(dst, filled(3, 3, gfx::kWhite), std::uint8_t(w));
        EXPECT_EQ(dst.pixel24(1, 1), 0xFEFEFEu) << "weight " << w;
    }
}

TEST(SumBitmaps, WeightZeroTakesTheSourceLessTheDivisorsLoss)
{
    // (S * 255 + 127) >> 8 is S up to 127 and S - 1 above: the source, bar the 256 divisor.
    const gfx::Bitmap src = noise(17, 9, 1);
    gfx::Bitmap dst = noise(17, 9, 2);
    // The two noise seeds differ, so matching the source-only formula shows the destination's own
    // bytes play no part at weight 0. Example: s = 200 gives (51000 + 127) >> 8 = 199, while s =
    // 127 gives 32512 >> 8 = 127.
    SumBitmaps(dst, src, 0);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 17; ++x)
            for (int c = 0; c < 3; ++c) {
                const int s = src.row(y)[3 * x + c];
                ASSERT_EQ(dst.row(y)[3 * x + c], s > 127 ? s - 1 : s) << x << "," << y;
            }
}

TEST(SumBitmaps, DifferentSizesLeaveTheDestination)
{
    gfx::Bitmap dst = noise(8, 8, 3);
    const gfx::Bitmap before = dst;
    // An 8 x 9 source against an 8 x 8 destination: a size mismatch must leave every destination
    // byte as it was.
    SumBitmaps(dst, noise(8, 9, 4), 10);
    EXPECT_EQ(dst, before);
}

TEST(SumBitmapRect, HonoursTheSourceTopAndClipsEveryEdge)
{
    // Source rows carry their own grey so a wrong row shows.
    gfx::Bitmap src = CreateBmp24(6, 30);
    // Row y is red 8 * y, from 0 at row 0 to 232 at row 29, so a probe's red value names the
    // source row it came from.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 6; ++x) src.setPixel24(x, y, gfx::rgb(std::uint8_t(8 * y), 0, 0));
    auto redAt = [](const gfx::Bitmap& b, int x, int y) { return gfx::red(b.pixel24(x, y)); };
    // weight 0: D := (S * 255 + 127) >> 8
    auto mixed = [](int s) { return (s * 255 + 127) >> 8; };

    struct Case {
        gfx::Point at;
        gfx::Rect source;
        gfx::Point probe;   // a destination pixel
        int sourceRow;      // the source row it must show, -1 untouched
    };
    // The source rectangle's right and bottom are exclusive: {0, 10, 6, 20} copies rows 10..19
    // into destination rows 0..9, and row 10 stays black. A point at y = -3 drops the first three
    // source rows, so destination row 0 shows row 13. Source {0, 25, 6, 40} is cut to rows 25..29,
    // which reach destination rows 8..12.
    const Case cases[] = {
        {{0, 0}, {0, 10, 6, 20}, {0, 0}, 10},
        {{0, 0}, {0, 10, 6, 20}, {0, 9}, 19},
        {{0, 0}, {0, 10, 6, 20}, {0, 10}, -1},
        {{2, -3}, {0, 10, 6, 20}, {2, 0}, 13},   // negative point moves the source top down
        {{5, 0}, {0, 0, 6, 30}, {5, 3}, 3},      // cut at the destination's right edge
        {{0, 0}, {-4, -4, 3, 3}, {2, 2}, 2},     // negative source edges become 0
        {{0, 8}, {0, 25, 6, 40}, {0, 12}, 29},   // cut to the source's bottom
        {{0, 8}, {0, 25, 6, 40}, {0, 13}, -1},
        {{7, 0}, {0, 0, 6, 30}, {5, 5}, -1},     // point beyond the destination
    };
    for (const Case& c : cases) {
        gfx::Bitmap dst = filled(6, 16, 0);
        SumBitmapRect(dst, src, 0, c.at, c.source);
        // Example: row 13 is red 104, and (104 * 255 + 127) >> 8 = 26647 >> 8 = 104; row 29 is
        // 232, giving 59287 >> 8 = 231.
        const int expected = c.sourceRow < 0 ? 0 : mixed(8 * c.sourceRow);
        EXPECT_EQ(redAt(dst, c.probe.x, c.probe.y), expected)
            << "at " << c.at.x << "," << c.at.y << " probe " << c.probe.x << "," << c.probe.y;
    }
}

TEST(BlendColorRect, InclusiveRectangleClippedAndRoundedToEven)
{
    gfx::Bitmap big = filled(20, 20, 0x404040);
    const gfx::Bitmap bigBefore = big;
    // The rectangle is inclusive: 0..10 on both axes is 11 x 11 = 121 pixels on the 20 x 20
    // bitmap, clipped to 10 x 10 = 100 on the smaller one.
    BlendColorRect(big, {0, 0, 10, 10}, 50, 0);
    EXPECT_EQ(countDiffering(big, bigBefore), 121);

    gfx::Bitmap small = filled(10, 10, 0x404040);
    const gfx::Bitmap smallBefore = small;
    BlendColorRect(small, {0, 0, 10, 10}, 50, 0);
    EXPECT_EQ(countDiffering(small, smallBefore), 100);

    gfx::Bitmap off = filled(10, 10, 0x404040);
    // {-5, -5, 0, 0} clips down to pixel (0, 0) alone, and {10, 10, 30, 30} lies wholly outside,
    // so exactly one pixel changes.
    BlendColorRect(off, {-5, -5, 0, 0}, 50, 0);
    BlendColorRect(off, {10, 10, 30, 30}, 50, 0);
    EXPECT_EQ(countDiffering(off, smallBefore), 1);

    struct Case {
        int old, percent, colour, expected;
    };
    // percent is the share kept from the old value. For example, 40 % of 100 plus 60 % of 200
    // gives 160, and 150 % of 255 is 382.5, which is held to 255.
    const Case cases[] = {
        {1, 50, 0, 0},      // 0.5 to even
        {3, 50, 0, 2},      // 1.5 to even
        {5, 50, 0, 2},      // 2.5 to even
        {200, 100, 0, 200}, // all of the old stays
        {200, 0, 7, 7},
        {100, 40, 200, 160},
        {255, 150, 0, 255}, // out-of-range shares are held to a byte
    };
    for (const Case& c : cases) {
        gfx::Bitmap b = filled(2, 2, gfx::rgb(std::uint8_t(c.old), 0, 0));
        // The inclusive rectangle {0, 0, 1, 1} reaches (1, 1), the corner probed next.
        BlendColorRect(b, {0, 0, 1, 1}, c.percent, gfx::rgb(std::uint8_t(c.colour), 0, 0));
        EXPECT_EQ(gfx::red(b.pixel24(1, 1)), c.expected) << c.old << " " << c.percent << " " << c.colour;
    }
}

TEST(MixColors, RoundsPerChannelAndKeepsTheHighByte)
{
    // The first colour's top byte passes through unchanged while each channel is mixed.
    EXPECT_EQ(MixColors(0x01000000 | gfx::rgb(10, 20, 30), gfx::rgb(0, 0, 0), 0.5), 0x01000000 | gfx::rgb(5, 10, 15));
    // Halves round to even in each channel: 0.5 to 0, 1.5 to 2 and 127.5 to 128. The factor
    // weights the first colour, so factor 0 gives the second colour exactly.
    EXPECT_EQ(MixColors(gfx::rgb(1, 3, 255), gfx::rgb(0, 0, 0), 0.5), gfx::rgb(0, 2, 128));
    EXPECT_EQ(MixColors(gfx::kWhite, 0x123456, 0.0), 0x123456u);
}

TEST(BlendTransRect, MixesWithTheFactorSkipsKeysAndFollowsANegativeEdge)
{
    gfx::Bitmap src = filled(4, 4, gfx::rgb(100, 0, 0));
    src.setPixel24(1, 1, gfx::kKeyColor);
    gfx::Bitmap dst = filled(4, 4, gfx::rgb(200, 0, 0));
    // The factor weights the destination: 0.4 * 200 + 0.6 * 100 = 140. The key-coloured source
    // pixel at (1, 1) leaves the destination as it was.
    BlendTransRect(dst, 0, 0, gfx::kKeyColor, 0.4, {0, 0, 3, 3}, src);
    EXPECT_EQ(dst.pixel24(0, 0), gfx::rgb(140, 0, 0));  // 0.4 * 200 + 0.6 * 100
    EXPECT_EQ(dst.pixel24(1, 1), gfx::rgb(200, 0, 0));

    // No key: the fuchsia pixel mixes too.
    gfx::Bitmap all = filled(4, 4, 0);
    // 0xFFFFFFFF cannot equal any 24-bit pixel, so nothing is skipped; the key colour's 255
    // channels mixed half and half with 0 give 127.5, which rounds to 128.
    BlendTransRect(all, 0, 0, 0xFFFFFFFFu, 0.5, {0, 0, 3, 3}, src);
    EXPECT_EQ(all.pixel24(1, 1), gfx::rgb(128, 0, 128));

    // A left edge of -2 starts at source column 0 and moves the destination by 2.
    gfx::Bitmap shifted = filled(6, 4, 0);
    gfx::Bitmap ramp = CreateBmp24(4, 4);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) ramp.setPixel24(x, y, gfx::rgb(std::uint8_t(10 * (x + 1)), 0, 0));
    // With factor 0 the source is copied outright: source columns 0..3 land on destination columns
    // 2..5, and column 1 stays 0.
    BlendTransRect(shifted, 0, 0, 0xFFFFFFFFu, 0.0, {-2, 0, 3, 3}, ramp);
    EXPECT_EQ(shifted.pixel24(1, 0), 0u);
    EXPECT_EQ(shifted.pixel24(2, 0), gfx::rgb(10, 0, 0));
    EXPECT_EQ(shifted.pixel24(5, 0), gfx::rgb(40, 0, 0));

    // Far outside both bitmaps: nothing.
    const gfx::Bitmap before = shifted;
    // Offset (100, -100) puts the whole source outside the destination, and {10, 10, 30, 30}
    // starts beyond the 4 x 4 source.
    BlendTransRect(shifted, 100, -100, 0xFFFFFFFFu, 0.0, {0, 0, 3, 3}, ramp);
    BlendTransRect(shifted, 0, 0, 0xFFFFFFFFu, 0.0, {10, 10, 30, 30}, ramp);
    EXPECT_EQ(shifted, before);
}

TEST(GrayscaleBitmap, AveragesTheChannelsDownwards)
{
    gfx::Bitmap b = filled(2, 2, gfx::rgb(10, 20, 32));
    GrayscaleBitmap(b);
    // The channel sum 62 divided by 3 is 20.67, truncated to 20.
    EXPECT_EQ(b.pixel24(1, 1), gfx::rgb(20, 20, 20));  // 62 / 3
}

TEST(BlendColorRect, EveryShareAndOldValueMatchesTheRoundedFormula)
{
    // The fast integer path must agree with round(e * old + (1 - e) * colour) everywhere.
    gfx::Bitmap b = CreateBmp24(256, 2);
    // 101 shares times three colours times 256 old values; the colours give the channels different
    // targets, 0 and 255 among them.
    for (int p = 0; p <= 100; ++p)
        for (gfx::Color colour : {gfx::Color(0x000000), gfx::Color(0xFF7F01), gfx::Color(0x33CC99)}) {
            for (int v = 0; v < 256; ++v) {
                const std::uint8_t old = std::uint8_t(v);
                // Row 0 is refilled on each pass because the previous blend overwrote it; pixel v
                // holds old value v in every channel.
                b.setPixel24(v, 0, gfx::rgb(old, old, old));
            }
            // The inclusive rectangle {0, 0, 255, 0} covers exactly row 0; row 1 is not checked.
            BlendColorRect(b, {0, 0, 255, 0}, p, colour);
            const double e = p / 100.0;
            for (int v = 0; v < 256; ++v) {
                const gfx::Color got = b.pixel24(v, 0);
                // std::nearbyint in the default rounding mode sends halves to even, the same rule
                // the fixed cases above expect.
                auto want = [&](int c) { return int(std::nearbyint(e * v + (1.0 - e) * c)); };
                ASSERT_EQ(gfx::red(got), want(gfx::red(colour))) << "share " << p << " old " << v;
                ASSERT_EQ(gfx::green(got), want(gfx::green(colour))) << "share " << p << " old " << v;
                ASSERT_EQ(gfx::blue(got), want(gfx::blue(colour))) << "share " << p << " old " << v;
            }
        }
}

TEST(SumBitmaps, EveryWeightAndPairOfBytesMatchesTheFormula)
{
    // Pixel (x, y) mixes destination byte x with source byte y, so each call covers every pair.
    gfx::Bitmap src = CreateBmp24(256, 256), base = CreateBmp24(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            src.setPixel24(x, y, gfx::rgb(std::uint8_t(y), std::uint8_t(y), std::uint8_t(y)));
            base.setPixel24(x, y, gfx::rgb(std::uint8_t(x), std::uint8_t(x), std::uint8_t(x)));
        }
    // Each weight restarts from base, and only the green byte is checked because all three
    // channels hold the same value. Example: w = 128, d = 255, s = 0 gives (32640 + 127) / 256 =
    // 127.
    for (int w = 0; w < 256; ++w) {
        gfx::Bitmap dst = base;
        SumBitmaps(dst, src, std::uint8_t(w));
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                ASSERT_EQ(dst.row(y)[3 * x + 1], (x * w + y * (255 - w) + 127) / 256) << "weight " << w << " d " << x << " s " << y;
    }
}

TEST(BlendColorRect, RandomRectanglesMatchTheRoundedFormulaAndLeaveTheRestAlone)
{
    // Rectangles of any width and left edge, so that rows start on every channel and end in
    // every tail of the wide steps; shares a little outside 0..100 as well.
    std::mt19937 random(15);
    // between draws inclusive of both ends, and the fixed seed makes every round repeatable.
    auto between = [&](int lo, int hi) { return lo + int(random() % unsigned(hi - lo + 1)); };
    for (int round = 0; round < 300; ++round) {
        const gfx::Bitmap before = noise(between(1, 120), between(1, 6), unsigned(round));
        // Edges may fall outside the bitmap or come in reverse order. When left is after right, no
        // pixel qualifies and the whole bitmap must stay as it was.
        const gfx::Rect inclusive{between(-5, 125), between(-2, 7), between(-5, 125), between(-2, 7)};
        const int percent = between(-5, 105);
        const gfx::Color colour = random() & 0xFFFFFF;
        gfx::Bitmap b = before;
        BlendColorRect(b, inclusive, percent, colour);
        const double e = percent / 100.0;
        // Bytes sit blue, green, red in memory, so channel[c] is the colour's part for byte 3 * x
        // + c.
        const int channel[3] = {gfx::blue(colour), gfx::green(colour), gfx::red(colour)};
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                for (int c = 0; c < 3; ++c) {
                    const int old = before.row(y)[3 * x + c];
                    int want = old;
                    if (x >= inclusive.left && x <= inclusive.right && y >= inclusive.top && y <= inclusive.bottom)
                        want = std::clamp(int(std::nearbyint(e * old + (1.0 - e) * channel[c])), 0, 255);
                    ASSERT_EQ(b.row(y)[3 * x + c], want) << "round " << round << " at " << x << "," << y << " byte " << c;
                }
    }
}

TEST(BlendRow, EveryVersionMatchesTheFormulaOnRandomRowsOfAnyLength)
{
    // Lengths and starts around the vector widths, so that whole vectors and every tail run;
    // the overlapping rows must come out as a byte-after-byte mix reads them.
    std::mt19937 random(7);
    for (RowIsa isa : runnableIsas())
        for (int round = 0; round < 400; ++round) {
            const int bytes = int(random() % 200);
            // Round 0 uses weight 0 and round 1 uses weight 255, so both extremes are forced;
            // later rounds draw the weight at random.
            const unsigned weight = round < 2 ? 255u * unsigned(round) : random() % 256;
            std::vector<std::uint8_t> memory(600);
            for (std::uint8_t& b : memory) b = std::uint8_t(random());
            const int srcAt = int(random() % 40);
            // Every fourth round the destination starts 0..4 bytes after the source and overlaps
            // it. Otherwise it starts at 300 or later, clear of any source row, which ends at most
            // 39 + 199 bytes in.
            const int dstAt = round % 4 == 0 ? srcAt + int(random() % 5) : 300 + int(random() % 40);
            std::vector<std::uint8_t> want = memory;
            // The reference updates want in place in byte order, so with overlap a later source
            // read sees bytes already blended, and the tested version must reproduce that.
            for (int k = 0; k < bytes; ++k) {
                const int d = want[std::size_t(dstAt + k)], s = want[std::size_t(srcAt + k)];
                want[std::size_t(dstAt + k)] = std::uint8_t((d * int(weight) + s * (255 - int(weight)) + 127) / 256);
            }
            blendRowOn(isa, memory.data() + dstAt, memory.data() + srcAt, bytes, weight);
            // The whole 600-byte buffer is compared, so bytes outside the row must also stay
            // untouched.
            ASSERT_EQ(memory, want) << "version " << int(isa) << " round " << round << " bytes " << bytes;
        }
}

TEST(ColorShareRect, EveryVersionMatchesTheRoundedFormulaOnRandomRectangles)
{
    // Widths around the vector widths and any left edge, so that rows start on every channel
    // and every tail runs; every share, with colours holding exact halves.
    std::mt19937 random(9);
    for (RowIsa isa : runnableIsas())
        for (int round = 0; round < 300; ++round) {
            const gfx::Bitmap before = noise(1 + int(random() % 90), 1 + int(random() % 4), unsigned(round));
            const int left = int(random() % unsigned(before.width()));
            const int top = int(random() % unsigned(before.height()));
            // The rectangle is at least one pixel wide and high, and it never starts outside the
            // bitmap.
            const gfx::Rect r{left, top, left + 1 + int(random() % unsigned(before.width() - left)),
                              top + 1 + int(random() % unsigned(before.height() - top))};
            // Shares cycle through 0..100 by round number.
            const int share = round % 101;
            const gfx::Color colour = random() & 0xFFFFFF;
            gfx::Bitmap b = before;
            colorShareRect(isa, b, r, share, colour);
            const int channel[3] = {gfx::blue(colour), gfx::green(colour), gfx::red(colour)};
            for (int y = 0; y < b.height(); ++y)
                for (int x = 0; x < b.width(); ++x)
                    for (int c = 0; c < 3; ++c) {
                        const int old = before.row(y)[3 * x + c];
                        int want = old;
                        if (r.contains(gfx::Point{x, y})) {
                            // Doubled units keep halves exact, and want is floor(value / 100 +
                            // 0.5). Example: share 50, old 1, colour 0 gives twice = 100 and (100
                            // + 100) / 200 = 1, an exact half with an odd result, so it drops to
                            // 0.
                            const int twice = 2 * (share * old + (100 - share) * channel[c]);
                            want = (twice + 100) / 200;
                            if ((twice + 100) % 200 == 0 && want % 2 == 1) --want;  // exact half to even
                        }
                        ASSERT_EQ(b.row(y)[3 * x + c], want)
                            << "version " << int(isa) << " round " << round << " at " << x << "," << y << " byte " << c;
                    }
        }
}

/*
 * Tests the bitmap class: the depths and sizes it accepts, pixel addressing for top-down and
 * bottom-up rows, copy and move, equality by pixel value, palette expansion to 24 bits, fills, and
 * the copyPixels function that clips to both bitmaps. Bad input is checked by expecting
 * base::Error.
 */
#include "gfx/bitmap.h"

#include <gtest/gtest.h>

#include "base/error.h"

namespace gfx {
namespace {

// Depths 2 and 16 are refused, as are negative sides and any side above kMaxDimension. A square of
// kMaxDimension per side at 32 bits is refused too, though each side is within the limit.
TEST(Bitmap, RejectsBadDepthsAndSizes)
{
    struct Case {
        int w, h, bpp;
    } cases[] = {
        {4, 4, 2},   {4, 4, 16}, {-1, 4, 24}, {4, -1, 24}, {Bitmap::kMaxDimension + 1, 1, 24},
        {1, Bitmap::kMaxDimension + 1, 8}, {Bitmap::kMaxDimension, Bitmap::kMaxDimension, 32},
    };
    for (const Case& c : cases)
        EXPECT_THROW(Bitmap(c.w, c.h, c.bpp), base::Error) << c.w << "x" << c.h << "@" << c.bpp;
}

TEST(Bitmap, PixelAddressingFollowsRowOrder)
{
    for (RowOrder order : {RowOrder::TopDown, RowOrder::BottomUp}) {
        // Three pixels at 3 bytes each make 9 bytes, and the row is padded to a stride of 12.
        Bitmap b(3, 2, 24, order);
        b.setPixel24(1, 0, 0x112233);
        const std::uint8_t* lowest = b.bits();
        // Row 0 is the first row in memory only for a top-down bitmap.
        const std::uint8_t* row0 = order == RowOrder::TopDown ? lowest : lowest + b.stride();
        EXPECT_EQ(b.row(0), row0);
        // Pixel 1 starts at byte 3 of its row. The colour 0x112233 keeps its low byte as red, so
        // blue 0x11 comes first in memory.
        EXPECT_EQ(row0[3], 0x11);  // blue first
        EXPECT_EQ(b.stride(), 12u);
    }
}

TEST(Bitmap, CopiesAndMovesKeepTheirOwnRows)
{
    Bitmap a(5, 4, 24, RowOrder::BottomUp);
    a.fill(0x010203);
    a.setPixel24(4, 3, 0xABCDEF);
    Bitmap copy(a);
    copy.setPixel24(0, 0, 0x777777);
    EXPECT_EQ(a.pixel24(0, 0), 0x010203u);
    EXPECT_EQ(copy.pixel24(4, 3), 0xABCDEFu);
    // The copy's rows point into the copy's own buffer, not into the original's.
    EXPECT_GE(copy.row(3), copy.bits());
    EXPECT_LT(copy.row(0), copy.bits() + copy.byteSize());

    Bitmap assigned;
    assigned = copy;
    EXPECT_EQ(assigned, copy);
    Bitmap moved(std::move(assigned));
    EXPECT_EQ(moved.pixel24(0, 0), 0x777777u);
    // A moved-from bitmap is left empty with no row pointer.
    EXPECT_TRUE(assigned.empty());
    EXPECT_EQ(assigned.row0(), nullptr);
}

TEST(Bitmap, EqualityComparesPixelsNotMemoryLayout)
{
    Bitmap top(3, 3, 24, RowOrder::TopDown), bottom(3, 3, 24, RowOrder::BottomUp);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            top.setPixel24(x, y, Color(x * 40 + y));
            bottom.setPixel24(x, y, Color(x * 40 + y));
        }
    // The same colours in both row orders compare equal, because equality reads pixels by logical
    // row.
    EXPECT_EQ(top, bottom);
    bottom.setPixel24(2, 2, 0);
    EXPECT_FALSE(top == bottom);
}

TEST(Bitmap, To24ExpandsEveryPaletteDepth)
{
    for (int bpp : {1, 4, 8}) {
        for (RowOrder order : {RowOrder::TopDown, RowOrder::BottomUp}) {
            const int colours = 1 << bpp;
            // At 11 pixels wide, rows of 1 and 4 bits end part-way through a byte. Indices follow
            // (x*5+y) mod colours; for example, at 1 bit, x=3 and y=1 give 16 mod 2, which is 0.
            Bitmap b(11, 3, bpp, order);
            for (int i = 0; i < colours; ++i)
                b.palette()[std::size_t(i)] = rgb(std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 3));
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 11; ++x)
                    b.setPixel(x, y, Color((x * 5 + y) % colours));
            Bitmap c = b.to24();
            ASSERT_EQ(c.bitsPerPixel(), 24);
            EXPECT_EQ(c.rowOrder(), order);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 11; ++x)
                    ASSERT_EQ(c.pixel24(x, y), b.palette()[std::size_t((x * 5 + y) % colours)])
                        << bpp << " bits at " << x << "," << y;
        }
    }
}

TEST(Bitmap, IndexBeyondAShortPaletteReadsBlack)
{
    Bitmap b(2, 1, 8);
    b.palette() = {0x00FF00};
    b.setPixel(0, 0, 0);
    // The palette has one entry, so index 200 has no colour and reads as black, both directly and
    // after conversion.
    b.setPixel(1, 0, 200);
    EXPECT_EQ(b.pixel(0, 0), 0x00FF00u);
    EXPECT_EQ(b.pixel(1, 0), kBlack);
    EXPECT_EQ(b.to24().pixel24(1, 0), kBlack);
}

TEST(Bitmap, EmptyBitmapConvertsAndFills)
{
    Bitmap e(0, 0, 8);
    EXPECT_TRUE(e.to24().empty());
    Bitmap f(0, 5, 24);
    // A bitmap with a zero side stays empty, and filling it does nothing.
    f.fill(kWhite);
    EXPECT_TRUE(f.empty());
}

TEST(Bitmap, FillRectClipsAndRefusesPaletteBitmaps)
{
    Bitmap b(4, 4, 32);
    // The rectangle is clipped to the 4 by 4 bitmap and covers rows 2 and 3 only, so row 1 stays
    // black.
    b.fillRect({-2, 2, 10, 10}, 0x123456);
    EXPECT_EQ(b.pixel(0, 1), kBlack);
    EXPECT_EQ(b.pixel(3, 3), 0x123456u);
    Bitmap p(4, 4, 8);
    // Fills take a colour, not an index, so an 8-bit palette bitmap throws.
    EXPECT_THROW(p.fill(kWhite), base::Error);
}

TEST(Bitmap, CopyPixelsCutsToBothBitmapsAndRowOrders)
{
    Bitmap src(4, 4, 24, RowOrder::BottomUp);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) src.setPixel(x, y, rgb(std::uint8_t(x), std::uint8_t(y), 9));
    Bitmap dest(3, 3, 24);
    // Reaches beyond the source's left edge and the destination's right and bottom edges.
    copyPixels(dest, {1, 1}, src, {-1, 0, 3, 3});
    EXPECT_EQ(dest.pixel(0, 0), kBlack);
    EXPECT_EQ(dest.pixel(1, 1), kBlack);  // from outside the source: left alone
    EXPECT_EQ(dest.pixel(2, 1), rgb(0, 0, 9));
    EXPECT_EQ(dest.pixel(2, 2), rgb(0, 1, 9));
    copyPixels(dest, {-5, -5}, src, src.rect());  // nothing lands
    EXPECT_EQ(dest.pixel(0, 0), kBlack);
    Bitmap other(3, 3, 32);
    // Source and destination must have the same depth, so a 24-bit source into a 32-bit
    // destination throws.
    EXPECT_THROW(copyPixels(other, {0, 0}, src, src.rect()), base::Error);
}

}  // namespace
}  // namespace gfx

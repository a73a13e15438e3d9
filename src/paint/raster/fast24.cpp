/*
 * Binds 24-bit bitmaps to raw row pointers: Attach records size, first row and row delta, and
 * BlendRect walks DstRect and SrcRect row by row, sending each row to the kernel chosen for the
 * machine. Callers attach first and set the rectangles and Weight before calling BlendRect.
 */
#include "paint/raster/fast24.h"

#include "paint/raster/blend_row.h"

namespace paint {

gfx::Bitmap CreateBmp24(int width, int height)
{
    return gfx::Bitmap(width, height, 24, gfx::RowOrder::BottomUp);
}

namespace {
bool workable(const gfx::Bitmap& b)
{
    // Bitmaps that are not 24-bit or are under 2 x 2 pixels are refused, and Attach then clears
    // its fields.
    return b.bitsPerPixel() == 24 && b.width() >= 2 && b.height() >= 2;
}
}  // namespace

bool TacFast24::Attach(const gfx::Bitmap& bitmap)
{
    if (!workable(bitmap)) {
        Width = Height = 0;
        Row0 = nullptr;
        Delta = 0;
        return false;
    }
    Width = bitmap.width();
    Height = bitmap.height();
    Delta = bitmap.rowDelta();
    Row0 = bitmap.row0();
    return true;
}

bool TacFastSum24::Attach(const gfx::Bitmap& source, gfx::Bitmap& destination)
{
    if (!workable(source) || !workable(destination)) {
        Width = Height = 0;
        return false;
    }
    Width = std::min(source.width(), destination.width());
    Height = std::min(source.height(), destination.height());
    SrcRow0 = source.row0();
    SrcDelta = source.rowDelta();
    DstRow0 = destination.row0();
    DstDelta = destination.rowDelta();
    return true;
}

void blendRow(std::uint8_t* dst, const std::uint8_t* src, int bytes, unsigned weight)
{
    blendRowOn(machineRowIsa(), dst, src, bytes, weight);
}

void TacFastSum24::BlendRect()
{
    const int w = DstRect.width();
    const int h = DstRect.height();
    if (w <= 0 || h <= 0) return;
    // Bottom row first, as the mix has always run; for distinct bitmaps the order is invisible.
    for (int j = h - 1; j >= 0; --j) {
        std::uint8_t* d = DstRow0 + (DstRect.top + j) * DstDelta + 3 * DstRect.left;
        const std::uint8_t* s = SrcRow0 + (SrcRect.top + j) * SrcDelta + 3 * SrcRect.left;
        // 3 * w is the row's byte count at three bytes per pixel, so 10 pixels give 30 bytes.
        blendRow(d, s, 3 * w, Weight);
    }
}

}  // namespace paint

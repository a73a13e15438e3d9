#include "paint/raster/fast24.h"

#include "paint/raster/row_kernel.h"

namespace paint {

gfx::Bitmap CreateBmp24(int width, int height)
{
    return gfx::Bitmap(width, height, 24, gfx::RowOrder::BottomUp);
}

namespace {
bool workable(const gfx::Bitmap& b)
{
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

SENTAVIA_ROW_KERNEL void blendRow(std::uint8_t* dst, const std::uint8_t* src, int bytes, unsigned weight)
{
    // D * w + S * (255 - w) + 127 = S * 255 + (D - S) * w + 127 lies in 0 .. 65152: worked in
    // 16-bit lanes that wrap it comes out exact with one multiply, and 16-bit lanes hold twice
    // the bytes of 32-bit ones.
    const std::uint16_t w = std::uint16_t(weight);
    for (int k = 0; k < bytes; ++k) {
        const std::uint16_t s = src[k];
        const std::uint16_t product = std::uint16_t(std::uint16_t(dst[k] - s) * w);
        dst[k] = std::uint8_t(std::uint16_t(std::uint16_t((s << 8) - s + 127) + product) >> 8);
    }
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
        blendRow(d, s, 3 * w, Weight);
    }
}

}  // namespace paint

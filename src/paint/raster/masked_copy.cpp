#include "paint/raster/masked_copy.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "paint/raster/masked_row.h"

namespace paint {

SENTAVIA_ROW_KERNEL void maskRow(std::uint8_t* dst, const std::uint8_t* picture, const std::uint8_t* mask, int bytes)
{
    // (D - S) * M + S * 256 is never negative and never above 255 * 256, so the shift needs
    // no clamp and the sum, worked in 16 bits that wrap, comes out exact with one multiply.
    for (int k = 0; k < bytes; ++k) {
        const std::uint16_t s = picture[k];
        const std::uint16_t product = std::uint16_t(std::uint16_t(dst[k] - s) * std::uint16_t(mask[k]));
        dst[k] = std::uint8_t(std::uint16_t(std::uint16_t(s << 8) + product) >> 8);
    }
}

void CopyMaskedRect(gfx::Rect destinationRect, gfx::Rect sourceRect, gfx::Bitmap& destination,
                    const skin::TsMaskData& entry, bool showParent, const TsParentCache& parent,
                    gfx::Color parentColor, const gfx::Bitmap& source)
{
    if (destination.bitsPerPixel() != 24 || source.bitsPerPixel() != 24) return;
    const int half = std::max(0, entry.SourceRect.height() / 2);
    gfx::Rect d = destinationRect;
    gfx::Rect s = sourceRect;
    // Negative edges move both rectangles inward together.
    const int inX = std::max({0, -d.left, -s.left});
    const int inY = std::max({0, -d.top, -s.top});
    d.left += inX; s.left += inX;
    d.top += inY; s.top += inY;
    const int w = std::min({d.width(), s.width(), destination.width() - d.left, source.width() - s.left});
    // The mask rows must lie inside the source too.
    const int h = std::min({d.height(), s.height(), destination.height() - d.top, source.height() - half - s.top});
    if (w <= 0 || h <= 0) return;

    // Rows run upwards, which for bottom-up bitmaps reads memory forwards.
    if (!showParent) {
        for (int j = h - 1; j >= 0; --j)
            maskRowOn(machineRowIsa(), destination.row(d.top + j) + 3 * d.left, source.row(s.top + j) + 3 * s.left,
                      source.row(s.top + half + j) + 3 * s.left, 3 * w);
        return;
    }

    // Key pixels show the parent's pixel where its cache covers them; without a ready parent
    // they show its colour, and otherwise they stay as they were.
    const gfx::Bitmap* cache = parent.usable() && parent.Bitmap->bitsPerPixel() == 24 ? parent.Bitmap : nullptr;
    const std::uint8_t fill[3] = {gfx::blue(parentColor), gfx::green(parentColor), gfx::red(parentColor)};
    // The columns whose parent pixel lies inside the cache: [from, to).
    int from = 0, to = 0;
    const long long cx0 = static_cast<long long>(parent.X) + d.left;
    if (cache) {
        from = int(std::clamp<long long>(-cx0, 0, w));
        to = int(std::clamp<long long>(cache->width() - cx0, from, w));
    }
    std::vector<KeyPixel> keys(static_cast<std::size_t>(w));
    for (int j = h - 1; j >= 0; --j) {
        std::uint8_t* dp = destination.row(d.top + j) + 3 * d.left;
        // One pass mixes the row and notes its key pixels, which are then put right.
        const int found = mixRowFindingKeys(machineRowIsa(), dp, source.row(s.top + j) + 3 * s.left,
                                            source.row(s.top + half + j) + 3 * s.left, w, keys.data());
        if (found == 0) continue;
        const long long cy = static_cast<long long>(parent.Y) + d.top + j;
        const std::uint8_t* cacheRow =
            cache && cy >= 0 && cy < cache->height() && from < to ? cache->row(int(cy)) + 3 * cx0 : nullptr;
        for (int n = 0; n < found; ++n) {
            const KeyPixel& key = keys[std::size_t(n)];
            const std::uint8_t* behind = key.before;
            if (cacheRow && key.column >= from && key.column < to) {
                behind = cacheRow + 3 * key.column;
                // Pictures keep their keys in the same columns row after row: ask for the
                // parent's pixels a few rows on before they are needed.
                if (cy >= 4) __builtin_prefetch(cache->row(int(cy) - 4) + 3 * (cx0 + key.column));
            } else if (!cache && !parent.Ready) {
                behind = fill;
            }
            std::memcpy(dp + 3 * key.column, behind, 3);
        }
    }
}

}  // namespace paint

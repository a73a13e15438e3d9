/*
 * Copies a clipped rectangle of one 24-bit bitmap onto another past a key colour. Where the source
 * holds the key, the pixel either keeps what the destination had or, with a usable parent cache,
 * takes the parent's pixel at the same place. Both public functions end in copyKeyed, which clips
 * and then hands each row to KeyedRows, using the widest instructions the machine runs.
 */
#include "paint/raster/key_copy.h"

#include <algorithm>
#include <cstring>

#include "paint/raster/key_row.h"

namespace paint {

namespace {

void copyKeyed(gfx::Bitmap& destination, const gfx::Bitmap& source, int x, int y, gfx::Color key,
               gfx::Rect inclusive, const TsParentCache* parent)
{
    if (destination.bitsPerPixel() != 24 || source.bitsPerPixel() != 24) return;
    // Turns the inclusive rectangle into an exclusive one clipped to the source: an inclusive
    // right of 9 on a source 8 wide gives right 8.
    gfx::Rect s{std::max(inclusive.left, 0), std::max(inclusive.top, 0),
                std::min(inclusive.right + 1, source.width()), std::min(inclusive.bottom + 1, source.height())};
    if (s.empty()) return;
    const gfx::Rect d = gfx::Rect::fromSize(x, y, s.width(), s.height()).intersected(destination.rect());
    if (d.empty()) return;
    // Shifts the source start by as much as clipping moved the destination: x = -3 and d.left = 0
    // move s.left on by 3.
    s = gfx::Rect::fromSize(s.left + d.left - x, s.top + d.top - y, d.width(), d.height());

    const int n = d.width();
    // Keys above this value skip keying, and whole rows are copied plainly.
    if (key > 0xFEFFFFFFu) {
        for (int j = 0; j < d.height(); ++j)
            std::memmove(destination.row(d.top + j) + 3 * d.left, source.row(s.top + j) + 3 * s.left,
                         std::size_t(3) * n);
        return;
    }
    const KeyedRows rows(key);
    const RowIsa isa = machineRowIsa();
    const gfx::Bitmap* cache =
        parent && parent->usable() && parent->Bitmap->bitsPerPixel() == 24 ? parent->Bitmap : nullptr;
    // The columns of the row whose parent pixel lies inside the cache: [from, to).
    int from = 0, to = 0;
    if (cache) {
        const int cx0 = parent->X + d.left;
        from = std::clamp(-cx0, 0, n);
        // With parent->X + d.left = -2, a cache 10 wide and n = 20, this gives from = 2 and to =
        // 12.
        to = std::clamp(cache->width() - cx0, from, n);
    }
    for (int j = 0; j < d.height(); ++j) {
        const std::uint8_t* sp = source.row(s.top + j) + 3 * s.left;
        std::uint8_t* dp = destination.row(d.top + j) + 3 * d.left;
        const int cy = cache ? parent->Y + d.top + j : -1;
        if (cy < 0 || cy >= (cache ? cache->height() : 0) || from == to) {
            // Passing dp as behind leaves key pixels as the destination had them.
            rows.copy(isa, dp, sp, dp, n);
            continue;
        }
        const std::uint8_t* pp = cache->row(cy) + 3 * (parent->X + d.left);
        // Splits the row so that only the columns inside the cache read parent pixels.
        rows.copy(isa, dp, sp, dp, from);
        rows.copy(isa, dp + 3 * from, sp + 3 * from, pp + 3 * from, to - from);
        rows.copy(isa, dp + 3 * to, sp + 3 * to, dp + 3 * to, n - to);
    }
}

}  // namespace

void CopyTransRect(gfx::Bitmap& destination, const gfx::Bitmap& source, int x, int y, gfx::Color key,
                   gfx::Rect inclusive)
{
    copyKeyed(destination, source, x, y, key, inclusive, nullptr);
}

void CopyTransRectParent(gfx::Bitmap& destination, const gfx::Bitmap& source, int x, int y,
                         bool showParent, const TsParentCache& parent, gfx::Color key, gfx::Rect inclusive)
{
    copyKeyed(destination, source, x, y, key, inclusive, showParent ? &parent : nullptr);
}

}  // namespace paint

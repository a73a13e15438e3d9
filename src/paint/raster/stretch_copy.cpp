/*
 * Copies a source rectangle scaled nearest-neighbour onto part of a 24-bit bitmap, drawing only
 * what lies inside both the destination and the clip. Source offsets for each visible column are
 * worked out once. Each visible row then picks its source row by the same centre rule and is
 * copied in one move, or pixel by pixel with key pixels taken from the parent cache.
 */
#include "paint/raster/stretch_copy.h"

#include <cstring>
#include <vector>

namespace paint {

namespace {

// Offset in [0, m) of the source pixel nearest the centre of destination pixel i of n.
int nearest(long long i, long long n, long long m) { return int((2 * i + 1) * m / (2 * n)); }

}  // namespace

void StretchTransRect(gfx::Bitmap& destination, const gfx::Rect& destinationRect, const gfx::Bitmap& source,
                      const gfx::Rect& sourceRect, gfx::Color key, const TsParentCache* parent,
                      const gfx::Rect& clip)
{
    if (destination.bitsPerPixel() != 24 || source.bitsPerPixel() != 24) return;
    const gfx::Rect s = sourceRect.intersected(source.rect());
    const gfx::Rect& d = destinationRect;
    if (s.empty() || d.empty()) return;
    // The scale comes from the whole of d, not from v, so clipping changes which pixels are drawn
    // but never the stretch ratio.
    const gfx::Rect v = d.intersected(destination.rect()).intersected(clip);
    if (v.empty()) return;

    // Byte offset of the source pixel of every visible column, worked out once.
    std::vector<int> column(std::size_t(v.width()));
    // Example: with d 4 wide, s 2 wide and s.left 10, nearest gives 0,0,1,1, so the offsets are
    // 30,30,33,33.
    for (int x = v.left; x < v.right; ++x)
        column[std::size_t(x - v.left)] = 3 * (s.left + nearest(x - d.left, d.width(), s.width()));
    const bool keyed = key <= 0xFEFFFFFFu;
    const std::uint8_t kb = gfx::blue(key), kg = gfx::green(key), kr = gfx::red(key);
    const gfx::Bitmap* cache =
        parent && parent->usable() && parent->Bitmap->bitsPerPixel() == 24 ? parent->Bitmap : nullptr;
    // Equal widths make nearest the identity, so each row is one run of bytes; memmove also copes
    // when source and destination overlap.
    const bool sameWidth = s.width() == d.width() && !keyed;

    for (int y = v.top; y < v.bottom; ++y) {
        const std::uint8_t* sp = source.row(s.top + nearest(y - d.top, d.height(), s.height()));
        std::uint8_t* dp = destination.row(y) + 3 * v.left;
        if (sameWidth) {
            std::memmove(dp, sp + column[0], std::size_t(3) * std::size_t(v.width()));
            continue;
        }
        const long long cy = cache ? static_cast<long long>(parent->Y) + y : -1;
        const std::uint8_t* cacheRow = cy >= 0 && cache && cy < cache->height() ? cache->row(int(cy)) : nullptr;
        for (int i = 0; i < v.width(); ++i, dp += 3) {
            const std::uint8_t* p = sp + column[std::size_t(i)];
            if (keyed && p[0] == kb && p[1] == kg && p[2] == kr) {
                const long long cx = parent ? static_cast<long long>(parent->X) + v.left + i : -1;
                // A key pixel with no cache row, or outside the cache, leaves the destination
                // pixel as it was.
                if (cacheRow && cx >= 0 && cx < cache->width()) std::memcpy(dp, cacheRow + 3 * cx, 3);
                continue;
            }
            dp[0] = p[0];
            dp[1] = p[1];
            dp[2] = p[2];
        }
    }
}

}  // namespace paint

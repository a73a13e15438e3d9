#include "paint/raster/tile_copy.h"

#include <algorithm>
#include <cstring>

#include "paint/raster/fast24.h"
#include "paint/raster/key_copy.h"
#include "paint/raster/masked_copy.h"

namespace paint {

namespace {

// Rows of the tiled piece as wide as the visible area, so that a narrow piece (an edge of one
// pixel is common) costs a few long copies instead of one call per tile.
constexpr int kBandRows = 32;

struct Tiling {
    gfx::Rect visible;  // the area cut to the destination
    int phaseX = 0;     // the piece column under the visible area's first column
    int phaseY = 0;
    int bandRows = 0;   // rows laid per band: whole pieces, at least kBandRows, at most the area
};

bool planTiling(const gfx::Bitmap& destination, const gfx::Rect& area, const gfx::Rect& clip, const gfx::Rect& piece,
                Tiling& t)
{
    if (area.empty() || piece.empty()) return false;
    t.visible = area.intersected(destination.rect()).intersected(clip);
    if (t.visible.empty()) return false;
    t.phaseX = int((static_cast<long long>(t.visible.left) - area.left) % piece.width());
    t.phaseY = int((static_cast<long long>(t.visible.top) - area.top) % piece.height());
    const int whole = piece.height() * std::max(1, kBandRows / piece.height());
    t.bandRows = std::min(whole, t.visible.height());
    return true;
}

// Writes `rows` rows of the piece repeated across `width` columns into band from row `at` on,
// starting at the given phase.
void expandRows(gfx::Bitmap& band, int at, const gfx::Bitmap& source, const gfx::Rect& piece, int phaseX,
                int phaseY, int width, int rows)
{
    const std::size_t pieceBytes = std::size_t(3) * std::size_t(piece.width());
    for (int j = 0; j < rows; ++j) {
        const std::uint8_t* sp = source.row(piece.top + (phaseY + j) % piece.height()) + 3 * piece.left;
        std::uint8_t* out = band.row(at + j);
        // One whole period starting at the phase, then doubling copies of what is there.
        const std::size_t total = std::size_t(3) * std::size_t(width);
        const std::size_t lead = std::size_t(3) * std::size_t(phaseX);
        std::size_t done = std::min(pieceBytes - lead, total);
        std::memcpy(out, sp + lead, done);
        const std::size_t wrap = std::min(lead, total - done);
        std::memcpy(out + done, sp, wrap);
        done += wrap;
        while (done < total) {
            const std::size_t n = std::min(done, total - done);
            std::memcpy(out + done, out, n);
            done += n;
        }
    }
}

}  // namespace

void TileTransRect(gfx::Bitmap& destination, const gfx::Rect& area, const gfx::Bitmap& source,
                   const gfx::Rect& piece, gfx::Color key, const TsParentCache* parent,
                   const gfx::Rect& clip)
{
    if (destination.bitsPerPixel() != 24 || source.bitsPerPixel() != 24) return;
    const gfx::Rect p = piece.intersected(source.rect());
    Tiling t;
    if (!planTiling(destination, area, clip, p, t)) return;
    gfx::Bitmap band = CreateBmp24(t.visible.width(), t.bandRows);
    expandRows(band, 0, source, p, t.phaseX, t.phaseY, t.visible.width(), t.bandRows);
    const TsParentCache none;
    for (int y = t.visible.top; y < t.visible.bottom; y += t.bandRows) {
        const int rows = std::min(t.bandRows, t.visible.bottom - y);
        CopyTransRectParent(destination, band, t.visible.left, y, parent != nullptr, parent ? *parent : none, key,
                            {0, 0, t.visible.width() - 1, rows - 1});
    }
}

void TileMaskedRect(gfx::Bitmap& destination, const gfx::Rect& area, const gfx::Bitmap& source,
                    const gfx::Rect& piece, int maskOffset, const TsParentCache& parent)
{
    if (destination.bitsPerPixel() != 24 || source.bitsPerPixel() != 24 || maskOffset <= 0) return;
    // Picture and mask rows must both lie in the source.
    gfx::Rect p = piece.intersected(source.rect());
    p.bottom = std::min(p.bottom, source.height() - maskOffset);
    Tiling t;
    if (p.empty() || !planTiling(destination, area, kNoClip, p, t)) return;
    // Picture band above, mask band below, as CopyMaskedRect reads a masked entry.
    gfx::Bitmap band = CreateBmp24(t.visible.width(), 2 * t.bandRows);
    expandRows(band, 0, source, p, t.phaseX, t.phaseY, t.visible.width(), t.bandRows);
    expandRows(band, t.bandRows, source, p.offset(0, maskOffset), t.phaseX, t.phaseY, t.visible.width(), t.bandRows);
    skin::TsMaskData entry;
    entry.SourceRect = band.rect();
    entry.MaskType = 1;
    for (int y = t.visible.top; y < t.visible.bottom; y += t.bandRows) {
        const int rows = std::min(t.bandRows, t.visible.bottom - y);
        CopyMaskedRect(gfx::Rect::fromSize(t.visible.left, y, t.visible.width(), rows),
                       {0, 0, t.visible.width(), rows}, destination, entry, parent.usable(), parent, gfx::kKeyColor,
                       band);
    }
}

}  // namespace paint

#include "paint/skin_image/border_mask.h"

#include <algorithm>

#include "paint/raster/key_copy.h"
#include "paint/raster/masked_copy.h"
#include "paint/raster/stretch_copy.h"
#include "paint/raster/tile_copy.h"
#include "paint/skin_image/image_frame.h"

namespace paint {

namespace {

// Borders wider than the length shrink by half the excess each; the far side takes the odd
// pixel so the two never overlap.
void shrink(int length, int& nearSide, int& farSide)
{
    const int d = nearSide + farSide - length;
    if (d <= 0) return;
    nearSide = std::max(0, nearSide - d / 2);
    farSide = std::max(0, farSide - d / 2 - d % 2);
}

// The nine pieces of a frame: where each goes and where it comes from.
struct Piece {
    gfx::Rect area;    // in the destination
    gfx::Rect source;  // in the frame's source
};

}  // namespace

void PaintBorderMask(gfx::Bitmap& bitmap, const gfx::Rect& rect, bool fillCentre, bool showParent, int state,
                     const skin::TsMaskData& entry, const TsParentCache& parent, const TsParentColors& colors)
{
    if (rect.width() <= 1 || rect.height() <= 1 || bitmap.bitsPerPixel() != 24) return;
    if (!rect.intersects(bitmap.rect())) return;  // also keeps the sums below in range
    ImageFrame frame;
    if (!FrameOf(entry, state, frame)) return;
    const gfx::Bitmap& src = *frame.Source;

    // Borders cut to the frame first: a malformed entry must not reach into the next frame.
    int l = std::clamp<int>(entry.WL, 0, frame.Width);
    int r = std::clamp<int>(entry.WR, 0, frame.Width - l);
    int t = std::clamp<int>(entry.WT, 0, frame.Height);
    int b = std::clamp<int>(entry.WB, 0, frame.Height - t);
    shrink(rect.width(), l, r);
    shrink(rect.height(), t, b);
    const int mw = frame.Width - l - r;
    const int mh = frame.Height - t - b;
    const int sx = frame.Origin.x;
    const int sy = frame.Origin.y;
    const int sb = sy + frame.Height - b;  // first source row of the bottom pieces
    const int sr = sx + l + mw;            // first source column of the right pieces
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;

    const Piece corners[4] = {
        {{L, T, L + l, T + t}, {sx, sy, sx + l, sy + t}},
        {{L, B - b, L + l, B}, {sx, sb, sx + l, sb + b}},
        {{R - r, B - b, R, B}, {sr, sb, sr + r, sb + b}},
        {{R - r, T, R, T + t}, {sr, sy, sr + r, sy + t}},
    };
    const Piece edges[4] = {
        {{L, T + t, L + l, B - b}, {sx, sy + t, sx + l, sy + t + mh}},
        {{L + l, T, R - r, T + t}, {sx + l, sy, sx + l + mw, sy + t}},
        {{L + l, B - b, R - r, B}, {sx + l, sb, sx + l + mw, sb + b}},
        {{R - r, T + t, R, B - b}, {sr, sy + t, sr + r, sy + t + mh}},
    };
    const Piece centre{{L + l, T + t, R - r, B - b}, {sx + l, sy + t, sx + l + mw, sy + t + mh}};
    // Pieces go down in the order corner, edge, corner, edge..., as they always have; they do
    // not overlap, so the order shows only through the parent pixels they read.
    const Piece* order[8] = {&corners[0], &edges[0], &edges[1], &corners[1], &edges[2], &corners[2], &corners[3],
                             &edges[3]};
    const bool isCorner[8] = {true, false, false, true, false, true, true, false};

    if (!frame.Masked) {
        const TsParentCache* shown = showParent ? &parent : nullptr;
        auto middle = [&](const Piece& p) {
            if (p.area.empty() || p.source.empty()) return;
            if (entry.StretchMode != 0)
                StretchTransRect(bitmap, p.area, src, p.source, gfx::kKeyColor, shown);
            else
                TileTransRect(bitmap, p.area, src, p.source, gfx::kKeyColor, shown);
        };
        for (int i = 0; i < 8; ++i) {
            const Piece& p = *order[i];
            if (isCorner[i])
                CopyTransRectParent(bitmap, src, p.area.left, p.area.top, showParent, parent, gfx::kKeyColor,
                                    {p.source.left, p.source.top, p.source.right - 1, p.source.bottom - 1});
            else
                middle(p);
        }
        if (fillCentre && entry.BorderWidth == 0) middle(centre);
        return;
    }

    const TsParentCache none;
    for (int i = 0; i < 8; ++i) {
        const Piece& p = *order[i];
        if (p.area.empty() || p.source.empty()) continue;
        if (isCorner[i])
            CopyMaskedRect(p.area, p.source, bitmap, entry, showParent, parent, colors.Key, src);
        else
            TileMaskedRect(bitmap, p.area, src, p.source, frame.Height, none);
    }
    if (fillCentre && !centre.area.empty() && !centre.source.empty())
        TileMaskedRect(bitmap, centre.area, src, centre.source, frame.Height, none);
}

}  // namespace paint

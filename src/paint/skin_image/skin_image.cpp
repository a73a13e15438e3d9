/*
 * Draws one state frame of a skin image entry onto a 24-bit bitmap. FrameOf picks the source and
 * the rectangle. Masked entries go through drawMasked, which mixes each channel by its mask value.
 * Other entries are copied, or half-mixed, with key pixels left out.
 */
#include "paint/skin_image/skin_image.h"

#include <algorithm>

#include "paint/raster/blend.h"
#include "paint/raster/key_copy.h"
#include "paint/skin_image/image_frame.h"

namespace paint {

namespace {

// The masked mix with key pixels skipped; `raise` is added to every mask value (at most 255).
void drawMasked(gfx::Bitmap& bitmap, gfx::Point point, const ImageFrame& frame, int raise)
{
    const gfx::Bitmap& src = *frame.Source;
    // The picture and its mask must both lie in the source.
    gfx::Rect picture = frame.picture().intersected(src.rect());
    // Mask rows lie Height rows below the picture, so the picture is cut to the rows whose mask
    // rows are still inside the source.
    picture.bottom = std::min(picture.bottom, src.height() - frame.Height);
    if (picture.empty()) return;
    // After the cut the destination moves by the same amount, so the source and target pixels
    // still line up.
    const gfx::Rect at = gfx::Rect::fromSize(gfx::addSaturated(point.x, picture.left - frame.Origin.x),
                                             gfx::addSaturated(point.y, picture.top - frame.Origin.y),
                                             picture.width(), picture.height());
    const gfx::Rect d = at.intersected(bitmap.rect());
    if (d.empty()) return;
    for (int y = d.top; y < d.bottom; ++y) {
        const int sy = picture.top + (y - at.top);
        const std::uint8_t* sp = src.row(sy) + 3 * (picture.left + d.left - at.left);
        const std::uint8_t* mp = src.row(sy + frame.Height) + 3 * (picture.left + d.left - at.left);
        std::uint8_t* dp = bitmap.row(y) + 3 * d.left;
        for (int x = d.left; x < d.right; ++x, sp += 3, mp += 3, dp += 3) {
            // Key-colour source pixels leave the target untouched.
            if (sp[0] == 0xFF && sp[1] == 0x00 && sp[2] == 0xFF) continue;
            for (int c = 0; c < 3; ++c) {
                const int m = std::min(mp[c] + raise, 255);
                // A mask value of 0 gives the source pixel, and values near 255 keep the target.
                // For example, dp 200, sp 0 and m 128 give 100. A raise of 100 makes every m at
                // least 100, which fades the picture.
                dp[c] = std::uint8_t(((dp[c] - sp[c]) * m + sp[c] * 256) >> 8);
            }
        }
    }
}

}  // namespace

void DrawSkinImage(gfx::Bitmap& bitmap, gfx::Point point, int state, const skin::TsMaskData& entry, bool opaque)
{
    if (bitmap.bitsPerPixel() != 24) return;
    ImageFrame frame;
    if (!FrameOf(entry, state, frame)) return;
    if (frame.Masked) {
        drawMasked(bitmap, point, frame, opaque ? 0 : 100);
        return;
    }
    const gfx::Rect p = frame.picture();
    const gfx::Rect inclusive{p.left, p.top, p.right - 1, p.bottom - 1};
    // Own-image entries are always copied; only master-bitmap entries are half-mixed when not
    // opaque.
    if (opaque || entry.hasOwnImage())
        CopyTransRect(bitmap, *frame.Source, point.x, point.y, gfx::kKeyColor, inclusive);
    else
        BlendTransRect(bitmap, point.x, point.y, gfx::kKeyColor, 0.5, inclusive, *frame.Source);
}

}  // namespace paint

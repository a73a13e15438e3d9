/*
 * Paints and repairs the corners of skinned controls. PaintCornerImages looks up the section's
 * four named corner images and draws the frame for the state flush with each corner of the
 * rectangle. RefreshCorners rewrites the key-colour pixels of a border entry's corner pieces in a
 * control's cached bitmap, using a known parent colour or else the parent cache behind the
 * control.
 */
#include "paint/skin_image/corners.h"

#include <algorithm>
#include <cstring>

#include "paint/skin_image/image_frame.h"
#include "paint/skin_image/skin_image.h"
#include "skin/manager/skin_engine_state.h"
#include "skin/manager/skin_manager.h"

namespace paint {

void PaintCornerImages(gfx::Bitmap& bitmap, const gfx::Rect& rect, const skin::TsSkinManager* manager,
                       int sectionIndex, std::string_view sectionName, int state)
{
    // A null manager falls back to the default one; if that is missing too, nothing is drawn.
    if (!manager) manager = skin::DefaultManager();
    if (!manager || !manager->Skin() || !manager->IsValidSkinIndex(sectionIndex)) return;
    const skin::LoadedSkin& skin = *manager->Skin();
    struct Corner {
        const char* key;
        bool right, bottom;
    };
    static constexpr Corner kCorners[4] = {{"IMGTOPLEFT", false, false},
                                           {"IMGTOPRIGHT", true, false},
                                           {"IMGBTMLEFT", false, true},
                                           {"IMGBTMRIGHT", true, true}};
    for (const Corner& c : kCorners) {
        const int index = manager->GetMaskIndex(sectionIndex, sectionName, c.key);
        // A section without this corner image gives an invalid index, and that corner is skipped.
        if (!skin.IsValidImgIndex(index)) continue;
        const skin::TsMaskData& entry = skin.ma[std::size_t(index)];
        ImageFrame frame;
        if (!FrameOf(entry, state, frame)) continue;
        // Right and bottom images end at the rectangle's edge: rect.right 100 and a frame 8 wide
        // put x at 92.
        const gfx::Point at{c.right ? rect.right - frame.Width : rect.left,
                            c.bottom ? rect.bottom - frame.Height : rect.top};
        DrawSkinImage(bitmap, at, state, entry, true);
    }
}

void RefreshCorners(gfx::Bitmap& cache, const skin::TsMaskData& border, int state, int corners,
                    const TsParentCache& parent, gfx::Point position, gfx::Color parentColor)
{
    if (cache.bitsPerPixel() != 24 || cache.width() <= 1 || cache.height() <= 1) return;
    // A known colour takes priority over the cache; with neither there is nothing to restore from.
    const bool known = parentColor != gfx::kKeyColor;
    const gfx::Bitmap* behind = parent.usable() && parent.Bitmap->bitsPerPixel() == 24 ? parent.Bitmap : nullptr;
    if (!known && !behind) return;
    // An entry that counts no frames but has a picture of its own is three masked frames of it.
    skin::TsMaskData entry = border;
    // These changes go to a local copy, so the caller's entry stays as it was.
    if (entry.ImageCount <= 0 && entry.hasOwnImage()) {
        entry.ImageCount = 3;
        entry.MaskType = 1;
        entry.SourceRect = entry.Image->rect();
    }
    ImageFrame frame;
    if (!FrameOf(entry, state, frame)) return;
    const gfx::Bitmap& src = *frame.Source;
    // Widths are cut only to the frame, not to the cache, so opposite pieces can overlap in a
    // small cache; a pixel they share is restored if either piece has the key colour there.
    const int l = std::clamp<int>(entry.WL, 0, frame.Width), r = std::clamp<int>(entry.WR, 0, frame.Width);
    const int t = std::clamp<int>(entry.WT, 0, frame.Height), b = std::clamp<int>(entry.WB, 0, frame.Height);
    const int w = cache.width(), h = cache.height();
    struct Piece {
        int bit;
        gfx::Rect at;       // in the control's cache
        gfx::Point source;  // top-left in the frame's source
    };
    // Right and bottom pieces read the frame's last r columns and b rows: in a frame 30 wide with
    // r 6, reading starts at Origin.x + 24.
    const Piece pieces[4] = {
        {crTopLeft, {0, 0, l, t}, frame.Origin},
        {crBottomLeft, {0, h - b, l, h}, {frame.Origin.x, frame.Origin.y + frame.Height - b}},
        {crTopRight, {w - r, 0, w, t}, {frame.Origin.x + frame.Width - r, frame.Origin.y}},
        {crBottomRight, {w - r, h - b, w, h}, {frame.Origin.x + frame.Width - r, frame.Origin.y + frame.Height - b}},
    };
    // The bytes are in blue, green, red order, matching how pixel bytes are laid out in these
    // bitmaps.
    const std::uint8_t fill[3] = {gfx::blue(parentColor), gfx::green(parentColor), gfx::red(parentColor)};
    for (const Piece& p : pieces) {
        if (!(corners & p.bit)) continue;
        for (int y = std::max(p.at.top, 0); y < std::min(p.at.bottom, h); ++y) {
            const int sy = p.source.y + (y - p.at.top);
            if (sy < 0 || sy >= src.height()) continue;
            for (int x = std::max(p.at.left, 0); x < std::min(p.at.right, w); ++x) {
                const int sx = p.source.x + (x - p.at.left);
                // Only pixels whose frame pixel is exactly the key colour change; frame pixels
                // that fall off the source picture are skipped.
                if (sx < 0 || sx >= src.width() || src.pixel24(sx, sy) != gfx::kKeyColor) continue;
                std::uint8_t* d = cache.row(y) + 3 * x;
                if (known) {
                    std::memcpy(d, fill, 3);
                    continue;
                }
                // The cache pixel behind is the parent offset plus the control's position plus x;
                // the 64-bit sums cannot overflow, and pixels outside the cache are left alone.
                const long long cx = static_cast<long long>(parent.X) + position.x + x;
                const long long cy = static_cast<long long>(parent.Y) + position.y + y;
                if (cx >= 0 && cy >= 0 && cx < behind->width() && cy < behind->height())
                    std::memcpy(d, behind->row(int(cy)) + 3 * cx, 3);
            }
        }
    }
}

}  // namespace paint

/*
 * Paints a container's non-windowed children into a device context. Each visible child inside the
 * clip box gets a 24-bit picture of the container's cached image behind it (or of its own colour
 * when opaque). The child paints itself into that picture through WM_PAINT, and the picture is
 * copied to the context at the child's place moved by the offset. NotifyParentPainted tells the
 * windowed children that the parent's image is finished, which lets a skinned child whose painting
 * waited on it redraw.
 */
#include "paint/controls/graphic_children.h"

#include <algorithm>
#include <cstring>

#include "fw/controls/control.h"
#include "fw/controls/win_control.h"
#include "fw/graphics/color.h"
#include "paint/raster/fast24.h"
#include "paint/raster/lent_pixels.h"
#include "paint/raster/parent_cache.h"
#include "plat/gdi/blit.h"
#include "plat/gdi/dc.h"
#include "plat/gdi/gdi_constants.h"
#include "plat/messages.h"
#include "skin/message/skin_command.h"
#include "skin/message/skin_delivery.h"

namespace paint {

namespace {

// The container's image at `r` (or the child's colour for an opaque child) as a picture of r's size.
gfx::Bitmap backgroundOf(const fw::TControl& child, const gfx::Rect& r, const TsParentCache& image)
{
    gfx::Bitmap picture = CreateBmp24(r.width(), r.height());
    if (child.ControlStyle().Contains(fw::csOpaque)) {
        picture.fill(gfx::Color(fw::ColorToRGB(child.Color())));
        return picture;
    }
    const gfx::Bitmap& from = *image.Bitmap;
    // An image not at 24 bits is not copied; the picture is returned as created.
    if (from.bitsPerPixel() != 24) return picture;
    // Rows of the container's image behind the child, cut to both pictures.
    const int sx = image.X + r.left, sy = image.Y + r.top;
    const int x0 = std::max(0, -sx), x1 = std::min(picture.width(), from.width() - sx);
    const int y0 = std::max(0, -sy), y1 = std::min(picture.height(), from.height() - sy);
    // When the columns do not overlap, no row is copied.
    for (int y = y0; y < y1 && x0 < x1; ++y)
        std::memcpy(picture.row(y) + 3 * x0, from.row(sy + y) + 3 * (sx + x0), std::size_t(3 * (x1 - x0)));
    return picture;
}

}  // namespace

void PaintGraphicChildren(plat::HDC dc, fw::TWinControl& container, gfx::Point offset)
{
    if (!container.Visible() || container.ControlCount() == 0) return;
    plat::RECT clip;
    // An empty clip box paints nothing and only tells the container SKC_SETHALFVISIBLE.
    if (plat::GetClipBox(dc, &clip) == plat::NULLREGION || clip.empty()) {
        skin::DispatchSkinCommand(&container, skin::SKC_SETHALFVISIBLE);
        return;
    }
    TsParentCache image;
    // The container fills image through SKC_GETCACHE; without a usable image no child is painted.
    skin::DispatchSkinCommand(&container, skin::SKC_GETCACHE, plat::LPARAM(&image));
    if (!image.usable()) return;
    for (int i = 0; i < container.ControlCount(); ++i) {
        fw::TControl* child = container.Controls(i);
        if (fw::As<fw::TWinControl>(child) || !child->Visible() || child->IsDestroying()) continue;
        const gfx::Rect r = child->BoundsRect();
        if (r.width() <= 0 || r.height() <= 0) continue;
        const gfx::Rect onDc = r.offset(offset.x, offset.y);
        // Children wholly outside the clip box are skipped; edges that only touch count as
        // outside.
        if (onDc.right <= clip.left || onDc.left >= clip.right || onDc.bottom <= clip.top || onDc.top >= clip.bottom)
            continue;
        // r is in the container's coordinates and so matches its image; only the copy to the
        // context uses onDc.
        gfx::Bitmap picture = backgroundOf(*child, r, image);
        {
            LentPixels lent(picture);
            // The child paints into the picture through the lent context passed as WPARAM, and the
            // copy is made while that context still exists.
            child->Perform(plat::WM_PAINT, plat::WPARAM(lent.dc().value), 0);
            plat::BitBlt(dc, onDc.left, onDc.top, r.width(), r.height(), lent.dc(), 0, 0, plat::SRCCOPY);
        }
    }
}

void NotifyParentPainted(fw::TWinControl& container)
{
    for (int i = 0; i < container.ControlCount(); ++i) {
        auto* child = fw::As<fw::TWinControl>(container.Controls(i));
        if (child && child->HandleAllocated() && !child->IsDestroying())
            skin::SendSkinCommand(child->WindowHandle(), skin::SKC_PARENTPAINTED);
    }
}

}  // namespace paint

/*
 * Greys and then blends a disabled control's picture as the flags ask, taking the blend source in
 * turn from the parent cache, a known parent colour, or the fallback control's colour.
 */
#include "paint/raster/disabled_kind.h"

#include "fw/controls/control.h"
#include "paint/raster/blend.h"
#include "plat/system/sys_colors.h"

namespace paint {

void ApplyDisabledKind(gfx::Bitmap& bitmap, TsDisabledKinds kind, const fw::TControl* fallback, gfx::Point offset,
                       const TsParentCache& parent, gfx::Color parentBGColor)
{
    if (bitmap.empty()) return;
    if (kind & dkGrayed) GrayscaleBitmap(bitmap);
    if (!(kind & dkBlended)) return;
    const gfx::Rect whole{0, 0, bitmap.width() - 1, bitmap.height() - 1};
    if (parent.usable()) {
        // An all-ones key turns transparency off, and the rectangle shifted by the parent's
        // position plus offset picks the parent area behind the control.
        BlendTransRect(bitmap, 0, 0, 0xFFFFFFFFu, 0.4, whole.offset(parent.X + offset.x, parent.Y + offset.y),
                       *parent.Bitmap);
    } else if (parentBGColor != gfx::kKeyColor) {
        BlendColorRect(bitmap, whole, 50, parentBGColor);
    } else if (fallback) {
        BlendColorRect(bitmap, whole, 50, plat::ColorToRGB(std::uint32_t(fallback->Color())));
    }
}

}  // namespace paint

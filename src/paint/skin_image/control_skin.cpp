/*
 * Paints a control's skinned look in layers. The section background goes first, then the border
 * mask over it, then the corner pictures on top, so later layers cover earlier ones.
 */
#include "paint/skin_image/control_skin.h"

#include "paint/skin_image/border_mask.h"
#include "paint/skin_image/corners.h"
#include "paint/skin_image/section_background.h"
#include "skin/manager/skin_manager.h"

namespace paint {

void PaintControlBG(const TsControlSkin& control, const TsParentCache& parent, int state, gfx::Bitmap& bitmap,
                    gfx::Point offset, const gfx::Rect& rect, const TsParentColors& colors)
{
    PaintSectionBG(control.SkinIndex, control.SkinSection, parent, control.CustomColor, control.HotTextureIndex,
                   control.TextureIndex, control.Manager, bitmap, offset, rect, state, colors);
}

void PaintControlSkin(const TsControlSkin& control, const TsParentCache& parent, bool fillCentre, bool showParent,
                      gfx::Bitmap& bitmap, gfx::Point offset, const gfx::Rect& rect, int state,
                      const TsParentColors& colors)
{
    const skin::TsSkinManager* manager = control.Manager;
    if (!manager || !manager->Skin() || !manager->IsValidSkinIndex(control.SkinIndex)) return;
    // If the rectangle is not wholly inside the bitmap, or the bitmap is another depth, nothing is
    // painted at all, background included.
    if (bitmap.bitsPerPixel() != 24 || rect.empty() || !bitmap.rect().contains(rect)) return;
    PaintControlBG(control, parent, state, bitmap, offset, rect, colors);
    const skin::LoadedSkin& skin = *manager->Skin();
    if (skin.IsValidImgIndex(control.BorderIndex)) {
        // The border sees the parent cache shifted by offset, at parent.X + offset.x and parent.Y
        // + offset.y; saturated adds keep extreme values from wrapping.
        const TsParentCache behind{parent.Bitmap, gfx::addSaturated(parent.X, offset.x),
                                   gfx::addSaturated(parent.Y, offset.y), parent.Ready};
        PaintBorderMask(bitmap, rect, fillCentre, showParent, state, skin.ma[std::size_t(control.BorderIndex)], behind,
                        colors);
    }
    // Drawn last so the corner pictures stay above the border.
    PaintCornerImages(bitmap, rect, manager, control.SkinIndex, control.SkinSection, state);
}

}  // namespace paint

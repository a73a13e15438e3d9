/*
 * Paints a whole skinned section: first the background through section_background, then the
 * section's border mask around the rectangle. The plain form looks the border entry up by key. The
 * index form takes the border and texture indexes from the caller. PaintSectionToDC composes into
 * a temporary bitmap and copies the result onto a device context.
 */
#include "paint/skin_image/section_skin.h"

#include "paint/raster/fast24.h"
#include "paint/raster/lent_pixels.h"
#include "paint/skin_image/border_mask.h"
#include "paint/skin_image/section_background.h"
#include "skin/manager/skin_engine_state.h"
#include "skin/manager/skin_manager.h"

namespace paint {

namespace {

// `manager` is taken by reference so that the caller keeps using the default manager once it has
// been chosen here.
const skin::LoadedSkin* skinOf(const skin::TsSkinManager*& manager, int sectionIndex)
{
    if (!manager) manager = skin::DefaultManager();
    if (!manager || !manager->Skin() || !manager->IsValidSkinIndex(sectionIndex)) return nullptr;
    return manager->Skin();
}

bool usableTarget(const gfx::Bitmap& bitmap, const gfx::Rect& rect)
{
    return bitmap.bitsPerPixel() == 24 && !rect.empty() && bitmap.rect().contains(rect);
}

// The border mask needs the parent position for the rectangle's pixels, so the cache origin is
// moved by the caller's offset.
TsParentCache advanced(const TsParentCache& parent, gfx::Point offset)
{
    return {parent.Bitmap, gfx::addSaturated(parent.X, offset.x), gfx::addSaturated(parent.Y, offset.y), parent.Ready};
}

}  // namespace

void PaintSectionSkin(int sectionIndex, std::string_view sectionName, const TsParentCache& parent,
                      int hotTextureIndex, int textureIndex, const skin::TsSkinManager* manager, gfx::Bitmap& bitmap,
                      gfx::Point offset, const gfx::Rect& rect, int state, bool fillCentre,
                      const TsParentColors& colors)
{
    const skin::LoadedSkin* skin = skinOf(manager, sectionIndex);
    if (!skin || !usableTarget(bitmap, rect)) return;
    // Passing the key colour leaves the section's own normal colour in place.
    PaintSectionBG(sectionIndex, sectionName, parent, gfx::kKeyColor, hotTextureIndex, textureIndex, manager, bitmap,
                   offset, rect, state, colors);
    // The border entry is looked up by key. An index that is not valid lays no border.
    const int border = manager->GetMaskIndex(sectionIndex, sectionName, "BORDERSMASK");
    if (skin->IsValidImgIndex(border))
        PaintBorderMask(bitmap, rect, fillCentre, true, state, skin->ma[std::size_t(border)], advanced(parent, offset),
                        colors);
}

void PaintSectionSkin(const TsSectionIndexes& indexes, int sectionIndex, const TsParentCache& parent,
                      const skin::TsSkinManager* manager, gfx::Bitmap& bitmap, gfx::Point offset,
                      const gfx::Rect& rect, int state, bool fillCentre)
{
    const skin::LoadedSkin* skin = skinOf(manager, sectionIndex);
    if (!skin || !usableTarget(bitmap, rect)) return;
    PaintSectionBGIndexed(sectionIndex, parent, indexes.HotTexture, indexes.Texture, manager, bitmap, offset, rect,
                          state);
    if (skin->IsValidImgIndex(indexes.Border))
        PaintBorderMask(bitmap, rect, fillCentre, true, state, skin->ma[std::size_t(indexes.Border)],
                        advanced(parent, offset));
}

void PaintSectionToDC(int sectionIndex, std::string_view sectionName, const TsParentCache& parent,
                      const skin::TsSkinManager* manager, plat::HDC dc, gfx::Point offset, const gfx::Rect& rect,
                      int state, bool fillCentre)
{
    // The rectangle must start at non-negative coordinates. The section is composed at the origin
    // of a bitmap of the rectangle's size, and the parent mapping still uses the caller's offset.
    if (!skinOf(manager, sectionIndex) || rect.left < 0 || rect.top < 0 || rect.empty()) return;
    gfx::Bitmap image = CreateBmp24(rect.width(), rect.height());
    PaintSectionSkin(sectionIndex, sectionName, parent, -1, -1, manager, image, offset, image.rect(), state,
                     fillCentre);
    // The context's state is saved and restored around the copy. If the save fails, nothing is
    // copied.
    const int saved = plat::SaveDC(dc);
    if (saved == 0) return;
    {
        // The scope ends the pixel loan before RestoreDC runs.
        LentPixels lent(image);
        plat::BitBlt(dc, rect.left, rect.top, rect.width(), rect.height(), lent.dc(), 0, 0, plat::SRCCOPY);
    }
    plat::RestoreDC(dc, saved);
}

}  // namespace paint

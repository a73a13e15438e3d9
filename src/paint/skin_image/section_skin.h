#pragma once

#include <string_view>

#include "gfx/bitmap.h"
#include "gfx/geometry.h"
#include "paint/raster/parent_cache.h"
#include "paint/skin_image/parent_colors.h"
#include "plat/handle.h"

namespace skin {
class TsSkinManager;
}

namespace paint {

// A section's background, then its "BORDERSMASK" laid around the rectangle with key pixels
// showing the parent (the cache offset advanced by `offset`). Nothing without a bitmap, a
// manager (the default one is taken when none is passed) or a valid section, or for a rectangle
// that is empty or not inside the bitmap.
void PaintSectionSkin(int sectionIndex, std::string_view sectionName, const TsParentCache& parent,
                      int hotTextureIndex, int textureIndex, const skin::TsSkinManager* manager, gfx::Bitmap& bitmap,
                      gfx::Point offset, const gfx::Rect& rect, int state, bool fillCentre,
                      const TsParentColors& colors = {});

// The entry indexes a painter already holds for a section (the scroll bars keep theirs).
struct TsSectionIndexes {
    int Border = -1;
    int Texture = -1;
    int HotTexture = -1;
};

// PaintSectionSkin with the indexes given instead of looked up; the background follows
// PaintSectionBGIndexed, and a border index that is not valid lays no border.
void PaintSectionSkin(const TsSectionIndexes& indexes, int sectionIndex, const TsParentCache& parent,
                      const skin::TsSkinManager* manager, gfx::Bitmap& bitmap, gfx::Point offset,
                      const gfx::Rect& rect, int state, bool fillCentre);

// PaintSectionSkin composed in a bitmap of the rectangle's size and copied to the context at the
// rectangle; the context's state is left as it was.
void PaintSectionToDC(int sectionIndex, std::string_view sectionName, const TsParentCache& parent,
                      const skin::TsSkinManager* manager, plat::HDC dc, gfx::Point offset, const gfx::Rect& rect,
                      int state, bool fillCentre);

}  // namespace paint

#pragma once

#include <string_view>

#include "gfx/bitmap.h"
#include "gfx/color.h"
#include "gfx/geometry.h"
#include "paint/raster/parent_cache.h"
#include "paint/skin_image/parent_colors.h"

namespace skin {
class TsSkinManager;
}

namespace paint {

// Paints a section's background into the rectangle: its colour, gradient and texture mixed by
// the section's percentages, and as much of the parent showing through as its transparency says.
// State 0 takes the normal values, any other state the hot ones. `color` other than 0xFF00FF
// replaces the section's normal colour; texture indexes of -1 are looked up by key ("PATTERN",
// "HOTPATTERN"). Pixel (x, y) of the bitmap lies over the parent cache's pixel
// (X + offset.x + x, Y + offset.y + y). Nothing without a manager (the default one is taken when
// none is passed), for an invalid section, or for a rectangle that is empty or not inside the
// bitmap.
void PaintSectionBG(int sectionIndex, std::string_view sectionName, const TsParentCache& parent, gfx::Color color,
                    int hotTextureIndex, int textureIndex, const skin::TsSkinManager* manager, gfx::Bitmap& bitmap,
                    gfx::Point offset, const gfx::Rect& rect, int state, const TsParentColors& colors = {});

// The background as the scroll bars paint it, with texture indexes they hold already: the
// section's own colours, the texture taken as given, no parent colour, no masked overlay, and the
// colour filled in unless the percentages add up to exactly 100.
void PaintSectionBGIndexed(int sectionIndex, const TsParentCache& parent, int hotTextureIndex, int textureIndex,
                           const skin::TsSkinManager* manager, gfx::Bitmap& bitmap, gfx::Point offset,
                           const gfx::Rect& rect, int state);

}  // namespace paint

#pragma once

#include "gfx/bitmap.h"
#include "gfx/geometry.h"
#include "paint/raster/parent_cache.h"
#include "paint/skin_image/parent_colors.h"
#include "skin/model/mask_data.h"

namespace paint {

// Lays a framed image around the rectangle: its corners at the corners, its edges stretched
// (StretchMode other than 0) or tiled between them, and its centre when fillCentre is set and
// the entry's BorderWidth is 0 (a masked entry: whenever fillCentre is set). The frame is that of
// `state`. Borders wider than the rectangle shrink evenly, keeping the frame's outer columns and
// rows. With showParent, key pixels of the corners (and of plain edges) show the parent cache.
// Masked entries mix every piece by its mask; their edges are always tiled.
void PaintBorderMask(gfx::Bitmap& bitmap, const gfx::Rect& rect, bool fillCentre, bool showParent, int state,
                     const skin::TsMaskData& entry, const TsParentCache& parent, const TsParentColors& colors = {});

}  // namespace paint

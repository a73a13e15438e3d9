#pragma once

#include <string_view>

#include "gfx/bitmap.h"
#include "gfx/color.h"
#include "gfx/geometry.h"
#include "paint/raster/parent_cache.h"
#include "skin/model/mask_data.h"

namespace skin {
class TsSkinManager;
}

namespace paint {

// Corners of a control, as bits of a set; controls refresh all four.
enum TsCorner : int { crTopLeft = 1, crBottomLeft = 2, crTopRight = 4, crBottomRight = 8, crAll = 15 };

// The section's corner pictures ("IMGTOPLEFT", "IMGTOPRIGHT", "IMGBTMLEFT", "IMGBTMRIGHT"),
// each drawn opaque in the frame of `state` at its corner of the rectangle.
void PaintCornerImages(gfx::Bitmap& bitmap, const gfx::Rect& rect, const skin::TsSkinManager* manager,
                       int sectionIndex, std::string_view sectionName, int state);

// Before a control's cached image goes to the screen: the key-colour pixels of the border
// entry's corner pieces (frame of `state`, the entry's own border widths) are set again in the
// cache from the parent as it is now: parentColor when known, else the parent cache's pixel
// behind the control at `position`. Other pixels, and controls of 1 pixel or less, are left.
void RefreshCorners(gfx::Bitmap& cache, const skin::TsMaskData& border, int state, int corners,
                    const TsParentCache& parent, gfx::Point position, gfx::Color parentColor = gfx::kKeyColor);

}  // namespace paint

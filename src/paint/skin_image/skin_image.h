#pragma once

#include "gfx/bitmap.h"
#include "gfx/geometry.h"
#include "skin/model/mask_data.h"

namespace paint {

// Draws the frame of `state` (clamped) of an image entry with its top-left corner at `point`,
// key-colour pixels skipped and everything cut to the bitmap. Masked entries mix by their mask;
// not opaque, every mask value is first raised by 100 so the picture shows fainter. Plain
// master-bitmap entries not opaque are mixed half and half with what is beneath.
void DrawSkinImage(gfx::Bitmap& bitmap, gfx::Point point, int state, const skin::TsMaskData& entry, bool opaque);

}  // namespace paint

#pragma once

#include "gfx/bitmap.h"
#include "gfx/color.h"
#include "gfx/geometry.h"
#include "paint/raster/parent_cache.h"
#include "paint/raster/tile_copy.h"

namespace paint {

// Lays the source rectangle (right and bottom outside, cut to the source) stretched over the
// destination rectangle, each destination pixel taking the source pixel nearest its centre as
// the drawing interface's stretched copy does; what falls outside the destination or the clip
// rectangle is cut off.
// Source pixels equal to key (a key above 0xFEFFFFFF is none) show the parent cache's pixel
// when a usable cache is given and has one there, else leave the destination as it was.
void StretchTransRect(gfx::Bitmap& destination, const gfx::Rect& destinationRect, const gfx::Bitmap& source,
                      const gfx::Rect& sourceRect, gfx::Color key, const TsParentCache* parent = nullptr,
                      const gfx::Rect& clip = kNoClip);

}  // namespace paint

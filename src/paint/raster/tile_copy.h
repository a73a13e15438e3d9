#pragma once

#include <climits>

#include "gfx/bitmap.h"
#include "gfx/color.h"
#include "gfx/geometry.h"
#include "paint/raster/parent_cache.h"

namespace paint {

// No clipping beyond the destination's own edges.
inline constexpr gfx::Rect kNoClip{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

// Lays copies of the source piece (right and bottom outside, cut to the source) side by side
// and row under row from the area's top-left corner, the last column and row cut to the area
// and everything cut to the destination and to the clip rectangle. Key pixels behave as in CopyTransRectParent (the parent
// shows through when a cache is given, a key above 0xFEFFFFFF is none).
void TileTransRect(gfx::Bitmap& destination, const gfx::Rect& area, const gfx::Bitmap& source,
                   const gfx::Rect& piece, gfx::Color key, const TsParentCache* parent = nullptr,
                   const gfx::Rect& clip = kNoClip);

// The same for a masked piece whose mask lies maskOffset rows below it: each tile is mixed by
// CopyMaskedRect. With a usable parent cache, key pixels show it; without one they are mixed
// like any other pixel.
void TileMaskedRect(gfx::Bitmap& destination, const gfx::Rect& area, const gfx::Bitmap& source,
                    const gfx::Rect& piece, int maskOffset, const TsParentCache& parent);

}  // namespace paint

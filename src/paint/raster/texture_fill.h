#pragma once

#include "gfx/bitmap.h"
#include "gfx/color.h"
#include "gfx/geometry.h"
#include "paint/raster/parent_cache.h"
#include "skin/model/mask_data.h"

namespace paint {

// The rectangle a texture fill gives back when it left nothing uncovered.
inline constexpr gfx::Rect kNothingLeft{-1, -1, -1, -1};

// Tiles a standalone picture over the rectangle from its top-left corner, cut to it. Nothing
// for no picture or an empty one.
void TileBitmap(gfx::Bitmap& canvas, const gfx::Rect& rect, const gfx::Bitmap* image);

// Lays the entry's texture in the rectangle by fill mode: 0 tiled, 1 stretched, 2 a row of
// tiles at the top, 3 a column at the left, 4 stretched across at its own height at the top,
// 5 stretched down at its own width at the left, 6 a row at the bottom, 7 a column at the right,
// 10 whole rows of tiles down from the top (the strip below keeps what was there). An entry with
// a picture of its own is tiled. The texture comes from `image` (the master bitmap) otherwise.
// `rect` becomes the part left uncovered for the caller to fill, or kNothingLeft; a texture of
// no width or height lays nothing and leaves `rect` as it was. Other modes tile.
void FillTexture(gfx::Bitmap& canvas, gfx::Rect& rect, const gfx::Bitmap& image, int mode,
                 const skin::TsMaskData& entry);

// Lays a masked texture (the entry's first frame, mask below the picture) in whole tiles from
// the top-left corner, each mixed over what is beneath. Mode 0 also lays a last column cut to
// the right edge; mode 10 instead shows the parent (its cache when ready, else parentColor when
// known) in the strips right of and below the tiles; other modes lay nothing. `rect` becomes
// kNothingLeft.
void FillMaskedTexture(gfx::Bitmap& bitmap, gfx::Rect& rect, const TsParentCache& parent, int mode,
                       const skin::TsMaskData& entry, const gfx::Bitmap& image,
                       gfx::Color parentColor = gfx::kKeyColor);

}  // namespace paint

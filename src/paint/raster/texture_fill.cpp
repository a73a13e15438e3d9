/*
 * Fills rectangles with skin textures through the tiling and stretching copies, always passing no
 * key colour. TileBitmap tiles a standalone picture. FillTexture picks the area from the fill mode
 * and hands back, through rect, the strip it left for the caller. FillMaskedTexture tiles the
 * first masked frame in whole tiles and, in mode 10, fills the leftover strips from the parent
 * through showParent. Pictures of another depth are first converted to a temporary 24-bit copy,
 * because the copy helpers draw nothing otherwise.
 */
#include "paint/raster/texture_fill.h"

#include <algorithm>
#include <cstring>

#include "paint/raster/stretch_copy.h"
#include "paint/raster/tile_copy.h"

namespace paint {

namespace {

// It is above 0xFEFFFFFF, so the copy helpers treat no colour as key and draw every pixel.
constexpr gfx::Color kNoKey = 0xFFFFFFFFu;

// The rectangle's pixels that lie in the parent cache take the cache's pixels.
void showParent(gfx::Bitmap& bitmap, const gfx::Rect& rect, const TsParentCache& parent, gfx::Color parentColor)
{
    const gfx::Rect r = rect.intersected(bitmap.rect());
    if (r.empty()) return;
    // Without a usable cache, a known parent colour fills the rectangle; an unknown one
    // (kKeyColor) leaves it as it was.
    if (!parent.usable()) {
        if (parentColor != gfx::kKeyColor) bitmap.fillRect(r, parentColor);
        return;
    }
    const gfx::Bitmap& cache = *parent.Bitmap;
    if (cache.bitsPerPixel() != 24) return;
    // The part whose parent pixel lies inside the cache.
    const gfx::Rect inCache = r.intersected(cache.rect().offset(-parent.X, -parent.Y));
    // Cache pixel (parent.X + x, parent.Y + y) lies behind bitmap pixel (x, y). For example, with
    // X 5 and a cache 20 wide, bitmap columns -5 to 14 map into it before being cut to r.
    for (int y = inCache.top; y < inCache.bottom; ++y)
        std::memcpy(bitmap.row(y) + 3 * inCache.left, cache.row(parent.Y + y) + 3 * (parent.X + inCache.left),
                    std::size_t(3) * std::size_t(inCache.width()));
}

}  // namespace

void TileBitmap(gfx::Bitmap& canvas, const gfx::Rect& rect, const gfx::Bitmap* image)
{
    if (!image || image->empty()) return;
    if (image->bitsPerPixel() == 24) {
        TileTransRect(canvas, rect, *image, image->rect(), kNoKey);
        return;
    }
    const gfx::Bitmap converted = image->to24();
    TileTransRect(canvas, rect, converted, converted.rect(), kNoKey);
}

void FillTexture(gfx::Bitmap& canvas, gfx::Rect& rect, const gfx::Bitmap& image, int mode,
                 const skin::TsMaskData& entry)
{
    if (entry.hasOwnImage()) {
        TileBitmap(canvas, rect, entry.Image.get());
        rect = kNothingLeft;
        return;
    }
    const gfx::Rect texture = entry.SourceRect.intersected(image.rect());
    // Returning here leaves rect untouched, unlike every case below.
    if (texture.empty() || rect.empty()) return;
    const int w = texture.width(), h = texture.height();
    const gfx::Rect r = rect;
    gfx::Rect left = kNothingLeft;
    auto rest = [](gfx::Rect part) { return part.empty() ? kNothingLeft : part; };
    switch (mode) {
    case 1: StretchTransRect(canvas, r, image, texture, kNoKey); break;
    case 2:
        // Example: with r {0,0,100,50} and h 16, tiles fill rows 0 to 16 and rect becomes
        // {0,16,100,50}. If r is only 10 high, the tiles stop at 10 and the empty leftover turns
        // into kNothingLeft.
        TileTransRect(canvas, {r.left, r.top, r.right, std::min(r.bottom, gfx::addSaturated(r.top, h))}, image, texture, kNoKey, nullptr, r);
        left = rest({r.left, gfx::addSaturated(r.top, h), r.right, r.bottom});
        break;
    case 3:
        TileTransRect(canvas, {r.left, r.top, std::min(r.right, gfx::addSaturated(r.left, w)), r.bottom}, image, texture, kNoKey, nullptr, r);
        left = rest({gfx::addSaturated(r.left, w), r.top, r.right, r.bottom});
        break;
    case 4:
        // The strip is exactly as high as the texture, so rows copy one to one and only the width
        // stretches; clip r cuts the strip when r is shorter.
        StretchTransRect(canvas, {r.left, r.top, r.right, gfx::addSaturated(r.top, h)}, image, texture, kNoKey, nullptr, r);
        left = rest({r.left, gfx::addSaturated(r.top, h), r.right, r.bottom});
        break;
    case 5:
        StretchTransRect(canvas, {r.left, r.top, gfx::addSaturated(r.left, w), r.bottom}, image, texture, kNoKey, nullptr, r);
        left = rest({gfx::addSaturated(r.left, w), r.top, r.right, r.bottom});
        break;
    case 6:
        // The row's tiles start at bottom - h, so a short rectangle shows their lower part.
        TileTransRect(canvas, {r.left, gfx::subtractSaturated(r.bottom, h), r.right, r.bottom}, image, texture, kNoKey, nullptr, r);
        left = rest({r.left, r.top, r.right, gfx::subtractSaturated(r.bottom, h)});
        break;
    case 7:
        TileTransRect(canvas, {gfx::subtractSaturated(r.right, w), r.top, r.right, r.bottom}, image, texture, kNoKey, nullptr, r);
        left = rest({r.left, r.top, gfx::subtractSaturated(r.right, w), r.bottom});
        break;
    case 10: {
        // Example: a height of 50 with h 16 gives 3 rows covering 48; the last 2 rows stay as they
        // were, and left stays kNothingLeft.
        const int rows = r.height() / h;
        TileTransRect(canvas, {r.left, r.top, r.right, r.top + rows * h}, image, texture, kNoKey, nullptr, r);
        break;
    }
    default: TileTransRect(canvas, r, image, texture, kNoKey); break;
    }
    rect = left;
}

void FillMaskedTexture(gfx::Bitmap& bitmap, gfx::Rect& rect, const TsParentCache& parent, int mode,
                       const skin::TsMaskData& entry, const gfx::Bitmap& image, gfx::Color parentColor)
{
    const gfx::Rect r = rect;
    // Cleared before the mode check, so unsupported modes also report that nothing is left.
    rect = kNothingLeft;
    if (mode != 0 && mode != 10) return;
    const gfx::Bitmap& source = entry.hasOwnImage() ? *entry.Image : image;
    const int frames = std::max<int>(entry.ImageCount, 1);
    const int w = entry.SourceRect.width() / frames;
    // The picture is in the upper half and the mask h rows below it. For example, a 60x40
    // SourceRect with 3 frames gives 20x20 tiles.
    const int h = entry.SourceRect.height() / 2;
    if (w <= 0 || h <= 0 || r.empty()) return;
    const gfx::Rect tile = gfx::Rect::fromSize(entry.SourceRect.left, entry.SourceRect.top, w, h);
    // Whole tiles only, down and (mode 10) across; mode 0 adds the last column cut to the edge.
    const int rows = r.height() / h;
    const int columns = r.width() / w;
    const int bottom = r.top + rows * h;
    const int right = mode == 0 ? r.right : r.left + columns * w;
    if (source.bitsPerPixel() == 24) {
        TileMaskedRect(bitmap, {r.left, r.top, right, bottom}, source, tile, h, parent);
    } else {
        const gfx::Bitmap converted = source.to24();
        TileMaskedRect(bitmap, {r.left, r.top, right, bottom}, converted, tile, h, parent);
    }
    if (mode == 10) {
        // With no whole column the tiles drew nothing, so the parent is shown over the whole
        // rectangle.
        showParent(bitmap, {r.left, columns > 0 ? bottom : r.top, r.right, r.bottom}, parent, parentColor);
        showParent(bitmap, {right, r.top, r.right, bottom}, parent, parentColor);
    }
}

}  // namespace paint

#pragma once

#include <memory>

#include "fw/graphics/bitmap.h"
#include "fw/graphics/color.h"
#include "fw/graphics/image_list.h"

namespace grid {

// The grid's small pictures, drawn in code (the program carries no picture files for them).
// Indicator glyphs are 6 x 11, the sort markers and the drop-down sign 10 x 9.
enum class TIndicatorGlyphEh {
    igArrow = 0,         // current record
    igEdit = 1,          // current record being edited
    igInsert = 2,        // current record being inserted
    igMultiDot = 3,
    igMultiArrow = 4,
    igSelectedArrow = 5, // current record that is also selected
    igSearchArrow = 6,   // current record during incremental search
};
using enum TIndicatorGlyphEh;

constexpr int kIndicatorGlyphWidth = 6;
constexpr int kIndicatorGlyphHeight = 11;
constexpr int kMarkerGlyphWidth = 10;
constexpr int kMarkerGlyphHeight = 9;
// Background of the incremental-search glyph and text highlight.
constexpr fw::TColor kIncSearchColorEh = 0x00FFFF;

enum class TGridPictureEh { gpArrow, gpEdit, gpInsert, gpMultiDot, gpMultiArrow, gpArrowW, gpSortDown, gpSortUp, gpDropDown };
using enum TGridPictureEh;

// One picture as a 24-bit bitmap, with the colour that stands for "see-through" in it.
struct TGridPictureBitmapEh {
    std::unique_ptr<fw::TBitmap> Bitmap;
    fw::TColor Transparent = fw::TColor(0xFFFFFF);
};
TGridPictureBitmapEh MakeGridPictureEh(TGridPictureEh picture);

// The seven indicator glyphs in a list, the last built on `searchColor`; mirrored ones point left,
// for an indicator on the right of its rows.
void FillIndicatorListEh(fw::TImageList& list, fw::TColor searchColor, bool mirrored = false);

}  // namespace grid

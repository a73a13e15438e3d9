/*
 * Builds the grid's small glyph bitmaps from text rows and loads the indicator set into an image
 * list. paintRows turns each row of letters into pixels, and flipSides mirrors a finished bitmap
 * for right-to-left layout. MakeGridPictureEh pairs each picture with the colour its mask treats
 * as see-through. FillIndicatorListEh adds the six plain indicators in TIndicatorGlyphEh order,
 * then adds a recoloured copy of the boxed arrow as the search glyph, so list index 6 is
 * igSearchArrow.
 */
#include "grid/grid_glyphs.h"

#include <array>
#include <string_view>

namespace grid {

namespace {

constexpr fw::TColor kWhite = 0xFFFFFF;
constexpr fw::TColor kBlack = 0x000000;
constexpr fw::TColor kTeal = 0x808000;      // 0x00BBGGRR: red 0, green 128, blue 128
constexpr fw::TColor kMagenta = 0xFF00FF;
constexpr fw::TColor kGrey = 0x808080;

// A picture from rows of letters: '.' background, '#' black, 'g' grey, 'w' white, 't' teal.
template <std::size_t N>
std::unique_ptr<fw::TBitmap> paintRows(const std::array<std::string_view, N>& rows, fw::TColor background)
{
    // The width comes from the first row, so every row must be at least that long. The height is
    // the row count, so an Indicator array gives 6 x 11 and a Marker array gives 10 x 9.
    const int width = int(rows[0].size());
    auto bitmap = std::make_unique<fw::TBitmap>(width, int(N));
    for (int y = 0; y < int(N); ++y)
        for (int x = 0; x < width; ++x) {
            fw::TColor c = background;
            // A letter outside the four known ones keeps the background. For example, ".##..." on
            // a white background gives white, black, black, white, white, white.
            switch (rows[std::size_t(y)][std::size_t(x)]) {
            case '#': c = kBlack; break;
            case 'g': c = kGrey; break;
            case 'w': c = kWhite; break;
            case 't': c = kTeal; break;
            default: break;
            }
            bitmap->Canvas()->SetPixels(x, y, c);
        }
    return bitmap;
}

// Turns a picture over left to right.
void flipSides(fw::TBitmap& b)
{
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width() / 2; ++x) {
            const fw::TColor left = b.Canvas()->Pixels(x, y);
            b.Canvas()->SetPixels(x, y, b.Canvas()->Pixels(b.Width() - 1 - x, y));
            b.Canvas()->SetPixels(b.Width() - 1 - x, y, left);
        }
}

}  // namespace

// Each case returns the bitmap together with its mask colour. Most glyphs are painted on their own
// mask colour, so the background drops out when the image list draws them.
TGridPictureBitmapEh MakeGridPictureEh(TGridPictureEh picture)
{
    using Indicator = std::array<std::string_view, kIndicatorGlyphHeight>;
    using Marker = std::array<std::string_view, kMarkerGlyphHeight>;
    switch (picture) {
    case gpArrow:
        return {paintRows(Indicator{"......", "......", ".#....", ".##...", ".###..", ".####.", ".###..", ".##...",
                                    ".#....", "......", "......"}, kWhite), kWhite};
    case gpEdit:
        return {paintRows(Indicator{"......", ".##.##", "...#..", "...#..", "...#..", "...#..", "...#..", "...#..",
                                    "...#..", ".##.##", "......"}, kWhite), kWhite};
    case gpInsert:
        return {paintRows(Indicator{"......", "......", "......", "#.#.#.", ".###..", "#####.", ".###..", "#.#.#.",
                                    "......", "......", "......"}, kWhite), kWhite};
    case gpMultiDot:
        return {paintRows(Indicator{"......", "......", "......", "......", "..##..", ".####.", ".####.", "..##..",
                                    "......", "......", "......"}, kWhite), kWhite};
    case gpMultiArrow:
        return {paintRows(Indicator{"......", "#.....", "##....", "###...", "##....", "#.....", "......", "...##.",
                                    "..####", "...##.", "......"}, kWhite), kWhite};
    case gpArrowW:
        // This arrow is painted on white but masked on teal. The white box is therefore opaque,
        // and the teal arrow shape is the part that shows through.
        return {paintRows(Indicator{"wwwwww", "wwwwww", "wtwwww", "wttwww", "wtttww", "wttttw", "wtttww", "wttwww",
                                    "wtwwww", "wwwwww", "wwwwww"}, kWhite), kTeal};
    case gpSortDown:
        // The sort markers use magenta as their background and mask so that white and grey can
        // appear as visible edge shades.
        return {paintRows(Marker{"..........", ".gggggggw.", "..g....w..", "..g....w..", "...g..w...", "...g..w...",
                                 "....gw....", "....gw....", ".........."}, kMagenta), kMagenta};
    case gpSortUp:
        return {paintRows(Marker{"..........", "....gw....", "....gw....", "...g..w...", "...g..w...", "..g....w..",
                                 "..g....w..", ".gwwwwwww.", ".........."}, kMagenta), kMagenta};
    case gpDropDown:
        return {paintRows(Marker{"..........", "..........", "..........", "..######..", "...####...", "....##....",
                                 "..........", "..........", ".........."}, kWhite), kWhite};
    }
    // This is reached only for a value outside the enum, and it returns a null bitmap.
    return {};
}

void FillIndicatorListEh(fw::TImageList& list, fw::TColor searchColor, bool mirrored)
{
    // Clearing and resizing first means that calling this again, for example after the search
    // colour changes, rebuilds the list instead of appending to it.
    list.Clear();
    list.SetSize(kIndicatorGlyphWidth, kIndicatorGlyphHeight);
    // The loop order fixes the list indices 0 to 5 that TIndicatorGlyphEh names.
    for (TGridPictureEh p : {gpArrow, gpEdit, gpInsert, gpMultiDot, gpMultiArrow, gpArrowW}) {
        TGridPictureBitmapEh glyph = MakeGridPictureEh(p);
        if (mirrored) flipSides(*glyph.Bitmap);
        list.AddMasked(glyph.Bitmap.get(), glyph.Transparent);
    }
    // The search glyph: the white box of the selected arrow on the search colour, its window
    // still see-through. A search colour equal to teal would vanish with it, so it moves off.
    const fw::TColor background = searchColor == kTeal ? fw::TColor(0x7F7F00) : searchColor;
    TGridPictureBitmapEh boxed = MakeGridPictureEh(gpArrowW);
    fw::TBitmap& b = *boxed.Bitmap;
    // Only pixels that are exactly white are repainted, so the teal window keeps the mask colour.
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Canvas()->Pixels(x, y) == kWhite) b.Canvas()->SetPixels(x, y, background);
    // The glyph is mirrored after recolouring; the result is the same either way, because
    // recolouring only looks at each pixel's value.
    if (mirrored) flipSides(b);
    list.AddMasked(&b, kTeal);
}

}  // namespace grid

/*
 * Draws a grid cell's text on a canvas. Multi-line text goes to the canvas's formatted TextRect
 * with word-break flags and the cell's alignment. Single-line text may first be shortened with
 * "..." by EllipsisTextEh. It is then placed by alignment and vertical layout and drawn clipped to
 * the cell. The brush style follows the Fill flag for the background and is set back to solid when
 * drawing ends.
 */
#include "grid/cell_text.h"

#include <string>

#include "base/utf8.h"
#include "plat/gdi/gdi_constants.h"

namespace grid {

namespace {

// Byte length of the first `count` characters.
std::size_t prefixBytes(std::string_view text, std::size_t count)
{
    std::size_t offset = 0;
    // Counts whole UTF-8 characters and stops at the end of the text, so a count past the end
    // gives the full byte length.
    for (std::size_t i = 0; i < count && offset < text.size(); ++i) offset += base::decodeUtf8(text, offset).length;
    return offset;
}

}  // namespace

// Example: "Hello" too wide gives "Hel...", then "He...", "H..." and finally "...", which is
// returned even if it still does not fit. Empty text is returned unchanged.
std::string EllipsisTextEh(fw::TCanvas& canvas, std::string_view text, int width)
{
    std::string shown(text);
    const std::size_t characters = base::utf8Length(text);
    // The first try drops two characters, each further one more; at most one try per character.
    std::size_t keep = characters >= 2 ? characters - 2 : 0;
    for (std::size_t tries = 0; tries < characters && canvas.TextWidth(shown) > width; ++tries) {
        shown.assign(text.substr(0, prefixBytes(text, keep)));
        shown += "...";
        if (keep == 0) break;
        --keep;
    }
    return shown;
}

void WriteTextEh(fw::TCanvas& canvas, const fw::TRect& rect, std::string_view text, const TCellTextEh& how)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (how.Fill) canvas.Brush()->SetStyle(fw::bsSolid);
    else canvas.Brush()->SetStyle(fw::bsClear);

    if (how.MultiLine) {
        // Multi-line text has no offset from the bottom edge; only the left, top and right are
        // inset.
        if (how.Fill) canvas.FillRect(rect);
        fw::TRect r{rect.left + how.Dx, rect.top + how.Dy, rect.right - how.Dx, rect.bottom};
        plat::UINT format = plat::DT_WORDBREAK | plat::DT_NOPREFIX | plat::DT_EXPANDTABS;
        if (how.Alignment == fw::taRightJustify) format |= plat::DT_RIGHT;
        else if (how.Alignment == fw::taCenter) format |= plat::DT_CENTER;
        if (how.RightToLeft) format |= plat::DT_RTLREADING;
        // Wrapped text is drawn with a clear brush, so it does not paint over the background
        // filled above.
        canvas.Brush()->SetStyle(fw::bsClear);
        canvas.TextRect(r, text, format);
        canvas.Brush()->SetStyle(fw::bsSolid);
        return;
    }

    std::string shown(text);
    if (how.EndEllipsis) shown = EllipsisTextEh(canvas, text, width - how.Dx);
    // Empty text is measured as "W" so that vertical layout still has a line height; its width
    // counts as 0.
    const fw::TSize extent = canvas.TextExtent(shown.empty() ? std::string_view("W") : std::string_view(shown));
    const int textWidth = shown.empty() ? 0 : extent.width;
    int x = rect.left + how.Dx;
    switch (how.Alignment) {
    case fw::taLeftJustify: break;
    // Right alignment keeps a fixed 3-pixel margin instead of Dx.
    case fw::taRightJustify: x = rect.right - textWidth - 3; break;
    case fw::taCenter: x = width > 0 ? rect.left + width / 2 - textWidth / 2 : rect.left; break;
    }
    int y = rect.top + how.Dy;
    // Text is moved down only when it is shorter than the space left below Dy. Taller text stays
    // at the top offset.
    if (how.Layout != fw::tlTop && extent.height < height - how.Dy)
        y = how.Layout == fw::tlCenter ? (rect.top + rect.bottom - extent.height) / 2 : rect.bottom - extent.height;
    canvas.TextRect(rect, x, y, shown);
    canvas.Brush()->SetStyle(fw::bsSolid);
}

}  // namespace grid

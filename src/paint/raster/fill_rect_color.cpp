/*
 * Fills a rectangle with a solid colour, saving the device context before and restoring it after.
 */
#include "paint/raster/fill_rect_color.h"

#include "plat/gdi/gdi.h"
#include "plat/system/sys_colors.h"

namespace paint {

void FillRectColor(plat::HDC dc, const gfx::Rect& rect, std::uint32_t color)
{
    if (color == 0xFFFFFFFFu || rect.empty()) return;
    const int saved = plat::SaveDC(dc);
    // A failed SaveDC draws nothing.
    if (saved == 0) return;
    const plat::HBRUSH brush = plat::CreateSolidBrush(plat::ColorToRGB(color));
    plat::FillRect(dc, &rect, brush);
    plat::RestoreDC(dc, saved);
    plat::DeleteObject(brush);
}

}  // namespace paint

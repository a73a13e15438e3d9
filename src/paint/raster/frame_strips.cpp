/*
 * Copies a border frame between device contexts with four straight blits, leaving the middle
 * untouched.
 */
#include "paint/raster/frame_strips.h"

#include <algorithm>

#include "plat/gdi/gdi.h"

namespace paint {

void CopyFrameStrips(plat::HDC destination, int x, int y, int border, plat::HDC source, int sx, int sy, int width,
                     int height)
{
    if (width <= 0 || height <= 0 || border <= 0) return;
    // The border is cut to the image's width and height: border 8 on a 20 x 5 image gives b = 5.
    const int b = std::min({border, width, height});
    plat::BitBlt(destination, x, y, b, height, source, sx, sy, plat::SRCCOPY);
    plat::BitBlt(destination, x, y, width, b, source, sx, sy, plat::SRCCOPY);
    plat::BitBlt(destination, x + width - b, y, b, height, source, sx + width - b, sy, plat::SRCCOPY);
    plat::BitBlt(destination, x, y + height - b, width, b, source, sx, sy + height - b, plat::SRCCOPY);
}

}  // namespace paint

#pragma once

#include "plat/handle.h"

namespace paint {

// Copies the four border strips (left and right `border` wide, top and bottom `border` high) of
// the source image at (sx, sy) of size width x height to (x, y) of the destination, leaving the
// middle alone: a skinned border put onto a window's frame without touching its client area.
// A border wider than half the image is cut to it so no strip reads outside the image.
void CopyFrameStrips(plat::HDC destination, int x, int y, int border, plat::HDC source, int sx, int sy, int width,
                     int height);

}  // namespace paint

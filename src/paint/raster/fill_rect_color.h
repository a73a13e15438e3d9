#pragma once

#include <cstdint>

#include "gfx/geometry.h"
#include "plat/handle.h"

namespace paint {

// Fills the rectangle with a solid brush of the colour (system colours resolved) through the
// drawing interface; the context's state is left as it was. clNone (-1) fills nothing.
void FillRectColor(plat::HDC dc, const gfx::Rect& rect, std::uint32_t color);

}  // namespace paint

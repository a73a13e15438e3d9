#pragma once

#include <cstdint>

#include "gfx/bitmap.h"
#include "gfx/color.h"
#include "gfx/geometry.h"
#include "paint/raster/row_kernel.h"

namespace paint {

// (share * old + add) / 100, an exact half (remainder 0 after the +50 in add) going to even.
// hundred is 100, passed in: written as a constant, the product below becomes a chain of
// shifts and adds where one multiply does.
inline std::uint8_t colorShareRounded(std::uint16_t share, std::uint16_t add, std::uint8_t old, std::uint16_t hundred)
{
    const std::uint16_t x = std::uint16_t(share * old + add);  // at most 25550
    // x / 100 as a 16-bit high multiply and a shift (exact for x under 43690), so that it
    // vectorises.
    const std::uint16_t high = std::uint16_t((std::uint32_t(x) * 41944u) >> 16);
    const std::uint16_t q = std::uint16_t(high >> 6);
    // An exact half lies between q - 1 and q: the even one is q with its low bit cleared.
    const std::uint16_t exact = std::uint16_t(x == std::uint16_t(q * hundred));
    return std::uint8_t(q & ~exact);
}

// Each byte of the half-open rectangle r (inside the 24-bit bitmap) becomes
// (share * old + (100 - share) * colour + 50) / 100, an exact half going to even, for share
// 0 .. 100, with the given vector instructions, which the processor must run.
void colorShareRect(RowIsa isa, gfx::Bitmap& bitmap, gfx::Rect r, int share, gfx::Color color);

}  // namespace paint

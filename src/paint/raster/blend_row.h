#pragma once

#include <cstdint>

#include "paint/raster/row_kernel.h"

namespace paint {

// blendRow's versions (see fast24.h): D := (D * w + S * (255 - w) + 127) >> 8 per byte, with the
// given vector instructions, which the processor must run. Rows that overlap other than exactly
// are mixed byte after byte, as the plain loop reads them.
void blendRowOn(RowIsa isa, std::uint8_t* dst, const std::uint8_t* src, int bytes, unsigned weight);

}  // namespace paint

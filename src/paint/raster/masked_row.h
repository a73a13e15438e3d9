#pragma once

#include <cstdint>

#include "paint/raster/row_kernel.h"

namespace paint {

// A key pixel of the picture and the destination pixel it lay over before the mix.
struct KeyPixel {
    int column;
    std::uint8_t before[3];
};

// Mixes one row as maskRow does and notes its key-colour (0xFF00FF) picture pixels in keys,
// left to right, returning how many; keys has room for `pixels`. Uses the given vector
// instructions, which the processor must run.
int mixRowFindingKeys(RowIsa isa, std::uint8_t* dst, const std::uint8_t* picture, const std::uint8_t* mask, int pixels,
                      KeyPixel* keys);

// maskRow (see masked_copy.h) with the given vector instructions, which the processor must run:
// the plain loop, vectorised by the compiler, but for AVX-512.
void maskRowOn(RowIsa isa, std::uint8_t* dst, const std::uint8_t* picture, const std::uint8_t* mask, int bytes);

}  // namespace paint

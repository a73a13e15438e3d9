#pragma once

#include <cstdint>

#include "gfx/color.h"
#include "paint/raster/key_scan.h"
#include "paint/raster/row_kernel.h"

namespace paint {

// Copies rows of 24-bit pixels past one key colour: dst := src, but where src holds the key the
// pixel comes from `behind` (dst itself to leave it). Whole blocks of pixels are copied, their
// few key pixels put right on the way; a block is read whole before it is written, so source and
// destination may overlap as far as the pixels of one block.
class KeyedRows {
public:
    explicit KeyedRows(gfx::Color key);
    // With the given vector instructions, which the processor must run.
    void copy(RowIsa isa, std::uint8_t* dst, const std::uint8_t* src, const std::uint8_t* behind, int pixels) const;

private:
    KeyScan scan_;
    std::uint8_t key_[3];
    std::uint8_t pattern_[96];  // the key's bytes 32 times over
};

}  // namespace paint

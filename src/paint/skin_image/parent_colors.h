#pragma once

#include "gfx/color.h"

namespace paint {

// The parent's colours while a control is painted, 0xFF00FF when unknown. Painters pass them down
// explicitly instead of keeping them anywhere between calls.
struct TsParentColors {
    // What key-colour pixels of masked pictures take when there is no parent image.
    gfx::Color Key = gfx::kKeyColor;
    // What stands for the parent's background when there is no parent image.
    gfx::Color Background = gfx::kKeyColor;
};

}  // namespace paint

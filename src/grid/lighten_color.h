#pragma once

#include "fw/graphics/color.h"

namespace grid {

// The mix that marks a selected cell without hiding its own colour: half way to `mix`, then most
// of the way to a light grey; the ungreyed variant is pushed a little further from grey. Both
// colours are resolved to RGB first; the result is always a valid RGB colour.
fw::TColor LightenColorEh(fw::TColor cell, fw::TColor mix, bool ungreyed);

}  // namespace grid

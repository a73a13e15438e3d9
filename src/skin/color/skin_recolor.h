#pragma once

#include "skin/model/loaded_skin.h"

namespace skin {

// Turns the hue of a loaded skin by hueOffset degrees, then moves its colours towards grey by
// -saturation percent (positive values move away from grey; whole hundreds wrap, as -101 %
// 101 is 0): every section colour, font and contour colour that is set, both gradients, the
// skin-wide shadow and border colours, and each pixel of the master bitmap and of the entries'
// own pictures (made 24-bit), except transparent (0xFF00FF) and grey pixels. 0 leaves a part alone.
void ApplyHueAndSaturation(LoadedSkin& skin, int hueOffset, int saturation);

}  // namespace skin

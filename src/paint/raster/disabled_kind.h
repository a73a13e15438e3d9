#pragma once

#include <cstdint>

#include "gfx/bitmap.h"
#include "gfx/color.h"
#include "gfx/geometry.h"
#include "paint/raster/parent_cache.h"

namespace fw {
class TControl;
}

namespace paint {

// How a disabled control looks: flags of a set.
enum TsDisabledKind : std::uint8_t { dkBlended = 1, dkGrayed = 2 };
using TsDisabledKinds = std::uint8_t;

// Greys the picture (dkGrayed), then (dkBlended) lets 60 % of the parent show: from the ready
// parent cache behind the control at `offset`, else from parentBGColor when known (50 %), else
// from the fallback control's colour (50 %).
void ApplyDisabledKind(gfx::Bitmap& bitmap, TsDisabledKinds kind, const fw::TControl* fallback, gfx::Point offset,
                       const TsParentCache& parent, gfx::Color parentBGColor = gfx::kKeyColor);

}  // namespace paint

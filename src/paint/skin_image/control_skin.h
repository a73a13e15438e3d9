#pragma once

#include <string_view>

#include "gfx/bitmap.h"
#include "gfx/color.h"
#include "gfx/geometry.h"
#include "paint/raster/parent_cache.h"
#include "paint/skin_image/parent_colors.h"

namespace skin {
class TsSkinManager;
}

namespace paint {

// What a control's look is painted from: what its skin data holds once it has looked its
// section up. The parent's colours are decided by the control (from its parent) and passed in.
struct TsControlSkin {
    const skin::TsSkinManager* Manager = nullptr;
    int SkinIndex = -1;
    std::string_view SkinSection;
    int BorderIndex = -1;
    int TextureIndex = -1;
    int HotTextureIndex = -1;
    // The control's own colour when it asks for one (a form provider's: the form's), else 0xFF00FF.
    gfx::Color CustomColor = gfx::kKeyColor;
};

// A control's background: its section's, in its custom colour when it has one.
void PaintControlBG(const TsControlSkin& control, const TsParentCache& parent, int state, gfx::Bitmap& bitmap,
                    gfx::Point offset, const gfx::Rect& rect, const TsParentColors& colors = {});

// A control's whole look: its section's background, its border mask (the parent cache offset
// advanced by `offset`), then the section's corner pictures drawn opaque. Nothing without a
// bitmap or manager, for an invalid section, or for a rectangle not inside the bitmap.
void PaintControlSkin(const TsControlSkin& control, const TsParentCache& parent, bool fillCentre, bool showParent,
                      gfx::Bitmap& bitmap, gfx::Point offset, const gfx::Rect& rect, int state,
                      const TsParentColors& colors = {});

}  // namespace paint

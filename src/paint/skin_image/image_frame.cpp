/*
 * Finds which bitmap, and which rectangle of it, holds one state frame of a skin image entry. The
 * entry's own image is preferred over the skin's master bitmap. Frames sit side by side across
 * SourceRect, and a masked entry keeps its mask in the lower half.
 */
#include "paint/skin_image/image_frame.h"

#include <algorithm>

#include "skin/manager/skin_manager.h"

namespace paint {

bool FrameOf(const skin::TsMaskData& entry, int state, ImageFrame& frame)
{
    if (!entry.Owner) return false;
    if (entry.hasOwnImage()) {
        frame.Source = entry.Image.get();
    } else {
        const skin::LoadedSkin* skin = entry.Owner->Skin();
        frame.Source = skin ? &skin->MasterBitmap : nullptr;
    }
    if (!frame.Source || frame.Source->bitsPerPixel() != 24) return false;
    // A malformed entry may count no frames: it is then one frame.
    const int frames = std::max<int>(entry.ImageCount, 1);
    frame.Masked = entry.MaskType > 0;
    frame.Width = entry.SourceRect.width() / frames;
    frame.Height = entry.SourceRect.height() / (frame.Masked ? 2 : 1);
    if (frame.Width <= 0 || frame.Height <= 0) return false;
    // For example, SourceRect 60 wide with 3 frames and state 5 gives Width 20, k 2 and Origin.x
    // left + 40.
    const int k = std::clamp(state, 0, frames - 1);
    frame.Origin = {entry.SourceRect.left + k * frame.Width, entry.SourceRect.top};
    return true;
}

}  // namespace paint

#pragma once

#include "gfx/bitmap.h"
#include "gfx/geometry.h"
#include "skin/model/mask_data.h"

namespace paint {

// One state frame of an image entry: where its pixels are and how big it is.
struct ImageFrame {
    const gfx::Bitmap* Source = nullptr;  // the entry's own picture or the skin's master bitmap
    int Width = 0;                        // fw: the source width shared by the frames
    int Height = 0;                       // fh: the picture half when masked
    bool Masked = false;                  // a mask of Height rows lies below the picture
    gfx::Point Origin;                    // top-left of the frame's picture in Source

    gfx::Rect picture() const { return gfx::Rect::fromSize(Origin.x, Origin.y, Width, Height); }
};

// The frame of `state` (clamped to the frames there are) of an entry that has an owner and a
// 24-bit picture; false when there is nothing to draw.
bool FrameOf(const skin::TsMaskData& entry, int state, ImageFrame& frame);

}  // namespace paint

#pragma once

#include "gfx/geometry.h"
#include "plat/handle.h"

namespace fw {
class TWinControl;
}

namespace paint {

// Paints the container's non-windowed children (labels) onto the context, each over a copy of
// the container's cached image at its place, so their transparent parts show the skin and
// nothing flickers. `offset` moves the children on the context.
void PaintGraphicChildren(plat::HDC dc, fw::TWinControl& container, gfx::Point offset);

// Every windowed child hears that its parent's image is new and repaints over it.
void NotifyParentPainted(fw::TWinControl& container);

}  // namespace paint

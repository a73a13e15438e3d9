#pragma once

#include "fw/graphics/geometry.h"

namespace grid {

// Right-to-left layout: the grid lays its cells out from the right edge. The geometry is worked out
// left to right as always and flipped about the client width where it meets the window, because our
// canvases never mirror. A pixel column x becomes Width − 1 − x, so every drawn pixel and the hit
// test of that pixel flip alike; applying a flip twice gives back what it was given.
struct TGridMirrorEh {
    bool On = false;
    int Width = 0;

    int X(int x) const { return On ? Width - 1 - x : x; }
    fw::TRect Rect(const fw::TRect& r) const
    {
        return On ? fw::TRect{Width - r.right, r.top, Width - r.left, r.bottom} : r;
    }
    // A horizontal distance (a scroll of the window's pixels).
    int Dx(int dx) const { return On ? -dx : dx; }
};

}  // namespace grid

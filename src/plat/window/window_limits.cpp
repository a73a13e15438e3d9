/*
 * Computes window size limits: it clamps requested rectangles and builds the default MINMAXINFO
 * that CreateWindowEx and ShowWindow send with WM_GETMINMAXINFO before applying the result.
 */
#include "plat/window/window_limits.h"

#include <algorithm>

#include "plat/system/sys_metrics.h"
#include "plat/window/frame_metrics.h"

namespace plat {

RECT ClampWindowRect(int x, int y, int width, int height)
{
    // Positions are held within plus or minus 1 << 20 and sizes within 0..kMaxWindowSize, so a
    // negative width becomes 0.
    constexpr int kFar = 1 << 20;
    return RECT::fromSize(std::clamp(x, -kFar, kFar), std::clamp(y, -kFar, kFar), std::clamp(width, 0, kMaxWindowSize),
                          std::clamp(height, 0, kMaxWindowSize));
}

MINMAXINFO DefaultMinMaxInfo(const Window& w)
{
    FrameMetrics f = FrameMetricsFor(w.style, w.exStyle);
    int outside = f.border + f.edge;  // what a maximised window puts beyond the work area
    RECT work = GetWorkArea();
    MINMAXINFO m;
    // The frame overhangs the work area on every side. With border 1, edge 2 and a 1000-wide work
    // area at x 0, the maximised window is 1006 wide at x -3.
    m.ptMaxSize = {work.width() + 2 * outside, work.height() + 2 * outside};
    m.ptMaxPosition = {work.left - outside, work.top - outside};
    m.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    m.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    // When the system reports no positive maximum track width, the screen size plus 12 is used on
    // both axes.
    if (m.ptMaxTrackSize.x <= 0) m.ptMaxTrackSize = {GetSystemMetrics(SM_CXSCREEN) + 12, GetSystemMetrics(SM_CYSCREEN) + 12};
    return m;
}

}  // namespace plat

#pragma once

#include <functional>

#include "fw/classes/alignment.h"
#include "fw/controls/message.h"
#include "fw/controls/win_control.h"
#include "plat/gdi/gdi_constants.h"
#include "plat/paint.h"

namespace paint {

// A WM_PAINT of a skinned control: the context given in wParam, or the window's own between
// BeginPaint and EndPaint (ended also when painting throws).
inline void PaintMessage(fw::TMessage& m, fw::TWinControl& control, const std::function<void(plat::HDC)>& paint)
{
    if (plat::HDC given = m.DC()) {
        paint(given);
        return;
    }
    struct Painting {
        plat::HWND window;
        plat::PAINTSTRUCT ps{};
        plat::HDC dc;
        explicit Painting(plat::HWND w) : window(w), dc(plat::BeginPaint(w, &ps)) {}
        ~Painting() { plat::EndPaint(window, &ps); }
    } painting(control.WindowHandle());
    if (painting.dc) paint(painting.dc);
}

// Text format flags of an alignment, mirrored for right-to-left reading.
inline unsigned AlignmentFlags(fw::TAlignment alignment, bool rightToLeft)
{
    if (alignment == fw::taCenter) return plat::DT_CENTER;
    const bool right = (alignment == fw::taRightJustify) != rightToLeft;
    return right ? plat::DT_RIGHT : plat::DT_LEFT;
}

}  // namespace paint

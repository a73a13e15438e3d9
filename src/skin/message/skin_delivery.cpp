/*
 * Offers three ways to hand SM_SKINCMD to a control: as a window message, as a record passed
 * straight to its WindowProc, or whichever suits the control. AskSkinQuestion builds yes-or-no
 * queries on top of these.
 */
#include "skin/message/skin_delivery.h"

#include "fw/controls/win_control.h"
#include "plat/message_queue.h"

namespace skin {

plat::LRESULT SendSkinCommand(plat::HWND window, SkinCommand code, plat::LPARAM lParam, std::uint16_t argument)
{
    if (!window) return 0;
    return plat::SendMessage(window, SM_SKINCMD, SkinCommandWParam(code, argument), lParam);
}

fw::TMessage DispatchSkinCommand(fw::TControl* control, SkinCommand code, plat::LPARAM lParam, std::uint16_t argument)
{
    // Result starts at 0, so a control that ignores the command answers 0.
    fw::TMessage m{SM_SKINCMD, SkinCommandWParam(code, argument), lParam, 0};
    if (control) control->WindowProc(m);
    return m;
}

plat::LRESULT DeliverSkinCommand(fw::TControl* control, SkinCommand code, plat::LPARAM lParam, std::uint16_t argument)
{
    if (!control) return 0;
    if (auto* windowed = fw::As<fw::TWinControl>(control)) {
        if (windowed->IsDestroying()) return 0;
        // A windowed control without a handle falls through to the direct call.
        if (windowed->HandleAllocated()) return SendSkinCommand(windowed->WindowHandle(), code, lParam, argument);
    }
    return DispatchSkinCommand(control, code, lParam, argument).Result;
}

bool AskSkinQuestion(fw::TControl* control, SkinCommand question)
{
    if (!control) return false;
    if (DispatchSkinCommand(control, question).LParam == 1) return true;
    auto* windowed = fw::As<fw::TWinControl>(control);
    // The window is asked only when the direct answer was not yes, and only when it has a handle.
    return windowed && windowed->HandleAllocated() && SendSkinCommand(windowed->WindowHandle(), question) == 1;
}

}  // namespace skin

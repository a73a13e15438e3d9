#pragma once

#include <cstdint>

#include "fw/controls/message.h"
#include "plat/handle.h"
#include "skin/message/skin_command.h"

namespace fw {
class TControl;
}

namespace skin {

// Sends a sub-command to a window and answers what it returned (0 for none or a stale window).
plat::LRESULT SendSkinCommand(plat::HWND window, SkinCommand code, plat::LPARAM lParam = 0,
                              std::uint16_t argument = 0);

// Hands the message record straight to the control's handler, not through the window system;
// the record comes back with whatever the receiver wrote into LParam and Result.
fw::TMessage DispatchSkinCommand(fw::TControl* control, SkinCommand code, plat::LPARAM lParam = 0,
                                 std::uint16_t argument = 0);

// Sends to the control's window when it has one and is not being destroyed; a control without
// a window gets the record directly. A windowed control being destroyed gets nothing (0).
plat::LRESULT DeliverSkinCommand(fw::TControl* control, SkinCommand code, plat::LPARAM lParam = 0,
                                 std::uint16_t argument = 0);

// A yes-or-no question (SKC_ISSKINNED, SKC_ISSTALE, SKC_ISHALFVISIBLE, SKC_ISMULTICOLOUR):
// asked directly first, where yes is LParam set to 1, then of the control's window.
bool AskSkinQuestion(fw::TControl* control, SkinCommand question);

// Whether the control handles skin commands itself.
inline bool IsSkinnedControl(fw::TControl* control) { return AskSkinQuestion(control, SKC_ISSKINNED); }

}  // namespace skin

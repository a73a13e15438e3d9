#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fw/classes/events.h"

namespace fw {

// A key with its modifiers in one number: the virtual key in the low byte, the modifiers above.
using TShortCut = std::uint16_t;
constexpr TShortCut scNone = 0;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

TShortCut ShortCut(unsigned short key, TShiftState shift);
// "Ctrl+F", "Shift+Del", "Alt+F4", "F3"; empty for scNone.
std::string ShortCutToText(TShortCut shortCut);
// The other way, with names in any letter case; scNone for a text it does not know.
TShortCut TextToShortCut(std::string_view text);

}  // namespace fw

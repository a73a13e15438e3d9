#pragma once

#include "plat/types.h"

namespace plat {

// The "ScrollBar" class: a scroll bar as a control of its own, drawn and held by the mouse like a
// window's own bars. Its values go through the scroll-information calls with SB_CTL; it tells its
// parent WM_HSCROLL / WM_VSCROLL with its handle, from the mouse and, focused, from the arrow,
// Page Up/Down, Home and End keys.
inline constexpr const char* kScrollBarClassName = "ScrollBar";
void RegisterScrollBarClass();

// Scroll-bar styles.
constexpr DWORD SBS_HORZ = 0x0000;
constexpr DWORD SBS_VERT = 0x0001;

}  // namespace plat

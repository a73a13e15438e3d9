#pragma once

#include <cstdint>

#include "plat/types.h"
#include "skin/message/skin_command.h"

namespace fw {
class TWinControl;
}

namespace skin {

// Every child control of `parent`, in order, until one is being destroyed: a child without a
// window gets the record directly, a skinned windowed child gets it sent and passes it on
// itself, and the walk goes on into the children of an unskinned windowed one, so that skinned
// controls inside plain containers are reached.
void BroadcastToChildren(fw::TWinControl* parent, SkinCommand code, plat::LPARAM lParam = 0,
                         std::uint16_t argument = 0);

// Every form of the run with its children: first the application's forms that are not skinned by
// a provider (last made first; not while loading or being destroyed), then each form that a skin
// provider registered.
void BroadcastToAllForms(SkinCommand code, plat::LPARAM lParam = 0, std::uint16_t argument = 0);

}  // namespace skin

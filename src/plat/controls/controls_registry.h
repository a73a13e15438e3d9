#pragma once

namespace plat {

// Registers the standard classes "Edit", "Button", "Static", "msctls_statusbar32" and "ScrollBar" (the window
// system does so at start). Safe to call again: taken names stay as they are.
void RegisterStandardControls();

}  // namespace plat

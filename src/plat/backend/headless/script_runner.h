#pragma once

#include <functional>
#include <vector>

#include "plat/backend/headless/headless_desktop.h"
#include "plat/backend/headless/script_parser.h"
#include "plat/backend/headless/window_dump.h"

namespace plat {

// Adds a program's own records to every dump, after the window records.
using DumpHook = std::function<void(std::vector<DumpRecord>& records)>;

// Queues parsed steps on the desktop's input script. They run as message loops take input, so
// they keep flowing inside modal loops (menus, dialogs, message boxes); shot, dump and close run
// there too. `close` posts the system close command to the active window, as its close button
// does. A step that fails while running (a file that cannot be written, nothing to close) throws
// base::Error naming its line out of the loop that took it.
void QueueScript(HeadlessDesktop& desktop, const std::vector<ScriptStep>& steps, DumpHook dumpHook = {});

}  // namespace plat

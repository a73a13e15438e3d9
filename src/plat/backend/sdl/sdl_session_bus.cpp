/*
 * Sets the bus address to "disabled:" only when it is unset, and the destructor removes it only if
 * this guard set it.
 */
#include "plat/backend/sdl/sdl_session_bus.h"

#include <cstdlib>

namespace plat {

namespace {
constexpr const char* kSessionBusVariable = "DBUS_SESSION_BUS_ADDRESS";
}

NoBusLaunchGuard::NoBusLaunchGuard()
{
    if (std::getenv(kSessionBusVariable)) return;
    set_ = setenv(kSessionBusVariable, "disabled:", 0) == 0;
}

NoBusLaunchGuard::~NoBusLaunchGuard()
{
    if (set_) unsetenv(kSessionBusVariable);
}

}  // namespace plat

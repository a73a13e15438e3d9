#pragma once

namespace plat {

// Without a session bus in the environment, SDL's start-up asks D-Bus for one, and D-Bus then
// spawns a launcher, searching PATH for it, before the first window can show. While a guard
// lives, such a search is ruled out (the address says there is no bus); the variable goes again
// when it ends, so programs we start find the environment as we did. Nothing changes when a bus
// address is set. Make one before other threads run: it changes the environment.
class NoBusLaunchGuard {
public:
    NoBusLaunchGuard();
    ~NoBusLaunchGuard();
    NoBusLaunchGuard(const NoBusLaunchGuard&) = delete;
    NoBusLaunchGuard& operator=(const NoBusLaunchGuard&) = delete;

private:
    bool set_ = false;
};

}  // namespace plat

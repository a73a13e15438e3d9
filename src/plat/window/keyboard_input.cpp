/*
 * Turns raw key and character events into queued keyboard messages and answers key-state queries.
 * Both use the per-key bytes in the shared window state. RouteKey records the key's new state
 * before it picks a target, so the Alt and Ctrl tests already see the press being routed.
 */
#include "plat/input.h"
#include "plat/messages.h"
#include "plat/virtual_keys.h"
#include "plat/window/input_routing.h"
#include "plat/window/window_state.h"

namespace plat {

namespace {

// Keys go to the focus window; with no focus the active window hears them as system keys.
HWND KeyTarget(bool& system)
{
    WindowState& s = State();
    if (s.focus && Find(s.focus)) return s.focus;
    // Falling back to the active window sets the caller's system flag so WM_SYS* messages are
    // used; it is never cleared here.
    system = true;
    return s.active && Find(s.active) ? s.active : HWND{};
}

}  // namespace

// GetKeyState's bit for a key held down.
constexpr std::uint16_t kKeyStateDown = 0x8000;

void RouteKey(UINT virtualKey, bool down)
{
    WindowState& s = State();
    // Codes outside 1..255 are ignored.
    if (virtualKey == 0 || virtualKey > 0xFF) return;
    std::uint8_t& k = s.keys[virtualKey];
    bool wasDown = k & kKeyDown;
    NoteKey(k, down);

    bool alt = s.keys[VK_MENU] & kKeyDown;
    bool ctrl = s.keys[VK_CONTROL] & kKeyDown;
    // Alt without Ctrl makes a system key, so Ctrl+Alt is an ordinary key; F10 is always a system
    // key, and Alt itself is one unless Ctrl is held.
    bool system = (alt && !ctrl) || virtualKey == VK_F10 || (virtualKey == VK_MENU && !ctrl);
    HWND target = KeyTarget(system);
    // The enabled test is on the root window, so keys for a child of a disabled top-level window
    // are dropped.
    if (!target || !IsWindowEnabled(GetAncestor(target, GA_ROOT))) return;
    WORD flags = 0;
    if (alt) flags |= KF_ALTDOWN;
    if (wasDown) flags |= KF_REPEAT;
    // A release always carries both the repeat and up bits; the low word of lParam is a repeat
    // count of 1.
    if (!down) flags |= KF_REPEAT | KF_UP;
    LPARAM lp = MAKELPARAM(1, flags);
    UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    QueueInput(target, message, WPARAM(virtualKey), lp);
}

void RouteChar(char32_t codePoint)
{
    if (codePoint == 0 || codePoint > 0x10FFFF) return;
    bool system = false;
    HWND target = KeyTarget(system);
    // Characters need a real focus window; when only the active window would hear them as system
    // keys, they are dropped.
    if (!target || system || !IsWindowEnabled(target)) return;
    QueueInput(target, WM_CHAR, WPARAM(codePoint), 1);
}

std::int16_t GetKeyState(int virtualKey)
{
    if (virtualKey < 0 || virtualKey > 0xFF) return 0;
    std::uint8_t k = State().keys[virtualKey];
    return std::int16_t(((k & kKeyDown) ? kKeyStateDown : 0) | (k & kKeyToggled));
}

std::int16_t GetAsyncKeyState(int virtualKey)
{
    return std::int16_t(GetKeyState(virtualKey) & kKeyStateDown);
}

}  // namespace plat

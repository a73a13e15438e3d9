#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plat/backend/backend.h"
#include "plat/handle_table.h"
#include "plat/hook.h"
#include "plat/message_codes.h"
#include "plat/timer.h"
#include "plat/window/raw_input.h"
#include "plat/window/window_object.h"

namespace plat {

class ModalLoop;

struct WindowSlot {
    std::shared_ptr<Window> window;
};

struct TimerEntry {
    HWND hwnd;
    std::uintptr_t id = 0;
    UINT interval = 0;
    std::uint64_t due = 0;
    std::uint64_t order = 0;  // ties of due time fire in the order they were set
    TIMERPROC proc = nullptr;
};

struct HookEntry {
    HHOOK handle;
    HOOKPROC proc = nullptr;
};

struct TrackedLeave {
    HWND hwnd;
    bool nonClient = false;
};

struct LastClick {
    HWND hwnd;
    UINT downMessage = 0;
    std::uint64_t time = 0;
    gfx::Point point;
    bool valid = false;
};

// Input as the backend gave it, waiting to be routed when the loop takes input.
struct RawEvent {
    enum Kind { Move, Button, Wheel, Key, Char } kind;
    MouseButton button = MouseButton::Left;
    bool down = false;
    gfx::Point point;
    int amount = 0;  // wheel delta, virtual key or code point
};

struct CaretState {
    HWND owner;
    RECT rect;  // client coordinates of the owner
    int hideCount = 1;
};

// The bits of a key in WindowState::keys.
constexpr std::uint8_t kKeyDown = 0x80;
constexpr std::uint8_t kKeyToggled = 0x01;
// Notes a key or button going down or up; the toggle flips on each new press, not on repeats.
inline void NoteKey(std::uint8_t& key, bool down)
{
    if (!down) key &= std::uint8_t(~kKeyDown);
    else if (!(key & kKeyDown)) key = std::uint8_t(kKeyDown | ((key & kKeyToggled) ^ kKeyToggled));
}

// Everything the window system keeps, for the one user-interface thread.
struct WindowState {
    Backend* backend = nullptr;
    HandleTable<HWND, WindowSlot> windows;
    HWND desktop;
    std::map<std::string, std::shared_ptr<WindowClass>> classes;  // by base::toUpper of the name
    ATOM nextAtom = 0xC000;

    std::deque<MSG> posted;
    std::deque<RawEvent> raw;
    std::deque<MSG> input;  // mouse and keyboard messages made from the backend's input
    bool quitPosted = false;
    int quitCode = 0;
    int sendDepth = 0;
    MSG current;  // the message being dispatched, for GetMessageTime / GetMessagePos

    std::vector<TimerEntry> timers;
    std::uint64_t timerOrder = 0;
    std::uintptr_t nextThreadTimerId = 1;

    std::vector<HookEntry> hooks;  // last installed first
    std::uint64_t nextHook = 1;

    HWND focus, active, capture;
    TrackedLeave leave;
    LastClick lastClick;
    gfx::Point cursorPos;
    std::uint8_t keys[256] = {};  // kKeyDown and kKeyToggled bits
    HCURSOR cursor;
    CaretState caret;
    bool appActive = false;
    std::vector<ModalLoop*> modalLoops;  // running nested loops, innermost last

    gfx::Bitmap screenCopy;  // what GetDC(null) draws on / reads
};

WindowState& State();
bool StateRunning();

// The window behind a handle, or null when the handle is stale.
Window* Find(HWND hwnd);
std::shared_ptr<Window> Hold(HWND hwnd);
Window& DesktopWindow();
std::shared_ptr<WindowClass> FindClass(std::string_view name);

// Window geometry helpers shared by the window system's parts.
gfx::Point ScreenOrigin(const Window& w);       // top-left of the window rectangle, screen
gfx::Point ClientScreenOrigin(const Window& w);  // top-left of the client area, screen
Window* TopLevelOf(Window* w);
// The deepest visible window under a screen point (shapes respected), without hit-testing.
HWND WindowUnderPoint(gfx::Point screen, const std::vector<HWND>* skip = nullptr);  // null for the desktop
// The window under a screen point that takes it: children answering WM_NCHITTEST with
// HTTRANSPARENT are passed through. `taker` may name another window to ask instead of the one
// under the point (null: none takes it).
struct PointHit {
    HWND under;  // the deepest visible window there, before hit-testing
    HWND hwnd;   // the one that takes the point; null when none does
    LRESULT hit = HTNOWHERE;
};
PointHit HitTestUnderPoint(gfx::Point screen, HWND (*taker)(HWND under) = nullptr);
bool IsVisibleChain(const Window& w);          // it and all its parents have WS_VISIBLE
// Top-left of the window rectangle in the surface of its top-level window.
gfx::Point SurfaceOrigin(const Window& w);
// Gives a top-level window a surface the size of its window rectangle (a new one, blank, when the
// size changed) and takes a child's away.
void FitSurface(Window& w);

// Calls the window's procedure (the window stays alive during the call).
LRESULT CallProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// A message stamped with the clock and the pointer; QueueInput puts one in the input queue.
MSG StampedMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void QueueInput(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace plat

/*
 * Keeps the registry of window classes in the shared window state, keyed by the upper-cased name
 * so lookups ignore letter case. Registering copies the caller's WNDCLASSEX into a shared
 * WindowClass and gives it the next atom from a counter. Windows hold that same shared object, so
 * the class getters and setters here read and change info that every window of the class sees.
 * Unregistering removes only the map entry; windows already made keep their class object.
 */
#include "base/letter_case.h"
#include "plat/window/window_state.h"

namespace plat {

namespace {

// Class names are found in any letter case.
std::string Key(std::string_view name) { return base::toUpper(name); }

}  // namespace

std::shared_ptr<WindowClass> FindClass(std::string_view name)
{
    auto it = State().classes.find(Key(name));
    return it == State().classes.end() ? nullptr : it->second;
}

ATOM RegisterClassEx(const WNDCLASSEX& wc)
{
    WindowState& s = State();
    // Refuses an empty name, and any count of per-window extra bytes outside 0..1024, because that
    // count sizes every window's zeroed extra storage; 0 signals failure, as it does for a
    // duplicate.
    if (wc.lpszClassName.empty() || wc.cbWndExtra < 0 || wc.cbWndExtra > 1024) return 0;
    std::string key = Key(wc.lpszClassName);
    // A name already registered in any letter case fails rather than replacing a class that
    // windows may share.
    if (s.classes.count(key)) return 0;
    auto cls = std::make_shared<WindowClass>();
    cls->info = wc;
    // This function only ever increments the atom counter, so unregistering a class does not free
    // its atom for reuse here.
    cls->atom = s.nextAtom++;
    s.classes[key] = cls;
    return cls->atom;
}

BOOL UnregisterClass(std::string_view name) { return State().classes.erase(Key(name)) ? TRUE : FALSE; }

BOOL GetClassInfoEx(std::string_view name, WNDCLASSEX* out)
{
    auto cls = FindClass(name);
    if (!cls) return FALSE;
    if (out) *out = cls->info;
    return TRUE;
}

std::string GetClassName(HWND hwnd)
{
    Window* w = Find(hwnd);
    if (!w) return {};
    // A window with no class object gets the fixed name; an unknown handle gets an empty string.
    if (!w->cls) return "#32769";  // the desktop
    return w->cls->info.lpszClassName;
}

LONG_PTR GetClassLongPtr(HWND hwnd, int index)
{
    Window* w = Find(hwnd);
    // Unknown handles, classless windows and unknown indexes all read as 0, and callers cannot
    // tell this from a stored 0.
    if (!w || !w->cls) return 0;
    const WNDCLASSEX& c = w->cls->info;
    switch (index) {
    case GCL_STYLE: return LONG_PTR(c.style);
    case GCLP_HBRBACKGROUND: return LONG_PTR(c.hbrBackground.value);
    case GCLP_HCURSOR: return LONG_PTR(c.hCursor.value);
    case GCLP_HICON: return LONG_PTR(c.hIcon.value);
    case GCLP_HICONSM: return LONG_PTR(c.hIconSm.value);
    default: return 0;
    }
}

LONG_PTR SetClassLongPtr(HWND hwnd, int index, LONG_PTR value)
{
    Window* w = Find(hwnd);
    if (!w || !w->cls) return 0;
    // The old value is read through the getter before the change, so the return matches what
    // GetClassLongPtr reported. Because info is shared, the new value applies to every window of
    // the class.
    LONG_PTR old = GetClassLongPtr(hwnd, index);
    WNDCLASSEX& c = w->cls->info;
    switch (index) {
    case GCL_STYLE: c.style = UINT(value); break;
    case GCLP_HBRBACKGROUND: c.hbrBackground = HBRUSH(HGDIOBJ(std::uint64_t(value))); break;
    case GCLP_HCURSOR: c.hCursor = HCURSOR(std::uint64_t(value)); break;
    case GCLP_HICON: c.hIcon = HICON(HGDIOBJ(std::uint64_t(value))); break;
    case GCLP_HICONSM: c.hIconSm = HICON(HGDIOBJ(std::uint64_t(value))); break;
    default: return 0;
    }
    return old;
}

}  // namespace plat

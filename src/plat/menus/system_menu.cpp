/*
 * Gives each top-level window that has WS_SYSMENU its own system menu, built when first needed,
 * and shows it through TrackPopupMenuEx. Three routes reach ShowSystemMenu: the system-command
 * handler, a right-button release on the caption or icon, and a WM_CONTEXTMENU whose point
 * hit-tests to the caption. Before each showing, UpdateStates greys the items that the window's
 * style and its minimized or maximized state rule out. InstallMenus must run first: it installs
 * the two default handlers once and keeps the ones they replaced, so messages they do not take are
 * passed on to those, or to CoreDefWindowProc when there were none.
 */
#include "plat/menus/system_menu.h"

#include "plat/input.h"
#include "plat/menus/menu.h"
#include "plat/menus/menu_store.h"
#include "plat/menus/menu_track.h"
#include "plat/menus/menu_window.h"
#include "plat/message_codes.h"
#include "plat/message_queue.h"
#include "plat/nonclient/frame_layout.h"
#include "plat/nonclient/plain_frame.h"
#include "plat/state/run_state.h"
#include "plat/window.h"
#include "plat/window/default_handlers.h"
#include "plat/window/window_data.h"
#include "plat/window_pos.h"

namespace plat {

namespace {

// A window's own copy of the system menu, made when first asked for and gone with the window.
struct SystemMenuCopy {
    // GetSystemMenu clears this on revert, and remakes the menu whenever IsMenu says the handle no
    // longer names one.
    HMENU menu;
    SystemMenuCopy() = default;
    // Copying is deleted so that only one object ever destroys the handle.
    SystemMenuCopy(const SystemMenuCopy&) = delete;
    SystemMenuCopy& operator=(const SystemMenuCopy&) = delete;
    ~SystemMenuCopy() { DestroyMenu(menu); }
};

// The separator carries id 0; Close is the default item, and the menu is marked as a system menu.
HMENU MakeSystemMenu()
{
    HMENU m = CreatePopupMenu();
    AppendMenu(m, MF_STRING, SC_RESTORE, "&Restore");
    AppendMenu(m, MF_STRING, SC_MOVE, "&Move");
    AppendMenu(m, MF_STRING, SC_SIZE, "&Size");
    AppendMenu(m, MF_STRING, SC_MINIMIZE, "Mi&nimize");
    AppendMenu(m, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    AppendMenu(m, MF_SEPARATOR, 0);
    AppendMenu(m, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    SetMenuDefaultItem(m, SC_CLOSE, FALSE);
    MarkSystemMenu(m, true);
    return m;
}

void Enable(HMENU m, UINT id, bool on) { EnableMenuItem(m, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED)); }

// For example, a maximized window with a thick frame and both boxes gets Restore and Minimize
// enabled and Move, Size and Maximize greyed; Close follows CanCloseWindow.
void UpdateStates(HWND hwnd, HMENU m)
{
    DWORD style = GetWindowStyle(hwnd);
    bool minimized = IsIconic(hwnd), maximized = IsZoomed(hwnd);
    Enable(m, SC_RESTORE, minimized || maximized);
    Enable(m, SC_MOVE, !maximized);
    Enable(m, SC_SIZE, (style & WS_THICKFRAME) && !minimized && !maximized);
    Enable(m, SC_MINIMIZE, (style & WS_MINIMIZEBOX) && !minimized);
    Enable(m, SC_MAXIMIZE, (style & WS_MAXIMIZEBOX) && !maximized);
    Enable(m, SC_CLOSE, CanCloseWindow(hwnd));
}

// Child windows never get a system menu, even with WS_SYSMENU set; a stale handle answers false
// through IsWindow.
bool HasSystemMenu(HWND hwnd)
{
    DWORD style = GetWindowStyle(hwnd);
    return IsWindow(hwnd) && (style & WS_SYSMENU) && !(style & WS_CHILD);
}

void OnSystemMenuCommand(HWND hwnd, WPARAM command, LPARAM lParam)
{
    if (!HasSystemMenu(hwnd)) return;
    POINT at;
    // SysCommandOf drops the low four bits, so 0xF093 still counts as SC_MOUSEMENU.
    if (SysCommandOf(command) == SC_MOUSEMENU || SysCommandOf(command) == SC_KEYMENU) {
        // Just below the caption icon, or the caption's left end when there is none.
        FrameLayout f = LayoutFrameOf(hwnd);
        RECT w = WindowRect(hwnd);
        // The layout is window-relative, so adding the window's left and top gives screen
        // coordinates; a window at (100, 50) with icon.left 6 and caption.bottom 22 shows the menu
        // at (106, 72).
        at = {w.left + (f.icon.empty() ? f.caption.left : f.icon.left), w.top + f.caption.bottom};
    } else {
        at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    }
    ShowSystemMenu(hwnd, at);
}

// The handlers the system menu's own ones pass on to, as they were when it was installed.
struct PassedOn {
    DefaultHandler ncRButtonUp = nullptr;
    DefaultHandler contextMenu = nullptr;
};

PassedOn& Previous() { return RunPart<PassedOn>(); }

// With no earlier handler, the message falls to CoreDefWindowProc.
LRESULT Chain(DefaultHandler previous, HWND h, UINT m, WPARAM w, LPARAM l)
{
    return previous ? previous(h, m, w, l) : CoreDefWindowProc(h, m, w, l);
}

LRESULT OnNcRButtonUp(HWND hwnd, UINT m, WPARAM w, LPARAM l)
{
    // wParam carries the hit-test code and lParam the screen point.
    if ((LRESULT(w) == HTCAPTION || LRESULT(w) == HTSYSMENU) && HasSystemMenu(hwnd)) {
        ShowSystemMenu(hwnd, {GET_X_LPARAM(l), GET_Y_LPARAM(l)});
        return 0;
    }
    return Chain(Previous().ncRButtonUp, hwnd, m, w, l);
}

LRESULT OnContextMenu(HWND hwnd, UINT m, WPARAM w, LPARAM l)
{
    // A context menu asked on the caption (by a window that forwards it) is the system menu.
    if (!(GetWindowStyle(hwnd) & WS_CHILD) && HasSystemMenu(hwnd) && l != -1) {
        // The window's own WM_NCHITTEST decides, so a window with its own caption handling is
        // respected; an lParam of -1 carries no point and is passed on unchanged.
        LRESULT hit = SendMessage(hwnd, WM_NCHITTEST, 0, l);
        if (hit == HTCAPTION || hit == HTSYSMENU) {
            ShowSystemMenu(hwnd, {GET_X_LPARAM(l), GET_Y_LPARAM(l)});
            return 0;
        }
    }
    return Chain(Previous().contextMenu, hwnd, m, w, l);
}

// SetDefaultHandler returns the handler it replaces, which Chain later calls. Installing Mine
// twice would store Mine as its own predecessor, and then Chain would call itself without end.
template <DefaultHandler Mine>
void InstallOnce(UINT message, DefaultHandler& previous)
{
    if (GetDefaultHandler(message) == Mine) return;  // started again: keep the chain as it is
    previous = SetDefaultHandler(message, Mine);
}

}  // namespace

HMENU GetSystemMenu(HWND hwnd, BOOL revert)
{
    // Revert destroys the copy and returns null; the next non-revert call builds a fresh menu.
    if (revert) {
        if (SystemMenuCopy* copy = FindWindowData<SystemMenuCopy>(hwnd)) {
            DestroyMenu(copy->menu);
            copy->menu = {};
        }
        return {};
    }
    // Null here when the window can hold no data; callers then get a null menu.
    SystemMenuCopy* copy = WindowData<SystemMenuCopy>(hwnd);
    if (!copy) return {};
    if (!IsMenu(copy->menu)) copy->menu = MakeSystemMenu();
    return copy->menu;
}

void ShowSystemMenu(HWND hwnd, POINT screen)
{
    if (!HasSystemMenu(hwnd)) return;
    HMENU m = GetSystemMenu(hwnd, FALSE);
    UpdateStates(hwnd, m);
    // Without TPM_RETURNCMD, a chosen item reaches hwnd as a posted command rather than as a
    // return value.
    TrackPopupMenuEx(m, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, hwnd, nullptr);
}

void InstallMenus()
{
    // The menu window class is registered before any menu can be shown.
    RegisterMenuWindowClass();
    SetSystemMenuHandler(OnSystemMenuCommand);
    InstallOnce<OnNcRButtonUp>(WM_NCRBUTTONUP, Previous().ncRButtonUp);
    InstallOnce<OnContextMenu>(WM_CONTEXTMENU, Previous().contextMenu);
}

}  // namespace plat

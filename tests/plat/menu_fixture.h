/*
 * Provides a shared fixture for menu tests on the headless desktop. The owner window's procedure
 * records menu-related messages into gSeen and answers owner-draw measure and paint requests, and
 * gOwnerReacts can be set to act on each message first. CreationHook records and checks the class
 * of each created window. MenuDesktop registers and activates the owner, runs the desktop to flush
 * start-up messages, and clears the record, so tests see only what their own tracking produced.
 * Tests call buildMenus, queue input on desk.script(), and then call TrackPopupMenu, whose loop
 * plays the script.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "plat/backend/headless/headless_desktop.h"
#include "plat/gdi/gdi.h"
#include "plat/hook.h"
#include "plat/menus/menu.h"
#include "plat/menus/menu_owner_draw.h"
#include "plat/menus/menu_track.h"
#include "plat/system/sys_colors.h"
#include "plat/virtual_keys.h"
#include "plat/windowing.h"

namespace plat::menu_test {

struct Seen {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
// These are globals because the window procedure and the hook are plain functions. SetUp clears
// them for each test.
inline std::vector<Seen> gSeen;
inline std::vector<std::string> gCreated;  // class names the creation hook saw
inline std::function<void(UINT, WPARAM)> gOwnerReacts;  // called first for each message of the owner

inline LRESULT OwnerProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    // This runs before recording, so an exception thrown here leaves the message unrecorded and
    // skips the default handling.
    if (gOwnerReacts) gOwnerReacts(m, w);
    switch (m) {
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
    case WM_INITMENU:
    case WM_INITMENUPOPUP:
    case WM_MENUSELECT:
    case WM_COMMAND:
    case WM_SYSCOMMAND:
    case WM_DESTROY: gSeen.push_back({m, w, l}); break;
    case WM_MEASUREITEM: {
        auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
        // The item ID and application data are stored in place of the raw struct pointer.
        gSeen.push_back({m, mis->itemID, LPARAM(mis->itemData)});
        // The fixed 120x30 size lets tests check the item rectangles the menu lays out.
        mis->itemWidth = 120;
        mis->itemHeight = 30;
        return TRUE;
    }
    case WM_DRAWITEM: {
        auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(l);
        gSeen.push_back({m, dis->itemID, LPARAM(dis->itemState)});
        // Red means selected and green means plain; tests read these colours back from the screen.
        HBRUSH b = CreateSolidBrush((dis->itemState & ODS_SELECTED) ? RGB(200, 0, 0) : RGB(0, 160, 0));
        FillRect(dis->hDC, &dis->rcItem, b);
        DeleteObject(HGDIOBJ(b));
        return TRUE;
    }
    default: break;
    }
    return DefWindowProc(h, m, w, l);
}

inline LRESULT CreationHook(int code, WPARAM w, LPARAM l)
{
    if (code == HCBT_CREATEWND) {
        auto* c = reinterpret_cast<CBT_CREATEWND*>(l);
        std::string cls = c->lpcs->lpszClass;
        // Each menu window must be a popup with both WS_EX_TOOLWINDOW and WS_EX_TOPMOST.
        if (cls == kMenuClassName) {
            EXPECT_EQ(c->lpcs->style & WS_POPUP, WS_POPUP);
            EXPECT_EQ(c->lpcs->dwExStyle & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST), WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
        }
        gCreated.push_back(cls);
    }
    return CallNextHookEx({}, code, w, l);
}

inline int Count(UINT message)
{
    int n = 0;
    // The bool comparison adds 0 or 1.
    for (const Seen& s : gSeen) n += s.message == message;
    return n;
}

class MenuDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        gSeen.clear();
        gCreated.clear();
        gOwnerReacts = nullptr;
        WNDCLASSEX wc;
        wc.lpfnWndProc = OwnerProc;
        wc.lpszClassName = "MenuTestOwner";
        // A colour index plus one in place of a brush handle, as FillRect also accepts.
        wc.hbrBackground = HBRUSH(HGDIOBJ(COLOR_WINDOW + 1));
        RegisterClassEx(wc);
        owner = CreateWindowEx(0, "MenuTestOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300, {});
        SetActiveWindow(owner);
        // Creation and activation messages are flushed before gSeen is cleared again.
        desk.run();
        gSeen.clear();
    }
    // File: New, Open >, (sep), Grey (disabled), Exit   Open >: &Text, &Picture, Te&mplate
    void buildMenus()
    {
        sub = CreatePopupMenu();
        AppendMenu(sub, MF_STRING, 201, "&Text");
        AppendMenu(sub, MF_STRING, 202, "&Picture");
        AppendMenu(sub, MF_STRING, 203, "Te&mplate");
        // This item has a Cyrillic access key for the case-blind test.
        AppendMenu(sub, MF_STRING, 204, "&Шаблон");
        menu = CreatePopupMenu();
        AppendMenu(menu, MF_STRING, 101, "&New\tCtrl+N");
        AppendMenu(menu, MF_POPUP, SubMenuId(sub), "&Open");
        AppendMenu(menu, MF_SEPARATOR, 0);
        AppendMenu(menu, MF_STRING | MF_GRAYED, 103, "&Grey");
        AppendMenu(menu, MF_STRING | MF_CHECKED, 104, "E&xit");
    }
    void TearDown() override
    {
        gOwnerReacts = nullptr;
        // Tests that destroy menu themselves set it to {} first.
        DestroyMenu(menu);
    }
    UINT trackReturning(int x = 150, int y = 150)
    {
        // TPM_RETURNCMD makes the call return the chosen ID, or 0 for none, in place of posting
        // WM_COMMAND.
        return UINT(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN, x, y, owner));
    }
    HeadlessDesktop desk;
    HWND owner;
    HMENU menu, sub;
};

// The screen centre of an item while its menu is open.
inline POINT ItemCentre(HWND owner, HMENU m, UINT pos)
{
    RECT r;
    EXPECT_TRUE(GetMenuItemRect(owner, m, pos, &r));
    // The centre is the integer average of the edges.
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace plat::menu_test

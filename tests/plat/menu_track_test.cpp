/*
 * Drives TrackPopupMenu on the headless desktop with scripted keys and mouse moves. It checks the
 * command chosen, the owner's notifications and their order, the menu windows made and removed,
 * and that activation and capture return to the owner. Scripts are queued before the tracking call
 * and played inside its loop. Call steps run checks while menus are open and may queue more input
 * from positions measured then. Later tests cover owner-drawn items, the menu store calls, menus
 * or owners destroyed during tracking, and exceptions leaving the loop.
 */
#include "base/error.h"
#include "menu_fixture.h"

namespace plat::menu_test {
namespace {

TEST_F(MenuDesktop, SubMenuByKeysWithTheUsualNotificationsAndMenuWindows)
{
    buildMenus();
    // From here on, the hook sees every window created, so only menu windows should appear.
    HHOOK hook = SetWindowsHookEx(WH_CBT, CreationHook);
    int windowsDuring = 0;
    // Down selects New, Down again Open, Right opens it on Text, Down to Picture, Enter.
    desk.script().key(VK_DOWN).key(VK_DOWN).key(VK_RIGHT).key(VK_DOWN).call([&] {
        // This runs while the sub-menu is open: both menu levels have windows, and neither takes
        // activation.
        EnumWindows([&](HWND h) {
            windowsDuring += GetClassName(h) == kMenuClassName;
            if (GetClassName(h) == kMenuClassName) {
                EXPECT_NE(GetActiveWindow(), h);
            }
            return true;
        });
    }).key(VK_RETURN);
    EXPECT_EQ(trackReturning(), 202u);
    UnhookWindowsHookEx(hook);

    EXPECT_EQ(windowsDuring, 2);
    // There is one window per menu level, and each passes the hook's style checks.
    EXPECT_EQ(gCreated, (std::vector<std::string>{kMenuClassName, kMenuClassName}));
    EXPECT_FALSE(FindWindow(kMenuClassName, ""));  // all levels gone
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_FALSE(GetCapture());
    ASSERT_GE(gSeen.size(), 4u);
    EXPECT_EQ(gSeen.front().message, WM_ENTERMENULOOP);
    EXPECT_EQ(gSeen.back().message, WM_EXITMENULOOP);
    EXPECT_EQ(Count(WM_INITMENUPOPUP), 2);
    EXPECT_EQ(Count(WM_COMMAND), 0);  // returned, not posted
    // The sub-menu's init names its position in the parent; the last selection is Picture.
    for (const Seen& s : gSeen)
        if (s.message == WM_INITMENUPOPUP && s.wParam == WPARAM(sub.value)) {
            EXPECT_EQ(LOWORD(WPARAM(s.lParam)), 1);
        }
    std::vector<WORD> selected;
    for (const Seen& s : gSeen)
        if (s.message == WM_MENUSELECT && HIWORD(s.wParam) != MENUSELECT_CLOSED) selected.push_back(LOWORD(s.wParam));
    // A popup item reports its position, 1 for Open, while plain items report their IDs.
    EXPECT_EQ(selected, (std::vector<WORD>{101, 1, 201, 202}));
}

TEST_F(MenuDesktop, KeyboardCases)
{
    // Typed text is played before the keys. For example, "left closes the sub-menu": Down, Down
    // select Open, Enter opens it, and Left returns to Open. Then Down skips the separator to Grey
    // and Down again reaches Exit, so the result is 104.
    struct Case {
        const char* name;
        std::vector<UINT> keys;
        std::string typed;
        UINT expected;
    } cases[] = {
        {"escape closes", {VK_ESCAPE}, "", 0},
        {"escape closes only the sub-menu", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_UP, VK_RETURN}, "", 101},
        {"left closes the sub-menu", {VK_DOWN, VK_DOWN, VK_RETURN, VK_LEFT, VK_DOWN, VK_DOWN, VK_RETURN}, "", 104},
        {"separator skipped, disabled item selectable but not chosen", {VK_UP, VK_UP, VK_RETURN, VK_ESCAPE}, "", 0},
        {"up wraps to the last item", {VK_UP, VK_RETURN}, "", 104},
        {"access key chooses", {}, "x", 104},
        {"access key opens a sub-menu and chooses in it", {}, "om", 203},
        {"access keys are case-blind", {}, "N", 101},
        {"Cyrillic access keys are case-blind too", {}, "oш", 204},
        {"unknown access key does nothing", {VK_ESCAPE}, "q", 0},
        {"alt closes", {VK_MENU}, "", 0},
    };
    for (const Case& c : cases) {
        buildMenus();
        desk.script().type(c.typed);
        for (UINT k : c.keys) desk.script().key(k);
        EXPECT_EQ(trackReturning(), c.expected) << c.name;
        EXPECT_FALSE(FindWindow(kMenuClassName, "")) << c.name;
        desk.run();  // the last key-ups
        // Each case builds fresh menus. menu is cleared after the loop so TearDown does not
        // destroy it again.
        DestroyMenu(menu);
    }
    menu = {};
}

// Without TPM_RETURNCMD the choice is posted to the owner as WM_COMMAND, so it shows up only after
// the desktop runs.
TEST_F(MenuDesktop, SubMenuByMouseAndTheCommandPosted)
{
    buildMenus();
    // Item positions are read inside call steps, since items have screen rectangles only while
    // their menu is open. Each step queues the next moves.
    desk.script().call([&] {
        POINT open = ItemCentre(owner, menu, 1);
        desk.script().move(open.x, open.y).call([&] {
            POINT pic = ItemCentre(owner, sub, 1);
            POINT text = ItemCentre(owner, sub, 0);
            // Through the sub-menu's first item to the second, then a click.
            desk.script().move(text.x, text.y).move(pic.x, pic.y).click(pic.x, pic.y);
        });
    });
    EXPECT_TRUE(TrackPopupMenu(menu, TPM_LEFTALIGN, 150, 150, owner));
    EXPECT_EQ(Count(WM_COMMAND), 0);
    desk.run();  // the command was posted
    ASSERT_EQ(Count(WM_COMMAND), 1);
    for (const Seen& s : gSeen)
        if (s.message == WM_COMMAND) {
            // The high word is 0, as for a menu source.
            EXPECT_EQ(s.wParam, MAKEWPARAM(202, 0));
        }
}

// Clicks on a disabled item or a separator neither choose nor close. The click far outside the
// menu closes it with no command.
TEST_F(MenuDesktop, MouseClicksOnDisabledItemsAndOutsideTheMenu)
{
    buildMenus();
    desk.script().call([&] {
        POINT grey = ItemCentre(owner, menu, 3);
        POINT sep = ItemCentre(owner, menu, 2);
        desk.script().click(grey.x, grey.y).click(sep.x, sep.y).call([&] {
            EXPECT_TRUE(FindWindow(kMenuClassName, ""));  // still open
        }).click(20, 700);
    });
    EXPECT_EQ(trackReturning(), 0u);
    EXPECT_FALSE(FindWindow(kMenuClassName, ""));
}

TEST_F(MenuDesktop, OwnerDrawnItemsAreMeasuredAndDrawnByTheOwner)
{
    menu = CreatePopupMenu();
    // These owner-drawn items have no text. Their application data, 0xA1 and 0xA2, must come back
    // in WM_MEASUREITEM.
    AppendMenu(menu, MF_OWNERDRAW, 301, {}, 0xA1);
    AppendMenu(menu, MF_OWNERDRAW, 302, {}, 0xA2);
    RECT first, second;
    // The rectangles are read once the menu is open, and the owner's 120x30 measure sets their
    // size.
    desk.script().call([&] {
        GetMenuItemRect(owner, menu, 0, &first);
        GetMenuItemRect(owner, menu, 1, &second);
        desk.script().key(VK_DOWN).key(VK_DOWN).call([&] {
            // The selected item is drawn selected by the owner (red), the other plain (green).
            const gfx::Bitmap& s = desk.screen();
            EXPECT_EQ(s.pixel(second.left + 5, second.top + 5) & 0xFFFFFF, RGB(200, 0, 0));
            EXPECT_EQ(s.pixel(first.left + 5, first.top + 5) & 0xFFFFFF, RGB(0, 160, 0));
        }).key(VK_RETURN);
    });
    EXPECT_EQ(trackReturning(), 302u);
    // The height is exactly the measured 30, while the width may exceed the measured 120.
    EXPECT_EQ(first.height(), 30);
    EXPECT_GE(first.width(), 120);
    int measured = 0;
    bool sawSelected = false;
    for (const Seen& s : gSeen) {
        if (s.message == WM_MEASUREITEM) {
            ++measured;
            // Item 301 carries 0xA1 and item 302 carries 0xA2.
            EXPECT_EQ(s.lParam, s.wParam == 301 ? 0xA1 : 0xA2);
        }
        if (s.message == WM_DRAWITEM && s.wParam == 302 && (s.lParam & ODS_SELECTED)) sawSelected = true;
    }
    EXPECT_EQ(measured, 2);
    EXPECT_TRUE(sawSelected);
}

TEST_F(MenuDesktop, ScreenshotOfAnOpenMenuWithASubMenu)
{
    buildMenus();
    SetMenuDefaultItem(menu, 101, FALSE);
    desk.script().key(VK_DOWN).key(VK_DOWN).key(VK_RIGHT).call([&] {
        desk.saveScreenshot("/tmp/sentavia_menu.png");
    }).key(VK_ESCAPE).key(VK_ESCAPE);
    // The first Escape closes the sub-menu and the second closes the top menu.
    EXPECT_EQ(trackReturning(), 0u);
}

// Exercises the menu store without tracking: insertion by position, lookup by ID that searches
// sub-menus, check and enable states, and the default item. It also covers refusing a loop between
// menus and what RemoveMenu, DeleteMenu and DestroyMenu leave behind.
TEST(MenuStore, ItemsByCommandAndPosition)
{
    HMENU sub = CreatePopupMenu();
    AppendMenu(sub, MF_STRING, 20, "Deep");
    HMENU m = CreatePopupMenu();
    AppendMenu(m, MF_STRING, 10, "&One");
    AppendMenu(m, MF_POPUP, SubMenuId(sub), "&Sub");
    // Inserting at position 0 moves One and Sub to positions 1 and 2.
    InsertMenu(m, 0, MF_BYPOSITION | MF_STRING, 9, "Zero");
    EXPECT_EQ(GetMenuItemCount(m), 3);
    EXPECT_EQ(GetMenuItemID(m, 0), 9u);
    // A sub-menu item has no command ID, so it reads as -1 made unsigned.
    EXPECT_EQ(GetMenuItemID(m, 2), UINT(-1));
    EXPECT_EQ(GetSubMenu(m, 2), sub);
    // By command reaches into sub-menus.
    EXPECT_EQ(CheckMenuItem(m, 20, MF_CHECKED), DWORD(MF_UNCHECKED));
    EXPECT_EQ(GetMenuState(sub, 0, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
    EnableMenuItem(m, 10, MF_GRAYED);
    MENUITEMINFO info;
    info.fMask = MIIM_STATE | MIIM_STRING | MIIM_ID;
    ASSERT_TRUE(GetMenuItemInfo(m, 10, FALSE, &info));
    EXPECT_EQ(info.fState & MFS_GRAYED, MFS_GRAYED);
    EXPECT_EQ(info.dwTypeData, "&One");
    // By position, 1 is One, so reading the default by command gives 10.
    EXPECT_TRUE(SetMenuDefaultItem(m, 1, TRUE));
    EXPECT_EQ(GetMenuDefaultItem(m, FALSE, 0), 10u);
    // A menu may not hold itself; RemoveMenu keeps the sub-menu, DeleteMenu destroys it.
    EXPECT_FALSE(AppendMenu(sub, MF_POPUP, SubMenuId(m), "loop"));
    EXPECT_TRUE(RemoveMenu(m, 2, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(sub));
    AppendMenu(m, MF_POPUP, SubMenuId(sub), "&Sub");
    EXPECT_TRUE(DeleteMenu(m, 2, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(sub));
    EXPECT_TRUE(DestroyMenu(m));
    // A destroyed handle has -1 items, and destroying it again fails.
    EXPECT_EQ(GetMenuItemCount(m), -1);
    EXPECT_FALSE(DestroyMenu(m));
}

}  // namespace
}  // namespace plat::menu_test

namespace plat::menu_test {
namespace {

// Owners and menus may go away while a menu is open (a timer, a posted message): the loop ends
// cleanly and leaves no menu window behind.
TEST_F(MenuDesktop, MenuOrOwnerGoneWhileTracking)
{
    buildMenus();
    // After the open sub-menu is destroyed, Down and Enter in it choose nothing. Left goes back to
    // Open, Up selects New, and Enter returns 101.
    desk.script().key(VK_DOWN).key(VK_DOWN).key(VK_RIGHT).call([&] { DestroyMenu(sub); }).key(VK_DOWN).key(VK_RETURN).key(
        VK_LEFT).key(VK_UP).key(VK_RETURN);
    EXPECT_EQ(trackReturning(), 101u);  // the sub-menu's items are gone; the parent still works
    EXPECT_FALSE(FindWindow(kMenuClassName, ""));
    desk.run();

    // Destroying the owner with its menu open ends tracking with no command.
    desk.script().key(VK_DOWN).call([&] { DestroyWindow(owner); }).key(VK_RETURN);
    EXPECT_EQ(trackReturning(), 0u);
    EXPECT_FALSE(FindWindow(kMenuClassName, ""));
    EXPECT_FALSE(GetCapture());
}

}  // namespace
}  // namespace plat::menu_test

namespace plat::menu_test {
namespace {

// An exception out of the loop (the script running dry, the owner throwing on a message while
// the menu is open) closes every menu window and gives the mouse back; painting and tracking
// work again afterwards.
TEST_F(MenuDesktop, ExceptionsOutOfTheLoopLeaveNothingBehind)
{
    struct Case {
        const char* name;
        UINT throwOn;  // 0: the script runs dry
        bool onlyForTheSubMenu;
    } cases[] = {
        {"script runs dry", 0, false},
        {"WM_ENTERMENULOOP", WM_ENTERMENULOOP, false},
        {"WM_INITMENUPOPUP", WM_INITMENUPOPUP, false},
        {"WM_INITMENUPOPUP of the sub-menu", WM_INITMENUPOPUP, true},
        {"WM_MENUSELECT", WM_MENUSELECT, false},
        {"WM_TIMER", WM_TIMER, false},
    };
    for (const Case& c : cases) {
        buildMenus();
        gOwnerReacts = [&](UINT m, WPARAM w) {
            // This throws only on the chosen message, and in the sub-menu case only when the popup
            // being initialised is sub.
            if (m == c.throwOn && (!c.onlyForTheSubMenu || w == WPARAM(sub.value))) throw base::Error(c.name);
        };
        // The 100 ms timer fires during advance(150) while the menu is open, for the WM_TIMER
        // case.
        SetTimer(owner, 1, 100);
        // With throwOn 0 no script is queued, so tracking finds it empty. If nothing threw, the
        // two Escapes would end tracking normally and EXPECT_THROW would fail.
        if (c.throwOn) desk.script().key(VK_DOWN).key(VK_DOWN).key(VK_RIGHT).advance(150).key(VK_ESCAPE).key(VK_ESCAPE);
        EXPECT_THROW(trackReturning(), base::Error) << c.name;
        gOwnerReacts = nullptr;
        KillTimer(owner, 1);
        // Input left queued after the throw is dropped so it cannot reach the next tracking.
        desk.script().clear();
        EXPECT_FALSE(FindWindow(kMenuClassName, "")) << c.name;
        EXPECT_FALSE(GetCapture()) << c.name;
        EXPECT_FALSE(desk.captured()) << c.name;
        EXPECT_FALSE(EndMenu()) << c.name << ": no menu is tracked";
        // Repainting the owner checks that painting works after the unwinding.
        InvalidateRect(owner, nullptr, TRUE);
        desk.run();
        desk.screen();

        // The path from the first test must still choose Picture.
        desk.script().key(VK_DOWN).key(VK_DOWN).key(VK_RIGHT).key(VK_DOWN).key(VK_RETURN);
        EXPECT_EQ(trackReturning(), 202u) << c.name << ": tracking again";
        EXPECT_FALSE(FindWindow(kMenuClassName, "")) << c.name;
        desk.run();
        DestroyMenu(menu);
    }
    menu = {};
}

}  // namespace
}  // namespace plat::menu_test

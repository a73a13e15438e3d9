/*
 * Runs the modal loop that shows a popup menu and its open sub-menus until an item is chosen or
 * the menu is dismissed. Track checks its inputs, sends the entering notifications and opens the
 * first level. Each level owns a popup window built from its layout, and the levels form a stack
 * whose deepest member holds the mouse capture. Loop reads messages and routes mouse input to
 * OnMouse, navigation keys to OnKey and characters to OnAccessKey, dispatching everything else.
 * Choosing records the command and ends the loop; Track then closes the windows, sends the closing
 * notifications and returns or posts the command.
 */
#include "plat/menus/menu_track.h"

#include <memory>
#include <vector>

#include "base/access_key.h"
#include "plat/input.h"
#include "plat/menus/menu_store.h"
#include "plat/menus/menu_window.h"
#include "plat/message_queue.h"
#include "plat/modal_loop.h"
#include "plat/paint.h"
#include "plat/system/sys_metrics.h"
#include "plat/virtual_keys.h"
#include "plat/window.h"
#include "plat/window_pos.h"

namespace plat {

namespace {

// Open refuses a sixteenth nested sub-menu, which bounds the stack of level windows.
constexpr std::size_t kMaxLevels = 16;

struct Tracker;
void CloseLevelsAbove(Tracker& t, std::size_t keep);

// One run of the tracking loop, on its caller's stack. The mouse stays with the deepest level.
struct Tracker : ModalLoop {
    Tracker(HWND owner, UINT flags, bool system) : ModalLoop(owner), owner(owner), flags(flags), system(system) {}
    // The level windows go before the levels they show, however the run ends.
    ~Tracker() override
    {
        try {
            // Exceptions are swallowed here so the destructor never throws while an earlier error
            // is unwinding the stack.
            CloseLevelsAbove(*this, 0);
        } catch (...) {
            // the error that ends the run goes on
        }
        leaveQuietly();
    }
    Tracker(const Tracker&) = delete;
    Tracker& operator=(const Tracker&) = delete;

    HWND owner;
    UINT flags = 0;
    bool system = false;
    MenuBarItems* bar = nullptr;  // the bar the menu drops from, if any
    // The command id of the chosen item; 0 is treated as nothing chosen.
    UINT chosen = 0;
    std::vector<std::unique_ptr<MenuLevel>> levels;

    bool notify() const { return !(flags & TPM_NONOTIFY); }
};

// Track refuses to start while this returns a run, so only one menu is tracked at a time.
Tracker* Running() { return ModalLoop::innermost<Tracker>(); }

bool Selectable(const MenuItem& it) { return !(it.type & MFT_SEPARATOR); }
// Greyed items can be selected and highlighted but never chosen; popup items open a sub-menu
// instead of being chosen.
bool Choosable(const MenuItem& it) { return Selectable(it) && !(it.state & MFS_GRAYED) && !it.subMenu; }

MenuItem* ItemOf(const MenuLevel& level, int index)
{
    MenuObject* m = FindMenu(level.menu);
    if (!m || index < 0 || std::size_t(index) >= m->items.size()) return nullptr;
    return &m->items[std::size_t(index)];
}

void Repaint(MenuLevel& level)
{
    // Invalidating and then updating synchronously repaints the new highlight before the owner
    // hears of the selection.
    InvalidateRect(level.window, nullptr, FALSE);
    UpdateWindow(level.window);
}

void Select(Tracker& t, MenuLevel& level, int index, bool byMouse)
{
    if (level.selected == index) return;
    level.selected = index;
    Repaint(level);
    if (!t.notify()) return;
    MenuItem* it = ItemOf(level, index);
    if (!it) return;
    UINT flags = MF_HILITE | (it->state & (MFS_GRAYED | MFS_CHECKED | MFS_DEFAULT)) | (it->type & MFT_OWNERDRAW) |
                 (it->subMenu ? MF_POPUP : 0) | (byMouse ? MF_MOUSESELECT : 0) | (t.system ? MF_SYSMENU : 0);
    // A popup item is reported by its position, any other item by its command id. Deselecting
    // (index -1) repaints but sends nothing.
    UINT item = it->subMenu ? UINT(index) : it->id;
    SendMessage(t.owner, WM_MENUSELECT, MAKEWPARAM(int(item), int(flags)), LPARAM(level.menu.value));
}

// Keeps a menu of `size` on the work area: it flips to the other side of the point (or of the
// parent item) when it would run off.
POINT PlaceOnScreen(POINT at, SIZE size, UINT flags, const RECT* flipFrom)
{
    RECT work = GetWorkArea();
    int x = at.x, y = at.y;
    if (flags & TPM_RIGHTALIGN) x -= size.width;
    else if (flags & TPM_CENTERALIGN) x -= size.width / 2;
    if (flags & TPM_BOTTOMALIGN) y -= size.height;
    else if (flags & TPM_VCENTERALIGN) y -= size.height / 2;
    // Without a parent item the menu flips to the other side of the point: with a work area ending
    // at 1024, x = 1000 and a width of 150, x becomes 850. A sub-menu instead goes to the left of
    // its parent item.
    if (x + size.width > work.right) x = flipFrom ? flipFrom->left - size.width : x - size.width;
    if (y + size.height > work.bottom) y = flipFrom ? flipFrom->bottom - size.height : y - size.height;
    // The clamp runs last, and when the menu is larger than the work area the left and top edges
    // win.
    x = std::max(work.left, std::min(x, work.right - size.width));
    y = std::max(work.top, std::min(y, work.bottom - size.height));
    return {x, y};
}

bool Open(Tracker& t, HMENU menu, int parentPosition, POINT at, const RECT* flipFrom)
{
    if (!FindMenu(menu) || t.levels.size() >= kMaxLevels) return false;
    if (t.notify())
        SendMessage(t.owner, WM_INITMENUPOPUP, WPARAM(menu.value), MAKELPARAM(parentPosition, t.system ? 1 : 0));
    // The owner's WM_INITMENUPOPUP handler may destroy the menu or end the run, so both are
    // checked again.
    if (!FindMenu(menu) || !t.running()) return false;
    auto level = std::make_unique<MenuLevel>();
    level->menu = menu;
    level->owner = t.owner;
    level->layout = LayoutMenu(menu, t.owner);
    // Alignment flags apply only to the first level; sub-menus are placed purely by their parent
    // item.
    POINT p = PlaceOnScreen(at, level->layout.size, flipFrom ? 0 : t.flags, flipFrom);
    MenuLevel* raw = level.get();
    // The level is owned by the stack before its window exists, so it outlives the window; on
    // failure it is popped again.
    t.levels.push_back(std::move(level));
    raw->window = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kMenuClassName, "", WS_POPUP, p.x,
                                 p.y, raw->layout.size.width, raw->layout.size.height, t.owner, {}, raw);
    if (!raw->window) {
        t.levels.pop_back();
        return false;
    }
    SetWindowPos(raw->window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    UpdateWindow(raw->window);
    // Capture moves to the newest level, which is the one that owns the mouse.
    t.holdCapture(raw->window);
    return true;
}

void CloseLevelsAbove(Tracker& t, std::size_t keep)
{
    if (t.levels.size() <= keep) return;
    // The mouse goes back to the level that stays first, so that losing it closes nothing more.
    if (keep > 0 && t.running()) t.holdCapture(t.levels[keep - 1]->window);
    while (t.levels.size() > keep) {
        // Each level is taken out of the stack before its window is destroyed, so MenuWindowGone
        // does not mistake a deliberate close for the run ending.
        std::unique_ptr<MenuLevel> level = std::move(t.levels.back());
        t.levels.pop_back();
        DestroyWindow(level->window);
    }
}

// Opens the sub-menu of the selected item of level `index` (closing deeper ones first).
bool OpenSubMenu(Tracker& t, std::size_t index, bool selectFirst)
{
    CloseLevelsAbove(t, index + 1);
    MenuLevel& level = *t.levels[index];
    MenuItem* it = ItemOf(level, level.selected);
    if (!it || !it->subMenu || (it->state & MFS_GRAYED)) return false;
    HMENU sub = it->subMenu;
    RECT item = level.layout.items[std::size_t(level.selected)];
    RECT screenItem = item.offset(WindowRect(level.window).left, WindowRect(level.window).top);
    RECT flip{screenItem.left - kMenuBorder + 3, screenItem.top, screenItem.right, screenItem.bottom + kMenuBorder};
    // The sub-menu opens just past the item's right edge, raised by the border so that its first
    // item lines up with the parent item.
    POINT at{screenItem.right + kMenuBorder - 3, screenItem.top - kMenuBorder};
    if (!Open(t, sub, level.selected, at, &flip)) return false;
    if (selectFirst) {
        MenuLevel& opened = *t.levels.back();
        MenuObject* m = FindMenu(opened.menu);
        for (std::size_t i = 0; m && i < m->items.size(); ++i)
            if (Selectable(m->items[i])) {
                Select(t, opened, int(i), false);
                break;
            }
    }
    return true;
}

void Choose(Tracker& t, const MenuItem& it)
{
    // Only the id is stored; the command is sent by Track after the windows are closed.
    t.chosen = it.id;
    t.end();
}

void Step(Tracker& t, MenuLevel& level, int direction)
{
    MenuObject* m = FindMenu(level.menu);
    if (!m || m->items.empty()) return;
    int n = int(m->items.size());
    int i = level.selected;
    for (int k = 0; k < n; ++k) {
        // Stepping wraps: with four items and item 3 selected, down gives 0. With nothing
        // selected, down starts at the first item and up at the last. At most n tries leave a menu
        // of only separators unchanged.
        i = i < 0 ? (direction > 0 ? 0 : n - 1) : (i + direction + n) % n;
        if (Selectable(m->items[std::size_t(i)])) {
            Select(t, level, i, false);
            return;
        }
    }
}

void Activate(Tracker& t, std::size_t index, bool byKey)
{
    MenuLevel& level = *t.levels[index];
    MenuItem* it = ItemOf(level, level.selected);
    if (!it) return;
    // A popup item opens its sub-menu, with the first item selected when keys are in use; a greyed
    // plain item does nothing.
    if (it->subMenu) OpenSubMenu(t, index, byKey);
    else if (Choosable(*it)) Choose(t, *it);
}

void OnAccessKey(Tracker& t, char32_t key)
{
    MenuLevel& level = *t.levels.back();
    MenuObject* m = FindMenu(level.menu);
    if (!m) return;
    std::vector<int> matches;
    // Only the deepest level is searched, and owner-drawn items are skipped because they have no
    // text.
    for (std::size_t i = 0; i < m->items.size(); ++i)
        if (Selectable(m->items[i]) && !(m->items[i].type & MFT_OWNERDRAW) && base::isAccessKey(m->items[i].text, key))
            matches.push_back(int(i));
    if (matches.empty()) return;
    if (matches.size() > 1) {
        // Several items share the key: each press moves to the next of them.
        int next = matches.front();
        for (int i : matches)
            if (i > level.selected) {
                next = i;
                break;
            }
        Select(t, level, next, false);
        return;
    }
    Select(t, level, matches.front(), false);
    Activate(t, t.levels.size() - 1, true);
}

// Ends the run for another item of the bar: the next one in a direction, or the one given.
void HopInBar(Tracker& t, int next, bool byKey)
{
    MenuBarItems& bar = *t.bar;
    int n = int(bar.items.size());
    if (n < 2 || next == bar.current) return;
    // The index wraps in both directions: with five bar items, current 0 and next -1 give 4. The
    // target and how it was reached are recorded in the bar before the run ends.
    bar.next = (next % n + n) % n;
    bar.byKey = byKey;
    t.end();
}

int BarItemAt(const Tracker& t, POINT screen)
{
    if (!t.bar) return -1;
    for (std::size_t i = 0; i < t.bar->items.size(); ++i)
        if (t.bar->items[i].contains(screen)) return int(i);
    return -1;
}

void OnKey(Tracker& t, UINT vk)
{
    std::size_t deepest = t.levels.size() - 1;
    MenuLevel& level = *t.levels.back();
    switch (vk) {
    case VK_UP: Step(t, level, -1); break;
    case VK_DOWN: Step(t, level, +1); break;
    case VK_RIGHT: {
        MenuItem* it = ItemOf(level, level.selected);
        if (it && it->subMenu) OpenSubMenu(t, deepest, true);
        else if (t.bar) HopInBar(t, t.bar->current + 1, true);
        break;
    }
    case VK_LEFT:
        // LEFT and ESCAPE close only the deepest sub-menu; at the top level LEFT moves to the
        // previous bar item and ESCAPE ends the run.
        if (deepest > 0) CloseLevelsAbove(t, deepest);
        else if (t.bar) HopInBar(t, t.bar->current - 1, true);
        break;
    case VK_RETURN: Activate(t, deepest, true); break;
    case VK_ESCAPE:
        if (deepest > 0) CloseLevelsAbove(t, deepest);
        else t.end();
        break;
    case VK_MENU:
    case VK_F10: t.end(); break;
    default: break;
    }
}

// The deepest open level under a screen point, and the item there.
bool LevelAt(Tracker& t, POINT screen, std::size_t* level, int* item)
{
    // The search runs from the deepest level up, because a sub-menu may cover its parent and must
    // take the point first.
    for (std::size_t i = t.levels.size(); i-- > 0;) {
        RECT w = WindowRect(t.levels[i]->window);
        if (!w.contains(screen)) continue;
        *level = i;
        *item = MenuItemAt(t.levels[i]->layout, {screen.x - w.left, screen.y - w.top});
        return true;
    }
    return false;
}

void OnMouse(Tracker& t, UINT message, POINT screen)
{
    std::size_t li = 0;
    int item = -1;
    bool inside = LevelAt(t, screen, &li, &item);
    bool down = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_LBUTTONDBLCLK ||
                message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDOWN;
    // A right-button release counts only with TPM_RIGHTBUTTON; otherwise only the left button
    // chooses.
    bool up = message == WM_LBUTTONUP || (message == WM_RBUTTONUP && (t.flags & TPM_RIGHTBUTTON));
    if (!inside) {
        // Over another item of the bar the menu gives way to that item's; a click elsewhere (or
        // on the bar item whose menu this is) closes it.
        int barItem = BarItemAt(t, screen);
        // A mouse move or button press over another bar item switches menus; a press anywhere else
        // outside ends the run, while moves and releases there are ignored.
        if (barItem >= 0 && barItem != t.bar->current && (down || message == WM_MOUSEMOVE))
            HopInBar(t, barItem, false);
        else if (down)
            t.end();
        return;
    }
    MenuLevel& level = *t.levels[li];
    MenuItem* it = ItemOf(level, item);
    if (message == WM_MOUSEMOVE || down) {
        if (!it || !Selectable(*it)) {
            // Only the deepest level loses its highlight, so a parent keeps showing the item whose
            // sub-menu is open.
            if (li + 1 == t.levels.size()) Select(t, level, -1, true);
            return;
        }
        bool subOpen = li + 1 < t.levels.size() && t.levels[li + 1]->menu == it->subMenu && it->subMenu;
        if (level.selected == item && subOpen) {
            // The item's own sub-menu stays open, and only the levels below it close.
            CloseLevelsAbove(t, li + 2);  // back onto the item whose sub-menu is open
            return;
        }
        // This runs either when the item changes or when the pointer has come back up to a parent
        // level, so deeper sub-menus get reopened or closed to match.
        if (level.selected != item || li + 1 != t.levels.size()) {
            Select(t, level, item, true);
            it = ItemOf(level, item);  // the owner may have changed the menu on hearing of the selection
            if (it && it->subMenu) OpenSubMenu(t, li, false);
            else CloseLevelsAbove(t, li + 1);
        }
        return;
    }
    if (up && it && Choosable(*it)) Choose(t, *it);
}

// Client and non-client mouse messages count, but not the wheel. msg.pt is in screen coordinates,
// so both kinds are handled alike.
bool IsMouse(UINT m) { return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST && m != WM_MOUSEWHEEL) || (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK); }

// Maps a non-client message to its client counterpart by offset, which works because the two
// ranges list the same messages in the same order.
UINT ClientMouse(UINT m) { return m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK ? m - WM_NCMOUSEMOVE + WM_MOUSEMOVE : m; }

void Loop(Tracker& t)
{
    MSG msg;
    // The loop ends when every level has closed or the modal loop stops yielding messages after
    // end().
    while (!t.levels.empty() && t.next(&msg)) {
        if (IsMouse(msg.message)) {
            OnMouse(t, ClientMouse(msg.message), msg.pt);
        } else if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            UINT vk = UINT(msg.wParam);
            if (vk == VK_UP || vk == VK_DOWN || vk == VK_LEFT || vk == VK_RIGHT || vk == VK_RETURN || vk == VK_ESCAPE ||
                vk == VK_MENU || vk == VK_F10)
                OnKey(t, vk);
            else
                TranslateMessage(&msg);
        } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
            // Control characters below space never match an access key.
            if (msg.wParam >= 0x20) OnAccessKey(t, char32_t(msg.wParam));
        } else if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) {
            // the menu has the keys
        } else {
            DispatchMessage(&msg);
        }
    }
}

}  // namespace

namespace {

BOOL Track(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params, MenuBarItems* bar)
{
    // A second run is refused while one is active, as are an unknown menu and an owner that is not
    // a window.
    if (Running() || !FindMenu(menu) || !IsWindow(owner)) return FALSE;
    // Any capture already held is released so that the first level can take the mouse.
    if (GetCapture()) ReleaseCapture();
    Tracker t(owner, flags, IsSystemMenu(menu));
    t.bar = bar;
    // -1 marks that no hop to another bar item has been requested.
    if (bar) bar->next = -1;
    if (t.notify()) {
        SendMessage(owner, WM_ENTERMENULOOP, TRUE, 0);
        SendMessage(owner, WM_INITMENU, WPARAM(menu.value), 0);
    }
    RECT exclude = params ? params->rcExclude : RECT{};
    POINT at{x, y};
    // The owner may end the run while handling the entering notifications, so the first level
    // opens only if the run is still going.
    bool opened = t.running() && Open(t, menu, 0, at, nullptr);
    if (opened && params && !exclude.empty()) {
        // Keep clear of the excluded area: below it, or above when there is no room.
        RECT w = WindowRect(t.levels.back()->window);
        if (w.intersects(exclude)) {
            // Below the excluded area when it fits, otherwise above it: with exclude 650..700, a
            // height of 120 and a work area ending at 768, 820 is too low, so top becomes 530.
            int top = exclude.bottom + w.height() <= GetWorkArea().bottom ? exclude.bottom : exclude.top - w.height();
            SetWindowPos(t.levels.back()->window, {}, w.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    // Stepping down from no selection selects the first selectable item.
    if (opened && bar && bar->selectFirst) Step(t, *t.levels.back(), +1);
    if (opened) Loop(t);
    t.end();
    // The windows close and the loop is left before the notifications go out, so the owner's
    // handlers see no menu on screen.
    CloseLevelsAbove(t, 0);
    t.leave();
    if (t.notify() && IsWindow(owner)) {
        SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(0, MENUSELECT_CLOSED), 0);
        SendMessage(owner, WM_EXITMENULOOP, TRUE, 0);
    }
    // With TPM_RETURNCMD the id is returned (0 when nothing was chosen) and no command is posted.
    if (flags & TPM_RETURNCMD) return BOOL(t.chosen);
    if (!t.chosen) return FALSE;
    if (t.system) {
        POINT p;
        GetCursorPos(&p);
        // System menus send WM_SYSCOMMAND with the cursor position; all other menus post
        // WM_COMMAND with the id.
        PostMessage(owner, WM_SYSCOMMAND, t.chosen, MAKELPARAM(p.x, p.y));
    } else {
        PostMessage(owner, WM_COMMAND, MAKEWPARAM(int(t.chosen), 0), 0);
    }
    return TRUE;
}

}  // namespace

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params)
{
    return Track(menu, flags, x, y, owner, params, nullptr);
}

BOOL TrackBarMenu(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params, MenuBarItems* bar)
{
    return Track(menu, flags, x, y, owner, params, bar);
}

void MenuWindowGone(HWND menuWindow)
{
    Tracker* t = Running();
    if (!t) return;
    // The run ends whenever a window of a level still on the stack is destroyed from outside the
    // tracker.
    for (const auto& level : t->levels)
        if (level->window == menuWindow) t->end();
}

BOOL EndMenu()
{
    Tracker* t = Running();
    if (!t) return FALSE;
    t->end();
    return TRUE;
}

HMENU MenuOfWindow(HWND menuWindow)
{
    MenuLevel* level = MenuLevelOf(menuWindow);
    return level ? level->menu : HMENU{};
}

// The window argument is ignored; a rectangle exists only while the menu is open in the running
// loop, and it is given in screen coordinates for the first level that shows the menu.
BOOL GetMenuItemRect(HWND, HMENU menu, UINT position, RECT* r)
{
    Tracker* t = Running();
    if (!t || !r) return FALSE;
    for (const auto& level : t->levels) {
        if (level->menu != menu || position >= level->layout.items.size()) continue;
        RECT w = WindowRect(level->window);
        *r = level->layout.items[position].offset(w.left, w.top);
        return TRUE;
    }
    return FALSE;
}

}  // namespace plat

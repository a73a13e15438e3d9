/*
 * Lays out, paints, hit-tests and opens a form's menu bar, which is drawn in the window frame
 * rather than by the window system. BarLayout is the one source of item positions: BarHeight,
 * PaintBar, BarItemAt, TrackBarItem and OpenByAccessKey each recompute it for the bar's width, so
 * an index means the same item in all of them. ReserveBar records the height the form gave the bar
 * while laying out its frame, and BarRect puts that many pixels directly above the client area.
 * TrackBarItem opens sub-menus one after another as the user moves along the bar, with selected_
 * marking the pressed item.
 */
#include "fw/menus/main_menu.h"

#include <memory>

#include "base/letter_case.h"
#include "fw/graphics/canvas.h"
#include "plat/gdi/dc.h"
#include "plat/menus/menu.h"
#include "plat/menus/menu_layout.h"
#include "plat/menus/menu_track.h"
#include "plat/message_queue.h"
#include "plat/messages.h"
#include "plat/paint.h"
#include "plat/system/sys_metrics.h"
#include "plat/window.h"
#include "plat/window_pos.h"

namespace fw {

using namespace plat;

namespace {

// True when at least one direct sub-item is visible; an item without one opens no sub-menu and is
// clicked instead.
bool HasVisibleItems(const TMenuItem* item)
{
    for (int i = 0; i < item->Count(); ++i)
        if (item->Items(i)->Visible()) return true;
    return false;
}

}  // namespace

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner) {}

HMENU TMainMenu::CreateMenuHandle() { return CreateMenu(); }

void TMainMenu::SetWindowHandle(HWND window) { window_ = window; }

std::vector<TMainMenu::BarItem> TMainMenu::BarLayout(int width)
{
    std::vector<BarItem> out;
    int rowHeight = GetSystemMetrics(SM_CYMENU) - 1;
    // A memory context serves only for measuring text; the canvas drops its handle at the end of
    // the inner block, before DeleteDC.
    HDC dc = CreateCompatibleDC({});
    {
        TCanvas canvas;
        canvas.SetHandle(dc);
        int x = 0, y = 0;
        for (int i = 0; i < Items()->Count(); ++i) {
            TMenuItem* item = Items()->Items(i);
            if (!item->Visible()) continue;
            canvas.Font()->SetHandle(MenuFont(item->Default()));
            int w = 0, h = rowHeight;
            item->MeasureItem(&canvas, w, h);
            // Clamped to 1..max(1, width): with a bar 50 wide, an item measuring 80 gets 50 and a
            // row of its own; with width 0 every item gets 1.
            w = std::max(1, std::min(w, std::max(1, width)));
            // A row break where the item does not fit, or where it asks for one.
            if (x > 0 && (x + w > width || item->Break() != mbNone)) {
                // Example: width 100 and items 40, 40, 40; the third would start at 80, 80 + 40 >
                // 100, so it goes to (0, rowHeight) and the bar is two rows high.
                x = 0;
                y += rowHeight;
            }
            out.push_back({item, {x, y, x + w, y + rowHeight}});
            x += w;
        }
        canvas.SetHandle({});
    }
    DeleteDC(dc);
    return out;
}

int TMainMenu::BarHeight(int width)
{
    std::vector<BarItem> layout = BarLayout(width);
    // Rows only go downward, so the last item's bottom is the height of all rows.
    return layout.empty() ? 0 : layout.back().rect.bottom;
}

int TMainMenu::ReserveBar(int width)
{
    // BarRect and MenuChanged use this height until the form lays out its frame again.
    reserved_ = BarHeight(width);
    return reserved_;
}

TRect TMainMenu::BarRect()
{
    if (!window_ || !IsWindow(window_)) return {};
    RECT window = WindowRect(window_);
    RECT client = plat::ClientRect(window_);
    POINT origin{0, 0};
    plat::ClientToScreen(window_, &origin);
    // The client area's top-left inside the window; for example, a client origin at (8, 51) with
    // reserved_ 19 gives the bar (8, 32) to (8 + client width, 51).
    int left = origin.x - window.left, top = origin.y - window.top;
    if (reserved_ <= 0) return {};
    return {left, std::max(0, top - reserved_), left + client.width(), top};
}

void TMainMenu::PaintBar(HDC windowDC)
{
    TRect bar = BarRect();
    if (bar.empty()) return;
    // The clip keeps items from painting over the caption or the client area; RestoreDC hands the
    // caller's context back as it was.
    int saved = SaveDC(windowDC);
    IntersectClipRect(windowDC, bar.left, bar.top, bar.right, bar.bottom);
    {
        TCanvas canvas;
        canvas.SetHandle(windowDC);
        canvas.Brush()->SetColor(clBtnFace);
        canvas.FillRect(bar);
        std::vector<BarItem> layout = BarLayout(bar.width());
        for (std::size_t i = 0; i < layout.size(); ++i) {
            TMenuItem* item = layout[i].item;
            TOwnerDrawState state;
            // selected_ is an index into this same layout, since BarItemAt and TrackBarItem lay
            // out at the same width.
            if (int(i) == selected_) state.Include(odSelected);
            if (!item->Enabled()) state += {odDisabled, odGrayed};
            if (item->Default()) state.Include(odDefault);
            canvas.Font()->SetHandle(MenuFont(item->Default()));
            canvas.Refresh();
            // Layout rectangles are bar-relative, shifted here into window coordinates.
            item->AdvancedDrawItem(&canvas, layout[i].rect.offset(bar.left, bar.top), state, true);
        }
        canvas.SetHandle({});
    }
    RestoreDC(windowDC, saved);
}

int TMainMenu::BarItemAt(POINT screen)
{
    TRect bar = BarRect();
    if (bar.empty()) return -1;
    RECT window = WindowRect(window_);
    // Screen to window to bar-relative coordinates, the frame the layout rectangles use.
    POINT p{screen.x - window.left - bar.left, screen.y - window.top - bar.top};
    if (p.x < 0 || p.y < 0 || p.x >= bar.width() || p.y >= bar.height()) return -1;
    std::vector<BarItem> layout = BarLayout(bar.width());
    for (std::size_t i = 0; i < layout.size(); ++i)
        if (layout[i].rect.contains(p)) return int(i);
    return -1;
}

void TMainMenu::RedrawBar()
{
    // Sent, not posted, so the bar is painted again through the form's WM_NCPAINT handling before
    // this returns.
    if (window_ && IsWindow(window_)) SendMessage(window_, WM_NCPAINT, 1, 0);
}

void TMainMenu::TrackBarItem(int index, bool byKey)
{
    TRect bar = BarRect();
    std::vector<BarItem> layout = BarLayout(bar.width());
    if (bar.empty() || index < 0 || std::size_t(index) >= layout.size()) return;
    if (!layout[std::size_t(index)].item->Enabled()) return;
    if (!HasVisibleItems(layout[std::size_t(index)].item)) {
        layout[std::size_t(index)].item->Click();
        return;
    }
    RECT window = WindowRect(window_);
    MenuBarItems items;
    // The bar items in screen coordinates, so the tracking can tell which item the mouse or Left
    // and Right move to; it reports that item in items.next.
    for (const BarItem& b : layout) items.items.push_back(b.rect.offset(window.left + bar.left, window.top + bar.top));
    HWND owner = window_;
    // The menu may go while its sub-menu is open (a handler may free it): the flag tells.
    auto alive = alive_;
    int n = int(layout.size());
    for (int hops = 0; index >= 0 && hops < 64; ++hops) {
        TMenuItem* item = layout[std::size_t(index)].item;
        // rcExclude is the bar item's rectangle, so the sub-menu opens below it without covering
        // it.
        TPMPARAMS params{items.items[std::size_t(index)]};
        items.current = index;
        items.selectFirst = byKey;
        selected_ = index;
        RedrawBar();
        TrackBarMenu(item->Handle(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, params.rcExclude.left,
                     params.rcExclude.bottom, owner, &params, &items);
        // After the menu is freed no member may be touched, so this returns without resetting
        // selected_.
        if (!*alive) return;
        index = items.next;
        byKey = items.byKey;
        if (index < 0) break;
        // Keys pass over the items that open nothing; the mouse stops at them.
        int step = index == (items.current + 1) % n ? 1 : -1;
        for (int k = 0; k < n; ++k) {
            TMenuItem* next = layout[std::size_t(index)].item;
            if (next->Enabled() && HasVisibleItems(next)) break;
            if (!byKey) {
                index = -1;
                break;
            }
            index = (index + step + n) % n;
        }
        // A handler may have changed the bar while the menu was open.
        if (index >= 0 && (std::size_t(index) >= layout.size() || BarLayout(bar.width()).size() != layout.size())) index = -1;
    }
    // No item is shown pressed once the tracking ends.
    selected_ = -1;
    RedrawBar();
}

bool TMainMenu::OpenByAccessKey(char32_t key)
{
    if (!window_ || !IsWindow(window_)) return false;
    // Access keys are compared in upper case, so Alt with f and Alt with F open the same item.
    key = base::toUpperCodePoint(key);
    std::vector<BarItem> layout = BarLayout(BarRect().width());
    for (std::size_t i = 0; i < layout.size(); ++i)
        if (layout[i].item->Enabled() && layout[i].item->AccessKey() == key) {
            TrackBarItem(int(i), true);
            return true;
        }
    return false;
}

void TMainMenu::MenuChanged(bool rebuild)
{
    TMenu::MenuChanged(rebuild);
    // TMenu::MenuChanged has already rebuilt the platform menu and run OnChange; without a live
    // window there is no bar to reflow or repaint.
    if (IsDestroying() || !window_ || !IsWindow(window_)) return;
    // Rows may come or go: the form's frame is laid out again (and the whole window repainted);
    // otherwise the bar alone is repainted.
    if (reserved_ != BarHeight(plat::ClientRect(window_).width()))
        SetWindowPos(window_, {}, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    else
        RedrawBar();
}

}  // namespace fw

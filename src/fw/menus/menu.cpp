/*
 * Keeps a menu's tree of items, rooted at an item the menu owns, and routes platform menu messages
 * back to those items. Commands and sub-menu handles are found by a depth-first search of the
 * tree; shortcuts are searched only through visible, enabled items. MeasureItem and DrawItem wrap
 * a device context in a canvas with the menu font and hand it to the item's own measure and draw
 * steps. MenuChanged rebuilds the platform menu only once it exists, then runs OnChange.
 */
#include "fw/menus/menu.h"

#include <algorithm>

#include "fw/graphics/canvas.h"
#include "fw/graphics/image_list.h"
#include "plat/gdi/dc.h"
#include "plat/menus/menu.h"
#include "plat/menus/menu_layout.h"

namespace fw {

using namespace plat;

namespace {

// Depth-first, first match wins; a command of 0 or a null menu turns that test off.
TMenuItem* FindIn(TMenuItem* item, unsigned command, HMENU menu)
{
    for (int i = 0; i < item->Count(); ++i) {
        TMenuItem* sub = item->Items(i);
        if (command && sub->Command() == command) return sub;
        if (menu && sub->HandleAllocated() && sub->Handle() == menu) return sub;
        if (TMenuItem* found = FindIn(sub, command, menu)) return found;
    }
    return nullptr;
}

// A hidden or disabled item hides its whole sub-tree; only items without sub-items match, so a
// parent's own shortcut is never clicked.
TMenuItem* FindShortCut(TMenuItem* item, TShortCut shortCut)
{
    for (int i = 0; i < item->Count(); ++i) {
        TMenuItem* sub = item->Items(i);
        if (!sub->Visible() || !sub->Enabled()) continue;
        if (sub->ShortCut() == shortCut && sub->Count() == 0) return sub;
        if (TMenuItem* found = FindShortCut(sub, shortCut)) return found;
    }
    return nullptr;
}

TOwnerDrawState StateOf(UINT itemState)
{
    TOwnerDrawState s;
    s.Set(odSelected, itemState & ODS_SELECTED);
    s.Set(odGrayed, itemState & ODS_GRAYED);
    s.Set(odDisabled, itemState & ODS_DISABLED);
    s.Set(odChecked, itemState & ODS_CHECKED);
    s.Set(odFocused, itemState & ODS_FOCUS);
    s.Set(odDefault, itemState & ODS_DEFAULT);
    s.Set(odHotLight, itemState & ODS_HOTLIGHT);
    s.Set(odNoAccel, itemState & ODS_NOACCEL);
    return s;
}

}  // namespace

TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(std::make_unique<TMenuItem>(nullptr))
{
    items_->menu_ = this;
}

TMenu::~TMenu()
{
    // Both the menu and the root are marked destroying first, so MenuChanged returns early and
    // neither rebuilds nor runs OnChange while the items go.
    Destroying();
    items_->Destroying();
    items_.reset();
}

HMENU TMenu::Handle()
{
    // Built on first request; MenuChanged rebuilds it only once it exists.
    if (!items_->handle_) items_->RebuildHandle(this);
    return items_->handle_;
}

HMENU TMenu::CreateMenuHandle() { return CreatePopupMenu(); }

void TMenu::SetOwnerDraw(bool on)
{
    if (on == ownerDraw_) return;
    ownerDraw_ = on;
    MenuChanged(true);
}

void TMenu::SetImages(TImageList* images)
{
    if (images == images_) return;
    // The free notification moves from the old list to the new one, so Notification clears images_
    // when the list is freed.
    if (images_) images_->RemoveFreeNotification(this);
    images_ = images;
    if (images_) images_->FreeNotification(this);
    MenuChanged(true);
}

void TMenu::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == images_) {
        images_ = nullptr;
        MenuChanged(true);
    }
}

void TMenu::MenuChanged(bool rebuild)
{
    if (IsDestroying()) return;
    // Without a handle there is nothing to rebuild: Handle() builds it from the current items on
    // next use.
    if (rebuild && items_->handle_) items_->RebuildHandle(this);
    if (OnChange) OnChange(this);
}

// Command 0 never matches, since NewCommand numbers from 1.
TMenuItem* TMenu::FindItem(unsigned command) const { return command ? FindIn(items_.get(), command, {}) : nullptr; }

TMenuItem* TMenu::FindItemByHandle(HMENU menu) const
{
    if (!menu) return nullptr;
    // The root's own handle yields the root item, for which DispatchPopup runs no OnClick.
    if (items_->handle_ == menu) return items_.get();
    return FindIn(items_.get(), 0, menu);
}

bool TMenu::DispatchCommand(unsigned command)
{
    TMenuItem* item = FindItem(command);
    if (!item) return false;
    // A disabled item's command still counts as handled, so the message is used up without a
    // click.
    if (item->Enabled()) item->Click();
    return true;
}

bool TMenu::DispatchPopup(HMENU menu)
{
    TMenuItem* item = FindItemByHandle(menu);
    if (!item) return false;
    if (item != items_.get() && item->OnClick) item->OnClick(item);
    return true;
}

bool TMenu::IsShortCut(TShortCut shortCut)
{
    if (shortCut == scNone) return false;
    TMenuItem* item = FindShortCut(items_.get(), shortCut);
    if (!item) return false;
    item->Click();
    return true;
}

bool TMenu::MeasureItem(MEASUREITEMSTRUCT& measure)
{
    if (measure.CtlType != ODT_MENU) return false;
    // itemData carries the item's command number.
    TMenuItem* item = FindItem(unsigned(measure.itemData));
    if (!item) return false;
    HDC dc = CreateCompatibleDC({});
    // The item adjusts the sizes the platform filled in; negative results are stored as 0.
    int width = int(measure.itemWidth), height = int(measure.itemHeight);
    {
        TCanvas canvas;
        canvas.SetHandle(dc);
        canvas.Font()->SetHandle(MenuFont(item->Default()));
        item->MeasureItem(&canvas, width, height);
        canvas.SetHandle({});
    }
    DeleteDC(dc);
    measure.itemWidth = UINT(std::max(0, width));
    measure.itemHeight = UINT(std::max(0, height));
    return true;
}

bool TMenu::DrawItem(const DRAWITEMSTRUCT& draw)
{
    if (draw.CtlType != ODT_MENU) return false;
    TMenuItem* item = FindItem(unsigned(draw.itemData));
    if (!item) return false;
    // The canvas only borrows draw.hDC and lets go of it before returning, leaving the context to
    // the sender.
    TCanvas canvas;
    canvas.SetHandle(draw.hDC);
    canvas.Font()->SetHandle(MenuFont(item->Default()));
    item->AdvancedDrawItem(&canvas, draw.rcItem, StateOf(draw.itemState), false);
    canvas.SetHandle({});
    return true;
}

}  // namespace fw

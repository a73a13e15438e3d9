/*
 * Keeps a tree of menu items: each item holds its sub-items in items_ and links up through parent_
 * to a root whose menu_ names the owning TMenu. The property setters here store a value only when
 * it differs, then call MenuChanged, which walks to the root and tells the menu unless the item or
 * the menu is being destroyed. Insert, Remove, Detach and the destructor keep items_ and parent_
 * in step, so an item sits in at most one list. Handle and RebuildHandle turn the tree into
 * platform menus; an item with sub-items keeps its pop-up handle and has it emptied and refilled
 * on each rebuild.
 */
#include "fw/menus/menu_item.h"

#include <algorithm>

#include "base/access_key.h"
#include "base/error.h"
#include "base/letter_case.h"
#include "base/utf8.h"
#include "fw/graphics/bitmap.h"
#include "fw/menus/menu.h"
#include "plat/menus/menu.h"

namespace fw {

using namespace plat;

namespace {

// "&&" stands for "&"; a single "&" marks the next character.
std::string WithoutAccessMarks(std::string_view caption)
{
    // Example: "Save &As" gives "Save As" and "R&&D" gives "R&D"; a lone "&" at the end is dropped
    // by the break.
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 == caption.size()) break;
            ++i;
        }
        out += caption[i];
    }
    return out;
}

}  // namespace

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem()
{
    // Marking the item as destroying first makes its own MenuChanged return early for the rest of
    // the teardown.
    Destroying();
    Detach();
    FreeHandle();
    while (!items_.empty()) {
        TMenuItem* last = items_.back();
        // Popping the child and clearing its parent_ before delete makes the child's Detach return
        // at once, so it neither searches this shrinking list nor reports to this dying item.
        items_.pop_back();
        last->parent_ = nullptr;
        delete last;
    }
}

void TMenuItem::MenuChanged(bool rebuild)
{
    // Changes made during teardown are not reported, and a menu that is being destroyed is not
    // told either.
    if (IsDestroying()) return;
    TMenu* menu = GetParentMenu();
    if (menu && !menu->IsDestroying()) menu->MenuChanged(rebuild);
}

TMenu* TMenuItem::GetParentMenu() const
{
    // Only the top of the chain can carry menu_, so an item in a tree that no menu owns yields
    // null.
    const TMenuItem* root = this;
    while (root->parent_) root = root->parent_;
    return root->menu_;
}

void TMenuItem::SetCaption(std::string_view caption)
{
    // Equal values return before MenuChanged, so setting the same value again costs no rebuild.
    if (caption == caption_) return;
    caption_ = caption;
    MenuChanged(true);
}

void TMenuItem::SetShortCut(TShortCut shortCut)
{
    if (shortCut == shortCut_) return;
    shortCut_ = shortCut;
    MenuChanged(true);
}

void TMenuItem::SetChecked(bool on)
{
    if (on == checked_) return;
    checked_ = on;
    // Siblings are changed through their fields rather than SetChecked, so this one MenuChanged
    // call covers the whole group.
    if (on && radioItem_) UncheckGroupSiblings();
    MenuChanged(true);
}

void TMenuItem::UncheckGroupSiblings()
{
    // Only items under the same parent with the radio flag and the same group index are unchecked;
    // an item without a parent has no group.
    if (!parent_) return;
    for (TMenuItem* other : parent_->items_)
        if (other != this && other->radioItem_ && other->groupIndex_ == groupIndex_) other->checked_ = false;
}

void TMenuItem::SetRadioItem(bool on)
{
    if (on == radioItem_) return;
    radioItem_ = on;
    if (on && checked_) UncheckGroupSiblings();
    MenuChanged(true);
}

void TMenuItem::SetGroupIndex(int index)
{
    if (index == groupIndex_) return;
    groupIndex_ = index;
    // Moving a checked radio item into another group unchecks the other members of the new group.
    if (radioItem_ && checked_) UncheckGroupSiblings();
    MenuChanged(true);
}

void TMenuItem::SetEnabled(bool on)
{
    if (on == enabled_) return;
    enabled_ = on;
    MenuChanged(true);
}

void TMenuItem::SetVisible(bool on)
{
    if (on == visible_) return;
    visible_ = on;
    MenuChanged(true);
}

void TMenuItem::SetDefault(bool on)
{
    if (on == default_) return;
    // Every sibling, this one included, loses its flag before this one gets it, leaving one
    // default per list; turning the flag off touches only this item.
    if (on && parent_)
        for (TMenuItem* other : parent_->items_) other->default_ = false;
    default_ = on;
    MenuChanged(true);
}

void TMenuItem::SetBreak(TMenuBreak value)
{
    if (value == break_) return;
    break_ = value;
    MenuChanged(true);
}

TBitmap* TMenuItem::Bitmap()
{
    if (!bitmap_) {
        // The change handler makes edits through the returned pointer reach the platform menu too.
        bitmap_ = std::make_unique<TBitmap>();
        // Drawing into the item's picture shows at the next paint; its size may change the layout.
        bitmap_->SetOnChange([this](TObject*) { MenuChanged(true); });
    }
    return bitmap_.get();
}

bool TMenuItem::HasBitmap() const { return bitmap_ && !bitmap_->Empty(); }

void TMenuItem::SetBitmap(const TBitmap* bitmap)
{
    // Null drops the item's picture; a rebuild follows only when there was one.
    if (!bitmap) {
        if (!bitmap_) return;
        bitmap_.reset();
        MenuChanged(true);
        return;
    }
    // Going through Bitmap() attaches the change handler before Assign touches the picture.
    Bitmap()->Assign(*bitmap);
}

void TMenuItem::SetImageIndex(int index)
{
    // Every negative index becomes -1, so -5 and -1 both mean no image and compare equal below.
    index = std::max(-1, index);
    if (index == imageIndex_) return;
    imageIndex_ = index;
    MenuChanged(true);
}

TMenuItem* TMenuItem::Items(int index) const
{
    if (index < 0 || index >= Count()) throw base::Error("Menu index out of bounds");
    return items_[std::size_t(index)];
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item)
{
    if (!item) return;
    // Walking up from this item rejects inserting an item into itself or into one of its own
    // descendants, which would loop the parent chain.
    for (const TMenuItem* p = this; p; p = p->parent_)
        if (p == item) throw base::Error("A menu item cannot be inserted into itself");
    if (item->menu_) throw base::Error("A menu's own items cannot be inserted elsewhere");
    // An item that is already a child here is removed first, so the list is one shorter: with 3
    // children, moving one of them accepts 0 to 2, where 2 puts it last.
    int limit = Count() - (item->parent_ == this ? 1 : 0);
    if (index < 0 || index > limit) throw base::Error("Menu index out of bounds");
    if (item->parent_) item->parent_->Remove(item);
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    // A checked radio item arriving in this list unchecks the other members of its group here.
    if (item->radioItem_ && item->checked_) item->UncheckGroupSiblings();
    MenuChanged(true);
}

void TMenuItem::Delete(int index)
{
    // Items validates the index; the destructor's Detach then erases the pointer from items_.
    TMenuItem* item = Items(index);
    delete item;  // leaves the list on its way out
}

void TMenuItem::Remove(TMenuItem* item)
{
    auto it = std::find(items_.begin(), items_.end(), item);
    // Items that are not direct children are ignored; a found item is only unlinked, not freed.
    if (it == items_.end()) return;
    item->Detach();
}

// Each delete runs the child's Detach, which erases it from items_, so the loop ends when the list
// is empty.
void TMenuItem::Clear()
{
    while (!items_.empty()) delete items_.back();
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : int(it - items_.begin());
}

TMenuItem* TMenuItem::Find(std::string_view caption) const
{
    // Both sides lose their access marks and are compared ignoring case, so "&file" matches the
    // caption "F&ile"; the first match in list order wins.
    std::string wanted = WithoutAccessMarks(caption);
    for (TMenuItem* item : items_)
        if (base::equalsIgnoreCase(item->PlainCaption(), wanted)) return item;
    return nullptr;
}

void TMenuItem::Detach()
{
    if (!parent_) return;
    // The parent is kept locally because parent_ is cleared before the parent reports the change.
    TMenuItem* parent = parent_;
    auto it = std::find(parent->items_.begin(), parent->items_.end(), this);
    if (it != parent->items_.end()) parent->items_.erase(it);
    parent_ = nullptr;
    parent->MenuChanged(true);
}

char32_t TMenuItem::AccessKey() const { return base::accessKeyOf(caption_); }

std::string TMenuItem::PlainCaption() const { return WithoutAccessMarks(caption_); }

void TMenuItem::Click()
{
    // Checked changes before OnClick so the handler sees the new state; a click never unchecks a
    // radio item.
    if (autoCheck_) SetChecked(radioItem_ ? true : !checked_);
    if (OnClick) OnClick(this);
}

bool TMenuItem::IsOwnerDrawn() const
{
    // A non-empty picture or any drawing handler is enough on its own; otherwise the menu decides
    // through OwnerDraw, or through an image index with an image list.
    if (HasBitmap() || OnMeasureItem || OnDrawItem || OnAdvancedDrawItem) return true;
    TMenu* menu = GetParentMenu();
    if (!menu) return false;
    return menu->OwnerDraw() || (imageIndex_ >= 0 && menu->Images());
}

void TMenuItem::MeasureItem(TCanvas* canvas, int& width, int& height)
{
    DefaultMeasureItem(canvas, width, height);
    if (OnMeasureItem) OnMeasureItem(this, canvas, width, height);
}

void TMenuItem::AdvancedDrawItem(TCanvas* canvas, const TRect& rect, TOwnerDrawState state, bool topLevel)
{
    // An advanced handler wins over OnDrawItem, which gets only the selected flag; the default
    // look is drawn only when neither is set.
    if (OnAdvancedDrawItem) OnAdvancedDrawItem(this, canvas, rect, state);
    else if (OnDrawItem) OnDrawItem(this, canvas, rect, state.Contains(odSelected));
    else DefaultDrawItem(canvas, rect, state, topLevel);
}

plat::HMENU TMenuItem::Handle()
{
    if (menu_) return menu_->Handle();
    // In a menu, the whole menu is made at once, so that every later change reaches it.
    TMenu* menu = GetParentMenu();
    if (!handle_ && menu && !menu->HandleAllocated()) menu->Handle();
    // An item still without a handle after the menu was built gets an empty pop-up filled here.
    if (!handle_) {
        handle_ = CreatePopupMenu();
        RebuildHandle(menu);
    }
    return handle_;
}

void TMenuItem::FreeHandle()
{
    if (!handle_) return;
    // Sub-menus stay with their items.
    while (GetMenuItemCount(handle_) > 0) RemoveMenu(handle_, 0, MF_BYPOSITION);
    DestroyMenu(handle_);
    handle_ = {};
}

void TMenuItem::RebuildHandle(TMenu* menu)
{
    // The root item takes its handle from the menu and the others a pop-up; an existing handle is
    // only emptied, never replaced.
    if (!handle_) handle_ = menu_ ? menu_->CreateMenuHandle() : CreatePopupMenu();
    while (GetMenuItemCount(handle_) > 0) RemoveMenu(handle_, 0, MF_BYPOSITION);
    UINT position = 0;
    for (TMenuItem* item : items_) {
        // Hidden items get commands too, so an item keeps its command whether or not it is shown.
        if (!item->command_ && menu) item->command_ = menu->NewCommand();
        // Positions count only the entries made: with A hidden and B visible, B goes to position
        // 0.
        if (!item->visible_) continue;
        MENUITEMINFO info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_DATA | MIIM_STRING;
        info.fType = item->IsLine() ? MFT_SEPARATOR : MFT_STRING;
        if (item->IsOwnerDrawn()) info.fType |= MFT_OWNERDRAW;
        if (item->radioItem_) info.fType |= MFT_RADIOCHECK;
        if (item->break_ == mbBreak) info.fType |= MFT_MENUBREAK;
        if (item->break_ == mbBarBreak) info.fType |= MFT_MENUBARBREAK;
        info.fState = (item->enabled_ ? 0 : MFS_GRAYED) | (item->checked_ ? MFS_CHECKED : 0) |
                      (item->default_ ? MFS_DEFAULT : 0);
        info.wID = item->command_;
        info.dwItemData = item->command_;
        info.dwTypeData = item->caption_;
        // The shortcut follows a tab: "&Save" with Ctrl+S becomes "&Save\tCtrl+S".
        if (item->shortCut_ != scNone) info.dwTypeData += "\t" + ShortCutToText(item->shortCut_);
        if (!item->items_.empty()) {
            // Sub-items are rebuilt first so the child's handle exists before it is attached as
            // this entry's sub-menu.
            item->RebuildHandle(menu);
            info.fMask |= MIIM_SUBMENU;
            info.hSubMenu = item->handle_;
        } else {
            // An item that has lost all its sub-items gives up its pop-up.
            item->FreeHandle();
        }
        InsertMenuItem(handle_, position++, TRUE, &info);
    }
}

}  // namespace fw

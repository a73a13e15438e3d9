#pragma once

#include "fw/classes/component.h"
#include "fw/menus/menu_item.h"
#include "plat/handle.h"
#include "plat/menus/menu_owner_draw.h"

namespace fw {

class TImageList;

// What main menus and pop-up menus share: the root item whose sub-items are the menu, the
// platform menu kept in step with them, the command numbers of the items, shortcuts, and the
// owner-drawing of items (for menus with OwnerDraw, and for items with a picture).
class TMenu : public TComponent {
    FW_CLASS(TMenu, TComponent, "Images", "Items", "OwnerDraw")
public:
    explicit TMenu(TComponent* owner);
    ~TMenu() override;

    TMenuItem* Items() const { return items_.get(); }
    // The platform menu (made on first use).
    plat::HMENU Handle();
    bool HandleAllocated() const { return items_->HandleAllocated(); }
    // Every item drawn by the framework, through the items' measure and draw steps.
    bool OwnerDraw() const { return ownerDraw_; }
    void SetOwnerDraw(bool on);
    // The pictures of the items' ImageIndex (the menu is told when the list goes).
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* images);

    // The item with this command number, or whose sub-menu is this platform menu; null if none.
    TMenuItem* FindItem(unsigned command) const;
    TMenuItem* FindItemByHandle(plat::HMENU menu) const;
    // A chosen command (WM_COMMAND): the item is clicked. False when no item has it.
    bool DispatchCommand(unsigned command);
    // A sub-menu about to open (WM_INITMENUPOPUP): its item's OnClick runs, so that it can set
    // up its sub-items. False when the sub-menu is not this menu's.
    bool DispatchPopup(plat::HMENU menu);
    // The enabled, visible item with this shortcut (searched in shown sub-menus too) is clicked.
    virtual bool IsShortCut(TShortCut shortCut);
    // The owner-drawing messages for menus; false for items that are not this menu's.
    bool MeasureItem(plat::MEASUREITEMSTRUCT& measure);
    bool DrawItem(const plat::DRAWITEMSTRUCT& draw);

    // Whether the top-level items stand in a bar (a form's main menu) rather than in a pop-up.
    virtual bool IsMenuBar() const { return false; }

    void Notification(TComponent* component, TOperation operation) override;

    // Told after every change of the items (a main menu's form redraws its bar).
    TNotifyEvent OnChange;

protected:
    // The kind of platform menu the root is: a bar or a pop-up.
    virtual plat::HMENU CreateMenuHandle();
    virtual void MenuChanged(bool rebuild);

private:
    friend class TMenuItem;
    unsigned NewCommand() { return ++lastCommand_; }

    std::unique_ptr<TMenuItem> items_;
    TImageList* images_ = nullptr;
    bool ownerDraw_ = false;
    unsigned lastCommand_ = 0;
};

}  // namespace fw

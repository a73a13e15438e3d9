// What menus do for controls: the pop-up menu of a right click or the context-menu key, and
// the shortcuts of the menus around the focused control.
#include "fw/controls/control.h"
#include "fw/controls/win_control.h"
#include "fw/menus/popup_menu.h"
#include "plat/virtual_keys.h"

namespace fw {

using namespace plat;

void TControl::SetPopupMenu(TPopupMenu* menu)
{
    if (menu == popupMenu_) return;
    if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
    popupMenu_ = menu;
    if (popupMenu_) popupMenu_->FreeNotification(this);
}

bool TControl::DoContextPopup(TMessage& m)
{
    if (!popupMenu_ || !popupMenu_->AutoPopup() || !enabled_) return false;
    POINT at{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
    if (at.x == -1 && at.y == -1) at = ClientToScreen({0, 0});  // asked for by a key
    TPopupMenu* menu = popupMenu_;
    menu->SetPopupComponent(this);
    menu->Popup(at.x, at.y);
    return true;
}

bool TWinControl::IsMenuKey(TMessage& m)
{
    TWinControl* root = this;
    while (root->parent_) root = root->parent_;
    if (root->IsShortCut(m)) return true;
    TShiftState shift = m.KeyShift();
    TShortCut shortCut = ShortCut(m.CharCode(), shift);
    for (TControl* c = this; c; c = c->parent_)
        if (c->popupMenu_ && c->popupMenu_->IsShortCut(shortCut)) return true;
    bool shiftOnly = shift * TShiftState{ssShift, ssCtrl, ssAlt} == TShiftState{ssShift};
    if (m.CharCode() == VK_APPS || (m.CharCode() == VK_F10 && shiftOnly)) {
        Perform(WM_CONTEXTMENU, WPARAM(handle_.value), MAKELPARAM(-1, -1));
        return true;
    }
    return false;
}

}  // namespace fw

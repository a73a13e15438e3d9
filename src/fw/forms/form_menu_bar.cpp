// A form's menu bar. The window system has no menu bars, so the form makes room for its main
// menu's bar in the frame (between caption and client area), paints it after the frame, answers
// HTMENU over it and opens the menus from there; chosen commands and owner-drawn items of the
// main menu come back to the form as messages.
#include <algorithm>

#include "fw/forms/form.h"
#include "fw/menus/main_menu.h"
#include "plat/input.h"
#include "plat/message_codes.h"
#include "plat/paint.h"
#include "plat/virtual_keys.h"
#include "plat/window_pos.h"

namespace fw {

using namespace plat;

int TCustomForm::MenuBarHeight() const
{
    if (!menu_) return 0;
    RECT r = TWinControl::ClientRect();
    return std::min(r.height(), menu_->BarHeight(r.width()));
}

RECT TCustomForm::ClientRect() const
{
    RECT r = TWinControl::ClientRect();
    if (!HandleAllocated()) r.bottom -= MenuBarHeight();
    return r;
}

POINT TCustomForm::ClientOrigin() const
{
    POINT p = TWinControl::ClientOrigin();
    if (!HandleAllocated()) p.y += MenuBarHeight();
    return p;
}

void TCustomForm::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    if (operation == opRemove && component == menu_) {
        menu_ = nullptr;
        if (!IsDestroying()) Perform(CM_MENUCHANGED);
    }
}

bool TCustomForm::IsShortCut(TMessage& m)
{
    if (!menu_) return false;
    TShiftState shift = m.KeyShift() * TShiftState{ssShift, ssCtrl, ssAlt};
    if (menu_->IsShortCut(ShortCut(m.CharCode(), shift))) return true;
    if (m.CharCode() == VK_F10 && shift.Empty() && HandleAllocated() && !menu_->BarRect().empty()) {
        menu_->TrackBarItem(0, true);
        return true;
    }
    return false;
}

bool TCustomForm::MenuBarMessage(TMessage& m)
{
    HWND self = WindowHandle();
    if (self && menu_->WindowHandle() != self) menu_->SetWindowHandle(self);
    switch (m.Msg) {
    case WM_NCCALCSIZE: {
        TWinControl::Dispatch(m);
        RECT* r = m.WParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(m.LParam)->rgrc[0] : reinterpret_cast<RECT*>(m.LParam);
        if (r) r->top = std::min(r->bottom, r->top + menu_->ReserveBar(r->width()));
        return true;
    }
    case WM_NCPAINT: {
        TWinControl::Dispatch(m);
        if (HDC dc = GetWindowDC(self)) {
            menu_->PaintBar(dc);
            ReleaseDC(self, dc);
        }
        return true;
    }
    case WM_NCHITTEST: {
        TWinControl::Dispatch(m);
        RECT window = WindowRect(self);
        POINT p{GET_X_LPARAM(m.LParam) - window.left, GET_Y_LPARAM(m.LParam) - window.top};
        if (menu_->BarRect().contains(p)) m.Result = HTMENU;
        return true;
    }
    case WM_NCLBUTTONDOWN:
        if (m.WParam != WPARAM(HTMENU)) return false;
        if (int item = menu_->BarItemAt({GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)}); item >= 0)
            menu_->TrackBarItem(item);
        m.Result = 0;
        return true;
    case WM_COMMAND:
        if (m.LParam != 0 || !menu_->DispatchCommand(unsigned(m.ItemId()))) return false;
        m.Result = 0;
        return true;
    case WM_INITMENUPOPUP: menu_->DispatchPopup(HMENU(std::uint64_t(m.WParam))); return false;
    case WM_MEASUREITEM:
        if (!m.LParam || !menu_->MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(m.LParam))) return false;
        m.Result = TRUE;
        return true;
    case WM_DRAWITEM:
        if (!m.LParam || !menu_->DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(m.LParam))) return false;
        m.Result = TRUE;
        return true;
    case CM_DIALOGCHAR:
        // The controls' accelerators first, then Alt with a top-level item's access key.
        TWinControl::Dispatch(m);
        if (!m.Result && GetKeyState(int(VK_MENU)) < 0 && menu_->OpenByAccessKey(char32_t(m.WParam))) m.Result = 1;
        return true;
    default: return false;
    }
}

}  // namespace fw

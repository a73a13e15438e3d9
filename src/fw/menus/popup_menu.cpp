/*
 * Shows a TMenu at a screen point from a hidden window made on first use, whose procedure is bound
 * to this object and answers owner-draw, sub-menu and command messages. Popup runs OnPopup, tracks
 * the menu until it closes with the chosen command returned, and only then dispatches that
 * command. A shared alive_ flag, cleared by the destructor, lets Popup stop when the object is
 * freed from OnPopup or while the menu is open.
 */
#include "fw/menus/popup_menu.h"

#include "base/error.h"
#include "fw/system/hidden_window.h"
#include "plat/menus/menu_track.h"
#include "plat/messages.h"
#include "plat/window.h"
#include "plat/window_styles.h"
#include "plat/wnd_proc.h"

namespace fw {

using namespace plat;

namespace {

constexpr const char* kPopupWindowClass = "TPopupMenuWindow";

}  // namespace

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {}

TPopupMenu::~TPopupMenu()
{
    *alive_ = false;
    if (window_ && IsWindow(window_)) {
        // The default procedure is restored first so messages sent during DestroyWindow no longer
        // reach this object.
        SetWindowProc(window_, DefWindowProc);
        DestroyWindow(window_);  // ends the menu if it is open
    }
}

HWND TPopupMenu::WindowHandle()
{
    if (!window_ || !IsWindow(window_)) {
        window_ = CreateHiddenWindow(kPopupWindowClass);
        if (!window_) throw base::Error("The pop-up menu's window cannot be made");
        SetWindowProc(window_, BindWndProc<&TPopupMenu::WndProc>(this));
    }
    return window_;
}

void TPopupMenu::SetPopupComponent(TComponent* component)
{
    if (component == popupComponent_) return;
    if (popupComponent_) popupComponent_->RemoveFreeNotification(this);
    popupComponent_ = component;
    if (popupComponent_) popupComponent_->FreeNotification(this);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation)
{
    TMenu::Notification(component, operation);
    if (operation == opRemove && component == popupComponent_) popupComponent_ = nullptr;
}

void TPopupMenu::DoPopup()
{
    if (OnPopup) OnPopup(this);
}

void TPopupMenu::Popup(int x, int y)
{
    auto alive = alive_;
    DoPopup();
    if (!*alive) return;
    UINT flags = TPM_RETURNCMD | (trackButton_ == tbRightButton ? TPM_RIGHTBUTTON : TPM_LEFTBUTTON);
    flags |= alignment_ == paRight ? TPM_RIGHTALIGN : alignment_ == paCenter ? TPM_CENTERALIGN : TPM_LEFTALIGN;
    HWND owner = WindowHandle();
    // With TPM_RETURNCMD the call returns the chosen command, or 0 when the menu was dismissed.
    UINT command = UINT(TrackPopupMenuEx(Handle(), flags, x, y, owner, nullptr));
    if (*alive && command) DispatchCommand(command);
}

LRESULT TPopupMenu::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_MEASUREITEM:
        if (lParam && MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) return TRUE;
        break;
    case WM_DRAWITEM:
        if (lParam && DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return TRUE;
        break;
    case WM_INITMENUPOPUP: DispatchPopup(HMENU(std::uint64_t(wParam))); return 0;
    case WM_COMMAND:
        DispatchCommand(unsigned(LOWORD(wParam)));
        return 0;
    default: break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace fw

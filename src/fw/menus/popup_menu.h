#pragma once

#include <memory>

#include "fw/menus/menu.h"

namespace fw {

enum class TPopupAlignment { paLeft, paRight, paCenter };
using enum TPopupAlignment;
enum class TTrackButton { tbRightButton, tbLeftButton };
using enum TTrackButton;
enum class TMenuAnimations { maLeftToRight, maRightToLeft, maTopToBottom, maBottomToTop, maNone };
using TMenuAnimation = TSet<TMenuAnimations>;
using enum TMenuAnimations;

// A menu shown at a point: by a control's right click or context-menu key (the control's
// PopupMenu), or by Popup. It runs on a hidden window of its own, which receives the menu's
// messages (owner drawing, sub-menus opening) while it is open; the chosen item is clicked after
// the menu has closed.
class TPopupMenu : public TMenu {
    FW_CLASS(TPopupMenu, TMenu, "Alignment", "AutoPopup", "MenuAnimation", "TrackButton", "OnPopup")
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;

    // Shows the menu with its corner at a screen point and runs until it closes.
    virtual void Popup(int x, int y);
    // The control whose right click or key opened the menu (or whoever Popup's caller says).
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* component);
    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool on) { autoPopup_ = on; }
    TPopupAlignment Alignment() const { return alignment_; }
    void SetAlignment(TPopupAlignment a) { alignment_ = a; }
    TTrackButton TrackButton() const { return trackButton_; }
    void SetTrackButton(TTrackButton b) { trackButton_ = b; }
    TMenuAnimation MenuAnimation() const { return animation_; }
    void SetMenuAnimation(TMenuAnimation a) { animation_ = a; }
    // The window that owns the menu while it is open (made on first use).
    plat::HWND WindowHandle();

    void Notification(TComponent* component, TOperation operation) override;

    // Runs before the menu is shown, so that items can be set up.
    TNotifyEvent OnPopup;

protected:
    virtual void DoPopup();

private:
    plat::LRESULT WndProc(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam);

    plat::HWND window_;
    TComponent* popupComponent_ = nullptr;
    bool autoPopup_ = true;
    TPopupAlignment alignment_ = paLeft;
    TTrackButton trackButton_ = tbRightButton;
    TMenuAnimation animation_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace fw

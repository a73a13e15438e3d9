/*
 * A check box over the platform button class, and a combo box made of an edit control and a
 * painted arrow button whose item list drops down as a popup menu. The combo keeps item texts and
 * their objects in two vectors that grow and clear together, plus the selected index. Changes made
 * by code are bracketed by settingText_ so that the edit's change handler stays silent. Typing,
 * arrow-key steps and menu choices raise OnChange through Changed.
 */
#include "grid/find_controls.h"

#include <algorithm>

#include "plat/controls/button_dialog_codes.h"
#include "plat/controls/button_styles.h"
#include "plat/gdi/edges.h"
#include "plat/gdi/gdi_constants.h"
#include "plat/message_queue.h"
#include "plat/input.h"
#include "plat/menus/menu.h"
#include "plat/menus/menu_track.h"
#include "plat/messages.h"
#include "plat/virtual_keys.h"
#include "plat/window.h"
#include "plat/window_pos.h"
#include "plat/window_styles.h"

namespace grid {

// ---- check box ----

TFindCheckBoxEh::TFindCheckBoxEh(fw::TComponent* owner) : fw::TWinControl(owner)
{
    SetTabStop(true);
}

void TFindCheckBoxEh::CreateParams(fw::TCreateParams& params)
{
    fw::TWinControl::CreateParams(params);
    // BS_AUTOCHECKBOX makes the platform control toggle itself when clicked.
    params.PlatformClass = "Button";
    params.Style |= plat::BS_AUTOCHECKBOX | plat::WS_TABSTOP;
}

void TFindCheckBoxEh::CreateWnd()
{
    fw::TWinControl::CreateWnd();
    // Pushes a check state set before the window existed into the new window.
    plat::SendMessage(WindowHandle(), plat::BM_SETCHECK, checked_ ? plat::BST_CHECKED : plat::BST_UNCHECKED, 0);
}

bool TFindCheckBoxEh::Checked() const
{
    // Once the window exists it is the source of truth, because user clicks change the window and
    // not checked_.
    if (!HandleAllocated()) return checked_;
    return plat::SendMessage(WindowHandle(), plat::BM_GETCHECK, 0, 0) == plat::BST_CHECKED;
}

void TFindCheckBoxEh::SetChecked(bool on)
{
    // Also stored so that a window created later starts with this state.
    checked_ = on;
    if (HandleAllocated())
        plat::SendMessage(WindowHandle(), plat::BM_SETCHECK, on ? plat::BST_CHECKED : plat::BST_UNCHECKED, 0);
}

// ---- combo box ----

TFindComboEditEh::TFindComboEditEh(fw::TComponent* owner, TFindComboBoxEh* combo)
    : fw::TCustomEdit(owner), combo_(combo)
{
}

void TFindComboEditEh::Dispatch(fw::TMessage& message)
{
    if (message.Msg == plat::WM_KEYDOWN) {
        const auto key = message.CharCode();
        const bool alt = plat::GetKeyState(plat::VK_MENU) < 0;
        // These keys are consumed here and never reach the edit control.
        if (key == plat::VK_F4 || (alt && (key == plat::VK_DOWN || key == plat::VK_UP))) {
            combo_->DropDown();
            return;
        }
        if (key == plat::VK_UP || key == plat::VK_DOWN) {
            combo_->StepItem(key == plat::VK_UP ? -1 : 1);
            return;
        }
    }
    if (message.Msg == plat::WM_GETDLGCODE) {
        fw::TCustomEdit::Dispatch(message);
        // Asking for arrow keys stops dialog navigation from taking Up and Down away from the
        // combo.
        message.Result |= plat::DLGC_WANTARROWS;
        return;
    }
    fw::TCustomEdit::Dispatch(message);
}

TFindComboButtonEh::TFindComboButtonEh(fw::TComponent* owner, TFindComboBoxEh* combo)
    : fw::TCustomControl(owner), combo_(combo)
{
    SetTabStop(false);
}

void TFindComboButtonEh::Paint()
{
    fw::TCanvas& c = *Canvas();
    const fw::TRect r = ClientRect();
    c.Brush()->SetColor(fw::clBtnFace);
    c.FillRect(r);
    plat::RECT edge = r;
    plat::DrawEdge(c.Handle(), &edge, plat::EDGE_RAISED, plat::BF_RECT);
    // A small black triangle pointing down.
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2 - 1;
    c.Pen()->SetColor(fw::clBtnText);
    // Four lines stacked downward, each one pixel shorter at both ends than the one above, form
    // the triangle.
    for (int i = 0; i < 4; ++i) {
        c.MoveTo(cx - 3 + i, cy + i);
        c.LineTo(cx + 4 - i, cy + i);
    }
}

void TFindComboButtonEh::MouseDown(fw::TMouseButton button, fw::TShiftState shift, int x, int y)
{
    fw::TCustomControl::MouseDown(button, shift, x, y);
    if (button != fw::mbLeft) return;
    // Focus moves to the edit first so that the keyboard stays with this combo around the list.
    if (combo_->Edit()->CanFocus()) combo_->Edit()->SetFocus();
    combo_->DropDown();
}

TFindComboBoxEh::TFindComboBoxEh(fw::TComponent* owner, TFindComboStyleEh style)
    : fw::TWinControl(owner), style_(style)
{
    edit_ = new TFindComboEditEh(this, this);
    edit_->SetParent(this);
    // In list style the text can only come from the items.
    edit_->SetReadOnly(style == fcsDropDownList);
    edit_->OnChange = [this](fw::TObject*) {
        if (settingText_) return;
        // In drop-down style, typed text selects the item it matches exactly, or -1 when it
        // matches none.
        if (style_ == fcsDropDown) itemIndex_ = IndexOf(edit_->Text());
        Changed();
    };
    button_ = new TFindComboButtonEh(this, this);
    button_->SetParent(this);
    SetBounds(0, 0, 145, 21);
}

void TFindComboBoxEh::Resize()
{
    fw::TWinControl::Resize();
    const int w = Width(), h = Height();
    // The button is 17 pixels wide, or the whole width if the box is narrower; the edit takes what
    // is left, never less than 0.
    const int b = std::min(17, w);
    edit_->SetBounds(0, 0, std::max(0, w - b), h);
    button_->SetBounds(std::max(0, w - b), 0, b, h);
}

void TFindComboBoxEh::AddItem(const std::string& text, void* object)
{
    items_.push_back(text);
    objects_.push_back(object);
}

void TFindComboBoxEh::ClearItems()
{
    items_.clear();
    objects_.clear();
    itemIndex_ = -1;
}

int TFindComboBoxEh::IndexOf(const std::string& text) const
{
    auto it = std::find(items_.begin(), items_.end(), text);
    return it == items_.end() ? -1 : int(it - items_.begin());
}

void TFindComboBoxEh::SetItemIndex(int index)
{
    // Any out-of-range index, including -2 and below, is treated as -1, which shows empty text.
    if (index < -1 || index >= Count()) index = -1;
    itemIndex_ = index;
    // The flag keeps the edit's change handler from firing. SetItemIndex never raises OnChange
    // itself; the user paths that call it raise it afterwards.
    settingText_ = true;
    edit_->SetText(index >= 0 ? items_[std::size_t(index)] : std::string());
    settingText_ = false;
}

std::string TFindComboBoxEh::Text() const { return edit_->Text(); }

void TFindComboBoxEh::SetText(const std::string& text)
{
    settingText_ = true;
    edit_->SetText(text);
    settingText_ = false;
    // The index is derived from the text afterwards, so text equal to an item selects that item.
    itemIndex_ = IndexOf(text);
}

bool TFindComboBoxEh::Modified() const { return edit_->Modified(); }
void TFindComboBoxEh::SetModified(bool on) { edit_->SetModified(on); }

void TFindComboBoxEh::StepItem(int delta)
{
    if (items_.empty()) return;
    // With nothing selected, a step down picks the first item and a step up picks the last.
    // Otherwise the step is clamped: with 3 items at index 2, +1 stays at 2, and nothing is
    // raised.
    const int index = std::clamp(itemIndex_ < 0 ? (delta > 0 ? 0 : Count() - 1) : itemIndex_ + delta, 0, Count() - 1);
    if (index == itemIndex_) return;
    SetItemIndex(index);
    Changed();
}

void TFindComboBoxEh::DropDown()
{
    if (items_.empty() || !HandleAllocated()) return;
    plat::HMENU menu = plat::CreatePopupMenu();
    for (int i = 0; i < Count(); ++i)
        plat::AppendMenu(menu, plat::MF_STRING | (i == itemIndex_ ? plat::MF_CHECKED : 0), std::uintptr_t(i + 1),
                         items_[std::size_t(i)]);
    // The menu opens at the box's bottom-left corner, in screen coordinates.
    plat::POINT p{0, Height()};
    plat::ClientToScreen(Handle(), &p);
    const int chosen = int(plat::TrackPopupMenu(menu, plat::TPM_RETURNCMD | plat::TPM_LEFTALIGN, p.x, p.y, Handle()));
    plat::DestroyMenu(menu);
    // Choosing the item that is already selected changes nothing and raises no event.
    if (chosen > 0 && chosen - 1 != itemIndex_) {
        SetItemIndex(chosen - 1);
        Changed();
    }
}

void TFindComboBoxEh::Changed()
{
    if (OnChange) OnChange(this);
}

}  // namespace grid

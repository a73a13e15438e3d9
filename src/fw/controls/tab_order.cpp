/*
 * Keyboard navigation for windowed controls. Each parent's tabList_ orders its windowed children,
 * and GetTabOrderList flattens the tree depth first so FindNextControl can walk it in a circle.
 * SetFocus routes focus through the top parent's FocusChild. A key the control does not want is
 * tried as a menu shortcut, then as CM_CHILDKEY. Tab, arrows, Enter and Escape that the control
 * does not claim then go to the top parent as CM_DIALOGKEY. A top parent that PreviewsKeys sees
 * each key event before the control's own handler and may take it.
 */
#include <algorithm>

#include "fw/controls/control_messages.h"
#include "fw/controls/win_control.h"
#include "plat/controls/button_dialog_codes.h"
#include "plat/input.h"
#include "plat/virtual_keys.h"
#include "plat/window.h"

namespace fw {

using namespace plat;

int TWinControl::TabOrder() const
{
    // -1 means there is no parent, or the control is not in the parent's tab list.
    if (!parent_) return -1;
    auto& list = parent_->tabList_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

void TWinControl::SetTabOrder(int order)
{
    if (!parent_) return;
    auto& list = parent_->tabList_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts positions after removal and is clamped, so 99 in a list of four puts the
    // control last. A control missing from the list stays missing.
    order = std::clamp(order, 0, int(list.size()));
    list.insert(list.begin() + order, this);
}

void TWinControl::SetTabStop(bool on)
{
    if (on == tabStop_) return;
    tabStop_ = on;
    // With a window, the WS_TABSTOP style bit follows the flag; without one, only the field
    // changes.
    if (handle_) {
        DWORD style = GetWindowStyle(handle_);
        SetWindowLongPtr(handle_, GWL_STYLE, on ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP));
    }
    Perform(CM_TABSTOPCHANGED);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const
{
    // Depth first, each parent before its children: A, then A's children, then B.
    for (TWinControl* c : tabList_) {
        list.push_back(c);
        c->GetTabOrderList(list);
    }
}

bool TWinControl::CanFocus() const
{
    // Focusable only when this control and every parent up to the top are visible and enabled.
    for (const TWinControl* c = this; c; c = c->parent_) {
        if (!c->visible_ || !c->enabled_) return false;
        if (!c->parent_) return true;
    }
    return true;
}

bool TWinControl::Focused() const { return handle_ && GetFocus() == handle_; }

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) const
{
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty()) return nullptr;
    int n = int(list.size());
    int start = int(std::find(list.begin(), list.end(), current) - list.begin());
    // Going forward, the search starts at the last entry, so the first step wraps to index 0.
    // Going back, it starts at the first entry, so the first step reaches the last.
    if (start == n) start = goForward ? n - 1 : 0;  // not in the list: begin at the first / last
    int i = start;
    for (int step = 0; step < n; ++step) {
        i = goForward ? (i + 1) % n : (i + n - 1) % n;
        TWinControl* c = list[std::size_t(i)];
        // Coming back round to the current control ends the search, so it is never returned.
        if (c == current) break;
        if ((!checkTabStop || c->tabStop_) && (!checkParent || c->parent_ == this) && c->CanFocus()) return c;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop)
{
    // A tab-stop walk accepts any descendant; otherwise only direct children count. Nothing
    // happens when no candidate is found.
    if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, !checkTabStop)) next->SetFocus();
}

void TWinControl::SetFocus()
{
    TWinControl* root = this;
    while (root->parent_) root = root->parent_;
    root->FocusChild(this);
}

void TWinControl::FocusChild(TWinControl* control)
{
    if (control->CanFocus()) plat::SetFocus(control->Handle());
}

void TWinControl::FocusChanged(TWinControl*) {}
void TWinControl::ControlRemoving(TControl*) {}

// A key the focused control does not want for itself may be a dialog key of its form (Tab,
// Enter, Escape, arrows): true when the form took it.
bool TWinControl::HandleDialogKeys(TMessage& m)
{
    if (IsMenuKey(m)) return true;
    // A nonzero answer means a handler consumed the key.
    if (Perform(CM_CHILDKEY, m.WParam, LPARAM(this)) != 0) return true;
    LRESULT mask = 0;
    switch (m.CharCode()) {
    case VK_TAB: mask = DLGC_WANTTAB; break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: mask = DLGC_WANTARROWS; break;
    case VK_RETURN:
    case VK_ESCAPE: mask = DLGC_WANTALLKEYS; break;
    default: break;
    }
    if (!mask) return false;
    // The control keeps the key when it asks for it or when its dialog code has the matching bit.
    // For example, a control answering DLGC_WANTTAB keeps Tab, and Enter or Escape need
    // DLGC_WANTALLKEYS.
    if (Perform(CM_WANTSPECIALKEY, m.WParam) != 0) return false;
    if (Perform(WM_GETDLGCODE) & mask) return false;
    TWinControl* root = this;
    while (root->parent_) root = root->parent_;
    return root->Perform(CM_DIALOGKEY, m.WParam, m.LParam) != 0;
}

namespace {

// The top parent that sees the keys of `control` first, if it asks to.
TWinControl* Previewer(TWinControl* control)
{
    TWinControl* root = control;
    while (root->Parent()) root = root->Parent();
    // A control that is itself the top has no previewer.
    return root != control && root->PreviewsKeys() ? root : nullptr;
}

}  // namespace

void TWinControl::DoEnter()
{
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit()
{
    if (OnExit) OnExit(this);
}

bool TWinControl::DoKeyDown(TMessage& m)
{
    // If the previewer takes the key, this control's handler never runs. Otherwise the handler may
    // change the key, and setting it to 0 marks it handled.
    if (TWinControl* root = Previewer(this); root && root->DoKeyDown(m)) return true;
    if (!OnKeyDown) return false;
    unsigned short key = m.CharCode();
    OnKeyDown(this, key, ShiftFromKeyboard());
    // The key, possibly changed, is written back so later handlers see it.
    m.SetCharCode(key);
    return key == 0;
}

bool TWinControl::DoKeyUp(TMessage& m)
{
    // Same order as DoKeyDown: previewer first, then OnKeyUp, and 0 means handled.
    if (TWinControl* root = Previewer(this); root && root->DoKeyUp(m)) return true;
    if (!OnKeyUp) return false;
    unsigned short key = m.CharCode();
    OnKeyUp(this, key, ShiftFromKeyboard());
    m.SetCharCode(key);
    return key == 0;
}

bool TWinControl::DoKeyPress(TMessage& m)
{
    if (TWinControl* root = Previewer(this); root && root->DoKeyPress(m)) return true;
    if (!OnKeyPress) return false;
    char32_t ch = char32_t(m.WParam);
    OnKeyPress(this, ch);
    // A character the handler sets to 0 is consumed; any other value replaces the original.
    m.WParam = WPARAM(ch);
    return ch == 0;
}

}  // namespace fw

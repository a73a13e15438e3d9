/*
 * Implements the windowed control's lifetime of its platform window, its child list, the sync of
 * its bounds and its client geometry. Handle makes the window on demand: CreateHandle makes the
 * parent's window first, then CreateWnd builds the creation parameters, registers the class and
 * creates the window while the running application's creating_ points at this control, and
 * AttachWindow binds the control to the window. Children's windows follow in z-order. DestroyWnd
 * destroys the window, and the WM_NCDESTROY that results reaches MainWndProc, which calls
 * DetachWindow to clear handle_ and the mouse state. controls_ keeps graphic children below
 * windowed ones, and tabList_ holds the windowed children.
 */
#include "fw/controls/win_control.h"

#include <algorithm>

#include "base/error.h"
#include "fw/controls/application_core.h"
#include "fw/controls/window_class.h"
#include "plat/input.h"
#include "plat/message_queue.h"
#include "plat/paint.h"
#include "plat/system/sys_colors.h"
#include "plat/window.h"
#include "plat/window_pos.h"

namespace fw {

using namespace plat;

TWinControl::TWinControl(TComponent* owner) : TControl(owner) { brush_.SetColor(color_); }

TWinControl::~TWinControl()
{
    Destroying();
    // The window goes first, with all child windows, while every control is still whole.
    DestroyHandle();
    // Children are removed from the top of the z-order down. Each one is unlinked before it is
    // deleted, so a windowed child's own destructor finds parent_ null and does not call back into
    // this list.
    while (!controls_.empty()) {
        TControl* child = controls_.back();
        RemoveControl(child);
        delete child;
    }
    // Leave the parent while still whole, so that it forgets this one as a windowed child.
    if (parent_) parent_->RemoveControl(this);
}

TWinControl* TWinControl::FromHandle(HWND hwnd)
{
    if (!hwnd) return nullptr;
    // The lookup goes through the window property that AttachWindow sets, not the window
    // procedure, so it still works after the procedure has been replaced.
    return static_cast<TWinControl*>(GetProp(hwnd, kControlProperty));
}

HWND TWinControl::Handle()
{
    if (!handle_) CreateHandle();
    return handle_;
}

void TWinControl::SetParentWindow(HWND owner)
{
    // A control with a parent control takes its window parent from parent_ in CreateWnd, so the
    // owner is ignored for it. Without a window, the new owner is used at the next creation.
    if (parent_ || owner == parentWindow_) return;
    parentWindow_ = owner;
    if (handle_) RecreateWnd();
}

void TWinControl::CreateParams(TCreateParams& p)
{
    p.Caption = text_;
    // The style mirrors the control's fields. WS_CLIPCHILDREN keeps a container's painting off its
    // child windows, and WS_EX_CONTROLPARENT lets dialog navigation enter them.
    p.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (controlStyle_.Contains(csAcceptsControls)) {
        p.Style |= WS_CLIPCHILDREN;
        p.ExStyle |= WS_EX_CONTROLPARENT;
    }
    if (!enabled_) p.Style |= WS_DISABLED;
    if (tabStop_) p.Style |= WS_TABSTOP;
    if (visible_) p.Style |= WS_VISIBLE;
    p.X = left_;
    p.Y = top_;
    p.Width = width_;
    p.Height = height_;
    // CreateWnd replaces this with the parent control's window when there is one.
    p.WndParent = parentWindow_;
    p.WinClassName = std::string(ClassName());
    p.ClassStyle = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    p.Cursor = LoadCursor(IDC_ARROW);
    // This is the platform convention of a system colour index plus one, standing for that
    // colour's brush.
    p.Background = HBRUSH(HGDIOBJ(std::uint64_t(COLOR_BTNFACE + 1)));
}

void TWinControl::CreateHandle()
{
    if (handle_) return;
    // Making the parent's window can make this one too, through the parent's loop over its
    // children, so handle_ is checked again afterwards.
    if (parent_) parent_->Handle();
    if (handle_) return;  // the parent's window made ours on the way
    CreateWnd();
    // When no window resulted, the children's windows and the showing state are left alone.
    if (!handle_) return;
    // Children in z-order, bottom first, so that the windows stack as the controls do.
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (auto* child = As<TWinControl>(controls_[i])) child->CreateHandle();
    // This runs after all child windows exist, so the recursive update sees the whole tree.
    UpdateShowing();
}

void TWinControl::CreateWnd()
{
    TCreateParams params;
    CreateParams(params);
    if (parent_) params.WndParent = parent_->handle_;
    defWndProc_ = RegisterFrameworkClass(params);
    TApplicationCore* app = TApplicationCore::Running();
    if (!app) throw base::Error("Windows are made only while an application runs");
    // The slot restores the previous creating_ on every exit, including a throw, so nested
    // creations during CreateWindowEx unwind to the right control.
    struct CreationSlot {
        TApplicationCore* app;
        TWinControl* previous;
        ~CreationSlot() { app->creating_ = previous; }
    } slot{app, app->creating_};
    app->creating_ = this;
    controlState_.Include(csCreating);
    HWND made = CreateWindowEx(params.ExStyle, params.WinClassName, params.Caption, params.Style, params.X,
                               params.Y, params.Width, params.Height, params.WndParent, {}, params.Param);
    controlState_.Exclude(csCreating);
    if (!made) throw base::Error("The window of " + (Name().empty() ? std::string(ClassName()) : Name()) +
                                 " cannot be made");
    // handle_ may already be set when CreateWindowEx returns, and then the window is not attached
    // a second time.
    if (!handle_) AttachWindow(made);
    // FALSE means no redraw, because the window has not painted yet.
    SendMessage(handle_, WM_SETFONT, WPARAM(font_.Handle().value), FALSE);
    // The window may have been given another size (limits of the frame); follow it.
    UpdateBoundsFromWindow();
}

void TWinControl::AttachWindow(HWND hwnd)
{
    handle_ = hwnd;
    SetProp(hwnd, kControlProperty, this);
    // The procedure is replaced only while the window still runs the framework's class procedure,
    // so a window whose procedure is already replaced keeps it.
    if (GetWindowProc(hwnd) == plat::WndProc(FrameworkClassProc))
        SetWindowProc(hwnd, BindWndProc<&TWinControl::MainWndProc>(this));
}

void TWinControl::DetachWindow()
{
    if (!handle_) return;
    RemoveProp(handle_, kControlProperty);
    handle_ = {};
    // These refer to the old window's capture and tracking, so they cannot carry over to a new
    // one.
    captureChild_ = nullptr;
    hoverChild_ = nullptr;
    mouseInWindow_ = false;
    if (showing_) {
        showing_ = false;
        // showing_ drops to false with the window. The notice is skipped while the control is
        // being destroyed.
        if (!IsDestroying()) Perform(CM_SHOWINGCHANGED);
    }
}

void TWinControl::DestroyWnd()
{
    if (!handle_) return;
    // Text typed into the window stays with the control.
    text_ = GetWindowText(handle_);
    // The resulting WM_NCDESTROY reaches MainWndProc, which detaches and clears handle_.
    DestroyWindow(handle_);
}

void TWinControl::DestroyHandle()
{
    if (!handle_) return;
    controlState_.Include(csDestroyingHandle);
    try {
        DestroyWnd();
    } catch (...) {
        // The flag is cleared on a throw as well, so the control is not left marked as destroying
        // its handle.
        controlState_.Exclude(csDestroyingHandle);
        throw;
    }
    controlState_.Exclude(csDestroyingHandle);
    if (handle_) DetachWindow();  // a window that refused to go is no longer ours
}

void TWinControl::RecreateWnd()
{
    if (!handle_) return;
    // Focus is read before the window goes, because a destroyed window cannot report it.
    bool wasFocused = Focused();
    controlState_.Include(csRecreating);
    DestroyHandle();
    controlState_.Exclude(csRecreating);
    CreateHandle();
    if (wasFocused && handle_) plat::SetFocus(handle_);
}

LRESULT TWinControl::MainWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    TMessage m{msg, wParam, lParam, 0};
    try {
        // A throw is passed to the application's HandleException instead of unwinding through the
        // platform's dispatch. It is rethrown only when no application runs.
        WindowProc(m);
    } catch (...) {
        TApplicationCore* app = TApplicationCore::Running();
        if (!app) throw;
        app->HandleException(this);
    }
    // The comparison with hwnd ensures a control that already holds a newer window is not detached
    // by its old window's last message.
    if (msg == WM_NCDESTROY && handle_ == hwnd) DetachWindow();
    return m.Result;
}

TControl* TWinControl::Controls(int index) const
{
    if (index < 0 || index >= ControlCount())
        throw base::Error("List index out of bounds (" + std::to_string(index) + ")");
    return controls_[std::size_t(index)];
}

bool TWinControl::ContainsControl(const TControl* control) const
{
    // The walk starts at the control itself, so ContainsControl(this) is true.
    for (const TControl* c = control; c; c = c->parent_)
        if (c == this) return true;
    return false;
}

TControl* TWinControl::ControlAtPos(POINT p, bool allowDisabled, bool allowWinControls) const
{
    // The loop runs from the top of the z-order down, so the topmost hit wins. The point is in
    // this control's client coordinates, the same space as the child's BoundsRect.
    for (std::size_t i = controls_.size(); i-- > 0;) {
        TControl* c = controls_[i];
        bool windowed = c->Is<TWinControl>();
        if (windowed && !allowWinControls) continue;
        if (!c->visible_ || (!c->enabled_ && !allowDisabled)) continue;
        if (c->BoundsRect().contains(p)) return c;
    }
    return nullptr;
}

void TWinControl::InsertControl(TControl* control)
{
    control->parent_ = this;
    auto* windowed = As<TWinControl>(control);
    // Windowed children stay above graphic ones, as their windows are.
    if (windowed)
        controls_.push_back(control);
    else {
        // Graphic children are inserted just below the first windowed child. For example, [G1, W1,
        // W2] plus G2 becomes [G1, G2, W1, W2].
        auto firstWindowed = std::find_if(controls_.begin(), controls_.end(),
                                          [](TControl* c) { return c->Is<TWinControl>(); });
        controls_.insert(firstWindowed, control);
    }
    if (windowed) tabList_.push_back(windowed);
    control->UpdateAnchorRules();
    control->TakeParentLook();
    // A windowed child gets its window at once only if this control already has one. Otherwise it
    // is made with the parent's window.
    if (windowed && handle_) windowed->CreateHandle();
    Perform(CM_CONTROLLISTCHANGE, WPARAM(control), TRUE);
    AlignChild(control);
    // A graphic child has no window of its own, so its area of the parent is invalidated to draw
    // it.
    if (!windowed) control->Invalidate();
}

void TWinControl::RemoveControl(TControl* control)
{
    // A control that is not a child of this one is ignored.
    if (control->parent_ != this) return;
    if (!IsDestroying()) Perform(CM_CONTROLLISTCHANGE, WPARAM(control), FALSE);
    TWinControl* root = this;
    while (root->parent_) root = root->parent_;
    // The top parent is told, so any state it keeps about the leaving control can be cleared.
    root->ControlRemoving(control);
    if (!control->Is<TWinControl>()) control->Invalidate();
    if (captureChild_ == control) {
        captureChild_ = nullptr;
        // The capture is released only if this window holds it on behalf of the leaving child.
        if (handle_ && GetCapture() == handle_) ReleaseCapture();
    }
    if (hoverChild_ == control) hoverChild_ = nullptr;
    std::erase_if(tabList_, [&](TWinControl* w) { return static_cast<TControl*>(w) == control; });
    if (auto* windowed = As<TWinControl>(control)) {
        // Its window cannot outlive the parent's; it gets a new one under its next parent.
        if (windowed->handle_ && !IsDestroying()) windowed->DestroyHandle();
    }
    std::erase(controls_, control);
    control->parent_ = nullptr;
    if (!IsDestroying()) Realign();
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    // changed is computed before the base call overwrites the fields.
    bool changed = left != left_ || top != top_ || width != width_ || height != height_;
    int oldWidth = width_;
    int oldHeight = height_;
    // The flag is held for the base SetBounds call and reset on a throw too.
    resizeAfterWindow_ = true;
    try {
        TControl::SetBounds(left, top, width, height);
    } catch (...) {
        resizeAfterWindow_ = false;
        throw;
    }
    resizeAfterWindow_ = false;
    if (!changed) return;
    if (handle_) {
        RECT now = WindowRect(handle_);
        POINT tl = now.topLeft();
        // For a child window, the screen position is turned into the parent's client coordinates
        // before it is compared with left_ and top_.
        if (HWND parent = GetParent(handle_); parent && (GetWindowStyle(handle_) & WS_CHILD)) plat::ScreenToClient(parent, &tl);
        // The window is moved only when it differs from the fields. This avoids a
        // WM_WINDOWPOSCHANGED round trip when the window already agrees.
        if (tl.x != left_ || tl.y != top_ || now.width() != width_ || now.height() != height_)
            SetWindowPos(handle_, {}, left_, top_, width_, height_, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // A pure move does not realign. For example, (10,10,100,50) to (20,10,100,50) skips Realign
    // and Resize.
    if (width_ != oldWidth || height_ != oldHeight) {
        Realign();
        Resize();
    }
}

// This is the reverse of SetBounds: the fields follow the window's actual rectangle, for example
// after the platform limited a frame's size.
void TWinControl::UpdateBoundsFromWindow()
{
    if (!handle_) return;
    RECT r = WindowRect(handle_);
    POINT tl = r.topLeft();
    if (HWND parent = GetParent(handle_); parent && (GetWindowStyle(handle_) & WS_CHILD)) plat::ScreenToClient(parent, &tl);
    if (tl.x == left_ && tl.y == top_ && r.width() == width_ && r.height() == height_) return;
    bool resized = r.width() != width_ || r.height() != height_;
    left_ = tl.x;
    top_ = tl.y;
    width_ = r.width();
    height_ = r.height();
    // Anchor rules are re-recorded and alignment is requested only when the move did not come from
    // layout itself (layoutMove_ unset).
    if (!layoutMove_) {
        UpdateAnchorRules();
        RequestAlign();
    }
    if (resized) {
        Realign();
        Resize();
    }
}

RECT TWinControl::ClientRect() const
{
    if (handle_) return plat::ClientRect(handle_);
    // Without a window yet, the frame its style would give.
    TCreateParams p;
    const_cast<TWinControl*>(this)->CreateParams(p);
    RECT frame = RECT::fromSize(0, 0, 0, 0);
    AdjustWindowRectEx(&frame, p.Style, FALSE, p.ExStyle);
    // AdjustWindowRectEx grows an empty rectangle by the non-client frame the style would have.
    // For example, with (-2,-2,2,2) a width of 100 gives 96. The result is clamped at 0.
    int w = std::max(0, width_ - frame.width());
    int h = std::max(0, height_ - frame.height());
    return RECT::fromSize(0, 0, w, h);
}

POINT TWinControl::ClientOrigin() const
{
    if (handle_) {
        POINT p{0, 0};
        plat::ClientToScreen(handle_, &p);
        return p;
    }
    // Without a window yet: inside the frame its style would give.
    TCreateParams params;
    const_cast<TWinControl*>(this)->CreateParams(params);
    RECT frame = RECT::fromSize(0, 0, 0, 0);
    AdjustWindowRectEx(&frame, params.Style, FALSE, params.ExStyle);
    POINT o = TControl::ClientOrigin();
    // frame.left and frame.top are zero or negative, so subtracting them moves the origin inward
    // past the frame.
    return {o.x - frame.left, o.y - frame.top};
}

void TWinControl::Invalidate()
{
    // The background is erased unless the control paints every pixel itself (csOpaque).
    if (handle_) InvalidateRect(handle_, nullptr, !controlStyle_.Contains(csOpaque));
}

void TWinControl::Repaint()
{
    if (!handle_) return;
    // RDW_UPDATENOW paints synchronously, child windows included, before the call returns.
    RedrawWindow(handle_, nullptr, {}, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void TWinControl::SetEnabled(bool enabled) { TControl::SetEnabled(enabled); }

void TWinControl::UpdateShowing()
{
    // A child shows only if its parent shows. A top-level control asks the platform whether its
    // window is visible.
    bool now = handle_ && visible_ && (parent_ ? parent_->showing_ : IsWindowVisible(handle_) != 0);
    if (now != showing_) {
        showing_ = now;
        Perform(CM_SHOWINGCHANGED);
    }
    // The loop walks a copy, because CM_SHOWINGCHANGED handlers may change tabList_.
    // ContainsControl skips children that left in the meantime.
    for (TWinControl* child : std::vector<TWinControl*>(tabList_))
        if (ContainsControl(child)) child->UpdateShowing();
}

// While a window exists, its text is the live value, since the user may have typed into it.
std::string TWinControl::GetText() const { return handle_ ? GetWindowText(handle_) : text_; }

void TWinControl::SetTextValue(std::string_view text)
{
    text_ = text;
    if (handle_) SetWindowText(handle_, text);
}

void TWinControl::NotifyControls(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The size is re-read at each step, so children removed by a handler do not cause reads past
    // the end.
    for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i]->Perform(msg, wParam, lParam);
}

void TWinControl::Broadcast(TMessage& m)
{
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        // The result is reset before each child. The first non-zero answer stops the loop and
        // stays in m.Result.
        m.Result = 0;
        TControl* c = controls_[i];
        c->WindowProc(m);
        if (m.Result != 0) return;
    }
}

}  // namespace fw

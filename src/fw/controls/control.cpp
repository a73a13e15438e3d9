/*
 * Implements the base control: its position in the parent's client area, the colour, font and
 * reading order it inherits, mouse capture, painting requests, stacking order and the path each
 * message takes. Every change of state is announced as a CM_ message through Perform, which calls
 * WindowProc. The default WindowProc runs WndProc, which turns double clicks into presses for
 * controls without csDoubleClicks and passes the message to Dispatch. Dispatch lets DefaultHandler
 * see platform mouse messages first, then raises MouseDown, MouseUp, Click and DblClick. It
 * answers CM_ messages by invalidating or by copying the parent's look again.
 */
#include "fw/controls/control.h"

#include <algorithm>

#include "base/error.h"
#include "fw/controls/win_control.h"
#include "fw/menus/popup_menu.h"
#include "plat/input.h"
#include "plat/paint.h"
#include "plat/window_pos.h"

namespace fw {

using namespace plat;

TControl::TControl(TComponent* owner) : TComponent(owner)
{
    // The default procedure is bound here, so every Perform reaches WndProc until someone replaces
    // WindowProc.
    WindowProc = BindWndMethod<&TControl::DefaultWindowProc>(this);
    // Every change to the font object comes through FontChanged, including the Assign in
    // TakeParentLook.
    font_.SetOnChange([this](TObject*) { FontChanged(); });
}

void TControl::FontChanged()
{
    // A font change made from outside ends ParentFont. One made while copying the parent's font
    // (takingParentFont_ set) keeps it.
    if (!takingParentFont_) parentFont_ = false;
    Perform(CM_FONTCHANGED);
}

void TControl::SetColor(TColor color)
{
    // Setting a colour ends inheritance even when the value is unchanged, so SetColor(Color())
    // stops following the parent.
    parentColor_ = false;
    if (color == color_) return;
    color_ = color;
    Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool on)
{
    if (on == parentColor_) return;
    parentColor_ = on;
    // Turning the flag on copies the parent's look at once; turning it off keeps the current
    // values.
    if (on) TakeParentLook();
}

void TControl::SetParentFont(bool on)
{
    if (on == parentFont_) return;
    parentFont_ = on;
    if (on) TakeParentLook();
}

void TControl::SetBiDiMode(TBiDiMode mode)
{
    // As with colour, setting a mode ends inheritance before the equality check.
    parentBiDiMode_ = false;
    if (mode == bidiMode_) return;
    bidiMode_ = mode;
    Perform(CM_BIDIMODECHANGED);
}

void TControl::SetParentBiDiMode(bool on)
{
    if (on == parentBiDiMode_) return;
    parentBiDiMode_ = on;
    if (on) TakeParentLook();
}

// Takes the colour, font and reading order of the parent for what follows the parent.
void TControl::TakeParentLook()
{
    // Without a parent nothing is copied, and the flags stay set for a later call.
    if (!parent_) return;
    if (parentBiDiMode_ && bidiMode_ != parent_->bidiMode_) {
        bidiMode_ = parent_->bidiMode_;
        Perform(CM_BIDIMODECHANGED);
    }
    if (parentColor_ && color_ != parent_->color_) {
        color_ = parent_->color_;
        Perform(CM_COLORCHANGED);
    }
    if (parentFont_ && !font_.SameAs(parent_->font_)) {
        // The flag tells FontChanged that this Assign is inheritance, so ParentFont stays true.
        // The catch clears the flag when Assign throws.
        takingParentFont_ = true;
        try {
            font_.Assign(parent_->font_);
        } catch (...) {
            takingParentFont_ = false;
            throw;
        }
        takingParentFont_ = false;
    }
}

TControl::~TControl()
{
    // Capture held for this control is released and the parent is told to remove it, so the parent
    // keeps no reference to a destroyed child.
    Destroying();
    SetMouseCapture(false);
    if (parent_) parent_->RemoveControl(this);
}

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The message goes through WindowProc, so a replaced procedure sees it too. The returned
    // Result is 0 unless a handler set it.
    TMessage m{msg, wParam, lParam, 0};
    WindowProc(m);
    return m.Result;
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_) return;
    if (parent == this) throw base::Error("A control cannot be its own parent");
    // Only a TWinControl can be a parent, so only a windowed control can have descendants that
    // would form a cycle.
    if (auto* self = As<TWinControl>(this); self && parent && self->ContainsControl(parent))
        throw base::Error("A control cannot be the parent of one of its parents");
    // This method never assigns parent_ itself; the old parent's RemoveControl and the new
    // parent's InsertControl do that.
    if (parent_) parent_->RemoveControl(this);
    if (parent) parent->InsertControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // Negative sizes become 0 before CanResize sees them. A refusal keeps the old size but still
    // applies the new position. For example, SetBounds(10, 10, -5, 20) offers CanResize 0 by 20.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (!CanResize(width, height)) {
        width = width_;
        height = height_;
    }
    // When nothing changed, a call from outside still records the anchor distances again, but
    // nothing is invalidated or aligned.
    if (left == left_ && top == top_ && width == width_ && height == height_) {
        if (!layoutMove_) UpdateAnchorRules();
        return;
    }
    bool resized = width != width_ || height != height_;
    // Invalidating before and after the change repaints both the old rectangle and the new one in
    // the parent.
    if (visible_) Invalidate();  // where it was
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (visible_) Invalidate();  // where it is now
    // Moves made by the parent's layout keep the anchor distances and request no alignment of
    // their own.
    if (!layoutMove_) {
        UpdateAnchorRules();
        RequestAlign();
    }
    // Resize fires only when the size changed. When resizeAfterWindow_ is set, it waits until the
    // window has its new size.
    if (resized && !resizeAfterWindow_) Resize();
}

void TControl::SetBoundsByLayout(int left, int top, int width, int height)
{
    // The flag is cleared on both the normal path and the throwing path, so later moves are not
    // mistaken for layout moves.
    layoutMove_ = true;
    try {
        SetBounds(left, top, width, height);
    } catch (...) {
        layoutMove_ = false;
        throw;
    }
    layoutMove_ = false;
}

bool TControl::CanResize(int&, int&) { return true; }

void TControl::Resize()
{
    if (OnResize) OnResize(this);
}

RECT TControl::ClientRect() const { return RECT::fromSize(0, 0, width_, height_); }

// The frame is the width minus the client width. For example, width 100, client 96 and v 200 give
// SetWidth(204).
void TControl::SetClientWidth(int v) { SetWidth(width_ - ClientWidth() + v); }
void TControl::SetClientHeight(int v) { SetHeight(height_ - ClientHeight() + v); }

POINT TControl::ClientOrigin() const
{
    // This base version adds left_ and top_ to the parent's origin. With no parent, the position
    // itself is the origin.
    if (!parent_) return {left_, top_};
    POINT o = parent_->ClientOrigin();
    return {o.x + left_, o.y + top_};
}

POINT TControl::ClientToScreen(POINT p) const
{
    POINT o = ClientOrigin();
    return {p.x + o.x, p.y + o.y};
}

POINT TControl::ScreenToClient(POINT p) const
{
    POINT o = ClientOrigin();
    return {p.x - o.x, p.y - o.y};
}

POINT TControl::ClientToParent(POINT p, const TWinControl* parent) const
{
    // A null parent means this control's own parent. With neither, the screen point is returned.
    if (!parent) parent = parent_;
    POINT s = ClientToScreen(p);
    return parent ? parent->ScreenToClient(s) : s;
}

void TControl::SetAlign(TAlign align)
{
    if (align == align_) return;
    TAlign old = align_;
    align_ = align;
    // Leaving alignment for free placement records the distances where the layout left the
    // control, so the anchors keep those.
    if (old != alNone && align == alNone) UpdateAnchorRules();
    RequestAlign();
}

void TControl::SetAnchors(TAnchors anchors)
{
    if (anchors == anchors_) return;
    anchors_ = anchors;
    UpdateAnchorRules();
}

void TControl::UpdateAnchorRules()
{
    // The rules stay invalid without a parent or when the parent's client area is empty. For
    // example, a 300 by 200 client with left 20 and width 100 gives anchorRight_ = 300 - 120 =
    // 180.
    anchorRulesValid_ = false;
    if (!parent_) return;
    RECT pc = parent_->ClientRect();
    anchorParentWidth_ = pc.width();
    anchorParentHeight_ = pc.height();
    anchorRight_ = pc.width() - (left_ + width_);
    anchorBottom_ = pc.height() - (top_ + height_);
    anchorRulesValid_ = anchorParentWidth_ > 0 && anchorParentHeight_ > 0;
}

void TControl::RequestAlign()
{
    if (parent_) parent_->AlignChild(this);
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_) return;
    // Hiding invalidates while the control is still visible, because Invalidate skips hidden
    // controls. Showing invalidates after the flag is set.
    if (!visible) Invalidate();
    visible_ = visible;
    Perform(CM_VISIBLECHANGED, visible);
    if (visible) Invalidate();
    RequestAlign();
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Perform(CM_ENABLEDCHANGED);
}

std::string TControl::Text() const { return GetText(); }

void TControl::SetText(std::string_view text)
{
    // Equal text sends no CM_TEXTCHANGED.
    if (GetText() == text) return;
    SetTextValue(text);
    Perform(CM_TEXTCHANGED);
}

void TControl::SetCursor(TCursor cursor)
{
    if (cursor == cursor_) return;
    cursor_ = cursor;
    Perform(CM_CURSORCHANGED);
}

bool TControl::MouseCapture() const
{
    // A windowed control holds the capture through its own window. A non-windowed one holds it
    // only through its parent's window, and only while the parent's captureChild_ is this control.
    if (auto* self = As<TWinControl>(this)) return self->HandleAllocated() && GetCapture() == self->WindowHandle();
    return parent_ && parent_->captureChild_ == this && parent_->HandleAllocated() &&
           GetCapture() == parent_->WindowHandle();
}

void TControl::SetMouseCapture(bool on)
{
    if (auto* self = As<TWinControl>(this)) {
        if (on && self->HandleAllocated())
            plat::SetCapture(self->WindowHandle());
        else if (!on && MouseCapture())
            ReleaseCapture();
        return;
    }
    if (!parent_) return;
    if (on) {
        // The parent records which child owns the mouse, and its window takes the capture. Release
        // happens only when this child is the one recorded, so a sibling's capture is left alone.
        parent_->captureChild_ = this;
        plat::SetCapture(parent_->Handle());
    } else if (parent_->captureChild_ == this) {
        parent_->captureChild_ = nullptr;
        if (parent_->HandleAllocated() && GetCapture() == parent_->WindowHandle()) ReleaseCapture();
    }
}

void TControl::Invalidate()
{
    // Nothing is marked while hidden or while the parent has no window. The background is erased
    // unless the control has csOpaque.
    if (!parent_ || !parent_->HandleAllocated() || !visible_) return;
    RECT r = BoundsRect();
    InvalidateRect(parent_->WindowHandle(), &r, !controlStyle_.Contains(csOpaque));
}

void TControl::Update()
{
    // The control paints inside its parent's window, so the parent's Update paints it.
    if (parent_) parent_->Update();
}

void TControl::Repaint()
{
    Invalidate();
    Update();
}

void TControl::BringToFront()
{
    if (!parent_) return;
    // In controls_ the last entry is the top and the first is the bottom. A windowed control's
    // window is also moved in the platform's z-order.
    auto& list = parent_->controls_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    list.push_back(this);
    if (auto* self = As<TWinControl>(this); self && self->HandleAllocated())
        SetWindowPos(self->WindowHandle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Invalidate();
}

void TControl::SendToBack()
{
    if (!parent_) return;
    auto& list = parent_->controls_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    list.insert(list.begin(), this);
    if (auto* self = As<TWinControl>(this); self && self->HandleAllocated())
        SetWindowPos(self->WindowHandle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Invalidate();
}

void TControl::Click()
{
    if (OnClick) OnClick(this);
}

void TControl::DblClick()
{
    if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y)
{
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

void TControl::WndProc(TMessage& m)
{
    // A control that does not take double clicks sees a second press.
    if (!controlStyle_.Contains(csDoubleClicks)) {
        // For each button the DBLCLK message is the same distance above its DOWN message, so one
        // subtraction maps all three.
        switch (m.Msg) {
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK: m.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN; break;
        }
    }
    Dispatch(m);
}

void TControl::HandleMouseButton(TMessage& m, TMouseButton button, bool down, bool dbl)
{
    // A press records csClicked. The release clears it and clicks only if the release point is
    // inside the client area, so releasing off the control cancels the click.
    POINT p = m.Pos();
    TShiftState shift = m.MouseShift();
    if (down) {
        // A double click reaches MouseDown with ssDouble in the shift state, and DblClick runs
        // before it.
        if (dbl) shift.Include(ssDouble);
        if (button == mbLeft) {
            if (controlStyle_.Contains(csCaptureMouse)) SetMouseCapture(true);
            if (controlStyle_.Contains(csClickEvents)) controlState_.Include(csClicked);
            controlState_.Include(csLButtonDown);
            if (dbl && controlStyle_.Contains(csClickEvents)) DblClick();
        }
        MouseDown(button, shift, p.x, p.y);
        return;
    }
    if (button == mbLeft) {
        bool clicked = controlState_.Contains(csClicked);
        controlState_ -= {csClicked, csLButtonDown};
        if (controlStyle_.Contains(csCaptureMouse)) SetMouseCapture(false);
        if (clicked && ClientRect().contains(p)) Click();
    }
    MouseUp(button, shift, p.x, p.y);
}

void TControl::Dispatch(TMessage& m)
{
    switch (m.Msg) {
    // The platform class of a windowed control sees the mouse first (a button presses, an
    // edit moves its caret), then the framework's events run.
    case WM_LBUTTONDOWN: DefaultHandler(m); HandleMouseButton(m, mbLeft, true, false); break;
    case WM_LBUTTONDBLCLK: DefaultHandler(m); HandleMouseButton(m, mbLeft, true, true); break;
    case WM_LBUTTONUP: DefaultHandler(m); HandleMouseButton(m, mbLeft, false, false); break;
    case WM_RBUTTONDOWN: DefaultHandler(m); HandleMouseButton(m, mbRight, true, false); break;
    case WM_RBUTTONDBLCLK: DefaultHandler(m); HandleMouseButton(m, mbRight, true, true); break;
    case WM_RBUTTONUP: DefaultHandler(m); HandleMouseButton(m, mbRight, false, false); break;
    case WM_MBUTTONDOWN: DefaultHandler(m); HandleMouseButton(m, mbMiddle, true, false); break;
    case WM_MBUTTONDBLCLK: DefaultHandler(m); HandleMouseButton(m, mbMiddle, true, true); break;
    case WM_MBUTTONUP: DefaultHandler(m); HandleMouseButton(m, mbMiddle, false, false); break;
    case WM_MOUSEMOVE: {
        DefaultHandler(m);
        POINT p = m.Pos();
        MouseMove(m.MouseShift(), p.x, p.y);
        break;
    }
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE: {
        // The parent hears that the mouse came to (or left) one of its children.
        if (parent_) parent_->Perform(m.Msg, 0, LPARAM(this));
        // The control's own message has LParam 0, while the copies sent to parents carry the
        // child. So only the control the mouse entered or left fires its event.
        if (m.LParam == 0) {
            const TNotifyEvent& event = m.Msg == CM_MOUSEENTER ? OnMouseEnter : OnMouseLeave;
            if (event) event(this);
        }
        break;
    }
    case CM_ENABLEDCHANGED:
    case CM_TEXTCHANGED:
    case CM_COLORCHANGED:
    case CM_FONTCHANGED: Invalidate(); break;
    case CM_BIDIMODECHANGED: Invalidate(); break;
    case CM_PARENTCOLORCHANGED:
    case CM_PARENTFONTCHANGED:
    // The parent's look changed, so copy whatever this control still inherits.
    case CM_PARENTBIDIMODECHANGED: TakeParentLook(); break;
    // Every point of the bounds counts as a hit.
    case CM_HITTEST: m.Result = 1; break;
    case WM_CONTEXTMENU:
        if (DoContextPopup(m)) {
            m.Result = 1;
            break;
        }
        // A windowed control's platform procedure passes it to the parent window.
        if (!Is<TWinControl>() && parent_) m.Result = parent_->Perform(m.Msg, m.WParam, m.LParam);
        else DefaultHandler(m);
        break;
    case WM_CANCELMODE:
        // Cancelling a mode drops the capture and any pending click, so the next release does not
        // click.
        if (MouseCapture()) {
            SetMouseCapture(false);
            controlState_ -= {csClicked, csLButtonDown};
        }
        break;
    default: DefaultHandler(m); break;
    }
}

void TControl::DefaultHandler(TMessage& m)
{
    switch (m.Msg) {
    case WM_GETTEXT: {
        // WParam is the buffer size including the terminator, so at most WParam-1 characters are
        // copied. For example, "Hello" with WParam 4 copies "Hel" and returns 3. A null buffer or
        // size 0 copies nothing and leaves Result unchanged.
        if (!m.LParam || m.WParam == 0) break;
        std::string t = text_.substr(0, m.WParam - 1);
        std::copy(t.begin(), t.end(), reinterpret_cast<char*>(m.LParam));
        reinterpret_cast<char*>(m.LParam)[t.size()] = '\0';
        m.Result = LRESULT(t.size());
        break;
    }
    case WM_GETTEXTLENGTH: m.Result = LRESULT(text_.size()); break;
    case WM_SETTEXT:
        // A null LParam clears the text.
        text_ = m.LParam ? reinterpret_cast<const char*>(m.LParam) : "";
        m.Result = 1;
        break;
    case WM_RBUTTONUP: {
        // What the platform does for windows: a right click asks for the context menu.
        POINT p = ClientToScreen(m.Pos());
        // The screen point is packed into LParam the way DoContextPopup unpacks it.
        Perform(WM_CONTEXTMENU, 0, MAKELPARAM(p.x, p.y));
        break;
    }
    default: break;
    }
}

}  // namespace fw

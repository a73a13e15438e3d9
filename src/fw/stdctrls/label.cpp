/*
 * Implements the label's setters, painting and auto-sizing. Setters that change the text's extent
 * (AutoSize, WordWrap, ShowAccelChar, and text or font changes reaching Dispatch) call
 * AdjustBounds. AdjustBounds measures through DoDrawText with DT_CALCRECT on a memory DC that it
 * swaps into the label's canvas. Setters that only move the text within the label just Invalidate.
 * Paint fills the background unless the label is transparent, then places the text by Layout,
 * measuring it first when it is not top-aligned. FocusControl is watched through free
 * notifications so a destroyed target is forgotten, and CM_DIALOGCHAR focuses it when the
 * caption's access key matches.
 */
#include "fw/stdctrls/label.h"

#include "base/access_key.h"
#include "plat/gdi/dc.h"
#include "plat/gdi/gdi_constants.h"

namespace fw {

using namespace plat;

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner)
{
    // csOpaque is in the style from the start, so a new label reads as not transparent.
    SetControlStyle({csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csReplicatable, csDoubleClicks});
    SetBounds(0, 0, 65, 17);
}

// Goes through SetFocusControl so the focus control drops its free notification to this label.
TCustomLabel::~TCustomLabel() { SetFocusControl(nullptr); }

void TCustomLabel::SetAutoSize(bool on)
{
    if (autoSize_ == on) return;
    autoSize_ = on;
    AdjustBounds();
}

void TCustomLabel::SetAlignment(TAlignment alignment)
{
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout layout)
{
    if (layout_ == layout) return;
    layout_ = layout;
    Invalidate();
}

void TCustomLabel::SetWordWrap(bool on)
{
    if (wordWrap_ == on) return;
    wordWrap_ = on;
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetTransparent(bool on)
{
    // Transparency has no field of its own: it is the absence of csOpaque, so switching it edits
    // the control style.
    if (Transparent() == on) return;
    TControlStyle style = ControlStyle();
    if (on)
        style.Exclude(csOpaque);
    else
        style.Include(csOpaque);
    SetControlStyle(style);
    Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool on)
{
    if (showAccelChar_ == on) return;
    showAccelChar_ = on;
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* control)
{
    if (focusControl_ == control) return;
    // The old target is released before the switch so it stops notifying this label.
    if (focusControl_) focusControl_->RemoveFreeNotification(this);
    focusControl_ = control;
    if (control) control->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* component, TOperation operation)
{
    TGraphicControl::Notification(component, operation);
    // A destroyed focus control is forgotten here, so CM_DIALOGCHAR never calls a freed control.
    if (operation == opRemove && component == focusControl_) focusControl_ = nullptr;
}

void TCustomLabel::Loaded()
{
    TGraphicControl::Loaded();
    // AdjustBounds does nothing while csLoading is set, so a loaded label is sized once here,
    // after its caption, font and wrap settings are all read.
    AdjustBounds();
}

UINT TCustomLabel::TextFlags() const
{
    // Left alignment adds no flag. For example, a right-aligned, wrapping label with ShowAccelChar
    // off gets DT_EXPANDTABS | DT_WORDBREAK | DT_RIGHT | DT_NOPREFIX.
    UINT flags = DT_EXPANDTABS;
    if (wordWrap_) flags |= DT_WORDBREAK;
    if (alignment_ == taCenter) flags |= DT_CENTER;
    if (alignment_ == taRightJustify) flags |= DT_RIGHT;
    if (!showAccelChar_) flags |= DT_NOPREFIX;
    return flags;
}

void TCustomLabel::DoDrawText(TRect& rect, UINT flags)
{
    // With ShowAccelChar on, a caption of just "&" is taken as a prefix and draws nothing, so
    // measuring pads it like an empty caption.
    std::string text = GetLabelText();
    // An empty caption still measures one line, so an auto-sized label keeps its height.
    if ((flags & DT_CALCRECT) && (text.empty() || (showAccelChar_ && text == "&"))) text += " ";
    TCanvas& c = *Canvas();
    c.Font()->Assign(*Font());
    // A disabled label draws the text once in the highlight colour one pixel down and right, then
    // in the shadow colour at `rect`. Measuring skips this so the size stays the same.
    if (!Enabled() && !(flags & DT_CALCRECT)) {
        TRect shifted = rect.offset(1, 1);
        c.Font()->SetColor(clBtnHighlight);
        c.TextRect(shifted, text, flags);
        c.Font()->SetColor(clBtnShadow);
    }
    c.TextRect(rect, text, flags);
}

void TCustomLabel::Paint()
{
    TCanvas& c = *Canvas();
    TRect r = ClientRect();
    if (!Transparent()) {
        c.Brush()->SetColor(Color());
        c.Brush()->SetStyle(bsSolid);
        c.FillRect(r);
    }
    // With a clear brush, the text does not paint its own background over the fill, or over the
    // parent when the label is transparent.
    c.Brush()->SetStyle(bsClear);
    UINT flags = TextFlags();
    // For tlCenter and tlBottom the text is measured first. Example: a client area 40 high and
    // text 16 high leave 24 free, so the text moves down 24 at the bottom or 12 when centred.
    if (layout_ != tlTop) {
        TRect calc = r;
        DoDrawText(calc, flags | DT_CALCRECT);
        int free = r.height() - calc.height();
        r = r.offset(0, layout_ == tlBottom ? free : free / 2);
    }
    DoDrawText(r, flags);
}

void TCustomLabel::AdjustBounds()
{
    if (!autoSize_ || ComponentState().Contains(csLoading)) return;
    HDC dc = CreateCompatibleDC({});
    if (!dc) return;
    // Starting with zero height, DT_CALCRECT gives the text's height in bottom, and without word
    // wrap its width in right.
    TRect r = Rect(0, 0, Width(), 0);
    {
        TCanvas& c = *Canvas();
        // The catch path restores the handle, unlocks and frees the DC before rethrowing, so a
        // throwing DoDrawText leaves the canvas as it was.
        c.Lock();
        HDC previous = c.HandleAllocated() ? c.Handle() : HDC{};
        c.SetHandle(dc);
        try {
            DoDrawText(r, TextFlags() | DT_CALCRECT);
        } catch (...) {
            c.SetHandle(previous);
            c.Unlock();
            DeleteDC(dc);
            throw;
        }
        c.SetHandle(previous);
        c.Unlock();
    }
    DeleteDC(dc);
    int left = Left();
    // Keeps the right edge: Left 10 and Width 65 end at 75; a text 40 wide gives left 35, width
    // 40, still ending at 75.
    if (alignment_ == taRightJustify && !wordWrap_) left = Left() + Width() - r.right;
    // A wrapping label keeps its width and takes only the measured height.
    SetBounds(left, Top(), wordWrap_ ? Width() : r.right, r.bottom);
}

bool TCustomLabel::IsAccel(char32_t key) const
{
    return showAccelChar_ && base::isAccessKey(Caption(), key);
}

void TCustomLabel::Dispatch(TMessage& m)
{
    switch (m.Msg) {
    // The base class handles the change first, then the label resizes and repaints for the new
    // text or font.
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
        TGraphicControl::Dispatch(m);
        AdjustBounds();
        Invalidate();
        return;
    case CM_DIALOGCHAR:
        // The key is claimed (Result 1) only when there is a target, the label is enabled, the key
        // matches and the target can take focus. Otherwise Result 0 reports it as not handled.
        if (focusControl_ && Enabled() && IsAccel(char32_t(m.WParam)) && focusControl_->CanFocus()) {
            focusControl_->SetFocus();
            m.Result = 1;
            return;
        }
        m.Result = 0;
        return;
    default: TGraphicControl::Dispatch(m); return;
    }
}

}  // namespace fw

/*
 * Attaches an optional caption label to a control. TsBoundLabel creates or deletes a TsEditLabel
 * as it is switched on and off, and keeps the caption, layout, indent, width limit, font and skin
 * flag so they can be applied when the label is made. ControlChanged copies the control's parent,
 * enabled state and visibility to the label. Place then positions the label beside or above the
 * control according to the layout.
 */
#include "paint/controls/bound_label.h"

#include <algorithm>

#include "fw/controls/win_control.h"
#include "paint/controls/label.h"

namespace paint {

TsBoundLabel::TsBoundLabel(fw::TWinControl& control) : control_(control) {}

TsBoundLabel::~TsBoundLabel() { SetActive(false); }

void TsBoundLabel::SetActive(bool on)
{
    if (on == Active()) return;
    if (!on) {
        // label_ and the label's back pointer are cleared before the delete, so neither side keeps
        // a link to the other.
        TsEditLabel* label = label_;
        label_ = nullptr;
        label->boundLabel_ = nullptr;
        delete label;
        return;
    }
    auto* label = new TsEditLabel(&control_, this);
    label->SetVisible(false);
    label->SetName(control_.Name() + "Label");
    // Left and top-right layouts right-justify the text, top-centre centres it, and top-left
    // left-justifies it.
    label->SetAlignment(layout_ == sclLeft || layout_ == sclTopRight ? fw::taRightJustify
                        : layout_ == sclTopCenter                    ? fw::taCenter
                                                                     : fw::taLeftJustify);
    if (fontSet_) label->SetFont(font_);
    label->SetUseSkinColor(useSkinColor_);
    // An empty caption is replaced by the control's name, and that name is stored.
    if (caption_.empty()) caption_ = control_.Name();
    label->SetCaption(caption_);
    label->SetFocusControl(&control_);
    label_ = label;
    ControlChanged();
}

void TsBoundLabel::SetCaption(std::string_view caption)
{
    caption_ = caption;
    if (label_) label_->SetCaption(caption_);
    Place();
}

void TsBoundLabel::SetIndent(int indent)
{
    indent_ = indent;
    Place();
}

void TsBoundLabel::SetLayout(TsCaptionLayout layout)
{
    layout_ = layout;
    if (label_)
        label_->SetAlignment(layout_ == sclLeft || layout_ == sclTopRight ? fw::taRightJustify
                             : layout_ == sclTopCenter                    ? fw::taCenter
                                                                          : fw::taLeftJustify);
    Place();
}

void TsBoundLabel::SetMaxWidth(int width)
{
    maxWidth_ = width;
    Place();
}

const fw::TFont& TsBoundLabel::Font() const { return label_ ? *label_->Font() : font_; }

void TsBoundLabel::SetFont(const fw::TFont& font)
{
    font_.Assign(font);
    fontSet_ = true;
    if (label_) label_->SetFont(font_);
    Place();
}

bool TsBoundLabel::UseSkinColor() const { return label_ ? label_->UseSkinColor() : true; }

void TsBoundLabel::SetUseSkinColor(bool on)
{
    useSkinColor_ = on;
    if (label_) label_->SetUseSkinColor(on);
}

void TsBoundLabel::ControlChanged()
{
    if (!label_) return;
    if (label_->Parent() != control_.Parent()) label_->SetParent(control_.Parent());
    label_->SetEnabled(control_.Enabled());
    label_->SetVisible(control_.Visible());
    Place();
}

void TsBoundLabel::Place()
{
    // placing_ stops a nested Place call while this one is resizing and moving the label; hidden
    // labels are not placed.
    if (!label_ || !label_->Visible() || placing_) return;
    placing_ = true;
    TsEditLabel& l = *label_;
    if (maxWidth_ != 0) {
        l.SetAutoSize(false);
        l.SetWordWrap(true);
        // With a width limit, the label wraps at that width and is at least as tall as the
        // control.
        l.SetBounds(l.Left(), l.Top(), maxWidth_, std::max(l.Height(), control_.Height()));
    } else {
        l.SetWordWrap(false);
        l.SetAutoSize(true);
    }
    const int cl = control_.Left(), ct = control_.Top(), cw = control_.Width(), ch = control_.Height();
    const int lw = l.Width(), lh = l.Height();
    const int above = ct - lh - indent_;
    switch (layout_) {
    // For example, with the control at left 100, top 50, height 21 and the label 40 wide and 13
    // high with indent 0, the label goes to x 56, y 53.
    case sclLeft: l.SetBounds(cl - lw - 4 - indent_, ct + (ch - lh) / 2 - 1, lw, lh); break;
    case sclTopLeft: l.SetBounds(cl, above, lw, lh); break;
    case sclTopCenter: l.SetBounds(cl + (cw - lw) / 2, above, lw, lh); break;
    case sclTopRight: l.SetBounds(cl + cw - lw, above, lw, lh); break;
    }
    placing_ = false;
}

bool BoundLabelFollows(unsigned message)
{
    // These are the control messages that the label should follow through ControlChanged.
    return message == fw::CM_VISIBLECHANGED || message == fw::CM_ENABLEDCHANGED;
}

}  // namespace paint

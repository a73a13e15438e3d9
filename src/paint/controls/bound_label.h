#pragma once

#include <string>
#include <string_view>

#include "fw/classes/object.h"
#include "fw/graphics/font.h"

namespace fw {
class TWinControl;
}

namespace paint {

class TsEditLabel;

// Where a bound label sits: left of its control, or above it on the left, in the middle or on
// the right.
enum class TsCaptionLayout { sclLeft, sclTopLeft, sclTopCenter, sclTopRight };
using enum TsCaptionLayout;

// The caption label of an edit or memo (its BoundLabel): made beside the control when Active,
// kept in place as the control moves, shows or hides, and freed with it.
class TsBoundLabel : public fw::TPersistent {
    FW_CLASS(TsBoundLabel, fw::TPersistent, "Active", "Caption", "Font", "Indent", "Layout", "MaxWidth",
             "UseSkinColor")
public:
    explicit TsBoundLabel(fw::TWinControl& control);
    ~TsBoundLabel() override;
    TsBoundLabel(const TsBoundLabel&) = delete;
    TsBoundLabel& operator=(const TsBoundLabel&) = delete;

    bool Active() const { return label_ != nullptr; }
    void SetActive(bool on);
    // An empty caption shows the control's name once the label is made.
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    int Indent() const { return indent_; }
    void SetIndent(int indent);
    TsCaptionLayout Layout() const { return layout_; }
    void SetLayout(TsCaptionLayout layout);
    // 0: the label sizes itself; otherwise its width, with words wrapped.
    int MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(int width);
    // The label's font (copied in; the label then no longer follows its parent's).
    const fw::TFont& Font() const;
    void SetFont(const fw::TFont& font);
    bool UseSkinColor() const;
    void SetUseSkinColor(bool on);

    TsEditLabel* Label() const { return label_; }

    // The control's side: it moved, changed size, showed, hid, changed its enabled state or its parent.
    void ControlChanged();

private:
    friend class TsEditLabel;
    void LabelGone() { label_ = nullptr; }
    void Place();

    fw::TWinControl& control_;
    TsEditLabel* label_ = nullptr;
    std::string caption_;
    int indent_ = 0;
    TsCaptionLayout layout_ = sclLeft;
    int maxWidth_ = 0;
    fw::TFont font_;  // kept while there is no label
    bool fontSet_ = false;
    bool placing_ = false;
    bool useSkinColor_ = true;
};

// The messages after which an edit or memo moves its bound label along (shown, hidden,
// enabled, disabled).
bool BoundLabelFollows(unsigned message);

}  // namespace paint

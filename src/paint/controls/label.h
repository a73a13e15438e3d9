#pragma once

#include <string>
#include <string_view>

#include "fw/stdctrls/label.h"

namespace paint {

class TsBoundLabel;

// The skinned label family over the framework's label. Without a skin they draw as it does;
// the section behind the text and the skin's text colour come with skin painting.
class TsCustomLabel : public fw::TCustomLabel {
    FW_CLASS(TsCustomLabel, fw::TCustomLabel, "SkinSection")
public:
    explicit TsCustomLabel(fw::TComponent* owner);

    // A section painted behind the text; empty for none.
    const std::string& SkinSection() const { return skinSection_; }
    void SetSkinSection(std::string_view section);

private:
    std::string skinSection_;
};

class TsLabel : public TsCustomLabel {
    FW_CLASS(TsLabel, TsCustomLabel, "Alignment", "AutoSize", "Caption", "FocusControl", "Layout", "ShowAccelChar",
             "Transparent", "UseSkinColor", "WordWrap")
public:
    using TsCustomLabel::TsCustomLabel;

    // Whether the text colour follows the skin.
    bool UseSkinColor() const { return useSkinColor_; }
    void SetUseSkinColor(bool on) { useSkinColor_ = on; }

private:
    bool useSkinColor_ = true;
};

// The caption label a bound label keeps beside its edit or memo.
class TsEditLabel : public TsLabel {
    FW_CLASS(TsEditLabel, TsLabel)
public:
    TsEditLabel(fw::TComponent* owner, TsBoundLabel* boundLabel);
    // Freed by someone else, the label tells its bound label that it is gone.
    ~TsEditLabel() override;

    TsBoundLabel* BoundLabel() const { return boundLabel_; }

protected:
    // A label that sizes itself to a new text or font is placed beside its control again.
    void AdjustBounds() override;

private:
    friend class TsBoundLabel;
    TsBoundLabel* boundLabel_;
};

}  // namespace paint

#pragma once

#include <string>
#include <string_view>

#include "fw/stdctrls/label.h"

namespace paint {

class TsBoundLabel;

// The skinned label family over the framework's label. Without a skin they draw as it does;
// under the default manager's active skin the text takes the skin's label colour (GLOBALINFO's
// first font colour), a named section is painted behind the text, and disabled text is mixed
// 40 % text and 60 % of the parent's background.
class TsCustomLabel : public fw::TCustomLabel {
    FW_CLASS(TsCustomLabel, fw::TCustomLabel, "SkinSection")
public:
    explicit TsCustomLabel(fw::TComponent* owner);

    // A section painted behind the text; empty for none.
    const std::string& SkinSection() const { return skinSection_; }
    void SetSkinSection(std::string_view section);

    // Whether the text colour follows the skin.
    virtual bool FollowsSkinColor() const { return true; }
    // Whether text in the plain window-text colour is drawn in the skin's colour instead (the
    // font itself unchanged), so that it stays readable on a dark skin.
    virtual bool ReadableOnSkin() const { return false; }

protected:
    void Paint() override;
    void DoDrawText(fw::TRect& rect, plat::UINT flags) override;
    void Dispatch(fw::TMessage& message) override;

private:
    std::string skinSection_;
    bool takingSkinColor_ = false;  // the font changes because the skin's colour is applied
};

class TsLabel : public TsCustomLabel {
    FW_CLASS(TsLabel, TsCustomLabel, "Alignment", "AutoSize", "Caption", "FocusControl", "Layout", "ShowAccelChar",
             "Transparent", "UseSkinColor", "WordWrap")
public:
    using TsCustomLabel::TsCustomLabel;

    // Whether the text colour follows the skin.
    bool UseSkinColor() const { return useSkinColor_; }
    void SetUseSkinColor(bool on) { useSkinColor_ = on; }
    bool FollowsSkinColor() const override { return useSkinColor_; }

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

#pragma once

#include <string>
#include <string_view>

#include "fw/graphics/font.h"
#include "paint/controls/label.h"

namespace paint {

// How the program that opens a link shows its window (the shell's show commands 0 … 10).
enum class TsWindowShowMode {
    soHide, soShowNormal, soShowMinimized, soShowMaximized, soShowNoActivate, soShow, soMinimize,
    soShowMinNoActive, soShowNA, soRestore, soDefault
};
using enum TsWindowShowMode;

// A link: its caption in the normal font, in the hover font while the mouse is over it, the
// hand cursor, and a left press hands URL to the desktop's "open".
class TsWebLabel : public TsCustomLabel {
    FW_CLASS(TsWebLabel, TsCustomLabel, "Alignment", "AutoSize", "Caption", "Font", "HoverFont", "Layout",
             "ShowMode", "URL", "WordWrap")
public:
    explicit TsWebLabel(fw::TComponent* owner);

    const std::string& URL() const { return url_; }
    void SetURL(std::string_view url) { url_ = url; }
    TsWindowShowMode ShowMode() const { return showMode_; }
    void SetShowMode(TsWindowShowMode mode) { showMode_ = mode; }
    // The label's Font is its normal font; while the mouse is over the label it shows the hover
    // font, and the normal one is kept aside until the mouse leaves.
    const fw::TFont& NormalFont() const { return mouseOver_ ? normalFont_ : *Font(); }
    fw::TFont* HoverFont() { return &hoverFont_; }
    void SetHoverFont(const fw::TFont& font) { hoverFont_.Assign(font); }
    bool MouseOver() const { return mouseOver_; }
    // A link keeps its own fonts' colours under a skin.
    bool FollowsSkinColor() const override { return false; }
    bool ReadableOnSkin() const override { return true; }

protected:
    void Dispatch(fw::TMessage& message) override;

private:
    std::string url_;
    TsWindowShowMode showMode_ = soDefault;
    fw::TFont normalFont_;
    fw::TFont hoverFont_;
    bool mouseOver_ = false;
};

}  // namespace paint

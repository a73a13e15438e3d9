#pragma once

#include <string_view>

#include "fw/stdctrls/status_bar.h"
#include "paint/controls/common_data.h"

namespace paint {

// A status bar that wears its skin section ("STATUSBAR" unless named): background, panel
// dividers, texts and size grip composed in the cache and copied at once. Without an active skin
// it is the framework status bar.
class TsStatusBar : public fw::TStatusBar {
    FW_CLASS(TsStatusBar, fw::TStatusBar, "SkinData")
public:
    explicit TsStatusBar(fw::TComponent* owner);

    TsCommonData* SkinData() { return &skinData_; }
    void Loaded() override;

    // Composes the bar's look in the cache when it changed.
    void ComposeCache();

protected:
    void Dispatch(fw::TMessage& message) override;

private:
    TsCommonData skinData_{this, kClassCodeStatusBar};

    bool canPaint() const;
    void handleSkinCommand(fw::TMessage& message);
    void paintSkinned(plat::HDC dc);
    void paintPanelText(fw::TStatusPanel* panel, std::string_view text, gfx::Rect rect, bool last);
    void paintDivider(const gfx::Rect& panel);
    void paintGrip();
};

}  // namespace paint

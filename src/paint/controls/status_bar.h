#pragma once

#include "fw/stdctrls/status_bar.h"
#include "paint/controls/common_data.h"

namespace paint {

// A status bar with its skin link (section "STATUSBAR" unless named).
class TsStatusBar : public fw::TStatusBar {
    FW_CLASS(TsStatusBar, fw::TStatusBar, "SkinData")
public:
    explicit TsStatusBar(fw::TComponent* owner);

    TsCommonData* SkinData() { return &skinData_; }
    void Loaded() override;

private:
    TsCommonData skinData_{this, kClassCodeStatusBar};
};

}  // namespace paint

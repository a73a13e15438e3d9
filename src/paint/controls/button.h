#pragma once

#include "fw/stdctrls/button.h"
#include "paint/controls/common_data.h"

namespace paint {

// A push button with its skin link (section "BUTTON" unless named).
class TsButton : public fw::TButton {
    FW_CLASS(TsButton, fw::TButton, "SkinData")
public:
    explicit TsButton(fw::TComponent* owner);

    TsCommonData* SkinData() { return &skinData_; }
    void Loaded() override;

private:
    TsCommonData skinData_{this, kClassCodeButton};
};

}  // namespace paint

#pragma once

#include "fw/stdctrls/panel.h"
#include "paint/controls/common_data.h"

namespace paint {

// A panel with its skin link (section "PANEL" unless named).
class TsPanel : public fw::TPanel {
    FW_CLASS(TsPanel, fw::TPanel, "SkinData")
public:
    explicit TsPanel(fw::TComponent* owner);

    TsCommonData* SkinData() { return &skinData_; }
    void Loaded() override;

private:
    TsCommonData skinData_{this, kClassCodePanel};
};

}  // namespace paint

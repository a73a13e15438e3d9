#pragma once

#include "fw/stdctrls/custom_edit.h"
#include "paint/controls/bound_label.h"
#include "paint/controls/common_data.h"

namespace paint {

// A text box with its skin link (section "EDIT") and a caption label (BoundLabel).
class TsEdit : public fw::TEdit {
    FW_CLASS(TsEdit, fw::TEdit, "BoundLabel", "SkinData")
public:
    explicit TsEdit(fw::TComponent* owner);

    TsCommonData* SkinData() { return &skinData_; }
    TsBoundLabel* BoundLabel() { return &boundLabel_; }

    void SetBounds(int left, int top, int width, int height) override;
    void SetParent(fw::TWinControl* parent) override;
    void Loaded() override;

protected:
    void Dispatch(fw::TMessage& message) override;

private:
    TsCommonData skinData_{this, kClassCodeEdit};
    TsBoundLabel boundLabel_{*this};
};

}  // namespace paint

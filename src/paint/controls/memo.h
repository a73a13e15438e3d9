#pragma once

#include "fw/stdctrls/memo.h"
#include "paint/controls/bound_label.h"
#include "paint/controls/common_data.h"

namespace paint {

// A multi-line text box with its skin link (section "EDIT") and a caption label (BoundLabel).
class TsMemo : public fw::TMemo {
    FW_CLASS(TsMemo, fw::TMemo, "BoundLabel", "SkinData")
public:
    explicit TsMemo(fw::TComponent* owner);

    TsCommonData* SkinData() { return &skinData_; }
    TsBoundLabel* BoundLabel() { return &boundLabel_; }

    void SetBounds(int left, int top, int width, int height) override;
    void SetParent(fw::TWinControl* parent) override;
    void Loaded() override;

protected:
    void Dispatch(fw::TMessage& message) override;

private:
    TsCommonData skinData_{this, kClassCodeMemo};
    TsBoundLabel boundLabel_{*this};
};

}  // namespace paint

#pragma once

#include "fw/data/db_memo.h"
#include "paint/controls/bound_label.h"
#include "paint/controls/common_data.h"

namespace paint {

// A memo showing a field of its data source's current record, with its skin link (section
// "EDIT") and a caption label (BoundLabel).
class TsDBMemo : public fw::TDBMemo {
    FW_CLASS(TsDBMemo, fw::TDBMemo, "Alignment", "BoundLabel", "DataField", "DataSource", "ReadOnly", "ScrollBars",
             "SkinData", "WordWrap")
public:
    explicit TsDBMemo(fw::TComponent* owner);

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

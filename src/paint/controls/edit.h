#pragma once

#include "fw/graphics/canvas.h"
#include "fw/stdctrls/custom_edit.h"
#include "paint/controls/bound_label.h"
#include "paint/controls/common_data.h"
#include "paint/raster/disabled_kind.h"

namespace paint {

// A text box with its skin link (section "EDIT") and a caption label (BoundLabel).
class TsEdit : public fw::TEdit {
    FW_CLASS(TsEdit, fw::TEdit, "BoundLabel", "SkinData")
public:
    explicit TsEdit(fw::TComponent* owner);

    TsCommonData* SkinData() { return &skinData_; }
    TsBoundLabel* BoundLabel() { return &boundLabel_; }

    TsDisabledKinds DisabledKind() const { return disabledKind_; }
    void SetDisabledKind(TsDisabledKinds kind);

    // The width of the border the skin paints around the client area.
    int BorderWidth() const;
    // Composes the whole look (border, background, text) in the cache.
    void ComposeCache();

    void SetBounds(int left, int top, int width, int height) override;
    void SetParent(fw::TWinControl* parent) override;
    void Loaded() override;

protected:
    void Dispatch(fw::TMessage& message) override;

private:
    TsCommonData skinData_{this, kClassCodeEdit};
    TsBoundLabel boundLabel_{*this};
    TsDisabledKinds disabledKind_ = dkBlended;

    bool canPaint() const;
    void paintText(fw::TCanvas& canvas);
    void paintBorder();
    void redrawWhole();
    void takeStateColors();
    bool handleSkinCommand(fw::TMessage& message);
};

}  // namespace paint

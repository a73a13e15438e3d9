#pragma once

#include <functional>

#include "fw/graphics/canvas.h"
#include "fw/stdctrls/panel.h"
#include "paint/controls/common_data.h"

namespace paint {

// A panel that wears its skin section ("PANEL" unless named): its whole look is composed in the
// skin data's cache and copied to the screen at once, with its labels painted over it. Without
// an active skin it is the framework panel.
class TsPanel : public fw::TPanel {
    FW_CLASS(TsPanel, fw::TPanel, "SkinData", "OnPaint")
public:
    explicit TsPanel(fw::TComponent* owner);

    TsCommonData* SkinData() { return &skinData_; }
    void Loaded() override;

    // Custom painting: with a skin onto the cache after the caption, without one instead of the
    // framework panel's own painting.
    std::function<void(fw::TObject* sender, fw::TCanvas* canvas)> OnPaint;

    // Composes the panel's look (background, border, caption) in the cache.
    void ComposeCache();
    // The skinned paint onto a context; children repaint over the new image when asked.
    void PaintSkinned(plat::HDC dc, bool notifyChildren);

protected:
    void Dispatch(fw::TMessage& message) override;
    void Paint() override;

private:
    TsCommonData skinData_{this, kClassCodePanel};

    bool canPaint() const;
    void handleSkinCommand(fw::TMessage& message);
};

}  // namespace paint

#pragma once

#include <memory>
#include <optional>

#include "fw/graphics/geometry.h"
#include "fw/stdctrls/button.h"
#include "gfx/region.h"
#include "paint/controls/common_data.h"
#include "paint/raster/disabled_kind.h"
#include "skin/manager/anim_effects.h"

namespace paint {

class TsFadeTimer;

// Which state changes of a button fade; aeGlobalDef takes those of the skin manager.
enum class TacAnimEvent { aeMouseEnter, aeMouseLeave, aeMouseDown, aeMouseUp, aeGlobalDef };
using enum TacAnimEvent;
using TacAnimEvents = fw::TSet<TacAnimEvent>;

// A push button that wears its skin section ("BUTTON" unless named) in three states (normal,
// hot, pressed): its outline cut from the border's transparent corners, its caption in the
// section's colours, a focus frame when the skin asks for one, a disabled look, and a short
// cross-fade whenever its state changes. Without an active skin it is the framework button.
class TsButton : public fw::TButton {
    FW_CLASS(TsButton, fw::TButton, "SkinData", "DisabledKind", "Down", "FocusMargin", "AnimatEvents")
public:
    explicit TsButton(fw::TComponent* owner);
    ~TsButton() override;

    TsCommonData* SkinData() { return &skinData_; }
    void Loaded() override;

    TsDisabledKinds DisabledKind() const { return disabledKind_; }
    void SetDisabledKind(TsDisabledKinds kind);
    bool Down() const { return down_; }
    void SetDown(bool on);
    int FocusMargin() const { return focusMargin_; }
    void SetFocusMargin(int margin) { focusMargin_ = margin; }
    TacAnimEvents AnimatEvents() const { return animatEvents_; }
    void SetAnimatEvents(TacAnimEvents events) { animatEvents_ = events; }

    // 0 normal, 1 hot, 2 pressed.
    int CurrentState() const;
    // Composes the look of the present state in the cache.
    void ComposeCache();
    // Where the caption goes, measured in the cache's font.
    fw::TRect CaptionRect();
    // The outline the window gets: the button less its border's transparent corner pixels.
    gfx::Region Outline() const;
    // The fade running now, or null.
    TsFadeTimer* Fade() const { return fade_; }
    bool AnimAllowed(TacAnimEvent event) const;

protected:
    void Dispatch(fw::TMessage& message) override;

private:
    TsCommonData skinData_{this, kClassCodeButton};
    bool tracking_ = false;  // a mouse button went down on it and is held
    bool pressed_ = false;   // left button down or space held
    bool outlineChanged_ = true;
    int focusMargin_ = 1;
    TsDisabledKinds disabledKind_ = dkBlended;
    TsFadeTimer* fade_ = nullptr;
    bool down_ = false;
    TacAnimEvents animatEvents_{aeGlobalDef};
    bool activeDefault_ = false;

    bool canPaint() const;
    bool skinnedNow() const;
    void paintButton(plat::HDC dc);
    void changeState(bool halve, int direction, bool allowed);
    void startFade(bool halve, int direction);
    void stopFade();
    void handleSkinCommand(fw::TMessage& message);
    void repaint();
};

}  // namespace paint

/*
 * Steps a cross-fade for a control. Setup takes the old look and the step count, and SetDirection
 * starts the window timer. Each Tick mixes the old image with the control's current cache and
 * offers the mix to the control through SKC_FADEFRAME, redrawing the window when the control
 * answers 0. A run ends once Step leaves 0..StepCount, which posts SKC_STOPFADE.
 */
#include "paint/controls/fade_timer.h"

#include <algorithm>

#include "base/error.h"
#include "fw/controls/control.h"
#include "fw/controls/win_control.h"
#include "fw/dialogs/message_dialog.h"
#include "fw/graphics/bitmap.h"
#include "paint/controls/common_data.h"
#include "paint/raster/blend.h"
#include "plat/message_queue.h"
#include "plat/paint.h"
#include "skin/message/skin_command.h"
#include "skin/message/skin_delivery.h"
#include "skin/model/general_data.h"

namespace paint {

TsFadeTimer::TsFadeTimer(fw::TComponent* owner) : fw::TTimer(owner)
{
    // The timer stays off until SetDirection gives it a non-zero direction.
    SetEnabled(false);
    SetInterval(kStepInterval);
    SetOnTimer([this](fw::TObject*) { Tick(); });
}

TsFadeTimer::~TsFadeTimer() = default;

void TsFadeTimer::Setup(TsCommonData& data)
{
    OwnerData = &data;
    // A fade turned round starts from what the window shows now.
    auto start = std::make_unique<fw::TBitmap>();
    // The window's current frame comes first, so a fade turned round starts from what the window
    // shows; otherwise the control's cache is the start.
    if (const fw::TBitmap* shown = Shown(); shown && shown->Image()) start->Assign(*shown);
    else if (data.Cache()) start->Assign(*data.Cache());
    start_ = std::move(start);
    shown_.reset();
    SetInterval(kStepInterval);
    const skin::TsGeneralData* gd = data.Section();
    const int iterations = gd ? gd->FadingIterations : 0;
    // With 10 iterations and Step 4, direction 1 gives 4 steps and direction 2 gives 6; with no
    // section the last branch gives 0, so the first tick finds Step past StepCount and stops.
    if (Direction == 1) StepCount = Step;
    else if (Direction == 2) StepCount = iterations - Step;
    else StepCount = iterations;
}

void TsFadeTimer::SetDirection(int direction)
{
    Direction = direction;
    // A negative step is set back to 1 so the run can start.
    if (Step < 0) Step = 1;
    SetEnabled(direction != 0);
}

void TsFadeTimer::Tick()
{
    if (IsDestroying()) return;
    fw::TControl* control = OwnerData ? OwnerData->Owner() : nullptr;
    auto* windowed = fw::As<fw::TWinControl>(control);
    // With no windowed control left, the fade stops without posting anything.
    if (!windowed || windowed->IsDestroying() || !windowed->HandleAllocated()) {
        Direction = 0;
        SetEnabled(false);
        return;
    }
    if (Step > StepCount || Step < 0) {
        // The control frees this timer when the stop arrives, outside this timer's own tick.
        Direction = 0;
        SetEnabled(false);
        plat::PostMessage(windowed->WindowHandle(), skin::SM_SKINCMD, skin::SkinCommandWParam(skin::SKC_STOPFADE));
        return;
    }
    if (Direction != 1 && Direction != 2) return;
    if (StepCount == 0) return;
    // A disabled control ends the fade at once, and its cache is marked changed so the disabled
    // look is composed.
    if (!control->Enabled()) {
        SetEnabled(false);
        StepCount = 0;
        OwnerData->Invalidate();
        return;
    }
    try {
        fw::TBitmap* cache = OwnerData->Cache();
        if (start_ && start_->Image() && cache && cache->Image()) {
            auto next = std::make_unique<fw::TBitmap>();
            fw::TBitmap& frame = *next;
            // The old image's weight falls with each step; with StepCount 10, Step 1 gives 230,
            // Step 5 gives 127, and Step 10 gives -1, clamped to 0.
            const int w = std::clamp(255 - Step * 256 / StepCount, 0, 255);
            // The last step shows the new look itself: the mix rounds each channel down a level,
            // and that frame would stay on screen after the fade.
            if (w == 0) {
                frame.Assign(*cache);
            } else {
                frame.Assign(*start_);
                SumBitmaps(*frame.Image(), *cache->Image(), std::uint8_t(w));
            }
            shown_ = std::move(next);
            // Shown through the window's own paint, so every desktop presents it.
            if (skin::DispatchSkinCommand(control, skin::SKC_FADEFRAME, plat::LPARAM(shown_.get())).Result == 0)
                plat::RedrawWindow(windowed->WindowHandle(), nullptr, {},
                                   plat::RDW_INVALIDATE | plat::RDW_UPDATENOW | plat::RDW_NOERASE);
        }
    } catch (const base::Error& e) {
        // A failed step still advances, so the fade reaches its end instead of failing on the same
        // step again.
        ++Step;
        fw::MessageDlg(e.what(), fw::mtWarning, {fw::mbOK});
        return;
    }
    ++Step;
}

}  // namespace paint

#pragma once

#include <memory>

#include "fw/stdctrls/timer.h"

namespace fw {
class TBitmap;
}

namespace paint {

class TsCommonData;

// One running cross-fade of a control from its old look to its new one: every 10 ms a window
// timer (through the message queue, so a virtual clock steps it) mixes the old image into the
// new one with a falling weight and puts the mix on the control's window.
class TsFadeTimer : public fw::TTimer {
    FW_CLASS(TsFadeTimer, fw::TTimer)
public:
    static constexpr unsigned kStepInterval = 10;

    explicit TsFadeTimer(fw::TComponent* owner);
    ~TsFadeTimer() override;

    // Takes the control's present cache as the old look and the step count from its section
    // (fewer when a fade in progress is turned round).
    void Setup(TsCommonData& data);
    void SetDirection(int direction);

    int Direction = 0;  // 0 off, 1 towards the new look, 2 fading out
    int StepCount = 0;
    int Step = 1;
    TsCommonData* OwnerData = nullptr;

    // One step, as each tick of the window timer makes.
    void Tick();
    // What the window shows now: the last mix, or the old look before the first step. A paint
    // during the fade puts it back, so the fade never flickers to the new look early.
    const fw::TBitmap* Shown() const { return shown_ ? shown_.get() : start_.get(); }

private:
    std::unique_ptr<fw::TBitmap> start_;
    std::unique_ptr<fw::TBitmap> shown_;
};

}  // namespace paint

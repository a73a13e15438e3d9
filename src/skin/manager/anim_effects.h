#pragma once

#include <cstdint>

#include "fw/classes/set.h"

namespace skin {

// Which mouse events a skinned button shows with its fade.
enum class TacBtnEvent { beMouseEnter, beMouseLeave, beMouseDown, beMouseUp };
using enum TacBtnEvent;
using TacBtnEvents = fw::TSet<TacBtnEvent>;

struct TacBtnEffects {
    TacBtnEvents Events{beMouseEnter, beMouseLeave, beMouseDown, beMouseUp};
};

// One animation: whether it plays and for how many milliseconds.
struct TacFormAnimation {
    bool Active = true;
    std::uint16_t Time = 0;
};
struct TacDialogShow : TacFormAnimation {
    TacDialogShow() { Time = 100; }
};
struct TacFormShow : TacFormAnimation {};
struct TacPageChange : TacFormAnimation {};
struct TacSkinChanging : TacFormAnimation {
    TacSkinChanging() { Time = 100; }
};

// The manager's animation settings: button fades, dialogs and forms shown, pages changed and
// the whole look changed.
struct TacAnimEffects {
    TacBtnEffects Buttons;
    TacDialogShow DialogShow;
    TacFormShow FormShow;
    TacPageChange PageChange;
    TacSkinChanging SkinChanging;
};

}  // namespace skin

#pragma once

#include <string>
#include <string_view>

#include "fw/classes/object.h"

namespace fw {
class TControl;
}

namespace paint {

// The skin link every skinned control carries (its SkinData): which section of the skin it
// takes and what kind of control it is. The skin state itself (indexes, cache, hot and focus
// flags) joins it when skin painting does; without a skin the control looks like its framework
// control.
class TsCommonData : public fw::TPersistent {
    FW_CLASS(TsCommonData, fw::TPersistent, "CustomColor", "CustomFont", "SkinSection")
public:
    TsCommonData(fw::TControl* owner, int classCode) : owner_(owner), classCode_(classCode) {}

    // The section name, upper case; "" is stored as "UNKNOWN".
    const std::string& SkinSection() const { return skinSection_; }
    void SetSkinSection(std::string_view section);
    bool CustomColor() const { return customColor_; }
    void SetCustomColor(bool on) { customColor_ = on; }
    bool CustomFont() const { return customFont_; }
    void SetCustomFont(bool on) { customFont_ = on; }

    int ClassCode() const { return classCode_; }
    fw::TControl* Owner() const { return owner_; }

    // Called by the control once it is made or loaded: a control without a section takes the
    // one of its kind.
    void Loaded();

private:
    fw::TControl* owner_;
    int classCode_;
    std::string skinSection_;
    bool customColor_ = false;
    bool customFont_ = false;
};

// The section a control of this kind takes when it names none; other kinds take their class
// name, upper case.
std::string DefaultSkinSection(int classCode, std::string_view className);

// The kinds of the program's controls.
inline constexpr int kClassCodeEdit = 3;
inline constexpr int kClassCodeMemo = 7;
inline constexpr int kClassCodePanel = 51;
inline constexpr int kClassCodeButton = 93;
inline constexpr int kClassCodeStatusBar = 151;

}  // namespace paint

#pragma once

#include <functional>
#include <string>

#include "fw/classes/set.h"
#include "fw/graphics/font.h"

namespace fw {
class TMenuItem;
class TBitmap;
}  // namespace fw

namespace skin {

// How skinned menus look: the section of the icon column ("ICOLINE" when left empty once a
// skin is loaded) and the optional extra line along a pop-up's side.
struct TacMenuSupport {
    std::string IcoLineSkin;
    bool UseExtraLine = false;
    int ExtraLineWidth = 32;
    fw::TFont ExtraLineFont;
};

// Lets the program choose a pop-up's extra line: its section, caption and glyph, or hide it.
using TacGetExtraLineData = std::function<void(fw::TMenuItem* FirstItem, std::string& SkinSection,
                                               std::string& Caption, fw::TBitmap*& Glyph, bool& LineVisible)>;

// Which windows are skinned without a provider of their own.
enum class TacSkinningRule { srStdForms, srStdDialogs, srThirdParty };
using enum TacSkinningRule;
using TacSkinningRules = fw::TSet<TacSkinningRule>;

}  // namespace skin

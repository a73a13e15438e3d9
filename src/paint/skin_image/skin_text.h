#pragma once

#include <string_view>

#include "fw/graphics/canvas.h"
#include "fw/graphics/font.h"
#include "fw/graphics/geometry.h"

namespace skin {
class TsSkinManager;
}

namespace paint {

// What the text of a skinned control is drawn with: its font, whether that font's colour is the
// control's own choice, and its section.
struct TsTextLook {
    const fw::TFont* Font = nullptr;
    bool CustomFont = false;
    const skin::TsSkinManager* Manager = nullptr;  // null: no skin
    int SkinIndex = -1;
    std::string_view SkinSection;
};

// A control's text in its section's colours, clipped to the rectangle: enabled, the section's
// one-pixel contours (FontColor, hot: HotFontColor; -1 for none) first, then the text colour,
// both unless the control has a custom font; disabled, once in 40 % text colour and 60 % section
// colour. Without a skin the text keeps the font's colour. "WEBBUTTON" text is underlined hot.
void WriteSkinText(fw::TCanvas& canvas, std::string_view text, bool enabled, bool hot, const TsTextLook& look,
                   unsigned format, const fw::TRect& rect);

// The same colours for a section given by index, with the canvas's font and the format as given
// (no clipping). Nothing without a manager (the default one is taken when none is passed) or a
// valid section.
void WriteSectionText(fw::TCanvas& canvas, std::string_view text, bool enabled, const skin::TsSkinManager* manager,
                      bool hot, int sectionIndex, unsigned format, const fw::TRect& rect);

}  // namespace paint

#include "paint/controls/common_data.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "base/letter_case.h"
#include "fw/controls/control.h"

namespace paint {

namespace {

struct SectionOfCodes {
    std::initializer_list<int> codes;
    const char* section;
};

const SectionOfCodes kDefaultSections[] = {
    {{2, 3, 4, 5, 6, 7, 8, 10, 41, 76, 78, 83, 84, 96, 97, 131, 140, 227}, "EDIT"},
    {{11, 12, 13, 14, 15, 16, 17, 18, 81, 82}, "COMBOBOX"},
    {{19}, "BAR"},
    {{20}, "BARTITLE"},
    {{32, 152}, "CHECKBOX"},
    {{33}, "RADIOBUTTON"},
    {{51, 59, 68, 73}, "PANEL"},
    {{52, 58}, "PANEL_LOW"},
    {{53, 54, 60}, "TOOLBAR"},
    {{56}, "DRAGBAR"},
    {{57}, "TABSHEET"},
    {{74, 226}, "GROUPBOX"},
    {{75}, "SPLITTER"},
    {{92, 95}, "SPEEDBUTTON"},
    {{93, 94}, "BUTTON"},
    {{98}, "TOOLBUTTON"},
    {{141, 143}, "PAGECONTROL"},
    {{151}, "STATUSBAR"},
    {{161}, "GAUGE"},
    {{165}, "TRACKBAR"},
};

}  // namespace

std::string DefaultSkinSection(int classCode, std::string_view className)
{
    for (const SectionOfCodes& s : kDefaultSections)
        if (std::find(s.codes.begin(), s.codes.end(), classCode) != s.codes.end()) return s.section;
    return base::toUpper(className);
}

void TsCommonData::SetSkinSection(std::string_view section)
{
    std::string upper = section.empty() ? std::string("UNKNOWN") : base::toUpper(section);
    if (upper == skinSection_) return;
    skinSection_ = std::move(upper);
}

void TsCommonData::Loaded()
{
    if (skinSection_.empty())
        skinSection_ = DefaultSkinSection(classCode_, owner_ ? std::string_view(owner_->ClassName()) : "");
}

}  // namespace paint

/*
 * Keeps the skin state that a skinned control shares with the painting code: chosen manager and
 * section, indexes resolved from them, a 24-bit cache bitmap, and flags such as BGChanged,
 * Updating, CacheFrozen, MouseAbove, Focused and HalfVisible. The owner calls Loaded to resolve
 * section and indexes, passes its messages to HandleMessage and its skin commands to
 * HandleSkinCommand, and uses PrepareCache, Section, Border and ControlSkin while composing.
 * Controls cooperate through skin commands: a child asks its parent for its cache, background
 * colour, staleness or half-visibility, and SKC_REPAINTSEETHROUGH travels down to children. Free
 * functions choose default sections, test paintability and set plain colours on edit-like
 * controls.
 */
#include "paint/controls/common_data.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "base/letter_case.h"
#include "fw/controls/control.h"
#include "fw/controls/control_messages.h"
#include "fw/controls/win_control.h"
#include "fw/graphics/bitmap.h"
#include "fw/graphics/color.h"
#include "fw/stdctrls/custom_edit.h"
#include "paint/raster/lent_pixels.h"
#include "paint/skin_image/corners.h"
#include "plat/gdi/blit.h"
#include "plat/gdi/dc.h"
#include "plat/gdi/gdi_constants.h"
#include "plat/messages.h"
#include "plat/paint.h"
#include "skin/manager/skin_engine_state.h"
#include "skin/manager/skin_manager.h"
#include "skin/message/skin_command.h"
#include "skin/message/skin_delivery.h"
#include "skin/model/loaded_skin.h"

namespace paint {

using skin::SkinCommand;

namespace {

// Class codes mapped to the skin section they use by default; a code found in no entry falls back
// to the class name.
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

// A skin is in force only when the manager exists, is not being destroyed, is active, and has a
// loaded skin whose own data is active.
bool skinInForce(const skin::TsSkinManager* m)
{
    return m && !m->IsDestroying() && m->Active() && m->Skin() && m->Skin()->SkinData.Active;
}

bool isEditOwner(const fw::TControl* c, int classCode)
{
    // Edit-like owners, TCustomEdit descendants or class code 97, are the only ones whose Color
    // and Font are set from the section.
    return c && (fw::As<fw::TCustomEdit>(const_cast<fw::TControl*>(c)) || classCode == 97);
}

// Containers never look hot.
bool containerCode(int code) { return (code >= 51 && code <= 74) || code == 110 || (code >= 141 && code <= 161); }

// Only the first of the section's font colours is used for edit text.
gfx::Color firstFontColor(const skin::TsGeneralData& gd) { return gfx::Color(gd.FontColor[0]); }

}  // namespace

// Entries are searched in table order and the first one holding the code wins. Example: class code
// 93 gives "BUTTON"; an unlisted code with class name "TMyPanel" gives "TMYPANEL".
std::string DefaultSkinSection(int classCode, std::string_view className)
{
    for (const SectionOfCodes& s : kDefaultSections)
        if (std::find(s.codes.begin(), s.codes.end(), classCode) != s.codes.end()) return s.section;
    return base::toUpper(className);
}

// Requires a window handle and a parent, and a control that is not being created, loaded or
// destroyed.
bool CanPaintSkinned(const fw::TWinControl& control)
{
    return control.HandleAllocated() && !control.ControlState().Contains(fw::csCreating) && !control.Loading() &&
           !control.IsDestroying() && control.Parent() != nullptr;
}

void SetControlColors(fw::TControl& control, gfx::Color color, gfx::Color fontColor, bool customColor,
                      bool customFont)
{
    // A custom flag leaves that colour untouched; a colour is written only when it differs from
    // the current one.
    if (!customColor && control.Color() != fw::TColor(color)) control.SetColor(fw::TColor(color));
    if (!customFont && control.Font()->Color() != fw::TColor(fontColor)) control.Font()->SetColor(fw::TColor(fontColor));
}

gfx::Color GetBGColour(fw::TControl* control)
{
    // A null control yields the key colour.
    if (!control) return gfx::kKeyColor;
    gfx::Color answer = gfx::kKeyColor;
    skin::DispatchSkinCommand(control, skin::SKC_GETBGCOLOUR, plat::LPARAM(&answer));
    // The key colour still in the slot means no handler answered, so the control's own Color is
    // used. A real answer equal to the key colour is replaced the same way.
    if (answer == gfx::kKeyColor) answer = gfx::Color(fw::ColorToRGB(control->Color()));
    return answer;
}

TsCommonData::TsCommonData(fw::TControl* owner, int classCode) : owner_(owner), classCode_(classCode) {}

TsCommonData::~TsCommonData() = default;

skin::TsSkinManager* TsCommonData::GetSkinManager() const
{
    // A chosen manager that is being destroyed is passed over for the default manager.
    if (manager_ && !manager_->IsDestroying()) return manager_;
    return skin::DefaultManager();
}

void TsCommonData::SetSkinSection(std::string_view section)
{
    // An empty name becomes "UNKNOWN". Names are stored in upper case, so setting the same name in
    // another case does nothing.
    std::string upper = section.empty() ? std::string("UNKNOWN") : base::toUpper(section);
    if (upper == skinSection_) return;
    skinSection_ = std::move(upper);
    const skin::TsSkinManager* m = GetSkinManager();
    if (m && m->Skin()) UpdateIndexes();
    else SkinIndex = -1;
    sectionChanged();
}

void TsCommonData::SetSkinManager(skin::TsSkinManager* manager)
{
    // The default manager is stored as null, so manager_ holds only another, explicitly chosen
    // manager. A control without one follows whichever manager GetSkinManager reports as default.
    if (manager == skin::DefaultManager()) manager = nullptr;
    if (manager == manager_) return;
    manager_ = manager;
    // While the owner loads, only the pointer is kept; Loaded resolves the indexes afterwards.
    if (owner_ && owner_->Loading()) return;
    const skin::TsSkinManager* m = GetSkinManager();
    if (m && m->Skin()) UpdateIndexes();
    else SkinIndex = -1;
    sectionChanged();
}

void TsCommonData::sectionChanged()
{
    if (!owner_ || !owner_->Parent() || owner_->IsDestroying() || owner_->Loading()) return;
    skin::TsSkinManager* m = GetSkinManager();
    const bool refresh = m && m->Skin() && m->IsValidSkinIndex(SkinIndex);
    // The manager goes in LParam, so the owner's ForMyManager accepts the command. A valid index
    // refreshes the look; otherwise the skin is removed.
    skin::DeliverSkinCommand(owner_, refresh ? skin::SKC_REFRESH : skin::SKC_REMOVESKIN, plat::LPARAM(m));
}

void TsCommonData::SetCustomColor(bool on)
{
    if (on == customColor_) return;
    customColor_ = on;
    // applyEditColors respects the new flag, so turning custom colour off writes the section's
    // colour back into an edit.
    if (Skinned() && isEditOwner(owner_, classCode_) && !owner_->Loading()) applyEditColors();
    Invalidate();
}

void TsCommonData::SetCustomFont(bool on)
{
    if (on == customFont_) return;
    customFont_ = on;
    Invalidate();
}

void TsCommonData::Loaded()
{
    // An empty section is filled once, from the class-code table or the owner's class name; a
    // section already set is kept.
    if (skinSection_.empty())
        skinSection_ = DefaultSkinSection(classCode_, owner_ ? std::string_view(owner_->ClassName()) : "");
    UpdateIndexes();
    if (Skinned() && owner_ && owner_->Parent() && !owner_->Loading() && isEditOwner(owner_, classCode_))
        applyEditColors();
}

void TsCommonData::UpdateIndexes()
{
    // Set first, so the next paint recomposes even when the section is not found.
    BGChanged = true;
    const skin::TsSkinManager* m = GetSkinManager();
    SkinIndex = m ? m->GetSkinIndex(skinSection_) : -1;
    // A missing section clears both textures but leaves BorderIndex as it was; Border also checks
    // SkinIndex before using it.
    if (SkinIndex < 0) {
        Texture = HotTexture = -1;
        return;
    }
    BorderIndex = m->GetMaskIndex(SkinIndex, skinSection_, "BORDERSMASK");
    Texture = m->GetTextureIndex(SkinIndex, skinSection_, "PATTERN");
    HotTexture = m->GetTextureIndex(SkinIndex, skinSection_, "HOTPATTERN");
}

// With activeTest false, a valid index under a live manager is enough even when its skin is
// switched off; SKC_GETCACHE uses that form.
bool TsCommonData::Skinned(bool activeTest) const
{
    if (owner_ && owner_->IsDestroying()) return false;
    const skin::TsSkinManager* m = GetSkinManager();
    if (!m || m->IsDestroying() || !m->IsValidSkinIndex(SkinIndex)) return false;
    return !activeTest || skinInForce(m);
}

const skin::TsGeneralData* TsCommonData::Section() const
{
    const skin::TsSkinManager* m = GetSkinManager();
    // Null when there is no manager or the index is not valid for it.
    if (!m || !m->IsValidSkinIndex(SkinIndex)) return nullptr;
    return &m->Skin()->gd[std::size_t(SkinIndex)];
}

TsControlSkin TsCommonData::ControlSkin() const
{
    TsControlSkin look;
    look.Manager = GetSkinManager();
    look.SkinIndex = SkinIndex;
    look.SkinSection = skinSection_;
    look.BorderIndex = BorderIndex;
    look.TextureIndex = Texture;
    look.HotTextureIndex = HotTexture;
    // CustomColor is filled only when the control uses its own colour, taken from the owner's
    // Color as RGB.
    if (customColor_ && owner_) look.CustomColor = gfx::Color(fw::ColorToRGB(owner_->Color()));
    return look;
}

const skin::TsMaskData* TsCommonData::Border() const
{
    const skin::TsSkinManager* m = GetSkinManager();
    if (!m || !m->IsValidSkinIndex(SkinIndex) || !m->IsValidImgIndex(BorderIndex)) return nullptr;
    return &m->Skin()->ma[std::size_t(BorderIndex)];
}

fw::TBitmap& TsCommonData::PrepareCache()
{
    // Made on first use and kept at 24 bits and the owner's size, with negative sizes treated as
    // 0. SetSize runs only when the size differs, so an unchanged cache keeps its pixels.
    if (!cache_) cache_ = std::make_unique<fw::TBitmap>();
    const int w = owner_ ? std::max(0, owner_->Width()) : 0;
    const int h = owner_ ? std::max(0, owner_->Height()) : 0;
    if (cache_->PixelFormat() != fw::pf24bit) cache_->SetPixelFormat(fw::pf24bit);
    if (cache_->Width() != w || cache_->Height() != h) cache_->SetSize(w, h);
    return *cache_;
}

TsParentCache TsCommonData::GetParentCache() const
{
    TsParentCache record;
    // The parent fills the record through SKC_GETCACHE. Without a parent, or with no answer, the
    // record stays as default-built.
    if (owner_ && owner_->Parent())
        skin::DispatchSkinCommand(owner_->Parent(), skin::SKC_GETCACHE, plat::LPARAM(&record));
    return record;
}

void TsCommonData::Invalidate()
{
    if (!owner_ || owner_->Loading() || owner_->IsDestroying()) return;
    BGChanged = true;
    auto* windowed = fw::As<fw::TWinControl>(owner_);
    // A non-windowed owner always invalidates; a windowed one only once it has a handle.
    if (!windowed || windowed->HandleAllocated()) owner_->Invalidate();
}

bool TsCommonData::IsUpdating()
{
    // No skin in force, no parent, or a stale parent all count as updating.
    if (!skinInForce(GetSkinManager())) return true;
    if (!owner_ || owner_->IsDestroying()) return Updating;
    if (Updating) return true;
    if (!owner_->Parent()) return true;
    // The parent answers SKC_ISSTALE from its own BGChanged and IsUpdating, so staleness climbs
    // the whole parent chain.
    return skin::AskSkinQuestion(owner_->Parent(), skin::SKC_ISSTALE);
}

bool TsCommonData::IsSeeThrough() const
{
    // A frozen cache, no skin, an owner being created, or a hidden owner all count as see-through.
    if (CacheFrozen || !Skinned() || !owner_ || owner_->ControlState().Contains(fw::csCreating) ||
        !owner_->Visible())
        return true;
    const skin::TsGeneralData* gd = Section();
    if (!gd) return false;
    // A disabled owner or a transparent section is see-through only when the parent reports many
    // colours; when the parent has no handle, it counts as see-through.
    if (!owner_->Enabled() || gd->Transparency > 0) {
        fw::TWinControl* parent = owner_->Parent();
        if (parent && parent->HandleAllocated()) return skin::AskSkinQuestion(parent, skin::SKC_ISMULTICOLOUR);
        return true;
    }
    return false;
}

bool TsCommonData::CanBeHot() const { return !containerCode(classCode_); }

bool TsCommonData::IsActive() const
{
    if (!owner_ || owner_->IsDestroying() || !owner_->Enabled()) return false;
    if (Focused) return true;
    if (auto* windowed = fw::As<fw::TWinControl>(owner_); windowed && windowed->HandleAllocated() && windowed->Focused())
        return true;
    // Focus makes an enabled control hot by flag or by its window. The mouse counts only for
    // classes that can be hot, so containers never light up on hover.
    return MouseAbove && CanBeHot();
}

bool TsCommonData::HasTransparency() const
{
    const skin::TsGeneralData* gd = Section();
    return gd && gd->Transparency > 0;
}

void TsCommonData::RefreshCorners(int state)
{
    const skin::TsMaskData* border = Border();
    if (!border || !cache_ || !cache_->Image()) return;
    const TsParentCache parent = GetParentCache();
    gfx::Color parentColor = gfx::kKeyColor;
    // The parent's colour fills the corners only when the parent offers no usable cache to copy
    // from.
    if (!parent.usable() && owner_ && owner_->Parent()) parentColor = gfx::Color(fw::ColorToRGB(owner_->Parent()->Color()));
    paint::RefreshCorners(*cache_->Image(), *border, state, crAll, parent, {owner_->Left(), owner_->Top()},
                          parentColor);
}

void TsCommonData::CopyCacheToDC(plat::HDC dc, gfx::Point source, const gfx::Rect& destination, bool refreshCorners)
{
    if (!cache_ || !cache_->Image() || destination.empty()) return;
    if (refreshCorners) RefreshCorners(0);
    const int saved = plat::SaveDC(dc);
    // A failed SaveDC stops the copy, so the clipping below never leaks into the caller's DC.
    if (saved == 0) return;
    plat::IntersectClipRect(dc, destination.left, destination.top, destination.right, destination.bottom);
    // Children that paint all of their area over the cache are left out, so nothing flickers.
    if (auto* windowed = fw::As<fw::TWinControl>(owner_)) {
        for (int i = 0; i < windowed->ControlCount(); ++i) {
            fw::TControl* child = windowed->Controls(i);
            if (!child->Visible()) continue;
            const bool graphic = !fw::As<fw::TWinControl>(child);
            // Graphic children are always clipped out. Windowed children are clipped out only when
            // opaque; others, such as skinned buttons, get the cache drawn under them.
            if (!graphic && !child->ControlStyle().Contains(fw::csOpaque)) continue;
            const gfx::Rect r = child->BoundsRect();
            if (r.right <= destination.left || r.left >= destination.right || r.bottom <= destination.top ||
                r.top >= destination.bottom)
                continue;
            plat::ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
        }
    }
    // The destination's top-left receives the cache pixel at source, over the destination's size.
    plat::BitBlt(dc, destination.left, destination.top, destination.width(), destination.height(),
                 cache_->Canvas()->Handle(), source.x, source.y, plat::SRCCOPY);
    plat::RestoreDC(dc, saved);
}

bool TsCommonData::ForMyManager(const fw::TMessage& m) const
{
    // LParam 0 addresses every manager.
    return m.LParam == 0 || m.LParam == plat::LPARAM(GetSkinManager()) || m.LParam == plat::LPARAM(manager_);
}

void TsCommonData::applyEditColors()
{
    const skin::TsGeneralData* gd = Section();
    if (!gd || !owner_) return;
    SetControlColors(*owner_, gd->Color, firstFontColor(*gd), customColor_, customFont_);
}

void TsCommonData::HandleSkinCommand(fw::TMessage& m)
{
    const auto code = skin::SkinCommandCode(m.WParam);
    const auto argument = skin::SkinCommandArgument(m.WParam);
    // A yes also writes 1 into LParam for callers that read the answer there; a no leaves LParam
    // as it was.
    auto answerYes = [&m](bool yes) {
        m.Result = yes ? 1 : 0;
        if (yes) m.LParam = 1;
    };
    switch (code) {
    case skin::SKC_NEWSKIN:
        if (!ForMyManager(m)) return;
        // Updating stays set until SKC_REFRESH clears it, so nothing paints between the new
        // indexes and the refresh.
        Updating = true;
        UpdateIndexes();
        return;
    case skin::SKC_REMOVESKIN:
        if (!ForMyManager(m)) return;
        // A dying manager is dropped, so later calls fall back to the default one.
        if (manager_ && manager_->IsDestroying()) manager_ = nullptr;
        SkinIndex = BorderIndex = Texture = HotTexture = -1;
        Updating = true;
        if (cache_) cache_->SetSize(0, 0);
        // Edit-like owners get the system window and window-text colours back, unless custom flags
        // keep theirs.
        if (owner_ && isEditOwner(owner_, classCode_))
            SetControlColors(*owner_, gfx::Color(fw::clWindow), gfx::Color(fw::clWindowText), customColor_,
                             customFont_);
        return;
    case skin::SKC_REFRESH:
        if (!ForMyManager(m)) return;
        BGChanged = true;
        Updating = false;
        if (Skinned() && owner_ && isEditOwner(owner_, classCode_)) applyEditColors();
        return;
    case skin::SKC_GETCACHE:
        if (auto* record = reinterpret_cast<TsParentCache*>(m.LParam)) {
            // The cache is offered even when the skin is switched off (Skinned(false)). X and Y
            // are 0 because the record points at the whole control's cache.
            const bool ready = cache_ && cache_->Image() && Skinned(false);
            record->Bitmap = ready ? cache_->Image() : nullptr;
            record->X = 0;
            record->Y = 0;
            record->Ready = ready;
        }
        m.Result = 1;
        return;
    case skin::SKC_ISSKINNED:
        answerYes(true);
        return;
    case skin::SKC_SETUPDATING:
        // Argument 1 turns updating on; any other value turns it off.
        Updating = argument == 1;
        return;
    case skin::SKC_SETFROZEN:
        CacheFrozen = argument == 1;
        return;
    case skin::SKC_ISSTALE:
        answerYes(BGChanged || IsUpdating());
        return;
    case skin::SKC_ISHALFVISIBLE:
        answerYes(HalfVisible);
        return;
    case skin::SKC_INVALIDATESEETHROUGH:
        // Only sections with transparency go stale when asked with argument 1.
        if (HasTransparency() && argument == 1) BGChanged = true;
        return;
    case skin::SKC_INVALIDATE:
        BGChanged = true;
        return;
    case skin::SKC_ISMULTICOLOUR: {
        const skin::TsGeneralData* gd = Section();
        if (!gd) return;
        // A fully transparent section passes the question to its parent. Otherwise, a gradient, an
        // image, or being see-through makes it many-coloured.
        if (gd->Transparency == 100 && owner_ && owner_->Parent())
            answerYes(skin::AskSkinQuestion(owner_->Parent(), skin::SKC_ISMULTICOLOUR));
        else
            answerYes(gd->GradientPercent + gd->ImagePercent > 0 || IsSeeThrough());
        return;
    }
    case skin::SKC_REPAINTSEETHROUGH: {
        const bool seeThrough = IsSeeThrough();
        // Staleness is only added here, never cleared.
        BGChanged = BGChanged || seeThrough;
        auto* windowed = fw::As<fw::TWinControl>(owner_);
        if (windowed && argument == 1 && windowed->HandleAllocated())
            plat::RedrawWindow(windowed->WindowHandle(), nullptr, {},
                               plat::RDW_INVALIDATE | plat::RDW_ALLCHILDREN | plat::RDW_NOERASE);
        // Only see-through controls pass the repaint on to their children, with argument 0, so
        // children do not redraw their windows again.
        if (seeThrough && windowed)
            for (int i = 0; i < windowed->ControlCount(); ++i)
                skin::DeliverSkinCommand(windowed->Controls(i), skin::SKC_REPAINTSEETHROUGH, 0, 0);
        return;
    }
    case skin::SKC_GETBGCOLOUR: {
        auto* answer = reinterpret_cast<gfx::Color*>(m.LParam);
        if (!answer || !owner_) return;
        // Unskinned owners answer with their Color, opaque sections with their Color or section
        // colour, and fully transparent sections with their parent's colour.
        const skin::TsGeneralData* gd = Skinned() ? Section() : nullptr;
        if (!gd) {
            *answer = gfx::Color(fw::ColorToRGB(owner_->Color()));
        } else if (gd->Transparency <= 0) {
            *answer = customColor_ ? gfx::Color(fw::ColorToRGB(owner_->Color())) : gd->Color;
        } else {
            const gfx::Color parent = GetBGColour(owner_->Parent());
            if (gd->Transparency >= 100) {
                *answer = parent;
            } else {
                // Transparency t weights the parent's channel by t*255/100 out of 256. Example: t
                // = 50 gives w = 127; a parent red of 255 over a section red of 0 gives
                // 127*255/256 = 126.
                const int w = std::clamp(gd->Transparency * 255 / 100, 0, 255);
                auto mix = [w](int p, int s) { return std::clamp((w * (p - s) + s * 256) / 256, 0, 255); };
                *answer = gfx::rgb(std::uint8_t(mix(gfx::red(parent), gfx::red(gd->Color))),
                                   std::uint8_t(mix(gfx::green(parent), gfx::green(gd->Color))),
                                   std::uint8_t(mix(gfx::blue(parent), gfx::blue(gd->Color))));
            }
        }
        // Result is 1 only when a colour was written; a null slot or missing owner returns before
        // it.
        m.Result = 1;
        return;
    }
    case skin::SKC_SETHALFVISIBLE:
        // This only sets the flag; the next paintButton recomputes it from the bounds.
        HalfVisible = true;
        return;
    default:
        return;
    }
}

bool TsCommonData::HandleMessage(fw::TMessage& m)
{
    // True comes back only for WM_UPDATEUISTATE while skinned, meaning the message is answered.
    // Every other message only updates flags and is passed on by the caller.
    switch (m.Msg) {
    case plat::WM_SIZE:
        if (Skinned()) BGChanged = true;
        return false;
    case plat::WM_SETFOCUS:
    case plat::WM_KILLFOCUS:
        // Only windowed owners with TabStop track focus here.
        if (auto* windowed = fw::As<fw::TWinControl>(owner_); windowed && windowed->TabStop()) {
            BGChanged = true;
            Focused = m.Msg == plat::WM_SETFOCUS;
        }
        return false;
    case fw::CM_MOUSEENTER:
        if (m.LParam != 0) return false;  // a child's, passed up
        if (CanBeHot()) MouseAbove = true;
        if (auto* windowed = fw::As<fw::TWinControl>(owner_); windowed && windowed->HandleAllocated()) {
            // The default manager is told which window the mouse is over.
            if (skin::TsSkinManager* d = skin::DefaultManager()) d->SetHotWindow(windowed->WindowHandle());
        }
        return false;
    case fw::CM_MOUSELEAVE:
        if (m.LParam != 0) return false;
        if (CanBeHot()) MouseAbove = false;
        return false;
    case fw::CM_ENABLEDCHANGED:
    case plat::WM_FONTCHANGE:
        // Enabling or disabling, and font changes, reset focus and hover, so the look starts from
        // normal.
        Focused = MouseAbove = false;
        return false;
    case plat::WM_UPDATEUISTATE:
        if (Skinned()) {
            m.Result = 1;
            return true;
        }
        return false;
    default:
        return false;
    }
}

}  // namespace paint

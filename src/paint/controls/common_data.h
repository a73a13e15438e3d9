#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "fw/classes/object.h"
#include "fw/controls/message.h"
#include "gfx/color.h"
#include "gfx/geometry.h"
#include "paint/raster/parent_cache.h"
#include "paint/skin_image/control_skin.h"
#include "plat/handle.h"

namespace fw {
class TBitmap;
class TControl;
class TWinControl;
}  // namespace fw

namespace skin {
class TsSkinManager;
struct TsGeneralData;
struct TsMaskData;
}  // namespace skin

namespace paint {

// The skin data every skinned control carries (its SkinData): which section of the skin it takes
// and that section's indexes, the cache bitmap in which the control's whole look is composed, the
// flags that decide when the cache is composed again, and the hot and focus flags that choose the
// drawing state. Without an active skin the control stays its framework control.
class TsCommonData : public fw::TPersistent {
    FW_CLASS(TsCommonData, fw::TPersistent, "CustomColor", "CustomFont", "SkinSection", "SkinManager")
public:
    TsCommonData(fw::TControl* owner, int classCode);
    ~TsCommonData() override;

    // The section name, upper case; "" is stored as "UNKNOWN".
    const std::string& SkinSection() const { return skinSection_; }
    void SetSkinSection(std::string_view section);
    bool CustomColor() const { return customColor_; }
    void SetCustomColor(bool on);
    bool CustomFont() const { return customFont_; }
    void SetCustomFont(bool on);
    // The manager named for this control; none means the default manager.
    skin::TsSkinManager* SkinManager() const { return manager_; }
    void SetSkinManager(skin::TsSkinManager* manager);
    skin::TsSkinManager* GetSkinManager() const;

    int ClassCode() const { return classCode_; }
    fw::TControl* Owner() const { return owner_; }

    // Called by the control once it is made or loaded: a control without a section takes the
    // one of its kind, and the indexes are looked up.
    void Loaded();
    void UpdateIndexes();

    // A usable section of a manager that exists (and, with activeTest, has a skin in force).
    bool Skinned(bool activeTest = true) const;
    // The section record, or null when not skinned.
    const skin::TsGeneralData* Section() const;
    // What the skin drawing routines need of this control.
    TsControlSkin ControlSkin() const;
    // The section's border mask entry, or null.
    const skin::TsMaskData* Border() const;

    // The control's cache, made on first need at the control's size (24 bits).
    fw::TBitmap& PrepareCache();
    fw::TBitmap* Cache() const { return cache_.get(); }
    // The parent's finished image behind this control (empty when the parent keeps none).
    TsParentCache GetParentCache() const;
    // Marks the cache as changed and invalidates the control (not while loading or going).
    void Invalidate();
    // Painting waits: no active skin, the skin is changing, or the parent's image is stale.
    bool IsUpdating();
    // The control's look depends on its parent's image.
    bool IsSeeThrough() const;
    // Hot: focused, or the mouse over a control of a kind that can be hot.
    bool IsActive() const;
    bool HasTransparency() const;
    bool CanBeHot() const;

    // Copies the cache's rectangle to the context, leaving out the child controls that paint
    // themselves over it; corners come from the parent again first when asked.
    void CopyCacheToDC(plat::HDC dc, gfx::Point source, const gfx::Rect& destination, bool refreshCorners);
    // The corners' key pixels of the border, set again from the parent image now.
    void RefreshCorners(int state);

    // The shared reactions to SM_SKINCMD; true when the message was answered here.
    void HandleSkinCommand(fw::TMessage& message);
    // The shared reactions to window messages, before the framework's own handling; true when
    // the message was swallowed.
    bool HandleMessage(fw::TMessage& message);

    // Whether the message is a skin command meant for this control's manager (or for any).
    bool ForMyManager(const fw::TMessage& message) const;

    bool Updating = false;
    bool CacheFrozen = false;
    bool BGChanged = true;
    bool HalfVisible = true;
    bool Focused = false;
    bool MouseAbove = false;
    int SkinIndex = -1;
    int BorderIndex = -1;
    int Texture = -1;
    int HotTexture = -1;
    // How many times the cache was composed: the controls count each composition.
    int CompositionCount = 0;

private:
    fw::TControl* owner_;
    int classCode_;
    std::string skinSection_;
    bool customColor_ = false;
    bool customFont_ = false;
    skin::TsSkinManager* manager_ = nullptr;
    std::unique_ptr<fw::TBitmap> cache_;

    void applyEditColors();
    void sectionChanged();
};

// The section a control of this kind takes when it names none; other kinds take their class
// name, upper case.
std::string DefaultSkinSection(int classCode, std::string_view className);

// What an edit's skin data does with its control's colours: the control's own colour and font
// colour are set from the section (or put back to the window colours without a skin).
void SetControlColors(fw::TControl& control, gfx::Color color, gfx::Color fontColor, bool customColor,
                      bool customFont);

// Whether a skinned control may compose and show its image now: it has its window, a parent, and
// is neither being made, loaded nor destroyed.
bool CanPaintSkinned(const fw::TWinControl& control);

// Asks a control for the background colour that shows behind its children (SKC_GETBGCOLOUR):
// in RGB, from the section and the parents when skinned, else the control's colour.
gfx::Color GetBGColour(fw::TControl* control);

// The kinds of the program's controls.
inline constexpr int kClassCodeEdit = 3;
inline constexpr int kClassCodeMemo = 7;
inline constexpr int kClassCodePanel = 51;
inline constexpr int kClassCodeButton = 93;
inline constexpr int kClassCodeStatusBar = 151;

}  // namespace paint

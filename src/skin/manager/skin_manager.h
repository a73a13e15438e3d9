#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fw/classes/component.h"
#include "plat/handle.h"
#include "skin/manager/anim_effects.h"
#include "skin/manager/const_data.h"
#include "skin/manager/menu_support.h"
#include "skin/model/loaded_skin.h"
#include "skin/pack/skin_warning.h"

namespace skin {

// A skin kept in the window resource: its name and its packed archive.
struct TsStoredSkin {
    std::string Name;  // found by exact comparison
    std::vector<std::uint8_t> Data;
};

// Owns the current skin: where skins are, which one is wanted, whether skinning is on, and the
// skins that travel inside the program. Painters ask it for section and mask indexes. Every
// change of skin is told to all forms and their controls with SM_SKINCMD broadcasts.
class TsSkinManager : public fw::TComponent {
    FW_CLASS(TsSkinManager, fw::TComponent, "Active", "CommonSections", "InternalSkins", "SkinDirectory",
             "SkinName", "SkinInfo", "HueOffset", "Saturation", "IsDefault", "AnimEffects", "MenuSupport",
             "SkinningRules", "SkinnedPopups", "Version", "OnAfterChange", "OnBeforeChange", "OnGetMenuExtraLineData")
public:
    static constexpr const char* kDefaultSkinDirectory = "c:\\Skins";
    static constexpr const char* kVersion = "5.32";

    explicit TsSkinManager(fw::TComponent* owner);
    ~TsSkinManager() override;

    bool Active() const { return active_; }
    void SetActive(bool on);
    const std::string& SkinName() const { return skinName_; }
    void SetSkinName(const std::string& name);
    const std::string& SkinDirectory() const { return skinDirectory_; }
    void SetSkinDirectory(const std::string& dir);
    // Extra options text merged over every skin.
    const std::string& CommonSections() const { return commonSections_; }
    void SetCommonSections(const std::string& text);
    std::vector<TsStoredSkin>& InternalSkins() { return internalSkins_; }
    const std::vector<TsStoredSkin>& InternalSkins() const { return internalSkins_; }
    // The loaded skin's format version with "." as decimal point, "N/A" with none.
    std::string SkinInfo() const;
    std::string Version() const { return kVersion; }
    // Hue turn in degrees and saturation change applied to the loaded skin's colours and
    // pictures; a change reloads the skin and repaints every window.
    int HueOffset() const { return hueOffset_; }
    void SetHueOffset(int v);
    int Saturation() const { return saturation_; }
    void SetSaturation(int v);
    // Setting it true (or anything while the run has no default manager) makes this the default
    // manager and tells every window of its skin again.
    bool IsDefault() const { return isDefault_; }
    void SetIsDefault(bool v);
    TacAnimEffects& AnimEffects() { return animEffects_; }
    const TacAnimEffects& AnimEffects() const { return animEffects_; }
    TacMenuSupport& MenuSupport() { return menuSupport_; }
    const TacMenuSupport& MenuSupport() const { return menuSupport_; }
    TacSkinningRules SkinningRules() const { return skinningRules_; }
    void SetSkinningRules(TacSkinningRules rules) { skinningRules_ = rules; }
    bool SkinnedPopups() const { return skinnedPopups_; }
    void SetSkinnedPopups(bool on) { skinnedPopups_ = on; }

    // The program's folder, against which relative skin directories are read.
    const std::string& ProgramFolder() const { return programFolder_; }
    void SetProgramFolder(const std::string& folder) { programFolder_ = folder; }
    // How an archive that is not one is reported (the framework's message box in the program).
    void SetWarning(SkinWarning warning) { warning_ = std::move(warning); }

    std::function<void(TsSkinManager&)> OnBeforeChange;
    std::function<void(TsSkinManager&)> OnAfterChange;
    TacGetExtraLineData OnGetMenuExtraLineData;

    // Tells every form and control that a new skin is loaded (SKC_NEWSKIN with this manager),
    // then runs UpdateSkin.
    void SendNewSkin();
    // Stops fades, has every window repaint (SKC_REFRESH) and redraws the forms whose providers
    // use this manager, each with the skin-change fade when AnimEffects.SkinChanging is on.
    void UpdateSkin();
    // Tells every window that skinning ends (SKC_REMOVESKIN) and frees the skin.
    void SendRemoveSkin();
    // The window under the mouse that holds a skinned control: the one that had it hears
    // SKC_MOUSELEAVE, the new one SKC_MOUSEENTER (both with this manager).
    void SetHotWindow(plat::HWND window);
    plat::HWND HotWindow() const { return hotWindow_; }

    std::string GetFullSkinDirectory() const;
    // Internal skins first, then skins found in the skin directory, sorted regardless of case.
    // Answers the first name added (an internal skin when there are any).
    std::string GetSkinNames(std::vector<std::string>& names, int kind = 2) const;

    // The loaded skin, or null while skinning is off.
    const LoadedSkin* Skin() const { return skin_.get(); }
    bool IsPacked() const { return isPacked_; }
    const TConstantSkinData& ConstData() const { return constData_; }

    int GetSkinIndex(std::string_view section) const;
    int GetMaskIndex(int sectionIndex, std::string_view section, std::string_view key) const;
    int FindMaskIndex(std::string_view section, std::string_view key) const;
    int GetTextureIndex(int sectionIndex, std::string_view section, std::string_view key) const;
    int GetPatternIndex(int sectionIndex, std::string_view section, std::string_view key) const;
    bool IsValidSkinIndex(int i) const { return skin_ && skin_->IsValidSkinIndex(i); }
    bool IsValidImgIndex(int i) const { return skin_ && skin_->IsValidImgIndex(i); }
    gfx::Color GetGlobalColor() const;
    gfx::Color GetGlobalFontColor() const;
    gfx::Color GetGlobalHotColor() const;

    void Loaded() override;

private:
    bool active_ = true;
    bool isDefault_ = true;
    bool isPacked_ = false;
    std::string skinName_;
    std::string skinDirectory_ = kDefaultSkinDirectory;
    std::string commonSections_;
    std::string programFolder_;
    int hueOffset_ = 0;
    int saturation_ = 0;
    TacAnimEffects animEffects_;
    bool hookInstalled_ = false;
    TacMenuSupport menuSupport_;
    TacSkinningRules skinningRules_{srStdForms, srStdDialogs, srThirdParty};
    bool skinnedPopups_ = true;
    plat::HWND hotWindow_;
    std::vector<TsStoredSkin> internalSkins_;
    SkinWarning warning_ = messageBoxWarning();
    std::unique_ptr<LoadedSkin> skin_;
    TConstantSkinData constData_;

    void changeSkin();
    // Loads the wanted skin; false when there is none to load (skinning then goes off).
    bool loadSkin();
    void finishLoad(std::unique_ptr<LoadedSkin> loaded);
    void colorsChanged();
    void freeSkin();
    // Forms of this manager to redraw after a change: registered, top-level, visible.
    std::vector<plat::HWND> formsToRedraw() const;
};

}  // namespace skin

/*
 * Keeps one skin loaded for a set of forms and tells their windows of every change. Setters for
 * the name, common sections, colour offsets, activity and default status lead into changeSkin or
 * colorsChanged. These call loadSkin, which builds a LoadedSkin from a packed .asz file, a skin
 * folder or an internal archive, and finishLoad, which tints it and derives constData_.
 * SendNewSkin, UpdateSkin and SendRemoveSkin then broadcast SKC_ commands to all forms and repaint
 * those whose provider uses this manager. SkinData.Active and the flags in the shared
 * TsSkinEngineState (SkinChanging, Broadcasting, Removing) mark each phase, and scope guards reset
 * them even when a step throws.
 */
#include "skin/manager/skin_manager.h"

#include <algorithm>
#include <cstdio>

#include "base/error.h"
#include "base/file.h"
#include "base/format.h"
#include "base/letter_case.h"
#include "fw/forms/application.h"
#include "plat/message_queue.h"
#include "plat/paint.h"
#include "plat/system/sys_colors.h"
#include "plat/system/sys_metrics.h"
#include "plat/window.h"
#include "plat/window_pos.h"
#include "skin/color/skin_recolor.h"
#include "skin/fade/form_fade.h"
#include "skin/manager/skin_engine_state.h"
#include "skin/message/skin_broadcast.h"
#include "skin/message/skin_delivery.h"
#include "skin/message/skin_provider_hooks.h"
#include "skin/manager/skin_paths.h"
#include "skin/model/skin_loader.h"
#include "skin/pack/load_packed_skin_file.h"

namespace skin {

namespace {

// Views the stream's bytes as text without copying, so the view is valid only while the stream
// lives.
std::string_view textOf(const base::MemoryStream& s)
{
    return {reinterpret_cast<const char*>(s.data()), s.size()};
}

}  // namespace

// programFolder_ is fixed here; relative skin directories are read against it until
// SetProgramFolder changes it.
TsSkinManager::TsSkinManager(fw::TComponent* owner) : fw::TComponent(owner), programFolder_(skin::programFolder())
{
    // The first manager of the run is the default one.
    if (TsSkinEngineState* state = TsSkinEngineState::Find(true); state && !state->DefaultManager)
        state->DefaultManager = this;
}

TsSkinManager::~TsSkinManager()
{
    // The windows hear that skinning ends while this manager can still answer them.
    try {
        // This broadcasts SKC_REMOVESKIN and frees the skin only while the manager is still active
        // and not loading. A throw from a receiver is swallowed so that destruction goes on.
        SetActive(false);
    } catch (...) {
    }
    // This covers the cases where SetActive returned early with a skin still held.
    skin_.reset();
    // Only a default slot held by this manager is cleared, so the state keeps no pointer to a
    // destroyed manager.
    if (TsSkinEngineState* state = TsSkinEngineState::Find(false); state && state->DefaultManager == this)
        state->DefaultManager = nullptr;
}

void TsSkinManager::SetActive(bool on)
{
    // Setting the current value again does nothing: no reload and no broadcast.
    if (on == active_) return;
    active_ = on;
    // While the component loads, only the flag is stored; Loaded acts on it once all properties
    // are read.
    if (Loading()) return;
    if (on) {
        changeSkin();
    } else {
        // The name is kept, so turning skinning on again reloads the same skin.
        SendRemoveSkin();
    }
}

void TsSkinManager::SetSkinName(const std::string& name)
{
    skinName_ = name;
    // With skinning on, a new name reloads at once; a name that matches nothing falls back as
    // loadSkin describes.
    if (active_ && !Loading()) changeSkin();
}

void TsSkinManager::SetSkinDirectory(const std::string& dir)
{
    // The skin in force stays; the new folder is searched at the next change.
    skinDirectory_ = dir;
}

void TsSkinManager::SetCommonSections(const std::string& text)
{
    // Blanks go from every line but comments, so "KEY = 1" reads as "KEY=1".
    commonSections_.clear();
    bool lineStart = true, comment = false;
    for (char c : text) {
        // A line is a comment only when its very first character is ';'. For example, " ; a b"
        // loses its leading blank and then becomes ";ab".
        if (lineStart) comment = c == ';';
        // The newline itself is kept and marks the next character as a line start; carriage
        // returns stay as they are.
        lineStart = c == '\n';
        if (!comment && (c == ' ' || c == '\t')) continue;
        commonSections_ += c;
    }
    // Unlike SetSkinName, this reloads only when a skin name is set.
    if (active_ && !Loading() && !skinName_.empty()) changeSkin();
}

void TsSkinManager::SetHueOffset(int v)
{
    if (v == hueOffset_) return;
    hueOffset_ = v;
    colorsChanged();
}

void TsSkinManager::SetSaturation(int v)
{
    if (v == saturation_) return;
    saturation_ = v;
    colorsChanged();
}

void TsSkinManager::colorsChanged()
{
    // There is nothing to recolour without a skin. During loading, Loaded loads with the stored
    // offsets anyway.
    if (!skin_ || Loading()) return;
    // The skin is loaded afresh rather than tinted again, so offsets are absolute: going from 30
    // to 40 turns the original colours by 40, not 70. A false result leaves the old skin in place.
    if (!loadSkin()) return;
    // Only UpdateSkin runs, so windows get SKC_REFRESH rather than SKC_NEWSKIN.
    UpdateSkin();
}

void TsSkinManager::SetIsDefault(bool v)
{
    isDefault_ = v;
    TsSkinEngineState* state = TsSkinEngineState::Find(true);
    // Clearing the flag leaves an existing default manager in place, while setting it takes the
    // slot even from another manager. During loading only the flag is stored.
    if (!state || (!v && state->DefaultManager) || Loading()) return;
    state->DefaultManager = this;
    // Every window is told again: of this skin when it is active and loaded, otherwise that
    // skinning ends, which also frees this manager's skin.
    if (active_ && skin_) {
        SendNewSkin();
    } else {
        SendRemoveSkin();
    }
}

void TsSkinManager::Loaded()
{
    fw::TComponent::Loaded();
    // Defaults are filled in after streaming, so an empty stored value does not leave the
    // directory or the icon-line section blank.
    if (skinDirectory_.empty()) skinDirectory_ = kDefaultSkinDirectory;
    if (menuSupport_.IcoLineSkin.empty()) menuSupport_.IcoLineSkin = "ICOLINE";
    // Deferred SetActive and SetSkinName work happens here; with an empty name nothing is loaded.
    if (active_ && !skinName_.empty()) changeSkin();
}

std::string TsSkinManager::SkinInfo() const
{
    if (!skin_) return "N/A";
    char buf[32];
    // "%.2f" rounds to two places, so 6.1 prints "6.10".
    std::snprintf(buf, sizeof buf, "%.2f", skin_->SkinData.Version);
    std::string s = buf;
    // Without trailing zeros, as the number reads ("6.03", "6.1", "5").
    while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) s.pop_back();
    return s;
}

std::string TsSkinManager::GetFullSkinDirectory() const { return fullSkinDirectory(skinDirectory_, programFolder_); }

std::string TsSkinManager::GetSkinNames(std::vector<std::string>& names, int kind) const
{
    // The list is cleared first, so the caller's old entries never remain.
    names.clear();
    for (const TsStoredSkin& s : internalSkins_) names.push_back(s.Name);
    for (std::string& n : skinsInFolder(GetFullSkinDirectory(), kind)) names.push_back(std::move(n));
    // This is read before sorting, so the answer is the first internal skin, else the first folder
    // skin, and empty when there are none.
    const std::string first = names.empty() ? std::string() : names.front();
    // stable_sort keeps names that differ only in case in the order they were added, with internal
    // ones first.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return base::compareIgnoreCase(a, b) < 0; });
    return first;
}

void TsSkinManager::changeSkin()
{
    // OnBeforeChange runs before any flag changes, so a throw there leaves everything untouched.
    if (OnBeforeChange) OnBeforeChange(*this);
    {
        // A skin that fails to load (the error goes to the caller) leaves the one in force as
        // it was, and the run no longer marked as changing skins.
        struct Changing {
            TsSkinManager* manager;
            TsSkinEngineState* state;
            ~Changing()
            {
                if (state) state->SkinChanging = false;
                if (manager->skin_) manager->skin_->SkinData.Active = true;
            }
        } changing{this, TsSkinEngineState::Find(true)};
        if (changing.state) changing.state->SkinChanging = true;
        // The old skin is marked inactive while the new one loads; the guard reactivates whatever
        // skin_ holds at exit.
        if (skin_) skin_->SkinData.Active = false;
        // If loadSkin throws, the guard restores the old skin's Active flag and OnAfterChange is
        // skipped.
        if (loadSkin()) {
            SendNewSkin();
        } else {
            // With no skin to load, skinning goes off and the old skin is freed, so the guard
            // finds skin_ empty.
            active_ = false;
            SendRemoveSkin();
        }
    }
    if (OnAfterChange) OnAfterChange(*this);
}

bool TsSkinManager::loadSkin()
{
    const std::string full = GetFullSkinDirectory();
    std::unique_ptr<OptionsText> common;
    // Common sections are parsed once per load and handed to skin::loadSkin with the skin's own
    // options. commonImages resolves their pictures in the skin directory itself.
    if (!commonSections_.empty()) common = std::make_unique<OptionsText>(OptionsText::parse(commonSections_));
    const FolderImageSource commonImages(full);

    // A packed file beats a folder of the same name. One that is no archive (the user has been
    // warned) is passed over as if it were not there.
    const std::string packedPath = base::joinPath(full, skinName_ + ".asz");
    std::unique_ptr<TacSkinConvertor> packed;
    // The packed file is tried only when it exists. A file that is no archive is reported through
    // warning_ and gives false, and the search moves on to the folder.
    if (base::fileExists(packedPath) && LoadPackedSkinFile(packedPath, packed, true, warning_)) {
        const OptionsText options = OptionsText::parseBytes(textOf(*packed->Options));
        const ArchiveImageSource images(*packed);
        auto loaded = std::make_unique<LoadedSkin>(
            skin::loadSkin({&options, &images, common.get(), &commonImages}, packedPath, this));
        // SkinPath names the directory that holds the .asz, with a trailing slash.
        loaded->SkinData.SkinPath = full + "/";
        isPacked_ = true;
        finishLoad(std::move(loaded));
        return true;
    }

    const std::string folder = base::joinPath(full, skinName_);
    const FolderImageSource folderImages(folder);
    const std::string optionsPath = folderImages.resolve(kOptionsFileName);
    // A folder counts only when it holds the options file. The empty-name check keeps the skin
    // directory itself from being taken for a skin.
    if (!skinName_.empty() && !optionsPath.empty()) {
        const OptionsText options = OptionsText::parseBytes(base::readFileBytes(optionsPath));
        // For a folder skin, common sections resolve their pictures in the skin's own folder
        // rather than in the skin directory.
        const FolderImageSource folderCommon(folder);
        auto loaded = std::make_unique<LoadedSkin>(
            skin::loadSkin({&options, &folderImages, common.get(), &folderCommon}, folder, this));
        loaded->SkinData.SkinPath = folder + "/";
        isPacked_ = false;
        finishLoad(std::move(loaded));
        return true;
    }

    // Neither: the internal skin of that name, else the first one.
    if (internalSkins_.empty()) return false;
    auto stored = std::find_if(internalSkins_.begin(), internalSkins_.end(),
                               [&](const TsStoredSkin& s) { return s.Name == skinName_; });
    // An unknown name falls back to the first internal skin, and skinName_ is rewritten to match,
    // so SkinName reports the skin actually loaded.
    if (stored == internalSkins_.end()) {
        stored = internalSkins_.begin();
        skinName_ = stored->Name;
    }
    TacSkinConvertor archive;
    archive.Warning = warning_;
    // The archive is pointed at the stored bytes, extracted under the skin's name and released
    // from those bytes at once. A failed extraction returns false with skin_ unchanged.
    archive.setPackedDataView(stored->Data);
    const bool unpacked = archive.ExtractPackedData(stored->Name);
    archive.freePackedData();
    if (!unpacked) return false;
    const OptionsText options = OptionsText::parseBytes(textOf(*archive.Options));
    const ArchiveImageSource images(archive);
    auto loaded = std::make_unique<LoadedSkin>(
        skin::loadSkin({&options, &images, common.get(), &commonImages}, stored->Name, this));
    isPacked_ = true;
    finishLoad(std::move(loaded));
    return true;
}

void TsSkinManager::finishLoad(std::unique_ptr<LoadedSkin> loaded)
{
    // The colour offsets are applied to the fresh skin before it replaces skin_, which destroys
    // the previous skin.
    ApplyHueAndSaturation(*loaded, hueOffset_, saturation_);
    skin_ = std::move(loaded);
    if (menuSupport_.IcoLineSkin.empty()) menuSupport_.IcoLineSkin = "ICOLINE";
    // constData_ is derived from the new skin at once, so it never describes a freed one.
    constData_ = computeConstData(*skin_);
    skin_->SkinData.Active = true;
}

std::vector<plat::HWND> TsSkinManager::formsToRedraw() const
{
    std::vector<plat::HWND> forms;
    TsSkinEngineState* state = TsSkinEngineState::Find(false);
    fw::TApplication* app = fw::Application();
    // No forms are listed while designing or before the application has a main form; the
    // broadcasts still reach every window.
    if (!state || !app || !app->MainForm() || ComponentState().Contains(fw::csDesigning)) return forms;
    for (fw::TCustomForm* form : state->SkinnedForms) {
        if (form->IsDestroying() || !form->HandleAllocated()) continue;
        const plat::HWND h = form->WindowHandle();
        // Child-style windows and hidden forms are skipped.
        if ((plat::GetWindowStyle(h) & plat::WS_CHILD) || !plat::IsWindowVisible(h)) continue;
        SkinProviderHooks* provider = GetSkinProvider(h);
        // Forms whose provider paints another manager's skin are left to that manager.
        if (provider && provider->ProviderManager() == this) forms.push_back(h);
    }
    return forms;
}

void TsSkinManager::SendNewSkin()
{
    // Painting is switched off on these forms while controls rebuild; UpdateSkin switches it on
    // again, form by form.
    for (plat::HWND form : formsToRedraw()) plat::SendMessage(form, plat::WM_SETREDRAW, 0, 0);
    {
        // Controls must not read the arrays while they are told; the skin is active again after,
        // also when a receiver fails.
        struct Broadcast {
            TsSkinManager* manager;
            TsSkinEngineState* state;
            ~Broadcast()
            {
                if (state) state->Broadcasting = false;
                if (manager->skin_) manager->skin_->SkinData.Active = true;
            }
        } broadcast{this, TsSkinEngineState::Find(true)};
        if (skin_) skin_->SkinData.Active = false;
        if (broadcast.state) broadcast.state->Broadcasting = true;
        // This is recomputed from the current skin before any receiver is told, or reset to
        // defaults when there is no skin.
        constData_ = skin_ ? computeConstData(*skin_) : TConstantSkinData{};
        // lParam carries this manager, so receivers know whose skin changed.
        BroadcastToAllForms(SKC_NEWSKIN, plat::LPARAM(this));
    }
    // The dialog hook is installed once, and only by the default manager; SendRemoveSkin
    // uninstalls it and clears hookInstalled_.
    if (TsSkinEngineState* state = TsSkinEngineState::Find(false);
        state && state->DefaultManager == this && !hookInstalled_ && state->InstallDialogHook) {
        state->InstallDialogHook();
        hookInstalled_ = true;
    }
    UpdateSkin();
}

void TsSkinManager::UpdateSkin()
{
    // Running fades are stopped before the forms are listed and frozen.
    BroadcastToAllForms(SKC_STOPFADE);
    const std::vector<plat::HWND> forms = formsToRedraw();
    // Painting is switched off again here because colorsChanged calls UpdateSkin on its own.
    for (plat::HWND form : forms) plat::SendMessage(form, plat::WM_SETREDRAW, 0, 0);
    BroadcastToAllForms(SKC_REFRESH, plat::LPARAM(this));
    // The fade's time is for systems before version 6; later ones only cover the change.
    const TacSkinChanging& fade = animEffects_.SkinChanging;
    const unsigned time = (plat::GetVersion() & 0xFF) < 6 ? fade.Time : 0;
    for (plat::HWND form : forms) {
        // A receiver of SKC_REFRESH may have destroyed the window, so each handle is checked.
        if (!plat::IsWindow(form)) continue;
        // The fade runs before painting is restored, so the new look is painted after it.
        if (fade.Active) PlayFormFade(form, time);
        plat::SendMessage(form, plat::WM_SETREDRAW, 1, 0);
        // The previous skin's window region is cleared, and the provider rebuilds the frame before
        // the full redraw.
        plat::SetWindowRegion(form, nullptr, plat::FALSE);
        if (SkinProviderHooks* provider = GetSkinProvider(form)) provider->RebuildFrame();
        // This is one synchronous repaint of the form, its frame and all children, without erasing
        // the background.
        plat::RedrawWindow(form, nullptr, {},
                           plat::RDW_INVALIDATE | plat::RDW_UPDATENOW | plat::RDW_ALLCHILDREN | plat::RDW_NOERASE |
                               plat::RDW_FRAME);
    }
}

void TsSkinManager::SendRemoveSkin()
{
    TsSkinEngineState* state = TsSkinEngineState::Find(false);
    // The guard drops the Removing flag at exit, even when a receiver throws.
    struct Removing {
        TsSkinEngineState* state;
        ~Removing()
        {
            if (state) state->Removing = false;
        }
    } removing{state};
    if (state) state->Removing = true;
    // Only the default manager holds the dialog hook, and it is removed once.
    if (state && state->DefaultManager == this && hookInstalled_) {
        hookInstalled_ = false;
        if (state->RemoveDialogHook) state->RemoveDialogHook();
    }
    // The skin is marked inactive before the broadcast and is freed only after every window has
    // heard SKC_REMOVESKIN.
    if (skin_) skin_->SkinData.Active = false;
    BroadcastToAllForms(SKC_REMOVESKIN, plat::LPARAM(this));
    freeSkin();
}

void TsSkinManager::freeSkin()
{
    skin_.reset();
    // constData_ is reset together with the skin, so no derived values outlive it.
    constData_ = {};
}

void TsSkinManager::SetHotWindow(plat::HWND window)
{
    // Setting the same window again sends nothing.
    if (window == hotWindow_) return;
    const plat::HWND previous = hotWindow_;
    hotWindow_ = window;
    // The old window hears the leave before the new one hears the enter; a null window only ends
    // the old one.
    if (previous) SendSkinCommand(previous, SKC_MOUSELEAVE, plat::LPARAM(this));
    if (window) SendSkinCommand(window, SKC_MOUSEENTER, plat::LPARAM(this));
}

// With no skin, every lookup answers -1.
int TsSkinManager::GetSkinIndex(std::string_view section) const { return skin_ ? skin_->GetSkinIndex(section) : -1; }

int TsSkinManager::GetMaskIndex(int sectionIndex, std::string_view section, std::string_view key) const
{
    return skin_ ? skin_->GetMaskIndex(sectionIndex, section, key) : -1;
}

int TsSkinManager::FindMaskIndex(std::string_view section, std::string_view key) const
{
    return skin_ ? skin_->FindMaskIndex(section, key) : -1;
}

int TsSkinManager::GetTextureIndex(int sectionIndex, std::string_view section, std::string_view key) const
{
    return skin_ ? skin_->GetTextureIndex(sectionIndex, section, key) : -1;
}

int TsSkinManager::GetPatternIndex(int sectionIndex, std::string_view section, std::string_view key) const
{
    return skin_ ? skin_->GetPatternIndex(sectionIndex, section, key) : -1;
}

gfx::Color TsSkinManager::GetGlobalColor() const
{
    const int i = GetSkinIndex("GLOBALINFO");
    // A non-negative index implies a loaded skin, so gd can be indexed. Without a GLOBALINFO
    // section the system button-face colour is used.
    return i >= 0 ? plat::ColorToRGB(skin_->gd[std::size_t(i)].Color)
                  : plat::ColorToRGB(plat::SystemColor(plat::COLOR_BTNFACE));
}

gfx::Color TsSkinManager::GetGlobalFontColor() const
{
    const int i = GetSkinIndex("GLOBALINFO");
    // The first FontColor entry is used; without the section the answer is the key colour.
    return i >= 0 ? plat::ColorToRGB(std::uint32_t(skin_->gd[std::size_t(i)].FontColor[0])) : gfx::kKeyColor;
}

gfx::Color TsSkinManager::GetGlobalHotColor() const
{
    const int i = GetSkinIndex("GLOBALINFO");
    // Without the section, the system window colour is used.
    return i >= 0 ? plat::ColorToRGB(skin_->gd[std::size_t(i)].HotColor)
                  : plat::ColorToRGB(plat::SystemColor(plat::COLOR_WINDOW));
}

}  // namespace skin

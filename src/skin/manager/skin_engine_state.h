#pragma once

#include <functional>
#include <vector>

#include "fw/classes/component.h"

namespace fw {
class TCustomForm;
}

namespace skin {

class TsSkinManager;

// What the skin engine keeps for the whole run: the default manager, the forms whose skin
// providers registered them, and what a skin change is in the middle of. It is a component of
// the running application, so it lives and dies with the run.
class TsSkinEngineState : public fw::TComponent {
    FW_CLASS(TsSkinEngineState, fw::TComponent)
public:
    explicit TsSkinEngineState(fw::TComponent* owner) : fw::TComponent(owner) {}

    TsSkinManager* DefaultManager = nullptr;
    // Forms skinned by a provider, told of every skin change. A removed form's place is taken
    // by the last one, so the order is not that of registration.
    std::vector<fw::TCustomForm*> SkinnedForms;
    bool SkinChanging = false;  // a manager is loading a skin
    bool Broadcasting = false;  // a new skin is being told to the windows
    bool Removing = false;      // skinning is being withdrawn
    // The window-creation hook that skins standard dialogs, put in by the layer that skins
    // windows; the default manager installs it while it has a skin.
    std::function<void()> InstallDialogHook;
    std::function<void()> RemoveDialogHook;

    void AddSkinnedForm(fw::TCustomForm* form);
    void RemoveSkinnedForm(fw::TCustomForm* form);

    // The state of the running application; made on first need when `create` is set. Null
    // outside a run, and while the application is being destroyed.
    static TsSkinEngineState* Find(bool create);

    // A registered form that goes without removing itself leaves the list all the same.
    void Notification(fw::TComponent* component, fw::TOperation operation) override;
};

// The first skin manager made in this run, used by controls that name none; null when there is none.
TsSkinManager* DefaultManager();

// Skin providers add their form when they are made and remove it when they go.
void RegisterSkinnedForm(fw::TCustomForm* form);
void UnregisterSkinnedForm(fw::TCustomForm* form);

// Whether a manager of this run is loading a skin, or telling the windows of a new one.
bool SkinChanging();
bool SkinBroadcasting();

}  // namespace skin

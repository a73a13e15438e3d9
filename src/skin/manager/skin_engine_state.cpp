/*
 * Keeps the run-wide skin engine state as a component owned by the application, and lists the
 * forms that providers skin. Find scans the application's components for that state and, when
 * asked, makes it with the application as owner. The free functions all go through Find, and only
 * RegisterSkinnedForm creates the state. Forms are added with a free notification, so the list
 * drops a form that is destroyed without unregistering.
 */
#include "skin/manager/skin_engine_state.h"

#include <algorithm>

#include "fw/forms/application.h"

namespace skin {

void TsSkinEngineState::AddSkinnedForm(fw::TCustomForm* form)
{
    // Null and already listed forms are ignored, so registering twice adds one entry and one
    // notification.
    if (!form || std::find(SkinnedForms.begin(), SkinnedForms.end(), form) != SkinnedForms.end()) return;
    SkinnedForms.push_back(form);
    FreeNotification(form);
}

void TsSkinEngineState::RemoveSkinnedForm(fw::TCustomForm* form)
{
    auto it = std::find(SkinnedForms.begin(), SkinnedForms.end(), form);
    if (it == SkinnedForms.end()) return;
    *it = SkinnedForms.back();
    SkinnedForms.pop_back();
    RemoveFreeNotification(form);
}

void TsSkinEngineState::Notification(fw::TComponent* component, fw::TOperation operation)
{
    fw::TComponent::Notification(component, operation);
    if (operation != fw::opRemove) return;
    // The form is being destroyed, so it is only dropped from the list, and no free notification
    // is removed for it.
    auto it = std::find(SkinnedForms.begin(), SkinnedForms.end(), component);
    if (it == SkinnedForms.end()) return;
    *it = SkinnedForms.back();
    SkinnedForms.pop_back();
}

TsSkinEngineState* TsSkinEngineState::Find(bool create)
{
    fw::TApplication* app = fw::Application();
    // Null while there is no application or it is being destroyed, so no new state is made at
    // shutdown.
    if (!app || app->IsDestroying()) return nullptr;
    for (int i = 0; i < app->ComponentCount(); ++i)
        if (auto* state = fw::As<TsSkinEngineState>(app->Components(i))) return state;
    // Made with the application as owner, which is where the loop above finds it on later calls.
    return create ? new TsSkinEngineState(app) : nullptr;
}

TsSkinManager* DefaultManager()
{
    // Passing false means that asking for the default manager never creates the state.
    TsSkinEngineState* state = TsSkinEngineState::Find(false);
    return state ? state->DefaultManager : nullptr;
}

void RegisterSkinnedForm(fw::TCustomForm* form)
{
    if (TsSkinEngineState* state = TsSkinEngineState::Find(true)) state->AddSkinnedForm(form);
}

void UnregisterSkinnedForm(fw::TCustomForm* form)
{
    if (TsSkinEngineState* state = TsSkinEngineState::Find(false)) state->RemoveSkinnedForm(form);
}

bool SkinChanging()
{
    TsSkinEngineState* state = TsSkinEngineState::Find(false);
    return state && state->SkinChanging;
}

bool SkinBroadcasting()
{
    TsSkinEngineState* state = TsSkinEngineState::Find(false);
    return state && state->Broadcasting;
}

}  // namespace skin

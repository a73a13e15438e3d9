/*
 * Walks the control tree of every form to hand a skin command to each control, using the delivery
 * functions to choose per control between a direct call and a window message. Both walks re-read
 * their counts at every step, because receivers may add or remove controls and forms.
 */
#include "skin/message/skin_broadcast.h"

#include "fw/forms/application.h"
#include "skin/manager/skin_engine_state.h"
#include "skin/message/skin_delivery.h"

namespace skin {

namespace {

void sendToForm(fw::TCustomForm* form, SkinCommand code, plat::LPARAM lParam, std::uint16_t argument)
{
    // The form hears the command before its children.
    DeliverSkinCommand(form, code, lParam, argument);
    BroadcastToChildren(form, code, lParam, argument);
}

}  // namespace

void BroadcastToChildren(fw::TWinControl* parent, SkinCommand code, plat::LPARAM lParam, std::uint16_t argument)
{
    if (!parent) return;
    // Receivers may add or remove controls; the count is read again at every step.
    for (int i = 0; i < parent->ControlCount(); ++i) {
        fw::TControl* child = parent->Controls(i);
        // A child being destroyed ends the walk of the whole parent, not just that child.
        if (child->IsDestroying()) return;
        auto* windowed = fw::As<fw::TWinControl>(child);
        if (!windowed) {
            DispatchSkinCommand(child, code, lParam, argument);
        } else if (IsSkinnedControl(windowed)) {
            DeliverSkinCommand(windowed, code, lParam, argument);
        } else {
            BroadcastToChildren(windowed, code, lParam, argument);
        }
    }
}

void BroadcastToAllForms(SkinCommand code, plat::LPARAM lParam, std::uint16_t argument)
{
    fw::TApplication* app = fw::Application();
    if (!app || app->IsDestroying()) return;
    for (int i = app->ComponentCount() - 1; i >= 0; --i) {
        // Forms destroyed by an earlier receiver shrink the list, so indexes past the end are
        // skipped rather than read.
        if (i >= app->ComponentCount()) continue;
        auto* form = fw::As<fw::TCustomForm>(app->Components(i));
        // Skinned forms are skipped here; the second loop reaches those registered in
        // SkinnedForms.
        if (!form || form->IsDestroying() || form->Loading() || IsSkinnedControl(form)) continue;
        sendToForm(form, code, lParam, argument);
    }
    TsSkinEngineState* state = TsSkinEngineState::Find(false);
    if (!state) return;
    for (std::size_t i = 0; i < state->SkinnedForms.size(); ++i) {
        fw::TCustomForm* form = state->SkinnedForms[i];
        if (!form->IsDestroying()) sendToForm(form, code, lParam, argument);
    }
}

}  // namespace skin

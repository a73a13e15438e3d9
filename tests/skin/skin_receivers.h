/*
 * Test doubles that record the skin commands they are sent. SkinReceiver wraps a control or form
 * class and takes skin messages in Dispatch. It answers the skinned question and the provider
 * question itself, records every other skin command with its argument, then calls onHeard, and it
 * passes all other messages to the base class. PlainForm and ProviderForm are forms built on it.
 * ProviderForm also implements the provider hooks and is registered with the engine for as long as
 * it lives. PlaceReceiver creates, sizes and parents a receiver in one call.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "fw/controls/graphic_control.h"
#include "fw/controls/win_control.h"
#include "fw/forms/form.h"
#include "skin/manager/skin_engine_state.h"
#include "skin/message/skin_command.h"
#include "skin/message/skin_provider_hooks.h"

// A control or form that notes every skin command it hears. A skinned one says so when asked
// (and so passes nothing on to its children, as a real skinned control would do itself).
template <class Base>
class SkinReceiver : public Base {
public:
    struct Heard {
        skin::SkinCommand code;
        plat::LPARAM lParam;
    };

    SkinReceiver(fw::TComponent* owner, bool skinned) : Base(owner), skinned(skinned) {}

    bool skinned;
    // This stays null unless it is set; ProviderForm points it at itself.
    skin::SkinProviderHooks* provider = nullptr;
    std::vector<Heard> heard;
    // Runs after the command is recorded, so a callback already finds it in heard.
    std::function<void(skin::SkinCommand)> onHeard;

    int count(skin::SkinCommand code) const
    {
        return int(std::count_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.code == code; }));
    }
    std::vector<skin::SkinCommand> codes() const
    {
        std::vector<skin::SkinCommand> out;
        for (const Heard& h : heard) out.push_back(h.code);
        return out;
    }

protected:
    void Dispatch(fw::TMessage& m) override
    {
        // Messages that are not skin commands reach the base class unchanged.
        if (m.Msg != skin::SM_SKINCMD) {
            Base::Dispatch(m);
            return;
        }
        const auto code = skin::SkinCommand(skin::SkinCommandCode(m.WParam));
        // The skinned and provider questions are answered but not recorded, so heard holds only
        // real notifications.
        if (code == skin::SKC_ISSKINNED) {
            if (skinned) m.LParam = m.Result = 1;
            return;
        }
        if (code == skin::SKC_GETPROVIDER) {
            m.Result = plat::LRESULT(provider);
            return;
        }
        // The argument is kept with the code, so tests can check which manager sent the command.
        heard.push_back({code, m.LParam});
        if (onHeard) onHeard(code);
    }
};

using SkinnedWindow = SkinReceiver<fw::TWinControl>;
using GraphicReceiver = SkinReceiver<fw::TGraphicControl>;

class PlainForm : public SkinReceiver<fw::TForm> {
public:
    explicit PlainForm(fw::TComponent* owner) : SkinReceiver(owner, false) {}
};

// A form with a stand-in skin provider: registered with the engine, skinned, and answering
// what the manager asks of providers.
class ProviderForm : public SkinReceiver<fw::TForm>, public skin::SkinProviderHooks {
public:
    explicit ProviderForm(fw::TComponent* owner) : SkinReceiver(owner, true)
    {
        // The provider question is answered with this form's own hooks.
        provider = this;
        skin::RegisterSkinnedForm(this);
    }
    // Leaving the engine's list when the form is destroyed keeps later broadcasts from reaching a
    // freed form.
    ~ProviderForm() override { skin::UnregisterSkinnedForm(this); }

    skin::TsSkinManager* manager = nullptr;
    std::optional<gfx::Region> region;
    int rebuilt = 0;

    skin::TsSkinManager* ProviderManager() const override { return manager; }
    std::optional<gfx::Region> SkinRegion() override { return region; }
    void RebuildFrame() override { ++rebuilt; }
};

template <class T>
T* PlaceReceiver(fw::TWinControl* parent, bool skinned, int left, int top, int width, int height)
{
    auto* c = new T(parent, skinned);
    c->SetBounds(left, top, width, height);
    // The bounds are set before parenting, so the control appears in its final place.
    c->SetParent(parent);
    return c;
}

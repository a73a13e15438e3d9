#include <benchmark/benchmark.h>

#include <vector>

#include "fw/forms/application.h"
#include "fw/forms/form.h"
#include "paint/controls/button.h"
#include "paint/controls/edit.h"
#include "paint/controls/fade_timer.h"
#include "paint/controls/memo.h"
#include "paint/controls/panel.h"
#include "paint/controls/status_bar.h"
#include "plat/backend/headless/headless_desktop.h"
#include "plat/paint.h"
#include "skin/message/skin_command.h"
#include "skin/message/skin_delivery.h"
#include "fw/controls/control_messages.h"
#include "skin/internal/internal_skin.h"
#include "skin/manager/skin_manager.h"

namespace {

// A form laid out as the program's main window: a client panel holding a top bar (search edit
// and four 83 x 34 buttons), a left and a right panel (the right one with a memo) and a status
// bar, all in the internal skin.
struct MainWindowLike {
    plat::HeadlessDesktop desk;
    fw::TApplication app;
    fw::TForm* form = nullptr;
    skin::TsSkinManager* manager = nullptr;
    paint::TsPanel* client = nullptr;
    paint::TsButton* button = nullptr;
    std::vector<fw::TWinControl*> skinned;

    MainWindowLike()
    {
        app.CreateForm(form);
        form->SetBounds(0, 0, 784, 533);
        manager = new skin::TsSkinManager(form);
        manager->SetActive(false);
        manager->SetWarning(nullptr);
        manager->SetSkinDirectory("/nonexistent-skins");
        manager->AnimEffects().SkinChanging.Active = false;
        const auto bytes = skin::internalSkinArchive();
        manager->InternalSkins().push_back({skin::kInternalSkinName, {bytes.begin(), bytes.end()}});
        manager->SetSkinName(skin::kInternalSkinName);
        manager->SetActive(true);
        client = place<paint::TsPanel>(form, 0, 0, 776, 506);
        client->SetAlign(fw::alClient);
        auto* top = place<paint::TsPanel>(client, 1, 1, 774, 41);
        place<paint::TsEdit>(top, 5, 16, 323, 21);
        for (int x : {331, 418, 597, 685}) {
            button = place<paint::TsButton>(top, x, 4, 83, 34);
            button->SetCaption("Показать все");
        }
        place<paint::TsPanel>(client, 1, 42, 264, 444);
        auto* right = place<paint::TsPanel>(client, 265, 42, 510, 444);
        auto* memo = place<paint::TsMemo>(right, 0, 0, 510, 444);
        memo->SetAlign(fw::alClient);
        auto* bar = place<paint::TsStatusBar>(client, 1, 486, 774, 19);
        bar->SetSimplePanel(true);
        bar->SetSimpleText("Sentavia — справочник модулей.");
        form->Show();
        desk.run();
    }

    template <class T>
    T* place(fw::TWinControl* parent, int l, int t, int w, int h)
    {
        auto* c = new T(form);
        c->SetBounds(l, t, w, h);
        c->SetParent(parent);
        skinned.push_back(c);
        return c;
    }
};

// One button state composed and put on the screen.
void BM_ButtonStateComposedAndShown(benchmark::State& state)
{
    MainWindowLike w;
    for (auto _ : state) {
        w.button->SkinData()->BGChanged = true;
        plat::RedrawWindow(w.button->Handle(), nullptr, {}, plat::RDW_INVALIDATE | plat::RDW_UPDATENOW);
    }
    state.counters["compositions"] = double(w.button->SkinData()->CompositionCount);
}
BENCHMARK(BM_ButtonStateComposedAndShown)->Unit(benchmark::kMicrosecond);

// One step of a button's fade: the old look mixed into the new one and put on the window.
void BM_ButtonFadeStep(benchmark::State& state)
{
    MainWindowLike w;
    w.button->Perform(fw::CM_MOUSEENTER);
    paint::TsFadeTimer* fade = w.button->Fade();
    if (!fade) {
        state.SkipWithError("no fade");
        return;
    }
    fade->StepCount = 1 << 20;
    for (auto _ : state) fade->Tick();
}
BENCHMARK(BM_ButtonFadeStep)->Unit(benchmark::kMicrosecond);

// The whole skinned client area of the main window composed again and repainted.
void BM_MainWindowClientRepainted(benchmark::State& state)
{
    MainWindowLike w;
    for (auto _ : state) {
        for (fw::TWinControl* c : w.skinned) skin::DeliverSkinCommand(c, skin::SKC_INVALIDATE);
        plat::RedrawWindow(w.client->Handle(), nullptr, {},
                           plat::RDW_INVALIDATE | plat::RDW_ALLCHILDREN | plat::RDW_UPDATENOW | plat::RDW_FRAME);
    }
}
BENCHMARK(BM_MainWindowClientRepainted)->Unit(benchmark::kMicrosecond);

// A change of skin, after loading: broadcast to every control and the window repainted.
void BM_SkinChangeBroadcastAndRepainted(benchmark::State& state)
{
    MainWindowLike w;
    for (auto _ : state) {
        w.manager->SendNewSkin();
        plat::RedrawWindow(w.form->Handle(), nullptr, {},
                           plat::RDW_INVALIDATE | plat::RDW_ALLCHILDREN | plat::RDW_UPDATENOW | plat::RDW_FRAME);
        w.desk.run();
    }
}
BENCHMARK(BM_SkinChangeBroadcastAndRepainted)->Unit(benchmark::kMicrosecond);

}  // namespace

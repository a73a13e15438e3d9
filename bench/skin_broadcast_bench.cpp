#include <benchmark/benchmark.h>

#include "fw/controls/win_control.h"
#include "fw/forms/application.h"
#include "plat/backend/headless/headless_desktop.h"
#include "skin/internal/internal_skin.h"
#include "skin/manager/skin_manager.h"
#include "skin/message/skin_command.h"

namespace {

// A windowed control that handles skin commands itself, as skinned controls do; it only counts
// them, so painting stays out of the measure.
class CountingControl : public fw::TWinControl {
public:
    using fw::TWinControl::TWinControl;
    int heard = 0;

protected:
    void Dispatch(fw::TMessage& m) override
    {
        if (m.Msg != skin::SM_SKINCMD) {
            fw::TWinControl::Dispatch(m);
            return;
        }
        if (skin::SkinCommandCode(m.WParam) == skin::SKC_ISSKINNED) {
            m.LParam = m.Result = 1;
            return;
        }
        ++heard;
    }
};

// Telling a shown form with 20 skinned controls of a new skin: the new-skin, stop-fade and
// refresh broadcasts with the indexes looked up again, as a change of skin at run time does
// after loading.
void BM_SkinChangeBroadcastToFormWith20Controls(benchmark::State& state)
{
    plat::HeadlessDesktop desk;
    fw::TApplication app;
    fw::TForm* form = nullptr;
    app.CreateForm(form);
    form->SetBounds(0, 0, 640, 480);
    for (int i = 0; i < 20; ++i) {
        auto* c = new CountingControl(form);
        c->SetBounds(8 + (i % 4) * 150, 8 + (i / 4) * 40, 140, 30);
        c->SetParent(form);
    }
    form->Show();
    auto* manager = new skin::TsSkinManager(form);
    manager->SetActive(false);
    const auto bytes = skin::internalSkinArchive();
    manager->InternalSkins().push_back({skin::kInternalSkinName, {bytes.begin(), bytes.end()}});
    manager->SetSkinName(skin::kInternalSkinName);
    manager->SetActive(true);
    for (auto _ : state) manager->SendNewSkin();
    state.counters["controls"] = 20;
}
BENCHMARK(BM_SkinChangeBroadcastToFormWith20Controls)->Unit(benchmark::kMicrosecond);

}  // namespace

// Outside scroll bars: controls elsewhere on the form that show the grid's bar values and drive
// the grid as its own bars would.
#include "base/error.h"
#include "fw/stdctrls/scroll_bar.h"
#include "grid/db_grid.h"

namespace grid {

void TCustomDBGridEh::AttachExtScrollBar(TDBGridEhScrollBar& setting, fw::TScrollBar* bar)
{
    if (bar == setting.ext_) return;
    // Whoever controls the bar (another grid, or this grid's other bar) keeps it.
    if (bar && bar->Controller()) {
        const std::string name = bar->Name().empty() ? std::string(bar->ClassName()) : bar->Name();
        throw base::Error(name + " already attached to the other control.");
    }
    if (fw::TScrollBar* old = setting.ext_) {
        setting.ext_ = nullptr;
        old->SetController(nullptr, nullptr);
    }
    setting.ext_ = bar;
    const bool vertical = setting.Vertical();
    if (bar) {
        bar->SetController(this, [this, vertical](int code, int pos) {
            if (vertical)
                VertScrollRequest(code, pos);
            else
                HorzBarRequest(code, pos);
        });
    }
    if (vertical)
        RefreshVertScrollBar();
    else
        LayoutChanged();
}

void TCustomDBGridEh::ExtScrollBarGone(fw::TComponent* component)
{
    TDBGridEhScrollBar* const settings[] = {&horzBar_, &vertBar_};
    for (TDBGridEhScrollBar* setting : settings) {
        if (!setting->ext_ || static_cast<fw::TComponent*>(setting->ext_) != component) continue;
        // The bar is half destroyed: only forget it, and give the values back to the window's bar.
        setting->ext_ = nullptr;
        if (IsDestroying()) continue;
        if (setting->Vertical())
            RefreshVertScrollBar();
        else
            LayoutChanged();
    }
}

void TCustomDBGridEh::SetOutsideHorzBar(int max, int pos)
{
    if (fw::TScrollBar* ext = horzBar_.ExtScrollBar()) ext->SetParams(pos, 0, max, 0);
}

}  // namespace grid

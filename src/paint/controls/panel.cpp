#include "paint/controls/panel.h"

namespace paint {

TsPanel::TsPanel(fw::TComponent* owner) : fw::TPanel(owner)
{
    if (!Loading()) skinData_.Loaded();
}

void TsPanel::Loaded()
{
    fw::TPanel::Loaded();
    skinData_.Loaded();
}

}  // namespace paint

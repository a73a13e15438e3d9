#include "paint/controls/status_bar.h"

namespace paint {

TsStatusBar::TsStatusBar(fw::TComponent* owner) : fw::TStatusBar(owner)
{
    if (!Loading()) skinData_.Loaded();
}

void TsStatusBar::Loaded()
{
    fw::TStatusBar::Loaded();
    skinData_.Loaded();
}

}  // namespace paint

#include "paint/controls/button.h"

namespace paint {

TsButton::TsButton(fw::TComponent* owner) : fw::TButton(owner)
{
    if (!Loading()) skinData_.Loaded();
}

void TsButton::Loaded()
{
    fw::TButton::Loaded();
    skinData_.Loaded();
}

}  // namespace paint

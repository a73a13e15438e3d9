#include "paint/controls/label.h"

#include <utility>

#include "base/letter_case.h"
#include "paint/controls/bound_label.h"

namespace paint {

TsCustomLabel::TsCustomLabel(fw::TComponent* owner) : fw::TCustomLabel(owner) { SetTransparent(true); }

void TsCustomLabel::SetSkinSection(std::string_view section)
{
    std::string upper = base::toUpper(section);
    if (upper == skinSection_) return;
    skinSection_ = std::move(upper);
    Invalidate();
}

TsEditLabel::TsEditLabel(fw::TComponent* owner, TsBoundLabel* boundLabel) : TsLabel(owner), boundLabel_(boundLabel) {}

void TsEditLabel::AdjustBounds()
{
    TsLabel::AdjustBounds();
    if (boundLabel_) boundLabel_->Place();
}

TsEditLabel::~TsEditLabel()
{
    if (boundLabel_) boundLabel_->LabelGone();
}

}  // namespace paint

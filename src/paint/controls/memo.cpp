/*
 * A skinned memo. It sets the "EDIT" section when built and routes messages through
 * HandleMemoSkinMessage before the framework memo. It re-places its bound label after bounds,
 * parent, loading or a following message change.
 */
#include "paint/controls/memo.h"

#include "paint/controls/memo_skin.h"

namespace paint {

TsMemo::TsMemo(fw::TComponent* owner) : fw::TMemo(owner)
{
    skinData_.SetSkinSection("EDIT");
}

void TsMemo::SetBounds(int left, int top, int width, int height)
{
    fw::TMemo::SetBounds(left, top, width, height);
    boundLabel_.ControlChanged();
}

void TsMemo::SetParent(fw::TWinControl* parent)
{
    fw::TMemo::SetParent(parent);
    boundLabel_.ControlChanged();
}

void TsMemo::Loaded()
{
    fw::TMemo::Loaded();
    skinData_.Loaded();
    boundLabel_.ControlChanged();
}

void TsMemo::Dispatch(fw::TMessage& m)
{
    // A message handled here reaches neither the framework memo nor the bound label.
    if (HandleMemoSkinMessage(*this, skinData_, m, false, true)) return;
    fw::TMemo::Dispatch(m);
    if (BoundLabelFollows(m.Msg)) boundLabel_.ControlChanged();
}

}  // namespace paint

#include "paint/controls/edit.h"

namespace paint {

TsEdit::TsEdit(fw::TComponent* owner) : fw::TEdit(owner)
{
    skinData_.SetSkinSection("EDIT");
}

void TsEdit::SetBounds(int left, int top, int width, int height)
{
    fw::TEdit::SetBounds(left, top, width, height);
    boundLabel_.ControlChanged();
}

void TsEdit::SetParent(fw::TWinControl* parent)
{
    fw::TEdit::SetParent(parent);
    boundLabel_.ControlChanged();
}

void TsEdit::Loaded()
{
    fw::TEdit::Loaded();
    skinData_.Loaded();
    boundLabel_.ControlChanged();
}

void TsEdit::Dispatch(fw::TMessage& m)
{
    fw::TEdit::Dispatch(m);
    if (BoundLabelFollows(m.Msg)) boundLabel_.ControlChanged();
}

}  // namespace paint

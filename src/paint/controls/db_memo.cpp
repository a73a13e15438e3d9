/*
 * Joins a data-aware memo to its skin data and caption label. Bounds, parent and load changes move
 * the label along. Each message goes first to the shared memo skin handler, and the framework sees
 * it only when that handler does not take it.
 */
#include "paint/controls/db_memo.h"

#include "paint/controls/memo_skin.h"

namespace paint {

TsDBMemo::TsDBMemo(fw::TComponent* owner) : fw::TDBMemo(owner)
{
    skinData_.SetSkinSection("EDIT");
}

void TsDBMemo::SetBounds(int left, int top, int width, int height)
{
    fw::TDBMemo::SetBounds(left, top, width, height);
    boundLabel_.ControlChanged();
}

void TsDBMemo::SetParent(fw::TWinControl* parent)
{
    fw::TDBMemo::SetParent(parent);
    boundLabel_.ControlChanged();
}

void TsDBMemo::Loaded()
{
    fw::TDBMemo::Loaded();
    skinData_.Loaded();
    boundLabel_.ControlChanged();
}

void TsDBMemo::Dispatch(fw::TMessage& m)
{
    if (HandleMemoSkinMessage(*this, skinData_, m, true, false)) return;
    fw::TDBMemo::Dispatch(m);
    if (BoundLabelFollows(m.Msg)) boundLabel_.ControlChanged();
}

}  // namespace paint

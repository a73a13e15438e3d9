#pragma once

#include "fw/stdctrls/custom_edit.h"

namespace grid {

class TCustomGridEh;

// The single-line editor the grid shows over its current cell. It belongs to its grid and hands
// the keys that move between cells back to it.
class TInplaceEdit : public fw::TCustomEdit {
    FW_CLASS(TInplaceEdit, fw::TCustomEdit)
public:
    explicit TInplaceEdit(TCustomGridEh* grid);
    TCustomGridEh* Grid() const { return grid_; }

protected:
    void CreateParams(fw::TCreateParams& params) override;
    void Dispatch(fw::TMessage& message) override;

private:
    TCustomGridEh* grid_;
};

}  // namespace grid

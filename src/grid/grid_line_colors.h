#pragma once

#include "fw/classes/object.h"
#include "fw/graphics/color.h"

namespace grid {

// The colours of the grid lines. Every slot is clDefault until assigned; the grid resolves the
// defaults (its data and fixed line colours) from its own look.
class TGridLineColorsEh : public fw::TPersistent {
    FW_CLASS(TGridLineColorsEh, fw::TPersistent)
public:
    static constexpr fw::TColor kDefault = fw::clDefault;

    fw::TColor DataColor() const { return data_; }
    void SetDataColor(fw::TColor c) { data_ = c; }
    fw::TColor FixedColor() const { return fixed_; }
    void SetFixedColor(fw::TColor c) { fixed_ = c; }
    // The line after the last frozen cell and the line before the first contra cell.
    fw::TColor FrozenColor() const { return frozen_; }
    void SetFrozenColor(fw::TColor c) { frozen_ = c; }
    fw::TColor ContraColor() const { return contra_; }
    void SetContraColor(fw::TColor c) { contra_ = c; }

private:
    fw::TColor data_ = kDefault;
    fw::TColor fixed_ = kDefault;
    fw::TColor frozen_ = kDefault;
    fw::TColor contra_ = kDefault;
};

}  // namespace grid

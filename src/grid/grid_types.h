#pragma once

#include <string>

#include "base/error.h"
#include "fw/classes/set.h"

namespace grid {

// A cell of the grid: column X, row Y; (-1, -1) is no cell.
struct TGridCoord {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

// A block of cells, inclusive on every side.
struct TGridCellRangeEh {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TGridCellRangeEh&, const TGridCellRangeEh&) = default;
    bool Contains(int col, int row) const { return col >= Left && col <= Right && row >= Top && row <= Bottom; }
};

// What a cell is when it is drawn.
enum class TGridDrawStateItem { gdSelected, gdFocused, gdFixed };
using TGridDrawState = fw::TSet<TGridDrawStateItem>;
using enum TGridDrawStateItem;

// What the mouse is doing with the grid.
enum class TGridStateEh { grsNormal, grsSelecting, grsRowSizing, grsColSizing, grsRowMoving, grsColMoving };
using enum TGridStateEh;

// The core's behaviour flags; the positions are the bits of the stored 16-bit set.
enum class TGridCoreOptionEh {
    gcoFixedVertLine,
    gcoFixedHorzLine,
    gcoVertLine,
    gcoHorzLine,
    gcoRangeSelect,
    gcoDrawFocusSelected,
    gcoRowSizing,
    gcoColSizing,
    gcoRowMoving,
    gcoColMoving,
    gcoEditing,
    gcoTabs,
    gcoRowSelect,
    gcoAlwaysShowEditor,
    gcoThumbTracking,
};
using TGridCoreOptionsEh = fw::TSet<TGridCoreOptionEh>;
using enum TGridCoreOptionEh;
inline constexpr TGridCoreOptionsEh kDefaultCoreOptions{gcoFixedVertLine, gcoFixedHorzLine, gcoVertLine,
                                                         gcoHorzLine, gcoRangeSelect};

// Directions of the automatic scrolling while the mouse selects outside the view.
enum class TGridScrollDirectionEh { sdLeft, sdRight, sdUp, sdDown };
using TGridScrollDirectionsEh = fw::TSet<TGridScrollDirectionEh>;
using enum TGridScrollDirectionEh;

// Misuse of the grid: a bad index or count. The texts are fixed.
class EInvalidGridOperationEh : public base::Error {
public:
    explicit EInvalidGridOperationEh(const std::string& message) : base::Error(message) {}
};

inline constexpr const char* kGridIndexOutOfRange = "Grid index out of range";
inline constexpr const char* kFixedColTooBig = "Fixed column count must be less than column count";
inline constexpr const char* kFixedRowTooBig = "Fixed row count must be less than row count";
inline constexpr const char* kNegativeContraCols = "FContraColCount can not be negative.";
inline constexpr const char* kNegativeContraRows = "FContraRowCount can not be negative.";

}  // namespace grid

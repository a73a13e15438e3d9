/*
 * Option, operation, selection and scroll-bar enums for the data-bound grid, each paired with an
 * fw::TSet type. TColCellParamsEh is the record the cell painter fills with a cell's defaults,
 * passes to the grid and column OnGetCellParams handlers, and then draws from.
 */
#pragma once

#include <functional>
#include <string>

#include "fw/classes/alignment.h"
#include "fw/classes/set.h"
#include "fw/graphics/color.h"
#include "fw/graphics/font.h"
#include "grid/grid_types.h"

namespace grid {

class TColumnEh;

// The data-bound grid's options; the positions are the bits of the stored 16-bit set.
enum class TDBGridOption {
    // Inserting or reordering entries shifts the bit of every entry after it, which changes how
    // existing stored sets read.
    dgEditing,
    dgAlwaysShowEditor,
    dgTitles,
    dgIndicator,
    dgColumnResize,
    dgColLines,
    dgRowLines,
    dgTabs,
    dgRowSelect,
    dgAlwaysShowSelection,
    dgConfirmDelete,
    dgCancelOnExit,
    dgMultiSelect,
};
using TDBGridOptions = fw::TSet<TDBGridOption>;
using enum TDBGridOption;
// The options a new grid starts with; dgRowSelect, dgMultiSelect and dgAlwaysShowSelection are
// off.
inline constexpr TDBGridOptions kDefaultDBGridOptions{dgEditing,   dgTitles, dgIndicator,     dgColumnResize,
                                                      dgColLines,  dgRowLines, dgTabs,        dgConfirmDelete,
                                                      dgCancelOnExit};

// The extended options; the positions are the bits of the stored 32-bit set.
enum class TDBGridEhOption {
    dghFixed3D,
    dghFrozen3D,
    dghFooter3D,
    dghData3D,
    dghResizeWholeRightPart,
    dghHighlightFocus,
    dghClearSelection,
    dghFitRowHeightToText,
    dghAutoSortMarking,
    dghMultiSortMarking,
    dghEnterAsTab,
    dghTraceColSizing,
    dghIncSearch,
    dghPreferIncSearch,
    dghRowHighlight,
    dghDblClickOptimizeColWidth,
    dghDialogFind,
    dghRecordMoving,
};
using TDBGridEhOptions = fw::TSet<TDBGridEhOption>;
using enum TDBGridEhOption;
inline constexpr TDBGridEhOptions kDefaultDBGridEhOptions{dghFixed3D, dghHighlightFocus, dghClearSelection,
                                                          dghDialogFind};

enum class TDBGridEhAllowedOperation { alopInsertEh, alopUpdateEh, alopDeleteEh, alopAppendEh };
using TDBGridEhAllowedOperations = fw::TSet<TDBGridEhAllowedOperation>;
using enum TDBGridEhAllowedOperation;

enum class TDBGridEhEditAction { geaCutEh, geaCopyEh, geaPasteEh, geaDeleteEh, geaSelectAllEh };
using TDBGridEhEditActions = fw::TSet<TDBGridEhEditAction>;
using enum TDBGridEhEditAction;

// gstNon means no multi-selection; the painter tests for it before applying row highlighting.
enum class TDBGridEhSelectionType { gstNon, gstRecordBookmarks, gstRectangle, gstColumns, gstAll };
using TDBGridEhAllowedSelections = fw::TSet<TDBGridEhSelectionType>;
using enum TDBGridEhSelectionType;

enum class TScrollBarVisibleModeEh { sbAlwaysShowEh, sbNeverShowEh, sbAutoShowEh };
using enum TScrollBarVisibleModeEh;

// What a cell is drawn with; handed to OnGetCellParams of the grid and of the column.
struct TColCellParamsEh {
    TColumnEh* Column = nullptr;
    // A grid column that counts indicator columns, for example the number of indicator columns
    // plus the data column index.
    int Col = 0;
    int Row = 0;
    TGridDrawState State;
    // Points at a font the painting code owns for the duration of the call, so handlers may change
    // it without affecting the column.
    fw::TFont* Font = nullptr;
    fw::TAlignment Alignment = fw::taLeftJustify;
    fw::TColor Background = fw::clWindow;
    // Arrives holding the column's display text; handlers may replace what is drawn.
    std::string Text;
    int ImageIndex = -1;
    int CheckboxState = 0;  // 0 unchecked, 1 checked, 2 greyed
};

}  // namespace grid

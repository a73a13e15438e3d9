#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fw/graphics/image_list.h"
#include "fw/menus/popup_menu.h"
#include "grid/cell_text.h"
#include "grid/columns.h"
#include "grid/custom_grid.h"
#include "grid/db_grid_types.h"
#include "grid/grid_data_link.h"
#include "grid/grid_selection.h"

namespace fw {
class TDataSource;
class TDataSet;
class TField;
}  // namespace fw

namespace grid {

class TCustomDBGridEh;

using TDBGridEhNotifyEvent = std::function<void(TCustomDBGridEh* grid)>;
using TDBGridEhColumnEvent = std::function<void(TCustomDBGridEh* grid, TColumnEh* column)>;
using TDBGridEhGetCellParamsEvent =
    std::function<void(TCustomDBGridEh* grid, TColumnEh* column, TColCellParamsEh& params)>;
using TDBGridEhDrawColumnCellEvent = std::function<void(TCustomDBGridEh* grid, const fw::TRect& rect, int dataCol,
                                                        TColumnEh* column, TGridDrawState state)>;

// The core grid turned into a view of a record source. Through its data link it sees a window
// of consecutive records (the link's buffer); the data rows show exactly those records, the
// current row stays on the data set's current record, and the vertical scroll bar follows the
// record position. The data rows never scroll inside the grid: the data set moves instead.
class TCustomDBGridEh : public TCustomGridEh {
    FW_CLASS(TCustomDBGridEh, TCustomGridEh)
public:
    explicit TCustomDBGridEh(fw::TComponent* owner);
    ~TCustomDBGridEh() override;

    fw::TDataSource* DataSource() const;
    void SetDataSource(fw::TDataSource* source);
    TGridDataLinkEh* DataLink() { return &link_; }
    const TGridDataLinkEh* DataLink() const { return &link_; }
    fw::TDataSet* DataSet() const;

    TDBGridOptions Options() const { return options_; }
    void SetOptions(TDBGridOptions options);
    TDBGridEhOptions OptionsEh() const { return optionsEh_; }
    void SetOptionsEh(TDBGridEhOptions options);
    TDBGridEhAllowedOperations AllowedOperations = {alopInsertEh, alopUpdateEh, alopDeleteEh, alopAppendEh};
    TDBGridEhEditActions EditActions;
    TDBGridEhAllowedSelections AllowedSelections = {gstRecordBookmarks, gstRectangle, gstColumns, gstAll};
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on);
    bool DefaultDrawing = true;

    // Columns and titles.
    TDBGridColumnsEh* Columns() { return &columns_; }
    const TDBGridColumnsEh* Columns() const { return &columns_; }
    TColumnDefValuesEh* ColumnDefValues() { return &defValues_; }
    const TColumnDefValuesEh* ColumnDefValues() const { return &defValues_; }
    // The visible columns in display order; data column i is core column IndicatorCols + i
    // among all columns.
    const std::vector<TColumnEh*>& VisibleColumns() const { return visibleColumns_; }
    int IndicatorCols() const { return indicatorCols_; }
    int TitleRows() const { return titleRows_; }
    // The column shown in core column `col`; null for the indicator and outside.
    TColumnEh* ColumnAt(int col) const;
    int CoreColOf(const TColumnEh* column) const;
    // The current column (null without one) and its index in Columns.
    TColumnEh* SelectedColumn() const { return ColumnAt(Col()); }
    int SelectedIndex() const;
    void SetSelectedIndex(int index);
    fw::TField* SelectedField() const;

    int FrozenCols() const { return frozenCols_; }
    void SetFrozenCols(int count);
    const fw::TFont& TitleFont() const { return titleFont_; }
    fw::TFont* TitleFontToChange() { return &titleFont_; }
    fw::TFont* FooterFont() { return &footerFont_; }
    fw::TColor FooterColor() const { return footerColor_; }
    void SetFooterColor(fw::TColor c);
    int FooterRowCount() const { return footerRows_; }
    void SetFooterRowCount(int count);
    int TitleHeight() const { return titleHeight_; }
    void SetTitleHeight(int h);
    int TitleLines() const { return titleLines_; }
    void SetTitleLines(int n);
    int VTitleMargin() const { return vTitleMargin_; }
    void SetVTitleMargin(int m);
    bool UseMultiTitle() const { return useMultiTitle_; }
    void SetUseMultiTitle(bool on);
    int RowHeight() const { return rowHeight_; }
    void SetRowHeight(int h);
    int RowLines() const { return rowLines_; }
    void SetRowLines(int n);
    bool AutoFitColWidths() const { return autoFit_; }
    void SetAutoFitColWidths(bool on);
    int MinAutoFitWidth() const { return minAutoFitWidth_; }
    void SetMinAutoFitWidth(int w);
    fw::TImageList* TitleImages = nullptr;
    bool SortLocal = false;
    fw::TColor OddRowColor() const { return oddRowColor_ == fw::clDefault ? Color() : oddRowColor_; }
    void SetOddRowColor(fw::TColor c);
    fw::TColor EvenRowColor() const { return evenRowColor_ == fw::clDefault ? Color() : evenRowColor_; }
    void SetEvenRowColor(fw::TColor c);
    // The columns carrying a sort marker, in sort order.
    const std::vector<TColumnEh*>& SortMarkedColumns() const { return sortMarked_; }

    // The indicator column's title cell: a drop-down sign, moved while pressed as a button.
    struct TDBGridEhIndicatorTitle {
        bool ShowDropDownSign = false;
        bool TitleButton = false;
        // The pressed title opens the run's shared menu; items of DropdownMenu follow it.
        bool UseGlobalMenu = true;
        fw::TPopupMenu* DropdownMenu = nullptr;
    } IndicatorTitle;
    bool IndicatorTitlePressed() const { return indicatorTitlePressed_; }
    void SetIndicatorTitlePressed(bool on);
    // The title held down as a button (drawn sunken, its text a pixel right and down); null for none.
    TColumnEh* PressedTitle() const { return pressedTitle_; }
    void SetPressedTitle(TColumnEh* column);

    // Scroll bars and selection.
    TDBGridEhScrollBar* HorzScrollBar() { return &horzBar_; }
    TVertDBGridEhScrollBar* VertScrollBar() { return &vertBar_; }
    TDBGridEhSelection* Selection() { return &selection_; }
    const TDBGridEhSelection* Selection() const { return &selection_; }
    TBookmarkListEh* SelectedRows() { return &selection_.Rows(); }

    // For the other parts of the grid.
    int PageRows() const { return FullyVisibleRows(); }
    int DataRowOf(int activeRecord) const { return titleRows_ + activeRecord; }
    void DropSelection();
    void RefreshVertScrollBar();
    // Attaches an outside bar to one of the bar settings (null detaches); see ExtScrollBar.
    void AttachExtScrollBar(TDBGridEhScrollBar& setting, fw::TScrollBar* bar);
    void RebuildRowBuffer();
    void SyncCurrentRow();
    // Runs the column layout now, or at the end of the outermost lock.
    void LayoutChanged();
    void BeginLayout();
    void EndLayout();
    bool LayoutLocked() const { return layoutLock_ > 0; }
    // Grid-wide updates (the painter highlights only row selections while one runs).
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate() { if (updateCount_ > 0) --updateCount_; }
    int UpdateCount() const { return updateCount_; }
    // The indicator glyph shown for the data set's present state.
    int IndicatorGlyphFor(bool current, bool selected) const;
    // The row that last showed the current-record glyph.
    int IndicatorRow() const { return indicatorRow_; }
    bool IncSearching() const { return incSearching_; }
    // The text typed so far in an incremental search (painted over the current cell).
    const std::string& IncSearchText() const { return incSearchText_; }
    void SetIncSearch(bool on, std::string text = {});

    // Notices from the link.
    void LinkActive(bool active);
    void DataChanged();
    void Scroll(int distance);
    void RecordChanged(fw::TField* field);
    void LinkLayoutChanged();
    void EditingChanged();
    void UpdateData();
    void FocusField(fw::TField* field);
    void ColumnsRefresh();
    // A column changed (null: all of them).
    void ColumnChanged(TColumnEh* column);
    void SortMarkerChanged(TColumnTitleEh* title, TSortMarkerEh old);
    void ColumnGone(const fw::TCollectionItem* column);

    // Text metrics for the layout (the screen's when the window does not exist yet).
    int TextHeightOf(const fw::TFont& font, int* externalLeading = nullptr);
    int TextWidthOf(const fw::TFont& font, std::string_view text);
    int CharWidthOf(const fw::TFont& font, int* overhang = nullptr);

    // The cell painter's text room and the flat look's margins.
    int TitleMargin() const { return Flat() ? 2 : 4; }

    TDBGridEhGetCellParamsEvent OnGetCellParams;
    TDBGridEhDrawColumnCellEvent OnDrawColumnCell;
    TDBGridEhColumnEvent OnTitleClick;
    TDBGridEhColumnEvent OnCellClick;
    TDBGridEhNotifyEvent OnSelectionChanged;
    TDBGridEhNotifyEvent OnSortMarkingChanged;

    TDBGridEhNotifyEvent OnColWidthsChanged;
    std::function<void(TCustomDBGridEh* grid, int from, int to)> OnColumnMoved;
    TDBGridEhNotifyEvent OnColEnter;
    TDBGridEhNotifyEvent OnColExit;
    TDBGridEhColumnEvent OnTitleBtnClick;

    // Opens the find dialog for this grid (Ctrl+F under dghDialogFind).
    void ShowFindDialog();
    // Ctrl+Delete: asks (under dgConfirmDelete) and deletes the current or the selected records.
    void DeleteRecordsByUser();
    // Makes data column `coreCol` current; with a direction, hidden columns are stepped over.
    void SelectColumn(int coreCol, int direction = 0);
    // Incremental search (dghIncSearch): the next or previous record starting with the text.
    void IncSearchNext(bool backward);
    void EndIncSearch();
    // Fits a column's width to its title and the records shown (double click on its boundary).
    void FitColumnWidth(TColumnEh* column);
    // Whether a pressed data row is being followed by the pointer.
    bool Tracking() const { return tracking_; }

protected:
    void DrawCell(int col, int row, const fw::TRect& rect, TGridDrawState state) override;
    void VertScrollRequest(int code, int pos) override;
    void HorzScrollRequest(int code, int pos) override;
    bool HasOutsideHorzBar() const override { return horzBar_.ExtScrollBar() != nullptr; }
    void SetOutsideHorzBar(int max, int pos) override;
    void KeyDown(unsigned short& key, fw::TShiftState shift) override;
    void KeyPress(char32_t& key) override;
    bool MouseWheelSteps(int steps, fw::TShiftState shift) override;
    unsigned DialogCode() override;
    void MouseDown(fw::TMouseButton button, fw::TShiftState shift, int x, int y) override;
    void MouseMove(fw::TShiftState shift, int x, int y) override;
    void MouseUp(fw::TMouseButton button, fw::TShiftState shift, int x, int y) override;
    void TimerFired(std::uintptr_t id) override;
    void CancelMouseMode() override;
    bool ShowsSizingLine() const override;
    void CalcSizingState(int x, int y, TGridStateEh& state, int& index, int& sizingPos, int& sizingOfs) override;
    void CreateParams(fw::TCreateParams& params) override;
    void CreateWnd() override;
    void Dispatch(fw::TMessage& message) override;
    void Resize() override;
    bool SelectCell(int col, int row) override;
    void ColumnMoved(int from, int to) override;
    void ColWidthsChanged() override;
    void FocusGained() override;
    void FocusLost() override;
    void Notification(fw::TComponent* component, fw::TOperation operation) override;
    void Loaded() override;

    // The in-place editor edits the current column's field.
    bool CanEditShow() override;
    std::string GetEditText(int col, int row) override;
    void SetEditText(int col, int row, const std::string& text) override;

    // Pieces of the cell painter.
    virtual void DrawIndicatorCell(int row, const fw::TRect& rect, TGridDrawState state);
    virtual void DrawTitleCell(int dataCol, TColumnEh* column, const fw::TRect& rect, TGridDrawState state);
    virtual void DrawDataCell(int dataCol, TColumnEh* column, int row, const fw::TRect& rect, TGridDrawState state);
    virtual void GetCellParams(TColumnEh* column, TColCellParamsEh& params);

    // Whether the grid (or its editor) has the keyboard focus.
    bool HasFocusForPaint() const;

private:
    friend class TDBGridColumnsEh;
    void RunLayout();
    void InternalLayout();
    void ApplyOptionsToCore();
    void ApplyColumnWidths();
    void AutoFitWidths();
    int DataRowHeight();
    void Draw3DFrame(const fw::TRect& rect, fw::TColor background, bool sunken);
    void UpdateSortList();
    bool HighlightDataCell(int dataCol, TColumnEh* column, int row, TGridDrawState& state, bool& currentLook);
    void InvalidateRowFull(int row);
    // Pieces of the key and mouse handling.
    bool RowKeys(unsigned short key, fw::TShiftState shift);
    bool CtrlKeys(unsigned short key, fw::TShiftState shift);
    void TabKey(bool back);
    void StepRecords(int distance);
    bool CanSelectRecords() const;
    void SelectRecordsBack(int distance);
    void SelectRecordsToEnd(bool last);
    // Where a press selects whole columns or records (multi-selection only), and its cursor.
    enum class SelectZone { None, Columns, Records };
    SelectZone SelectZoneAt(int x, int y);
    bool SetSelectionCursor();
    void SelectColumnsTo(int col);
    void StepSelectingRecords(int distance);
    void CopyFromRowAbove();
    bool IncSearchKey(unsigned short key, fw::TShiftState shift);
    bool IncSearchFor(const std::string& text, bool includeCurrent, bool backward);
    void RestartIncSearchTimer();
    void TrackPointer(int x, int y);
    void StopTracking();
    void ShowIndicatorTitleMenu();
    void ExtScrollBarGone(fw::TComponent* component);

    TGridDataLinkEh link_;
    TDBGridOptions options_ = kDefaultDBGridOptions;
    TDBGridEhOptions optionsEh_ = kDefaultDBGridEhOptions;
    bool readOnly_ = false;
    TDBGridColumnsEh columns_;
    TColumnDefValuesEh defValues_;
    std::vector<TColumnEh*> visibleColumns_;
    std::vector<TColumnEh*> sortMarked_;
    int indicatorCols_ = 1;
    int titleRows_ = 1;
    int frozenCols_ = 0;
    fw::TFont titleFont_;
    fw::TFont footerFont_;
    fw::TColor footerColor_ = fw::clWindow;
    int footerRows_ = 0;
    int titleHeight_ = 0;
    int titleLines_ = 0;
    int vTitleMargin_ = 10;
    bool useMultiTitle_ = false;
    int rowHeight_ = 0;
    int rowLines_ = 0;
    bool autoFit_ = false;
    int minAutoFitWidth_ = 0;
    fw::TColor oddRowColor_ = fw::clDefault;
    fw::TColor evenRowColor_ = fw::clDefault;
    int titleRowHeight_ = 0;
    bool wordWrapPossible_ = false;
    TDBGridEhScrollBar horzBar_;
    TVertDBGridEhScrollBar vertBar_;
    TDBGridEhSelection selection_;
    // What the window's vertical bar was last given, and the record position it followed.
    struct VertBarValues {
        int Min = 0, Max = 1, Page = 2, Pos = 0;
        int RecordPos = 0;
        bool Shown = false;
        TScrollBarVisibleModeEh Mode = sbAutoShowEh;
        bool Set = false;
    } vertValues_;
    bool ignoreThumbPosition_ = false;
    int layoutLock_ = 0;
    bool layoutPending_ = false;
    bool inLinkLayout_ = false;
    bool inDataChanged_ = false;
    int updateCount_ = 0;
    int indicatorRow_ = -1;
    bool incSearching_ = false;
    std::string incSearchText_;
    bool syncingTitleFont_ = false;
    std::string editText_;
    bool indicatorTitlePressed_ = false;
    TColumnEh* pressedTitle_ = nullptr;
    // The mouse: the press point, a data row followed by the pointer, its auto-scroll timer.
    fw::TPoint pressPoint_{0, 0};
    bool tracking_ = false;
    int trackInterval_ = -1;
    int trackStep_ = 0;
    int trackColStep_ = 0;
    bool titlePressedLeft_ = false;
    // A drag over the indicator gives each record passed over the pressed record's state; a drag
    // over the upper title part selects the columns from the pressed one to the pointer's.
    bool rowSelecting_ = false;
    bool rowSelectOn_ = true;
    int colSelectAnchor_ = -1;
    bool colSelecting_ = false;
    int colSelectTo_ = -1;
    bool sizingPressed_ = false;
    bool incTimerOn_ = false;
};

// The grid as a form places it.
class TDBGridEh : public TCustomDBGridEh {
    FW_CLASS(TDBGridEh, TCustomDBGridEh, "AllowedOperations", "AllowedSelections", "AutoFitColWidths", "Color",
             "ColumnDefValues", "Columns", "DataSource", "DefaultDrawing", "EditActions", "Flat", "Font",
             "FooterColor", "FooterFont", "FooterRowCount", "FrozenCols", "HorzScrollBar", "MinAutoFitWidth",
             "Options", "OptionsEh", "ReadOnly", "RowHeight", "RowLines", "SortLocal", "TitleFont", "TitleHeight",
             "TitleImages", "TitleLines", "UseMultiTitle", "VertScrollBar", "VTitleMargin")
public:
    explicit TDBGridEh(fw::TComponent* owner) : TCustomDBGridEh(owner) {}
};

}  // namespace grid

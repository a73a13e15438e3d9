/*
 * Paints every cell of the data-bound grid: DrawCell sorts each cell by position into a footer,
 * indicator, title or data cell and hands it to the matching Draw method. Data and indicator cells
 * that show a buffered record borrow it for the call through ActiveRecordScope, so the fields,
 * display text and bookmark read that row, and the previous active record comes back when the cell
 * is done. The colours come from the column, the alternating row colours, the grid and column
 * OnGetCellParams handlers, and then the selection and focus rules in HighlightDataCell.
 * Draw3DFrame draws the optional raised or sunken edge last, over the full cell rectangle.
 */
#include <algorithm>

#include "fw/data/data_set.h"
#include "grid/db_grid.h"
#include "grid/grid_state.h"
#include "grid/lighten_color.h"
#include "plat/gdi/gdi_constants.h"

namespace grid {

namespace {

// Background for indicator and title cells that fall in the current selection; selected titles
// also get white text.
constexpr fw::TColor kFixedHighlight = 0x404040;  // RGB 64, 64, 64
constexpr fw::TColor kWhiteColor = 0xFFFFFF;

// Moves all four sides inward by the given amount; the 3D styles use 1 so that content stays clear
// of the frame drawn over the full rectangle.
fw::TRect shrink(fw::TRect r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

// Makes another buffered record the one fields read, and puts the current one back.
class ActiveRecordScope {
public:
    // The current record is saved before the switch so the destructor can restore it on every way
    // out of the calling method, early returns included.
    ActiveRecordScope(TGridDataLinkEh& link, int record) : link_(link), saved_(link.ActiveRecord())
    {
        link_.SetActiveRecord(record);
    }
    ~ActiveRecordScope() { link_.SetActiveRecord(saved_); }
    // Copying is disabled so that the restore can only happen once.
    ActiveRecordScope(const ActiveRecordScope&) = delete;
    ActiveRecordScope& operator=(const ActiveRecordScope&) = delete;

private:
    TGridDataLinkEh& link_;
    int saved_;
};

}  // namespace

// HighlightDataCell and DrawDataCell both decide focus-dependent colours through this one test.
bool TCustomDBGridEh::HasFocusForPaint() const { return GridFocused(); }

// The dataset state is tested before current and selected, so in edit or insert state the call
// always gets the edit or insert glyph. In browse state a non-current row gets -1, which means no
// glyph.
int TCustomDBGridEh::IndicatorGlyphFor(bool current, bool selected) const
{
    fw::TDataSet* dataSet = link_.DataSet();
    const fw::TDataSetState state = dataSet ? dataSet->State() : fw::dsInactive;
    if (state == fw::dsEdit) return int(igEdit);
    if (state == fw::dsInsert) return int(igInsert);
    if (state != fw::dsBrowse) return int(igArrow);
    if (!current) return -1;
    if (selected) return int(igSelectedArrow);
    if (incSearching_) return int(igSearchArrow);
    return int(igArrow);
}

void TCustomDBGridEh::SetIndicatorTitlePressed(bool on)
{
    // Setting the same value again does nothing and causes no repaint.
    if (on == indicatorTitlePressed_) return;
    indicatorTitlePressed_ = on;
    // The indicator title is the top-left cell, so it is repainted only when an indicator column
    // and a title row both exist.
    if (indicatorCols_ > 0 && titleRows_ > 0) InvalidateCell(0, 0);
}

void TCustomDBGridEh::SetPressedTitle(TColumnEh* column)
{
    if (column == pressedTitle_) return;
    // Both the column losing the pressed look and the one gaining it are repainted so their
    // captions move by one pixel. A null entry on either side is skipped.
    for (TColumnEh* c : {pressedTitle_, column})
        if (c && titleRows_ > 0) InvalidateCell(CoreColOf(c), 0);
    pressedTitle_ = column;
}

void TCustomDBGridEh::Draw3DFrame(const fw::TRect& rect, fw::TColor background, bool sunken)
{
    fw::TCanvas& c = *Canvas();
    // The sunken edge marks a selected or pressed cell; every other cell gets the raised edge.
    const plat::UINT edge = sunken ? plat::BDR_SUNKENINNER : plat::BDR_RAISEDINNER;
    if (Flat()) {
        // The bottom and right borders take the cell's colour; the edge shows at top and left
        // (right-to-left layout: the bottom and left ones, top and right).
        c.Pen()->SetColor(background);
        const bool mirrored = RightToLeftLayout();
        // In left-to-right layout the line runs along the bottom and up the right side. Mirrored
        // layout uses the left side instead.
        const int inner = mirrored ? rect.left : rect.right - 1;
        const int outer = mirrored ? rect.right - 1 : rect.left;
        const fw::TPoint line[] = {{outer, rect.bottom - 1}, {inner, rect.bottom - 1}, {inner, rect.top - 1}};
        c.Polyline(line);
        // Only the top and left edges are drawn over the line, so a flat cell shows a one-sided
        // bevel.
        DrawCellEdge(rect, edge, plat::BF_LEFT | plat::BF_TOP);
    } else {
        DrawCellEdge(rect, edge, plat::BF_RECT);
    }
}

void TCustomDBGridEh::DrawCell(int col, int row, const fw::TRect& rect, TGridDrawState state)
{
    fw::TCanvas& c = *Canvas();
    // While loading, the cell is only filled with the grid colour, so nothing reads columns or
    // records that are half set up.
    if (Loading()) {
        c.Brush()->SetColor(Color());
        c.FillRect(rect);
        return;
    }
    const bool indicator = col < indicatorCols_;
    // This test comes before the indicator test, so footer rows are drawn as footer even in the
    // indicator columns.
    if (row >= CellRows()) {
        // Footer rows: their own colour (sums are not kept here).
        c.Brush()->SetColor(footerColor_);
        c.FillRect(rect);
        if (optionsEh_.Contains(dghFooter3D)) Draw3DFrame(rect, footerColor_, false);
        return;
    }
    if (indicator) {
        DrawIndicatorCell(row, rect, state);
        return;
    }
    TColumnEh* column = ColumnAt(col);
    // Columns with no TColumnEh behind them get a plain fill: the fixed colour in title rows and
    // the grid colour elsewhere.
    if (!column) {
        c.Brush()->SetColor(row < titleRows_ ? FixedColor() : Color());
        c.FillRect(rect);
        return;
    }
    // Maps a grid column to a column index. For example, with one indicator column, grid column 3
    // is data column 2.
    const int dataCol = col - indicatorCols_;
    if (row < titleRows_) DrawTitleCell(dataCol, column, rect, state);
    else DrawDataCell(dataCol, column, row, rect, state);
}

void TCustomDBGridEh::DrawIndicatorCell(int row, const fw::TRect& rect, TGridDrawState state)
{
    fw::TCanvas& c = *Canvas();
    // Fixed cells get the 3D frame only when dghFixed3D is set. The content then shrinks by 1 and
    // the glyph sits 1 pixel from the edge instead of 2.
    const bool raised = state.Contains(gdFixed) && optionsEh_.Contains(dghFixed3D);
    const fw::TRect content = raised ? shrink(rect, 1) : rect;
    const int dx = raised ? 1 : 2;
    fw::TColor background = FixedColor();
    bool selected = false;
    TGridEhState* shared = TGridEhState::Get(this);
    if (row < titleRows_) {
        // A title row counts as selected only when the whole grid is selected.
        selected = selection_.SelectionType() == gstAll;
    } else if (link_.Active() && row - titleRows_ < link_.RecordCount()) {
        if (selection_.SelectionType() == gstAll) {
            selected = true;
        } else if (selection_.SelectionType() == gstRecordBookmarks) {
            // The bookmark check must read this row's bookmark, so the row's buffer slot (row
            // minus title rows) is made active for the lookup.
            ActiveRecordScope scope(link_, row - titleRows_);
            selected = selection_.Rows().RowSelected(DataSet()->GetBookmark());
        }
    }
    if (selected) background = kFixedHighlight;
    c.Brush()->SetColor(background);
    c.FillRect(content);
    if (row < titleRows_ && IndicatorTitle.ShowDropDownSign && shared) {
        const int shift = indicatorTitlePressed_ ? 1 : 0;
        // The drop-down sign is centred in the content. When pressed it moves one pixel down and
        // one pixel toward the reading direction.
        const int x = (content.left + content.right - kMarkerGlyphWidth) / 2 + (RightToLeftLayout() ? -shift : shift);
        const int y = (content.top + content.bottom - kMarkerGlyphHeight) / 2 + shift;
        shared->Picture(gpDropDown)->DrawTransparent(c, {x, y, x + kMarkerGlyphWidth, y + kMarkerGlyphHeight},
                                                      {0, 0, kMarkerGlyphWidth, kMarkerGlyphHeight},
                                                      shared->PictureTransparent(gpDropDown));
    }
    if (row >= titleRows_ && link_.Active()) {
        const bool current = row == Row();
        // IndicatorGlyphFor is asked only for the current row or a selected row; other rows stay
        // blank.
        const int glyph = current || selected ? IndicatorGlyphFor(current, selected) : -1;
        if (glyph >= 0 && shared) {
            // At the side of the rows, pointing at them.
            const bool mirrored = RightToLeftLayout();
            const int x = mirrored ? content.left + dx : content.right - kIndicatorGlyphWidth - dx;
            const int y = (content.top + content.bottom - kIndicatorGlyphHeight) / 2;
            (mirrored ? shared->MirroredIndicators() : shared->Indicators())->Draw(&c, x, y, glyph);
        }
        // Remembers which grid row last received the current-row indicator.
        if (current) indicatorRow_ = row;
    }
    if (raised) Draw3DFrame(rect, background, selected);
}

void TCustomDBGridEh::DrawTitleCell(int, TColumnEh* column, const fw::TRect& rect, TGridDrawState state)
{
    fw::TCanvas& c = *Canvas();
    // The 3D look for title cells follows the same rule as the indicator column.
    const bool raised = state.Contains(gdFixed) && optionsEh_.Contains(dghFixed3D);
    const fw::TRect content = raised ? shrink(rect, 1) : rect;
    TColumnTitleEh* title = column->Title();
    fw::TColor background = title->Color();
    c.SetFont(&title->Font());
    bool highlighted = selection_.SelectionType() == gstAll;
    // With column selection, only titles of columns in the selected list are highlighted, and the
    // whole-grid test above is replaced.
    if (selection_.SelectionType() == gstColumns) {
        const auto& cols = selection_.Columns();
        highlighted = std::find(cols.begin(), cols.end(), column) != cols.end();
    }
    if (highlighted) {
        background = kFixedHighlight;
        c.Font()->SetColor(kWhiteColor);
    }
    c.Brush()->SetColor(background);
    c.FillRect(content);

    fw::TRect textRect = content;
    const TSortMarkerEh marker = title->SortMarker();
    TGridEhState* shared = TGridEhState::Get(this);
    const bool mirrored = RightToLeftLayout();
    if (marker != smNoneEh && shared) {
        // The marker takes 16 pixels at the end of the text: its right, or its left in right-to-left layout.
        int room;
        // The min and max keep the text rectangle from turning inside out in cells narrower than
        // 16 pixels. For example, a content area of 0..100 gives text 0..84 with the marker at
        // 84..100, or text 16..100 with the marker at 0..16 when mirrored.
        if (mirrored) {
            textRect.left = std::min(textRect.right, textRect.left + 16);
            room = textRect.left - 16;
        } else {
            textRect.right = std::max(textRect.left, textRect.right - 16);
            room = textRect.right;
        }
        const TGridPictureEh picture = marker == smDownEh ? gpSortDown : gpSortUp;
        fw::TBitmap* bmp = shared->Picture(picture);
        const int x = room + (16 - kMarkerGlyphWidth) / 2;
        const int y = (content.top + content.bottom - kMarkerGlyphHeight) / 2;
        bmp->DrawTransparent(c, {x, y, x + kMarkerGlyphWidth, y + kMarkerGlyphHeight},
                             {0, 0, kMarkerGlyphWidth, kMarkerGlyphHeight}, shared->PictureTransparent(picture));
        // A number is shown next to the marker only when more than one column carries a sort
        // marker and this column has a positive sort position.
        if (sortMarked_.size() > 1 && title->SortIndex() > 0) {
            fw::TFont small;
            small.Assign(shared->SortIndexFont());
            small.SetColor(highlighted ? kWhiteColor : c.Font()->Color());
            fw::TFont saved;
            saved.Assign(*c.Font());
            c.SetFont(&small);
            const std::string index = std::to_string(title->SortIndex());
            const int w = c.TextWidth(index);
            // The digits are drawn only if more than 8 pixels of text remain after them. For
            // example, a 6-pixel "2" in a text area of 0..84 leaves 0..77 and is drawn at x=78.
            if (textRect.right - w - 1 > textRect.left + 8) {
                // A clear brush lets the digits sit on the already-filled background. The solid
                // style is restored afterwards for the drawing that follows.
                c.Brush()->SetStyle(fw::bsClear);
                if (mirrored) {
                    textRect.left += w + 1;
                    c.TextOut(textRect.left - w - 1, content.top, index);
                } else {
                    textRect.right -= w + 1;
                    c.TextOut(textRect.right + 1, content.top, index);
                }
                c.Brush()->SetStyle(fw::bsSolid);
            }
            // The caller's font is put back so the caption below uses the title font rather than
            // the small index font.
            c.SetFont(&saved);
        }
    }
    TCellTextEh how;
    how.Alignment = LayoutAlignment(title->Alignment());
    how.RightToLeft = UseRightToLeftReading();
    how.Layout = fw::tlTop;
    how.Dx = raised ? 1 : 2;
    // Text insets depend on whether the cell is framed and whether the grid is flat. The same pair
    // of formulas is used in DrawDataCell.
    how.Dy = raised ? (Flat() ? 0 : 1) : (Flat() ? 1 : 2);
    how.EndEllipsis = title->EndEllipsis();
    const bool pressed = column == pressedTitle_;
    // A pressed title shifts its caption one pixel right and down to look pushed in.
    if (pressed) {
        ++how.Dx;
        ++how.Dy;
    }
    std::string caption = title->Caption();
    // A valid title image replaces the caption altogether. Its x position follows the caption's
    // alignment.
    if (TitleImages && title->ImageIndex() >= 0 && title->ImageIndex() < TitleImages->Count()) {
        int x = textRect.left + how.Dx;
        if (how.Alignment == fw::taCenter) x = (textRect.left + textRect.right - TitleImages->Width()) / 2;
        else if (how.Alignment == fw::taRightJustify) x = textRect.right - TitleImages->Width() - how.Dx;
        TitleImages->Draw(&c, x, textRect.top + how.Dy, title->ImageIndex());
        caption.clear();
    }
    if (!caption.empty()) WriteTextEh(c, textRect, caption, how);
    // The frame is drawn last, over the full rectangle, and is sunken for highlighted or pressed
    // titles.
    if (raised) Draw3DFrame(rect, background, highlighted || pressed);
}

void TCustomDBGridEh::GetCellParams(TColumnEh* column, TColCellParamsEh& params)
{
    // The grid handler runs first, so the column handler sees its changes and has the final say.
    if (OnGetCellParams) OnGetCellParams(this, column, params);
    if (column->OnGetCellParams) column->OnGetCellParams(column, params);
}

// Returns whether a data cell gets selection colours. It also sets currentLook for the focused
// cell, or for the whole current row in row-select mode. The state parameter may gain gdSelected,
// and that change reaches the caller.
bool TCustomDBGridEh::HighlightDataCell(int dataCol, TColumnEh*, int row, TGridDrawState& state, bool& currentLook)
{
    const bool currentRow = row == Row();
    const bool currentCell = currentRow && indicatorCols_ + dataCol == Col();
    const bool rowSelect = options_.Contains(dgRowSelect);
    currentLook = currentCell || (rowSelect && currentRow);
    // A cell inside a multi-selection is always highlighted, but never with the current-cell look.
    if (selection_.SelectionType() != gstNon && selection_.DataCellSelected(dataCol)) {
        currentLook = false;
        return true;
    }
    bool focusCondition = HasFocusForPaint() && optionsEh_.Contains(dghHighlightFocus);
    // With dghRowHighlight and no multi-selection, the other cells of the current row are marked
    // selected. They are forced to highlight even when the grid lacks focus.
    if (optionsEh_.Contains(dghRowHighlight) && currentRow && !currentCell && selection_.SelectionType() == gstNon) {
        state.Include(gdSelected);
        focusCondition = true;
    }
    if (!(state.Contains(gdSelected) || (currentRow && rowSelect))) return false;
    // While updateCount_ is positive, highlighting is suppressed unless the grid is in row-select
    // mode.
    if (updateCount_ > 0 && !rowSelect) return false;
    return options_.Contains(dgAlwaysShowSelection) || focusCondition;
}

void TCustomDBGridEh::DrawDataCell(int dataCol, TColumnEh* column, int row, const fw::TRect& rect,
                                   TGridDrawState state)
{
    fw::TCanvas& c = *Canvas();
    const bool frozen = state.Contains(gdFixed);
    // Frozen columns follow dghFrozen3D and all other data cells follow dghData3D.
    const bool raised = frozen ? optionsEh_.Contains(dghFrozen3D) : optionsEh_.Contains(dghData3D);
    const fw::TRect content = raised ? shrink(rect, 1) : rect;
    // The column font is copied so that handlers changing params.Font cannot alter the column
    // itself.
    fw::TFont font;
    font.Assign(column->Font());
    TColCellParamsEh params;
    params.Column = column;
    params.Col = indicatorCols_ + dataCol;
    params.Row = row;
    params.State = state;
    params.Font = &font;
    params.Alignment = column->Alignment();
    params.Background = column->Color();
    const int record = row - titleRows_;
    const bool hasRecord = link_.Active() && record >= 0 && record < link_.RecordCount();
    // With no buffered record behind the row, the whole rectangle is filled with the column colour
    // and no frame is drawn.
    if (!hasRecord) {
        c.Brush()->SetColor(params.Background);
        c.FillRect(rect);
        return;
    }
    // Display text, sequence numbers and handlers all read this row's record until the method
    // returns.
    ActiveRecordScope scope(link_, record);
    fw::TDataSet* dataSet = DataSet();
    // Rows alternate colours only for columns left at the grid colour, on datasets that report
    // being sequenced. For example, if FirstRecord is 10 and this is buffer row 2, recNo is 13,
    // which is odd.
    if (params.Background == Color() && dataSet->IsSequenced()) {
        const int recNo = link_.FirstRecord() + record + 1;
        params.Background = recNo % 2 ? OddRowColor() : EvenRowColor();
    }
    params.Text = column->DisplayText();
    GetCellParams(column, params);

    bool currentLook = false;
    TGridDrawState drawState = state;
    const bool highlight = HighlightDataCell(dataCol, column, row, drawState, currentLook);
    if (highlight) {
        drawState.Include(gdSelected);
        TGridEhState* shared = TGridEhState::Get(this);
        // Blending the background with the highlight colour requires LuminateSelection and a
        // negative ScreenColors. Otherwise the focused selection uses the plain system highlight.
        const bool luminate = shared && shared->LuminateSelection && shared->ScreenColors < 0;
        const bool manyColours = !shared || shared->ScreenColors < 0;
        if (HasFocusForPaint()) {
            if (currentLook || !luminate) {
                params.Background = fw::clHighlight;
                font.SetColor(fw::clHighlightText);
            } else {
                params.Background = LightenColorEh(params.Background, fw::clHighlight, !frozen);
            }
        } else if (currentLook) {
            params.Background = fw::clBtnShadow;
            font.SetColor(fw::clHighlightText);
        } else {
            params.Background = manyColours ? LightenColorEh(params.Background, fw::clBtnShadow, false) : fw::clBtnFace;
        }
    }

    c.SetFont(&font);
    c.Brush()->SetColor(params.Background);
    if (DefaultDrawing) {
        TCellTextEh how;
        how.Alignment = LayoutAlignment(params.Alignment);
        how.RightToLeft = UseRightToLeftReading();
        how.Layout = column->Layout();
        how.Dx = raised ? 1 : 2;
        how.Dy = raised ? (Flat() ? 0 : 1) : (Flat() ? 1 : 2);
        how.EndEllipsis = column->EndEllipsis();
        how.MultiLine = column->WordWrap() && wordWrapPossible_;
        WriteTextEh(c, content, params.Text, how);
        // The typed prefix is marked only in the current cell during an incremental search that
        // has typed text.
        if (incSearching_ && row == Row() && indicatorCols_ + dataCol == Col() && !incSearchText_.empty()) {
            // The characters typed so far, black on the search colour, over the start of the text.
            TGridEhState* shared = TGridEhState::Get(this);
            const int typedWidth = c.TextWidth(incSearchText_);
            const int fullWidth = c.TextWidth(params.Text);
            int x = content.left + how.Dx;
            // The start of the text is estimated from the full text width and the alignment. The
            // mark is then clipped to the content, and nothing is drawn when clipping leaves no
            // width.
            if (how.Alignment == fw::taCenter) x = content.left + (content.right - content.left) / 2 - fullWidth / 2;
            else if (how.Alignment == fw::taRightJustify) x = content.right - fullWidth - 3;
            fw::TRect mark{std::max(x, int(content.left)), content.top, std::min(x + typedWidth, int(content.right)),
                           content.bottom};
            c.Font()->SetColor(0);
            c.Brush()->SetColor(shared ? shared->IncSearchColor() : kIncSearchColorEh);
            if (mark.right > mark.left) c.TextRect(mark, x, content.top + how.Dy, incSearchText_);
        }
    } else {
        // Without default drawing, only the background is filled and the text is left to
        // OnDrawColumnCell.
        c.FillRect(content);
    }
    // The handler gets drawState, which includes gdSelected whenever the cell was highlighted.
    if (OnDrawColumnCell) OnDrawColumnCell(this, content, dataCol, column, drawState);
    // No focus rectangle is drawn in row-select mode, where the row highlight already marks the
    // current row.
    if (DefaultDrawing && state.Contains(gdFocused) && HasFocusForPaint() && !options_.Contains(dgRowSelect))
        c.DrawFocusRect(content);
    // The frame uses the final background, so a highlighted cell's edge blends with its selection
    // colour. It is sunken for highlighted cells.
    if (raised) Draw3DFrame(rect, params.Background, highlight);
}

}  // namespace grid

// The core's keys: moving the current cell, extending the selection, Tab through the tab stops,
// and the editor keys.
#include <algorithm>

#include "grid/custom_grid.h"
#include "grid/inplace_edit.h"
#include "plat/message_codes.h"
#include "plat/virtual_keys.h"

namespace grid {

using namespace fw;

namespace {

// The next visible cell from `from` in direction `step` within [lo, hi]; `from` when none.
int NextVisible(const TGridExtentsEh& extent, int from, int step, int lo, int hi)
{
    // The walk starts one past `from` and skips cells of extent 0, which are hidden. Example: rows
    // 4 and 5 have height 0, from 3 and step 1, so 4 and 5 are passed over and 6 is returned.
    for (int i = from + step; i >= lo && i <= hi; i += step)
        if (extent(i) > 0) return i;
    // With no visible cell that way, `from` comes back, so the caller sees to == from and does
    // nothing.
    return from;
}

}  // namespace

void TCustomGridEh::KeyDown(unsigned short& pressed, TShiftState shift)
{
    // In right-to-left layout Left and Right swap here, so the cases below mean toward lower and
    // higher columns.
    const unsigned short key = LayoutArrowKey(pressed);
    TGridLayoutEh l = CalcLayout();
    bool rowSelect = options_.Contains(gcoRowSelect);
    bool ctrl = shift.Contains(ssCtrl);
    // Shift extends only with range selection on and editing off; the keys then move the anchor,
    // and the current cell stays.
    bool extend = shift.Contains(ssShift) && options_.Contains(gcoRangeSelect) && !options_.Contains(gcoEditing);
    TGridCoord from = extend ? anchor_ : current_;
    TGridCoord to = from;
    int lastCol = colCount_ - 1;
    int lastRow = rowCount_ - 1;
    // A page is the count of fully visible scrollable rows, at least 1. Example: FirstScrollCell 3
    // and LastFullCell 12 give 10.
    int page = std::max(1, l.Vert.LastFullCell - l.Vert.FirstScrollCell + 1);
    switch (key) {
    case plat::VK_UP: to.Y = NextVisible(l.Vert.CellExtent, from.Y, -1, fixedRows_, lastRow); break;
    case plat::VK_DOWN: to.Y = NextVisible(l.Vert.CellExtent, from.Y, 1, fixedRows_, lastRow); break;
    case plat::VK_LEFT:
        // With row selection the whole row is selected, so Left and Right scroll the view instead
        // of moving to another column.
        if (rowSelect) {
            HorzScrollRequest(plat::SB_LINELEFT, 0);
            return;
        }
        to.X = ctrl ? fixedCols_ : NextVisible(l.Horz.CellExtent, from.X, -1, fixedCols_, lastCol);
        break;
    case plat::VK_RIGHT:
        if (rowSelect) {
            HorzScrollRequest(plat::SB_LINERIGHT, 0);
            return;
        }
        to.X = ctrl ? lastCol : NextVisible(l.Horz.CellExtent, from.X, 1, fixedCols_, lastCol);
        break;
    case plat::VK_PRIOR:
        to.Y = ctrl ? l.Vert.FirstScrollCell : std::max(fixedRows_, from.Y - page);
        // Plain PgUp also scrolls the view one page, never above the first data row.
        if (!ctrl) SetFirstVisible(topLeft_.X, std::max(fixedRows_, topLeft_.Y - page));
        break;
    case plat::VK_NEXT:
        to.Y = ctrl ? l.Vert.LastFullCell : std::min(lastRow, from.Y + page);
        // The first visible row is capped at LargestFirstCell, so paging down leaves no empty
        // space past the last row.
        if (!ctrl) SetFirstVisible(topLeft_.X, std::min(LargestFirstCell(l.Vert), topLeft_.Y + page));
        break;
    case plat::VK_HOME:
        // Home (End) goes to the first (last) data column; Ctrl or row selection also takes it to
        // the first (last) data row.
        if (ctrl || rowSelect) to.Y = fixedRows_;
        if (!rowSelect) to.X = fixedCols_;
        break;
    case plat::VK_END:
        if (ctrl || rowSelect) to.Y = lastRow;
        if (!rowSelect) to.X = lastCol;
        break;
    case plat::VK_TAB: {
        // Tab is left alone unless gcoTabs is on, and also with row selection or Alt held.
        if (!options_.Contains(gcoTabs) || rowSelect || shift.Contains(ssAlt)) return;
        bool back = shift.Contains(ssShift);
        TGridCoord c = current_;
        // Round the columns with a tab stop, wrapping to the next or previous row.
        for (int guard = 0; guard < colCount_ * 2 + 2; ++guard) {
            if (back) {
                if (--c.X < fixedCols_) {
                    c.X = lastCol;
                    // Tabbing back past the first data cell stops there instead of wrapping to the
                    // end.
                    if (--c.Y < fixedRows_) return;
                }
            } else if (++c.X > lastCol) {
                c.X = fixedCols_;
                if (++c.Y > lastRow) return;
            }
            // Coming back to the start cell means no other tab stop exists.
            if (c == current_) return;
            // A zero-width column is hidden, so it is passed over even with a tab stop.
            if (ColTabStops(c.X) && ColWidths(c.X) > 0) {
                MoveCurrent(c.X, c.Y, true, true);
                return;
            }
        }
        return;
    }
    case plat::VK_RETURN:
        // With gcoAlwaysShowEditor the editor stays open, so Enter does nothing.
        if (!options_.Contains(gcoAlwaysShowEditor)) {
            if (editorShown_)
                HideEditor();
            else
                ShowEditor();
        }
        return;
    case plat::VK_F2:
        ShowEditor();
        // F2 puts the caret after the editor's text.
        if (editor_ && editor_->HandleAllocated()) editor_->SetSelStart(int(editor_->Text().size()));
        return;
    case plat::VK_ESCAPE:
        if (!options_.Contains(gcoAlwaysShowEditor)) HideEditor();
        // Escape also ends any mouse sizing, moving or selecting without applying it.
        CancelMouseMode();
        return;
    default: return;
    }
    if (to == from) return;
    if (extend)
        SetAnchorCell(to);
    else
        MoveCurrent(to.X, to.Y, true, true);
}

void TCustomGridEh::KeyPress(char32_t& key)
{
    // A typed character opens the editor over the current cell and goes into it.
    if (!options_.Contains(gcoEditing) || options_.Contains(gcoRowSelect) || key < 0x20) return;
    // A focused editor already receives the character itself.
    if (editorShown_ && editor_ && editor_->HandleAllocated() && editor_->Focused()) return;
    ShowEditor();
    if (editor_ && editor_->HandleAllocated() && editorShown_) {
        // The character is forwarded as WM_CHAR and then zeroed, so the grid's own handling does
        // not process it again.
        editor_->Perform(plat::WM_CHAR, plat::WPARAM(key), 0);
        key = 0;
    }
}

}  // namespace grid

// Scrolling: the first visible cell, the window contents and the standard scroll bars.
#include <algorithm>
#include <cstdint>

#include "grid/custom_grid.h"
#include "plat/input.h"
#include "plat/message_codes.h"
#include "plat/nonclient/scroll_bars.h"
#include "plat/paint.h"
#include "plat/system/sys_metrics.h"
#include "plat/window.h"

namespace grid {

using namespace fw;

namespace {

constexpr int kThumbRange = 127;

// The system's MulDiv: the product over the divisor rounded to the nearest, halves away from 0.
int MulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    std::int64_t p = std::int64_t(a) * b;
    std::int64_t half = (c < 0 ? -c : c) / 2;
    std::int64_t q = ((p < 0) != (c < 0)) ? (p - half) / c : (p + half) / c;
    return int(q);
}

bool HasHorz(TScrollStyle s) { return s == ssHorizontal || s == ssBoth; }
bool HasVert(TScrollStyle s) { return s == ssVertical || s == ssBoth; }

}  // namespace

void TCustomGridEh::SetFirstVisible(int col, int row)
{
    col = std::clamp(col, fixedCols_, std::max(fixedCols_, colCount_ - 1));
    row = std::clamp(row, fixedRows_, std::max(fixedRows_, rowCount_ - 1));
    if (col == topLeft_.X && row == topLeft_.Y) return;
    if (HandleAllocated()) plat::UpdateWindow(WindowHandle());
    TGridLayoutEh old = CalcLayout();
    TGridCoord oldFirst = topLeft_;
    topLeft_ = {col, row};
    UpdateScrollPos();
    if (HandleAllocated()) {
        int dx = AxisDistance(old.Horz, oldFirst.X, col);
        int dy = AxisDistance(old.Vert, oldFirst.Y, row);
        if (col > oldFirst.X) dx = -dx;
        if (row > oldFirst.Y) dy = -dy;
        bool wide = std::abs(dx) > old.Horz.ScrollEnd - old.Horz.FixedEnd ||
                    std::abs(dy) > old.Vert.ScrollEnd - old.Vert.FixedEnd;
        if (wide)
            InvalidateGrid();
        else
            ScrollData(old, dx, dy);
        if (options_.Contains(gcoRowSelect)) InvalidateGridRect(Selection());
        if (editorShown_) UpdateEditor();
    }
    TopLeftChanged();
}

void TCustomGridEh::ScrollData(const TGridLayoutEh& l, int dx, int dy)
{
    plat::HWND h = WindowHandle();
    plat::UINT flags = plat::SW_INVALIDATE | (coreDefaultDrawing_ ? 0u : plat::SW_ERASE);
    auto scroll = [&](int x, int y, TRect r) {
        if (r.empty()) return;
        r = l.Mirror.Rect(r);
        plat::ScrollWindowEx(h, l.Mirror.Dx(x), y, &r, &r, plat::HRGN(), nullptr, flags);
    };
    int cw = l.Horz.ClientExtent;
    int ch = l.Vert.ClientExtent;
    if (dx != 0 && dy == 0) {
        scroll(dx, 0, {l.Horz.FixedEnd, 0, l.Horz.ScrollLimit, ch});
    } else if (dx == 0 && dy != 0) {
        scroll(0, dy, {0, l.Vert.FixedEnd, cw, l.Vert.ScrollLimit});
    } else if (dx != 0 && dy != 0) {
        scroll(dx, 0, {l.Horz.FixedEnd, 0, l.Horz.ScrollLimit, l.Vert.FixedEnd});
        scroll(0, dy, {0, l.Vert.FixedEnd, l.Horz.FixedEnd, l.Vert.ScrollLimit});
        scroll(dx, dy, {l.Horz.FixedEnd, l.Vert.FixedEnd, l.Horz.ScrollLimit, l.Vert.ScrollLimit});
        if (l.Vert.ContraCount > 0) scroll(dx, 0, {l.Horz.FixedEnd, l.Vert.ContraStart, l.Horz.ScrollLimit, ch});
        if (l.Horz.ContraCount > 0) scroll(0, dy, {l.Horz.ContraStart, l.Vert.FixedEnd, cw, l.Vert.ScrollLimit});
    }
}

// ---- scroll bars ----

void TCustomGridEh::UpdateScrollBars()
{
    if (!HandleAllocated() || fittingScrollBars_) return;
    fittingScrollBars_ = true;
    try {
        int oldWidth = ClientWidth();
        UpdateScrollRange();
        if (ClientWidth() != oldWidth) UpdateScrollRange();
        // A bar that went away may leave the first cell beyond the largest one.
        TGridLayoutEh l = CalcLayout();
        int maxCol = LargestFirstCell(l.Horz);
        int maxRow = LargestFirstCell(l.Vert);
        UpdateScrollPos();
        fittingScrollBars_ = false;
        if (topLeft_.X > maxCol || topLeft_.Y > maxRow)
            SetFirstVisible(std::min(topLeft_.X, maxCol), std::min(topLeft_.Y, maxRow));
    } catch (...) {
        fittingScrollBars_ = false;
        throw;
    }
}

void TCustomGridEh::UpdateScrollRange()
{
    if (!HandleAllocated()) return;
    plat::HWND h = WindowHandle();
    // The range a bar of the axis gets: 0 … 0 when nothing scrolls.
    auto rangeOf = [&](const TGridAxisLayoutEh& a, bool pixels, int pixelRange) {
        if (pixels) return std::max(0, pixelRange);
        return LargestFirstCell(a) > a.FixedCount ? kThumbRange : 0;
    };
    auto setRange = [&](int bar, int max) {
        plat::SCROLLINFO si;
        si.fMask = plat::SIF_RANGE | plat::SIF_PAGE;
        si.nMin = 0;
        si.nMax = max;
        plat::SetScrollInfo(h, bar, &si, plat::TRUE);
    };
    // The room as it would be without bars: a bar that shows now takes the system's thickness.
    auto withoutBars = [&]() {
        TGridLayoutEh l = CalcLayout();
        plat::SCROLLINFO si;
        si.fMask = plat::SIF_RANGE;
        if (plat::GetScrollInfo(h, plat::SB_VERT, &si) && si.nMax > si.nMin && HasVert(scrollBars_))
            l.Horz.ClientExtent += plat::GetSystemMetrics(plat::SM_CXVSCROLL);
        si = {};
        si.fMask = plat::SIF_RANGE;
        if (plat::GetScrollInfo(h, plat::SB_HORZ, &si) && si.nMax > si.nMin && HasHorz(scrollBars_))
            l.Vert.ClientExtent += plat::GetSystemMetrics(plat::SM_CYHSCROLL);
        CalcAxisLayout(l.Horz);
        CalcAxisLayout(l.Vert);
        return l;
    };
    // A bar the core does not keep is left to whoever does (the data-bound grid's vertical bar);
    // the window was made without it otherwise.
    const bool horz = HasHorz(scrollBars_) || HasOutsideHorzBar();
    TGridLayoutEh l = withoutBars();
    bool pixels = colCount_ == 1;
    // The single column scrolls by pixels as far as it is wider than the view as it is now; the
    // bar shows when it would be wider even without bars.
    int excess = pixels && AxisPixelExcess(l.Horz) > 0 ? AxisPixelExcess(CalcLayout().Horz) : 0;
    if (HasHorz(scrollBars_)) setRange(plat::SB_HORZ, rangeOf(l.Horz, pixels, excess));
    if (HasOutsideHorzBar()) outsideHorzMax_ = rangeOf(l.Horz, pixels, excess);
    if (!pixels && horz && LargestFirstCell(l.Horz) <= l.Horz.FixedCount && topLeft_.X > fixedCols_)
        topLeft_.X = std::max(fixedCols_, LargestFirstCell(CalcLayout().Horz));
    l = withoutBars();
    if (HasVert(scrollBars_)) setRange(plat::SB_VERT, rangeOf(l.Vert, false, 0));
    if (pixels) pixelOffsetX_ = std::clamp(pixelOffsetX_, 0, std::max(0, excess));
}

void TCustomGridEh::UpdateScrollPos()
{
    if (!HandleAllocated()) return;
    plat::HWND h = WindowHandle();
    TGridLayoutEh l = CalcLayout();
    if (HasHorz(scrollBars_) || HasOutsideHorzBar()) {
        int pos = l.Horz.PixelOffset;
        if (colCount_ != 1) {
            int maxCol = LargestFirstCell(l.Horz);
            pos = maxCol > fixedCols_ ? MulDiv(topLeft_.X - fixedCols_, kThumbRange, maxCol - fixedCols_) : 0;
        }
        if (HasHorz(scrollBars_)) plat::SetScrollPos(h, plat::SB_HORZ, HorzBarPosition(pos), plat::TRUE);
        if (HasOutsideHorzBar()) SetOutsideHorzBar(outsideHorzMax_, HorzBarPosition(pos));
    }
    if (HasVert(scrollBars_)) {
        int maxRow = LargestFirstCell(l.Vert);
        int pos = maxRow > fixedRows_ ? MulDiv(topLeft_.Y - fixedRows_, kThumbRange, maxRow - fixedRows_) : 0;
        plat::SetScrollPos(h, plat::SB_VERT, pos, plat::TRUE);
    }
}

void TCustomGridEh::TakeFocusForScroll()
{
    if (HandleAllocated() && Visible() && TabStop() && CanFocus() && !GridFocused()) SetFocus();
}

int TCustomGridEh::ScrollStep(const TGridAxisLayoutEh& a, int code, int pos, int first, bool reverse)
{
    int largest = LargestFirstCell(a);
    int target = first;
    int step = 0;  // the direction in which a hidden cell is stepped over
    switch (code) {
    case plat::SB_LINEUP: step = reverse ? 1 : -1; target = first + step; break;
    case plat::SB_LINEDOWN: step = reverse ? -1 : 1; target = first + step; break;
    case plat::SB_PAGEUP:
        step = -1;
        target = first - std::max(1, first - LargestFirstCellShowing(a, first));
        break;
    case plat::SB_PAGEDOWN:
        step = 1;
        target = first + std::max(1, a.LastFullCell - first);
        break;
    case plat::SB_THUMBPOSITION:
    case plat::SB_THUMBTRACK:
        if (code == plat::SB_THUMBTRACK && !options_.Contains(gcoThumbTracking)) return first;
        target = a.FixedCount + MulDiv(pos, largest - a.FixedCount, kThumbRange);
        break;
    case plat::SB_TOP: target = a.FixedCount; break;
    case plat::SB_BOTTOM: target = largest; break;
    default: return first;
    }
    if (step != 0)
        while (target > a.FixedCount && target < largest && a.CellExtent(target) <= 0) target += step;
    return std::clamp(target, a.FixedCount, std::max(a.FixedCount, largest));
}

void TCustomGridEh::HorzScrollRequest(int code, int pos)
{
    TakeFocusForScroll();
    if (colCount_ == 1) {
        HorzPixelScroll(code, pos);
        return;
    }
    TGridLayoutEh l = CalcLayout();
    if (LargestFirstCell(l.Horz) <= l.Horz.FixedCount && code != plat::SB_TOP) return;
    int col = ScrollStep(l.Horz, code, pos, topLeft_.X, false);
    SetFirstVisible(col, topLeft_.Y);
}

void TCustomGridEh::VertScrollRequest(int code, int pos)
{
    TakeFocusForScroll();
    TGridLayoutEh l = CalcLayout();
    if (LargestFirstCell(l.Vert) <= l.Vert.FixedCount && code != plat::SB_TOP) return;
    int row = ScrollStep(l.Vert, code, pos, topLeft_.Y, false);
    SetFirstVisible(topLeft_.X, row);
}

void TCustomGridEh::HorzPixelScroll(int code, int pos)
{
    if (!HandleAllocated()) return;
    TGridLayoutEh l = CalcLayout();
    int visible = l.Horz.ClientExtent - l.Horz.FixedEnd;
    int excess = AxisPixelExcess(l.Horz);
    int charWidth = std::max(1, Canvas()->TextWidth("0"));
    // What shows now: a column narrowed since the last scroll shows less of an offset.
    const int shown = l.Horz.PixelOffset;
    int offset = shown;
    switch (code) {
    case plat::SB_LINEUP: offset -= charWidth; break;
    case plat::SB_LINEDOWN: offset += charWidth; break;
    case plat::SB_PAGEUP: offset -= visible; break;
    case plat::SB_PAGEDOWN: offset += visible; break;
    case plat::SB_THUMBPOSITION: offset = pos; break;
    case plat::SB_THUMBTRACK:
        if (options_.Contains(gcoThumbTracking)) offset = pos;
        break;
    case plat::SB_TOP: offset = 0; break;
    case plat::SB_BOTTOM: offset = excess; break;
    default: return;
    }
    offset = std::clamp(offset, 0, excess);
    pixelOffsetX_ = offset;
    if (offset == shown) return;
    int dx = shown - offset;
    if (HasHorz(scrollBars_)) plat::SetScrollPos(WindowHandle(), plat::SB_HORZ, HorzBarPosition(offset), plat::TRUE);
    if (HasOutsideHorzBar()) SetOutsideHorzBar(excess, HorzBarPosition(offset));
    // The pixels move; the strip they uncover is painted with the cells at the new offset.
    TRect r = l.Mirror.Rect({l.Horz.FixedEnd, 0, l.Horz.ScrollLimit, l.Vert.ClientExtent});
    plat::UINT flags = plat::SW_INVALIDATE | (coreDefaultDrawing_ ? 0u : plat::SW_ERASE);
    plat::ScrollWindowEx(WindowHandle(), l.Mirror.Dx(dx), 0, &r, &r, plat::HRGN(), nullptr, flags);
}

// In right-to-left layout the horizontal bar runs the other way: its left end shows the last
// columns, its left arrow and the track left of the thumb move toward them. The bar itself is
// not mirrored, so its codes and positions are turned here, between the bar and the requests.
int TCustomGridEh::HorzBarPosition(int pos) const
{
    if (!RightToLeftLayout() || !HandleAllocated()) return pos;
    if (HasOutsideHorzBar()) return outsideHorzMax_ - pos;  // an outside bar runs 0 … its maximum
    plat::SCROLLINFO si;
    si.fMask = plat::SIF_RANGE;
    if (!plat::GetScrollInfo(WindowHandle(), plat::SB_HORZ, &si)) return pos;
    return si.nMin + si.nMax - pos;
}

void TCustomGridEh::HorzBarRequest(int code, int pos)
{
    if (RightToLeftLayout()) {
        switch (code) {
        case plat::SB_LINELEFT: code = plat::SB_LINERIGHT; break;
        case plat::SB_LINERIGHT: code = plat::SB_LINELEFT; break;
        case plat::SB_PAGELEFT: code = plat::SB_PAGERIGHT; break;
        case plat::SB_PAGERIGHT: code = plat::SB_PAGELEFT; break;
        case plat::SB_LEFT: code = plat::SB_RIGHT; break;
        case plat::SB_RIGHT: code = plat::SB_LEFT; break;
        case plat::SB_THUMBPOSITION:
        case plat::SB_THUMBTRACK: pos = HorzBarPosition(pos); break;
        default: break;
        }
    }
    HorzScrollRequest(code, pos);
}

void TCustomGridEh::Resize()
{
    TCustomControl::Resize();
    UpdateScrollBars();
    // Mirrored cells hang from the right edge and contra cells from the far edges: all move.
    if (contraCols_ > 0 || contraRows_ > 0 || RightToLeftLayout()) InvalidateGrid();
}

}  // namespace grid

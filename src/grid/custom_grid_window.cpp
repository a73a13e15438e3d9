// The grid's window: its styles, the messages it answers, the focus and the in-place editor.
#include <algorithm>

#include "grid/custom_grid.h"
#include "grid/inplace_edit.h"
#include "plat/controls/button_dialog_codes.h"
#include "plat/input.h"
#include "plat/message_codes.h"
#include "plat/messages.h"
#include "plat/nonclient/scroll_bars.h"
#include "plat/window.h"
#include "plat/window_pos.h"
#include "plat/window_styles.h"

namespace grid {

using namespace fw;

void TCustomGridEh::CreateParams(TCreateParams& p)
{
    TCustomControl::CreateParams(p);
    p.Style |= plat::WS_TABSTOP;
    // The window's bars follow scrollBars_; the styles only change when the window is made again.
    if (scrollBars_ == ssHorizontal || scrollBars_ == ssBoth) p.Style |= plat::WS_HSCROLL;
    if (scrollBars_ == ssVertical || scrollBars_ == ssBoth) p.Style |= plat::WS_VSCROLL;
    // A single border becomes the sunken client edge with ctl3D_, else a plain border.
    if (borderStyle_ == TBorderStyle::bsSingle) {
        if (ctl3D_)
            p.ExStyle |= plat::WS_EX_CLIENTEDGE;
        else
            p.Style |= plat::WS_BORDER;
    }
    // Double-click messages come only with this class style.
    p.ClassStyle |= plat::CS_DBLCLKS;
}

void TCustomGridEh::CreateWnd()
{
    TCustomControl::CreateWnd();
    // UpdateScrollBars does nothing without a handle, so the bars are fitted here once the window
    // exists.
    UpdateScrollBars();
}

unsigned TCustomGridEh::DialogCode()
{
    unsigned code = unsigned(plat::DLGC_WANTARROWS);
    // Arrows are always wanted; tabs and characters only outside row-select mode and with their
    // options.
    if (!options_.Contains(gcoRowSelect)) {
        if (options_.Contains(gcoTabs)) code |= unsigned(plat::DLGC_WANTTAB);
        if (options_.Contains(gcoEditing)) code |= unsigned(plat::DLGC_WANTCHARS);
    }
    return code;
}

void TCustomGridEh::Dispatch(TMessage& m)
{
    switch (m.Msg) {
    case plat::WM_GETDLGCODE: m.Result = plat::LRESULT(DialogCode()); return;
    case plat::WM_ERASEBKGND: m.Result = 1; return;  // the paint covers the whole client area
    case plat::WM_HSCROLL:
    case plat::WM_VSCROLL:
        // A zero LParam means the window's own bar; messages from bar controls go on to the base
        // class.
        if (m.LParam == 0) {
            int code = int(plat::LOWORD(m.WParam));
            int pos = int(plat::HIWORD(m.WParam));
            if (code == plat::SB_THUMBTRACK || code == plat::SB_THUMBPOSITION) {
                // The message holds 16 bits of the position; the bar's track position holds all.
                plat::SCROLLINFO si;
                si.fMask = plat::SIF_TRACKPOS;
                // The full track position replaces the 16-bit one only when their low bits agree;
                // e.g. a track of 70000 is sent as 4464, and 70000 & 0xFFFF is 4464.
                if (plat::GetScrollInfo(WindowHandle(), m.Msg == plat::WM_HSCROLL ? plat::SB_HORZ : plat::SB_VERT, &si) &&
                    (si.nTrackPos & 0xFFFF) == pos)
                    pos = si.nTrackPos;
            }
            // Horizontal requests pass through HorzBarRequest, which turns them in right-to-left
            // layout.
            if (m.Msg == plat::WM_HSCROLL)
                HorzBarRequest(code, pos);
            else
                VertScrollRequest(code, pos);
            m.Result = 0;
            return;
        }
        break;
    case plat::WM_TIMER: TimerFired(std::uintptr_t(m.WParam)); return;
    case plat::WM_SETFOCUS:
        // The base class handles focus first; the grid then repaints focus colours.
        TCustomControl::Dispatch(m);
        FocusGained();
        return;
    case plat::WM_KILLFOCUS:
        TCustomControl::Dispatch(m);
        FocusLost();
        return;
    case plat::WM_CANCELMODE:
    case CM_CANCELMODE:
        // Mouse modes end and the editor, if it has a window, gets the same cancel.
        CancelMouseMode();
        if (editor_ && editor_->HandleAllocated()) editor_->Perform(m.Msg, m.WParam, m.LParam);
        TCustomControl::Dispatch(m);
        return;
    case plat::WM_NCHITTEST:
        TCustomControl::Dispatch(m);
        // The hit point is kept in client coordinates after the base class answers.
        hitPoint_ = ScreenToClient(m.Pos());
        return;
    case plat::WM_SETCURSOR:
        // Sizing cursors are set only for this window's client area when no mouse mode runs;
        // elsewhere the base class picks the cursor.
        if (plat::HWND(std::uint64_t(m.WParam)) == WindowHandle() && plat::LOWORD(std::uintptr_t(m.LParam)) == plat::HTCLIENT &&
            mouseState_ == grsNormal) {
            plat::POINT p;
            plat::GetCursorPos(&p);
            p = ScreenToClient(p);
            TGridStateEh state = grsNormal;
            int index = -1, pos = 0, ofs = 0;
            CalcSizingState(p.x, p.y, state, index, pos, ofs);
            if (state == grsColSizing || state == grsRowSizing) {
                plat::SetCursor(plat::LoadCursor(state == grsColSizing ? plat::IDC_SIZEWE : plat::IDC_SIZENS));
                m.Result = 1;
                return;
            }
        }
        break;
    case plat::WM_KEYDOWN:
        // Keys not taken by DoKeyDown go to KeyDown; a zero key code is dropped.
        if (!DoKeyDown(m)) {
            unsigned short key = m.CharCode();
            if (key != 0) KeyDown(key, ShiftFromKeyboard());
        }
        return;
    case plat::WM_CHAR:
        if (!DoKeyPress(m)) {
            char32_t key = char32_t(m.WParam);
            if (key != 0) KeyPress(key);
        }
        return;
    case CM_MOUSEWHEEL: {
        int delta = m.WheelDelta();
        // Each 120 units is one step, negative for the wheel turned away; e.g. -360 gives 3, and a
        // partial 60 still gives -1.
        int steps = -delta / 120;
        if (steps == 0) steps = delta < 0 ? 1 : -1;
        // An unhandled wheel goes on to the base class.
        if (MouseWheelSteps(steps, m.MouseShift())) {
            m.Result = 1;
            return;
        }
        break;
    }
    case CM_FONTCHANGED:
        if (editor_) editor_->SetFont(*Font());
        break;
    case CM_BIDIMODECHANGED:
        // The layout flips: the bar's thumb, the editor's place and every pixel.
        TCustomControl::Dispatch(m);
        UpdateScrollPos();
        if (editorShown_) UpdateEditor();
        InvalidateGrid();
        return;
    default: break;
    }
    TCustomControl::Dispatch(m);
}

// ---- focus ----

void TCustomGridEh::FocusGained()
{
    // Selection and current cell are repainted in their focused colours.
    InvalidateGridRect(Selection());
    InvalidateCell(current_.X, current_.Y);
    plat::HWND from = plat::GetFocus();
    (void)from;
    // The editor is placed again unless it already holds the focus.
    if (editorShown_ && CanEditShow() && !(editor_ && editor_->HandleAllocated() && editor_->Focused())) UpdateEditor();
}

void TCustomGridEh::FocusLost()
{
    InvalidateGridRect(Selection());
    InvalidateCell(current_.X, current_.Y);
    plat::HWND to = plat::GetFocus();
    // Focus moving into the editor keeps it shown.
    bool toEditor = editor_ && editor_->HandleAllocated() && to == editor_->WindowHandle();
    if (!toEditor && editor_ && editor_->HandleAllocated() && editor_->Visible() &&
        !options_.Contains(gcoAlwaysShowEditor)) {
        // The editor goes with the focus; its text is handed back first.
        if (editorCol_ >= 0) SetEditText(editorCol_, editorRow_, editor_->Text());
        editor_->Hide();
    }
}

// ---- the in-place editor ----

TInplaceEdit* TCustomGridEh::CreateEditor()
{
    // Each call makes a new editor; UpdateEditor calls it only while editor_ is null.
    return new TInplaceEdit(this);
}

bool TCustomGridEh::CanEditShow()
{
    // editorShown_ is part of the test, so ShowEditor must set it before calling UpdateEditor.
    return options_.Contains(gcoEditing) && !options_.Contains(gcoRowSelect) && editorShown_ && HandleAllocated();
}

std::string TCustomGridEh::GetEditText(int, int)
{
    return {};
}

void TCustomGridEh::SetEditText(int, int, const std::string&) {}

void TCustomGridEh::SetEditorShown(bool on)
{
    if (on)
        ShowEditor();
    else
        HideEditor();
}

void TCustomGridEh::ShowEditor()
{
    // The flag is set even when the editor cannot show yet, so a later UpdateEditor, e.g. on
    // focus, shows it.
    if (!options_.Contains(gcoEditing) || options_.Contains(gcoRowSelect)) return;
    editorShown_ = true;
    if (!CanEditShow()) return;
    UpdateEditor();
}

void TCustomGridEh::UpdateEditor()
{
    if (!CanEditShow()) return;
    // The editor is made on first use, with the grid's font and the grid as parent.
    if (!editor_) {
        editor_ = CreateEditor();
        editor_->SetFont(*Font());
        editor_->SetParent(this);
    }
    TRect r = CellBounds(current_.X, current_.Y);
    // A current cell out of view hides the editor, but editorShown_ stays set.
    if (r.empty()) {
        editor_->Hide();
        return;
    }
    bool sameCell = editorCol_ == current_.X && editorRow_ == current_.Y;
    // Moving to another cell stores the old cell's text before loading the new one.
    if (!sameCell) {
        if (editorCol_ >= 0 && editor_->Visible()) SetEditText(editorCol_, editorRow_, editor_->Text());
        editorCol_ = current_.X;
        editorRow_ = current_.Y;
        editor_->SetMaxLength(GetEditLimit());
        editor_->SetText(GetEditText(editorCol_, editorRow_));
        editor_->SelectAll();
    }
    editor_->SetBoundsRect(r);
    editor_->Show();
    if (GridFocused()) editor_->SetFocus();
}

void TCustomGridEh::HideEditor()
{
    // The flag is cleared before the text is stored, so handlers that ask CanEditShow see it
    // hidden.
    bool had = editorShown_;
    editorShown_ = false;
    if (!editor_ || !had) return;
    bool editorHadFocus = editor_->HandleAllocated() && editor_->Focused();
    if (editorCol_ >= 0) SetEditText(editorCol_, editorRow_, editor_->Text());
    // With no cell recorded, the next show reloads the text.
    editorCol_ = editorRow_ = -1;
    editor_->Hide();
    // Focus goes back to the grid only if the editor had it.
    if (editorHadFocus && HandleAllocated() && CanFocus()) SetFocus();
}

void TCustomGridEh::RefreshEditor()
{
    if (!editorShown_) return;
    // Text of a different old cell is stored; text typed into the current cell is discarded and
    // reloaded by UpdateEditor.
    if (editor_ && editorCol_ >= 0 && (editorCol_ != current_.X || editorRow_ != current_.Y))
        SetEditText(editorCol_, editorRow_, editor_->Text());
    editorCol_ = editorRow_ = -1;
    UpdateEditor();
}

}  // namespace grid

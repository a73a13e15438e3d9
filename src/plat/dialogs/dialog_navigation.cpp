/*
 * Keyboard handling for dialogs. IsDialogMessage turns Tab, arrows, Enter, Escape and access-key
 * characters into focus moves and button clicks. It asks the target control through WM_GETDLGCODE
 * which keys it keeps for itself, and dispatches everything else. Tab order and groups come from
 * the dialog's direct children in z-order, walked with wraparound. ShowDefaultButtonFor puts the
 * default-button look on the focused push button, or otherwise on the dialog's default id.
 */
#include <vector>

#include "base/access_key.h"
#include "plat/controls/button_dialog_codes.h"
#include "plat/controls/button_styles.h"
#include "plat/dialogs/dialog_state.h"
#include "plat/input.h"
#include "plat/message_queue.h"
#include "plat/virtual_keys.h"
#include "plat/window.h"
#include "plat/window_pos.h"

namespace plat {

namespace {

// The edit control's select-range message, sent here only to controls reporting DLGC_HASSETSEL.
constexpr UINT EM_SETSEL = 0x00B1;

// The dialog's direct children in tab order: z-order from the top (the creation order of a
// dialog's controls).
std::vector<HWND> Controls(HWND dialog)
{
    std::vector<HWND> out;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) out.push_back(c);
    return out;
}

bool Usable(HWND c) { return IsWindowVisible(c) && IsWindowEnabled(c); }

LRESULT CodeOf(HWND c, MSG* msg = nullptr)
{
    return SendMessage(c, WM_GETDLGCODE, msg ? msg->wParam : 0, LPARAM(msg));
}

// Climbs to the dialog's direct child that holds hwnd; the result is null when hwnd is not inside
// the dialog.
HWND ControlOf(HWND dialog, HWND hwnd)
{
    while (hwnd && GetParent(hwnd) != dialog) hwnd = GetParent(hwnd);
    return hwnd;
}

void Focus(HWND dialog, HWND c)
{
    if (!c) return;
    SetFocus(c);
    // A selection from 0 to -1 selects all text, so moving into an edit field selects its
    // contents.
    if (CodeOf(c) & DLGC_HASSETSEL) SendMessage(c, EM_SETSEL, 0, -1);
    ShowDefaultButtonFor(dialog, c);
}

void Click(HWND dialog, int id)
{
    HWND b = GetDlgItem(dialog, id);
    // A disabled button swallows the click. A missing id still sends WM_COMMAND with a null
    // handle, for example IDCANCEL in a dialog without a Cancel button.
    if (b && !IsWindowEnabled(b)) return;
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(b.value));
}

int DefaultId(HWND dialog)
{
    LRESULT d = SendMessage(dialog, DM_GETDEFID, 0, 0);
    // DM_GETDEFID puts DC_HASDEFID in the high word when a default is set; without one, IDOK is
    // used.
    return HIWORD(WPARAM(d)) == DC_HASDEFID ? LOWORD(WPARAM(d)) : IDOK;
}

// A control whose text has this access key: buttons are clicked, statics hand the focus to the
// next control that takes it.
bool OnAccessKey(HWND dialog, HWND from, char32_t key)
{
    std::vector<HWND> all = Controls(dialog);
    // The search starts just after the current control and wraps around, so repeating a key shared
    // by two controls alternates between them. With no current control, it starts at the first
    // child.
    std::size_t start = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == from) start = i + 1;
    for (std::size_t k = 0; k < all.size(); ++k) {
        HWND c = all[(start + k) % all.size()];
        if (!Usable(c) || !base::isAccessKey(GetWindowText(c), key)) continue;
        LRESULT code = CodeOf(c);
        if (code & DLGC_STATIC) {
            Focus(dialog, GetNextDlgTabItem(dialog, c, FALSE));
        } else if (code & DLGC_BUTTON) {
            Focus(dialog, c);
            // Push buttons go through WM_COMMAND as Enter does. Other buttons, such as check
            // boxes, get BM_CLICK and change themselves.
            if (IsPushButton(c)) Click(dialog, GetDlgCtrlID(c));
            else SendMessage(c, BM_CLICK, 0, 0);
        } else {
            Focus(dialog, c);
        }
        return true;
    }
    return false;
}

}  // namespace

bool IsPushButton(HWND control) { return (CodeOf(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

void ShowDefaultButtonFor(HWND dialog, HWND focus)
{
    DialogState* st = DialogStateOf(dialog);
    if (!st) return;
    // A focused push button that is a direct child shows as the default; otherwise the stored
    // default id does. Only buttons whose look must change get BM_SETSTYLE.
    HWND showDefault = focus && GetParent(focus) == dialog && IsPushButton(focus) ? focus : GetDlgItem(dialog, st->defId);
    for (HWND c : Controls(dialog)) {
        if (!IsPushButton(c)) continue;
        bool isDefault = (CodeOf(c) & DLGC_DEFPUSHBUTTON) != 0;
        bool wanted = c == showDefault;
        if (isDefault != wanted) SendMessage(c, BM_SETSTYLE, wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    std::vector<HWND> all = Controls(dialog);
    if (all.empty()) return {};
    int n = int(all.size()), at = -1;
    for (int i = 0; i < n; ++i)
        if (all[std::size_t(i)] == control) at = i;
    if (at < 0) at = previous ? 0 : n - 1;  // from no control: the first (or the last) tab stop
    for (int k = 1; k <= n; ++k) {
        // The double modulo keeps backward steps non-negative: with n = 4 and at = 0, k = 1 gives
        // (-1 % 4 + 4) % 4 = 3.
        HWND c = all[std::size_t(((at + (previous ? -k : k)) % n + n) % n)];
        if (Usable(c) && (GetWindowStyle(c) & WS_TABSTOP)) return c;
    }
    // This is reached only when no child, the given one included, is a visible, enabled tab stop.
    return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    std::vector<HWND> all = Controls(dialog);
    int n = int(all.size()), at = -1;
    for (int i = 0; i < n; ++i)
        if (all[std::size_t(i)] == control) at = i;
    if (at < 0) return {};
    // The group runs from a WS_GROUP control up to the next one.
    int first = at;
    while (first > 0 && !(GetWindowStyle(all[std::size_t(first)]) & WS_GROUP)) --first;
    int last = at;
    while (last + 1 < n && !(GetWindowStyle(all[std::size_t(last + 1)]) & WS_GROUP)) ++last;
    // For children A(WS_GROUP), B, C, D(WS_GROUP) and control C, first is A and last is C, so size
    // is 3.
    int size = last - first + 1;
    for (int k = 1; k <= size; ++k) {
        // Steps wrap inside the group, and group items need no WS_TABSTOP. In the example,
        // stepping forward from C lands on A.
        int i = first + ((at - first + (previous ? -k : k)) % size + size) % size;
        if (Usable(all[std::size_t(i)])) return all[std::size_t(i)];
    }
    return control;
}

BOOL IsDialogMessage(HWND dialog, MSG* msg)
{
    // Messages for other windows are left to the caller with FALSE. Every message for the dialog
    // or its descendants is consumed, and is dispatched here if no rule takes it.
    if (!msg || !IsWindow(dialog) || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) return FALSE;
    ShowDefaultButtonFor(dialog, GetFocus());  // a click may have moved the focus
    HWND control = ControlOf(dialog, msg->hwnd);
    // The code is asked of the message's own window, which may be a grandchild, and is given the
    // message so the control can claim that particular key.
    LRESULT code = control ? CodeOf(msg->hwnd, msg) : 0;
    bool wantsAll = code & DLGC_WANTALLKEYS;
    if (msg->message == WM_KEYDOWN && !wantsAll) {
        switch (msg->wParam) {
        case VK_TAB:
            if (code & DLGC_WANTTAB) break;
            // A held Shift (negative state) moves backwards.
            Focus(dialog, GetNextDlgTabItem(dialog, control, GetKeyState(int(VK_SHIFT)) < 0));
            return TRUE;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
            if (code & DLGC_WANTARROWS) break;
            bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
            // A message sent to the dialog itself has no control, so its arrow keys are swallowed.
            HWND next = control ? GetNextDlgGroupItem(dialog, control, back) : HWND{};
            if (next) {
                Focus(dialog, next);
                // Moving onto a radio button also selects it.
                if (CodeOf(next) & DLGC_RADIOBUTTON) SendMessage(next, BM_CLICK, 0, 0);
            }
            return TRUE;
        }
        case VK_RETURN: {
            HWND f = GetFocus();
            // Enter clicks the focused push button when there is one, and otherwise the default
            // id.
            Click(dialog, f && GetParent(f) == dialog && IsPushButton(f) ? GetDlgCtrlID(f) : DefaultId(dialog));
            return TRUE;
        }
        case VK_ESCAPE: Click(dialog, IDCANCEL); return TRUE;
        default: break;
        }
    }
    // Tab, Enter and Escape characters are dropped unless the control wants all keys.
    if (msg->message == WM_CHAR && !wantsAll && (msg->wParam == '\t' || msg->wParam == '\r' || msg->wParam == 27))
        return TRUE;
    // Alt combined with any key but Space, and printable characters for controls that take no
    // characters, try access keys. An unmatched key falls through to dispatch.
    if ((msg->message == WM_SYSCHAR && msg->wParam != ' ') ||
        (msg->message == WM_CHAR && !(code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) && msg->wParam > ' ')) {
        if (OnAccessKey(dialog, control, char32_t(msg->wParam))) return TRUE;
    }
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}

}  // namespace plat

/*
 * Implements the single-line cell editor: a borderless, hidden, non-tab-stop edit control owned by
 * its grid. CreateParams adds horizontal auto-scroll and sibling clipping. Dispatch tells the
 * dialog manager which keys the editor wants, and sends navigation key-downs to the grid's KeyDown
 * instead of the edit.
 */
#include "grid/inplace_edit.h"

#include "grid/custom_grid.h"
#include "plat/controls/button_dialog_codes.h"
#include "plat/controls/edit_styles.h"
#include "plat/messages.h"
#include "plat/virtual_keys.h"
#include "plat/window_styles.h"

namespace grid {

using namespace fw;

TInplaceEdit::TInplaceEdit(TCustomGridEh* grid) : TCustomEdit(grid), grid_(grid)
{
    SetParentColor(false);
    SetVisible(false);
    SetBorderStyle(TBorderStyle::bsNone);
    SetTabStop(false);
}

void TInplaceEdit::CreateParams(TCreateParams& p)
{
    TCustomEdit::CreateParams(p);
    p.Style |= plat::ES_AUTOHSCROLL | plat::WS_CLIPSIBLINGS;
}

void TInplaceEdit::Dispatch(TMessage& m)
{
    if (m.Msg == plat::WM_GETDLGCODE) {
        m.Result = plat::DLGC_WANTARROWS | plat::DLGC_WANTCHARS;
        // A tab is claimed only when the grid has gcoTabs; otherwise it is left for focus movement
        // between controls.
        if (grid_->CoreOptions().Contains(gcoTabs)) m.Result |= plat::DLGC_WANTTAB;
        return;
    }
    if (m.Msg == plat::WM_KEYDOWN) {
        // The keys that move between cells belong to the grid.
        switch (m.CharCode()) {
        case plat::VK_UP:
        case plat::VK_DOWN:
        case plat::VK_PRIOR:
        case plat::VK_NEXT:
        case plat::VK_TAB:
        case plat::VK_RETURN:
        case plat::VK_ESCAPE: {
            // The key is copied into a local variable so it can be passed to KeyDown.
            unsigned short key = m.CharCode();
            grid_->KeyDown(key, ShiftFromKeyboard());
            // Returning here means the edit control never sees these keys.
            return;
        }
        default: break;
        }
    }
    TCustomEdit::Dispatch(m);
}

}  // namespace grid

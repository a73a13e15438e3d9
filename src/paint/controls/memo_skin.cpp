/*
 * Sorts a memo's messages before the framework memo sees them. Every skin command is consumed
 * here, and a WM_PAINT that arrives while the skin is updating is swallowed and marked for a later
 * repaint. Any other message goes to the skin data's own handler, whose result says whether it was
 * handled.
 */
#include "paint/controls/memo_skin.h"

#include "fw/stdctrls/memo.h"
#include "paint/controls/common_data.h"
#include "plat/messages.h"
#include "plat/paint.h"
#include "skin/message/skin_command.h"

namespace paint {

bool HandleMemoSkinMessage(fw::TCustomMemo& memo, TsCommonData& data, fw::TMessage& m, bool anyManager,
                           bool holdPaints)
{
    if (m.Msg == skin::SM_SKINCMD) {
        // anyManager lets the caller act on commands from any manager; otherwise only commands for
        // the data's own manager take effect.
        const bool mine = anyManager || data.ForMyManager(m);
        switch (skin::SkinCommandCode(m.WParam)) {
        case skin::SKC_NEWSKIN:
            if (mine) data.HandleSkinCommand(m);
            // True even when the command is for another manager, so no skin command reaches the
            // framework memo.
            return true;
        case skin::SKC_REMOVESKIN:
            if (!mine) return true;
            data.HandleSkinCommand(m);
            if (memo.HandleAllocated()) memo.RecreateWnd();
            return true;
        case skin::SKC_REFRESH:
            if (!mine) return true;
            data.HandleSkinCommand(m);
            if (memo.HandleAllocated())
                plat::RedrawWindow(memo.WindowHandle(), nullptr, {},
                                   plat::RDW_INVALIDATE | plat::RDW_ERASE | plat::RDW_FRAME);
            return true;
        case skin::SKC_PARENTPAINTED:
            // Only a memo whose paint was held below repaints. RDW_FRAME also redraws the
            // non-client border.
            if (data.Updating && memo.HandleAllocated()) {
                data.Updating = false;
                plat::RedrawWindow(memo.WindowHandle(), nullptr, {}, plat::RDW_INVALIDATE | plat::RDW_FRAME);
            }
            return true;
        default:
            data.HandleSkinCommand(m);
            return true;
        }
    }
    if (holdPaints && m.Msg == plat::WM_PAINT && memo.HandleAllocated() && data.Skinned() && data.IsUpdating()) {
        // Painted again when the parent's image is ready (SKC_PARENTPAINTED).
        data.Updating = true;
        plat::ValidateRect(memo.WindowHandle(), nullptr);
        return true;
    }
    return data.HandleMessage(m);
}

}  // namespace paint

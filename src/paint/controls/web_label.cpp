/*
 * Makes the label act as a link: Dispatch trades the saved normal font for the hover font on mouse
 * enter and back on leave, and hands URL to the shell on a left press.
 */
#include "paint/controls/web_label.h"

#include "fw/forms/application.h"
#include "fw/system/shell_open.h"

namespace paint {

TsWebLabel::TsWebLabel(fw::TComponent* owner) : TsCustomLabel(owner)
{
    SetCursor(fw::crHandPoint);
    hoverFont_.Assign(*Font());
}

void TsWebLabel::Dispatch(fw::TMessage& m)
{
    switch (m.Msg) {
    case fw::CM_MOUSEENTER:
    case fw::CM_MOUSELEAVE:
        TsCustomLabel::Dispatch(m);
        // A nonzero LParam, or a state that already matches the message, returns early, so a
        // repeated enter cannot save the hover font as the normal one.
        if (m.LParam != 0 || mouseOver_ == (m.Msg == fw::CM_MOUSEENTER)) return;
        if (m.Msg == fw::CM_MOUSEENTER) {
            normalFont_.Assign(*Font());
            mouseOver_ = true;
            SetFont(hoverFont_);
        } else {
            mouseOver_ = false;
            SetFont(normalFont_);
        }
        Invalidate();
        return;
    case plat::WM_ERASEBKGND: m.Result = 1; return;
    case plat::WM_LBUTTONDOWN:
        TsCustomLabel::Dispatch(m);
        // The answer is not looked at: a link that cannot be opened does nothing.
        if (!url_.empty())
            if (fw::TApplication* app = fw::Application())
                fw::ShellOpen(app->Handle(), url_, int(showMode_));
        return;
    default: TsCustomLabel::Dispatch(m); return;
    }
}

}  // namespace paint

/*
 * Keeps the bar's range, page and position on the control and passes them to the platform bar
 * through SendValues, both when they change and when the window is made. Every change of range,
 * page or position goes through SetParams. SetParams normalizes the range, clamps the position to
 * LastPosition and raises OnChange only when the position moved. User input arrives as CN_HSCROLL
 * or CN_VSCROLL, and the thumb position is taken at full width. It then goes either to the
 * controller's request or to UserScroll, which works out the new position, lets OnScroll adjust it
 * and sets it.
 */
#include "fw/stdctrls/scroll_bar.h"

#include <algorithm>
#include <cstdint>

#include "fw/controls/control_messages.h"
#include "plat/controls/scroll_bar_class.h"
#include "plat/message_codes.h"
#include "plat/nonclient/scroll_bars.h"
#include "plat/system/sys_metrics.h"
#include "plat/window.h"

namespace fw {

using namespace plat;

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner)
{
    SetControlStyle({csFramed, csDoubleClicks});
    // Sized as a horizontal bar, 121 wide and as thick as the system's horizontal scroll bar.
    SetBounds(0, 0, 121, GetSystemMetrics(SM_CYHSCROLL));
    SetTabStop(true);
}

void TScrollBar::SetKind(TScrollBarKind kind)
{
    if (kind_ == kind) return;
    kind_ = kind;
    // A bar turned over keeps its thickness across.
    if (!Loading()) SetBounds(Left(), Top(), Height(), Width());
    // Kind becomes a window style (SBS_VERT or SBS_HORZ in CreateParams), so the window is made
    // again, and CreateWnd sends the values anew.
    RecreateWnd();
}

void TScrollBar::SetPageSize(int page) { SetParams(position_, min_, max_, page); }

int TScrollBar::LastPosition() const
{
    // The arithmetic is 64-bit because max minus min can overflow int when min is far below zero
    // and max far above.
    std::int64_t range = std::int64_t(max_) - min_;
    std::int64_t page = std::min<std::int64_t>(pageSize_, range + 1);
    // Example: min 0, max 100, page 10 gives 91; page 0 gives 100; max 5 with page 50 cuts the
    // page to 6 and gives 0.
    return int(std::max<std::int64_t>(min_, std::int64_t(max_) - std::max<std::int64_t>(page - 1, 0)));
}

void TScrollBar::SetParams(int position, int min, int max, int pageSize)
{
    // Input is normalized before it is compared with the stored values, so normalized repeats
    // count as no change.
    max = std::max(max, min);
    pageSize = std::max(0, pageSize);
    bool rangeChanged = min != min_ || max != max_ || pageSize != pageSize_;
    min_ = min;
    max_ = max;
    pageSize_ = pageSize;
    // The fields are stored first because LastPosition reads the new range and page.
    position = std::clamp(position, min_, LastPosition());
    bool moved = position != position_;
    position_ = position;
    // The window hears of any change. OnChange runs last, so a handler reading Position or the
    // window sees the new value.
    if (rangeChanged || moved) SendValues();
    if (moved) Change();
}

void TScrollBar::SendValues()
{
    // Without a window the values stay on the control until CreateWnd sends them.
    if (!HandleAllocated()) return;
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = min_;
    si.nMax = max_;
    si.nPage = UINT(pageSize_);
    si.nPos = position_;
    SetScrollInfo(WindowHandle(), SB_CTL, &si, TRUE);
}

void TScrollBar::SetController(TComponent* controller, TScrollRequest request)
{
    if (controller_ && controller_ != controller) controller_->RemoveFreeNotification(this);
    controller_ = controller;
    // A null controller also drops the request, so the bar goes back to handling scrolls itself.
    request_ = controller ? std::move(request) : nullptr;
    if (controller_) controller_->FreeNotification(this);
}

void TScrollBar::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    // When the controller is destroyed, the bar forgets it and its request, and UserScroll moves
    // the bar itself again.
    if (operation == opRemove && component == controller_) {
        controller_ = nullptr;
        request_ = nullptr;
    }
}

void TScrollBar::Change()
{
    if (OnChange) OnChange(this);
}

void TScrollBar::Scroll(TScrollCode code, int& scrollPos)
{
    if (OnScroll) OnScroll(this, code, scrollPos);
}

void TScrollBar::CreateParams(TCreateParams& p)
{
    TWinControl::CreateParams(p);
    p.PlatformClass = kScrollBarClassName;
    p.Style |= kind_ == sbVertical ? SBS_VERT : SBS_HORZ;
}

void TScrollBar::CreateWnd()
{
    TWinControl::CreateWnd();
    SendValues();
}

void TScrollBar::UserScroll(int code, int pos)
{
    // The request gets the raw SB_ code and the full position without clamping; moving the bar is
    // then up to the controller.
    if (controller_ && request_) {
        TScrollRequest request = request_;  // the controller may let go of the bar meanwhile
        request(code, pos);
        return;
    }
    // SB_ENDSCROLL keeps the position and reports scEndScroll. Unknown codes return without any
    // event.
    TScrollCode scroll = scEndScroll;
    int next = position_;
    switch (code) {
    case SB_LINEUP: scroll = scLineUp; next = position_ - smallChange_; break;
    case SB_LINEDOWN: scroll = scLineDown; next = position_ + smallChange_; break;
    case SB_PAGEUP: scroll = scPageUp; next = position_ - largeChange_; break;
    case SB_PAGEDOWN: scroll = scPageDown; next = position_ + largeChange_; break;
    case SB_THUMBPOSITION: scroll = scPosition; next = pos; break;
    case SB_THUMBTRACK: scroll = scTrack; next = pos; break;
    case SB_TOP: scroll = scTop; next = min_; break;
    case SB_BOTTOM: scroll = scBottom; next = max_; break;
    case SB_ENDSCROLL: break;
    default: return;
    }
    // Steps can pass either end. For example, position 95 with LargeChange 10 and max 100, page
    // 10, gives 105, which is clamped to 91. SB_BOTTOM's max_ likewise becomes 91.
    next = std::clamp(next, min_, LastPosition());
    Scroll(scroll, next);
    // OnScroll may have changed `next`, so SetPosition clamps again through SetParams, and
    // OnChange runs only if the bar moved.
    SetPosition(next);
}

void TScrollBar::Dispatch(TMessage& m)
{
    switch (m.Msg) {
    case CN_HSCROLL:
    case CN_VSCROLL: {
        int code = int(LOWORD(m.WParam));
        int pos = int(HIWORD(m.WParam));
        if ((code == SB_THUMBTRACK || code == SB_THUMBPOSITION) && HandleAllocated()) {
            // The message holds 16 bits of the position; the bar's track position holds all.
            SCROLLINFO si;
            si.fMask = SIF_TRACKPOS;
            // The track position is taken only when its low 16 bits match the message. For
            // example, track 70000 arrives as 4464, which matches, so 70000 is used.
            if (GetScrollInfo(WindowHandle(), SB_CTL, &si) && (si.nTrackPos & 0xFFFF) == pos) pos = si.nTrackPos;
        }
        UserScroll(code, pos);
        m.Result = 0;
        return;
    }
    default: TWinControl::Dispatch(m); return;
    }
}

}  // namespace fw

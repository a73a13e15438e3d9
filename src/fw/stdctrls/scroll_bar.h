#pragma once

#include <functional>

#include "fw/controls/win_control.h"

namespace fw {

enum class TScrollBarKind { sbHorizontal, sbVertical };
using enum TScrollBarKind;
enum class TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
using enum TScrollCode;
using TScrollEvent = std::function<void(TObject* sender, TScrollCode code, int& scrollPos)>;

// A scroll bar as a control of its own, over the platform "ScrollBar". Its values are kept on the
// control (the window gets them whenever it is made); Position always lies within the last page.
class TScrollBar : public TWinControl {
    FW_CLASS(TScrollBar, TWinControl, "Kind", "LargeChange", "Max", "Min", "PageSize", "Position", "SmallChange",
             "OnChange", "OnScroll")
public:
    explicit TScrollBar(TComponent* owner);

    TScrollBarKind Kind() const { return kind_; }
    void SetKind(TScrollBarKind kind);
    int Min() const { return min_; }
    void SetMin(int min) { SetParams(position_, min, max_ < min ? min : max_); }
    int Max() const { return max_; }
    void SetMax(int max) { SetParams(position_, min_ > max ? max : min_, max); }
    int Position() const { return position_; }
    void SetPosition(int position) { SetParams(position, min_, max_); }
    int PageSize() const { return pageSize_; }
    void SetPageSize(int page);
    int SmallChange() const { return smallChange_; }
    void SetSmallChange(int change) { smallChange_ = change; }
    int LargeChange() const { return largeChange_; }
    void SetLargeChange(int change) { largeChange_ = change; }
    // All at once; a maximum below the minimum is raised to it, a negative page is 0.
    void SetParams(int position, int min, int max) { SetParams(position, min, max, pageSize_); }
    void SetParams(int position, int min, int max, int pageSize);

    // Another component may take the bar over (a grid showing its values here): the user's
    // requests (the standard SB_ codes with the whole position) go to it instead of moving the bar,
    // and it sets the bar's values. OnScroll does not run meanwhile; OnChange still does.
    using TScrollRequest = std::function<void(int code, int pos)>;
    TComponent* Controller() const { return controller_; }
    void SetController(TComponent* controller, TScrollRequest request);

    TNotifyEvent OnChange;
    TScrollEvent OnScroll;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void Dispatch(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;
    virtual void Change();
    virtual void Scroll(TScrollCode code, int& scrollPos);

private:
    int LastPosition() const;
    void SendValues();
    void UserScroll(int code, int pos);

    TScrollBarKind kind_ = sbHorizontal;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int pageSize_ = 0;
    int smallChange_ = 1;
    int largeChange_ = 1;
    TComponent* controller_ = nullptr;
    TScrollRequest request_;
};

}  // namespace fw

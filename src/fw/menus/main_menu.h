#pragma once

#include <memory>
#include <vector>

#include "fw/menus/menu.h"

namespace fw {

// A form's menu bar: the top-level items stand in rows across the top of the form, between its
// caption and its client area (the form gives it that room and passes it the bar's messages).
// Clicking a top-level item, Alt with its access key, or F10 opens its sub-menu below it; an item
// without sub-items is clicked at once. Chosen commands come back to the form as WM_COMMAND.
class TMainMenu : public TMenu {
    FW_CLASS(TMainMenu, TMenu)
public:
    explicit TMainMenu(TComponent* owner);
    ~TMainMenu() override { *alive_ = false; }

    bool IsMenuBar() const override { return true; }

    // The form window that shows the bar (set by the form).
    plat::HWND WindowHandle() const { return window_; }
    void SetWindowHandle(plat::HWND window);

    // The bar's height for a bar this wide: one row of SM_CYMENU - 1 per row the items need;
    // 0 without visible items.
    int BarHeight(int width);
    // The same, as the form lays out its frame: the bar keeps this height until the next time.
    int ReserveBar(int width);
    // Where the visible top-level items lie in a bar of this width (from its top-left), in order.
    struct BarItem {
        TMenuItem* item;
        TRect rect;
    };
    std::vector<BarItem> BarLayout(int width);
    // The bar in the form's window coordinates (empty without a bar or a window).
    TRect BarRect();
    // Paints the bar into a context of the whole window.
    void PaintBar(plat::HDC windowDC);
    // The top-level item at a screen point, -1 for none (an index into BarLayout).
    int BarItemAt(plat::POINT screen);
    // Opens the sub-menu of the visible top-level item at `index` (clicking it when it has none);
    // Left, Right and the mouse then move along the bar. A key opens a menu with its first item
    // selected.
    void TrackBarItem(int index, bool byKey = false);
    // Alt with an access key: the top-level item that has it opens. False when none has it.
    bool OpenByAccessKey(char32_t key);
    // The bar item that is shown pressed (its sub-menu is open), -1 for none.
    int Selected() const { return selected_; }

protected:
    plat::HMENU CreateMenuHandle() override;
    void MenuChanged(bool rebuild) override;

private:
    void RedrawBar();

    plat::HWND window_;
    int selected_ = -1;
    int reserved_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace fw

#pragma once

#include <functional>
#include <memory>

#include "fw/classes/component.h"
#include "fw/graphics/bitmap.h"
#include "fw/graphics/font.h"
#include "fw/graphics/image_list.h"
#include "fw/menus/popup_menu.h"
#include "grid/grid_cursors.h"
#include "grid/grid_glyphs.h"

namespace grid {

class TDBGridEhFindDlg;
class TCustomDBGridEh;

// The run's grid settings: which groups the indicator title menu shows, and a hook through
// which an application builds that menu itself.
struct TDBGridEhCenter {
    bool VisibleColumnsItem = true;
    bool CutItem = true;
    bool CopyItem = true;
    bool PasteItem = true;
    bool DeleteItem = true;
    bool SelectAllItem = true;
    // Given the grid and the emptied menu; when set, it builds the menu instead of the grid.
    std::function<void(TCustomDBGridEh* grid, fw::TPopupMenu* menu)> BuildIndicatorTitleMenu;
};

// What every grid of a run shares: the glyph pictures, the selection cursors, the small font of
// sort indexes, the selection style and the one find dialog. It is a component of the running application (or,
// outside a run, of the grid that needs it), made on first need.
class TGridEhState : public fw::TComponent {
    FW_CLASS(TGridEhState, fw::TComponent)
public:
    explicit TGridEhState(fw::TComponent* owner);
    ~TGridEhState() override;

    fw::TImageList* Indicators() { return indicators_; }
    // The same glyphs turned over, for right-to-left layout; made on first need.
    fw::TImageList* MirroredIndicators();
    fw::TBitmap* Picture(TGridPictureEh picture);
    fw::TColor PictureTransparent(TGridPictureEh picture);
    plat::HCURSOR Cursor(TGridCursorEh cursor) const { return cursors_.Cursor(cursor); }
    const fw::TFont& SortIndexFont() const { return sortIndexFont_; }

    // The selection style: whether highlighted cells other than the current one are lightened
    // mixes, and the screen's colours (-1: more than 256).
    bool LuminateSelection = true;
    int ScreenColors = -1;
    // The background of the incremental-search glyph and text; changing it rebuilds the glyph.
    fw::TColor IncSearchColor() const { return incSearchColor_; }
    void SetIncSearchColor(fw::TColor color);

    TDBGridEhCenter Center;
    // The one indicator title menu, "DBGridEhIndicatorTitlePopupMenu", made on first need.
    fw::TPopupMenu* IndicatorTitleMenu();

    TDBGridEhFindDlg* FindDialog() const { return findDialog_; }
    void SetFindDialog(TDBGridEhFindDlg* dialog);

    // The state of the running application, else the one kept by `fallbackOwner`.
    static TGridEhState* Get(fw::TComponent* fallbackOwner);

protected:
    void Notification(fw::TComponent* component, fw::TOperation operation) override;

private:
    TGridCursorsEh cursors_;  // first: a state without them does not start
    fw::TImageList* indicators_;
    fw::TImageList* mirroredIndicators_ = nullptr;
    std::unique_ptr<TGridPictureBitmapEh> pictures_[9];
    fw::TFont sortIndexFont_;
    fw::TColor incSearchColor_ = kIncSearchColorEh;
    TDBGridEhFindDlg* findDialog_ = nullptr;
    fw::TPopupMenu* indicatorMenu_ = nullptr;
};

}  // namespace grid

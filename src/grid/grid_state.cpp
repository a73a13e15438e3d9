/*
 * Holds the per-run state that all grids share: indicator image lists, cached glyph pictures, the
 * sort-index font, the search colour, the indicator title menu and the find dialog. Get finds or
 * creates a single instance among the owner's components. Most resources are built on first
 * request. Changing the search colour rebuilds every image list already built. The find dialog is
 * tracked through free notification, so the pointer is cleared when the dialog is destroyed.
 */
#include "grid/grid_state.h"

#include "fw/forms/application.h"
#include "grid/find_dialog.h"

namespace grid {

TGridEhState::TGridEhState(fw::TComponent* owner)
    : fw::TComponent(owner), indicators_(new fw::TImageList(this, kIndicatorGlyphWidth, kIndicatorGlyphHeight))
{
    FillIndicatorListEh(*indicators_, incSearchColor_);
    sortIndexFont_.SetName("Arial");
    // The height comes from the marker size: 1 - 9 gives -8.
    sortIndexFont_.SetHeight(1 - kMarkerGlyphHeight);
}

TGridEhState::~TGridEhState()
{
    // This unregisters from the dialog so that it holds no notification link to a destroyed state.
    if (findDialog_) findDialog_->RemoveFreeNotification(this);
}

fw::TImageList* TGridEhState::MirroredIndicators()
{
    if (!mirroredIndicators_) {
        mirroredIndicators_ = new fw::TImageList(this, kIndicatorGlyphWidth, kIndicatorGlyphHeight);
        FillIndicatorListEh(*mirroredIndicators_, incSearchColor_, true);
    }
    return mirroredIndicators_;
}

fw::TBitmap* TGridEhState::Picture(TGridPictureEh picture)
{
    // There are nine slots, one per TGridPictureEh value, indexed by the enum's underlying number.
    auto& slot = pictures_[int(picture)];
    if (!slot) slot = std::make_unique<TGridPictureBitmapEh>(MakeGridPictureEh(picture));
    return slot->Bitmap.get();
}

fw::TColor TGridEhState::PictureTransparent(TGridPictureEh picture)
{
    // Called only to make sure the slot is filled before it is read.
    Picture(picture);
    return pictures_[int(picture)]->Transparent;
}

void TGridEhState::SetIncSearchColor(fw::TColor color)
{
    if (color == incSearchColor_) return;
    incSearchColor_ = color;
    FillIndicatorListEh(*indicators_, color);
    // The mirrored list is rebuilt only if it has already been made; otherwise it picks up the new
    // colour when MirroredIndicators first builds it.
    if (mirroredIndicators_) FillIndicatorListEh(*mirroredIndicators_, color, true);
}

fw::TPopupMenu* TGridEhState::IndicatorTitleMenu()
{
    if (!indicatorMenu_) {
        indicatorMenu_ = new fw::TPopupMenu(this);
        indicatorMenu_->SetName("DBGridEhIndicatorTitlePopupMenu");
    }
    return indicatorMenu_;
}

void TGridEhState::SetFindDialog(TDBGridEhFindDlg* dialog)
{
    if (findDialog_) findDialog_->RemoveFreeNotification(this);
    findDialog_ = dialog;
    if (dialog) dialog->FreeNotification(this);
}

void TGridEhState::Notification(fw::TComponent* component, fw::TOperation operation)
{
    fw::TComponent::Notification(component, operation);
    // The dialog is being destroyed, so the stored pointer is dropped.
    if (operation == fw::opRemove && component == findDialog_) findDialog_ = nullptr;
}

TGridEhState* TGridEhState::Get(fw::TComponent* fallbackOwner)
{
    fw::TApplication* app = fw::Application();
    // The application owns the state unless it is shutting down. In that case, or outside a run,
    // the caller's component owns it.
    fw::TComponent* owner = app && !app->IsDestroying() ? app : fallbackOwner;
    if (!owner) return nullptr;
    for (int i = 0; i < owner->ComponentCount(); ++i)
        if (auto* state = fw::As<TGridEhState>(owner->Components(i))) return state;
    // The new state is owned by `owner`, and the search above finds it on later calls.
    return new TGridEhState(owner);
}

}  // namespace grid

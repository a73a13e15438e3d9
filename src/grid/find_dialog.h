#pragma once

#include <string>
#include <vector>

#include "fw/forms/form.h"
#include "grid/find_controls.h"
#include "grid/find_search.h"

namespace fw {
class TButton;
class TLabel;
}  // namespace fw

namespace grid {

class TCustomDBGridEh;
class TColumnEh;

// The "Find text" window: a text, the column to look in (or all of them), how to match, which
// way to go. One exists per run, made on first use and kept (with its history of texts).
class TDBGridEhFindDlg : public fw::TForm {
    FW_CLASS(TDBGridEhFindDlg, fw::TForm)
public:
    explicit TDBGridEhFindDlg(fw::TComponent* owner);
    ~TDBGridEhFindDlg() override;

    // Makes the dialog search `grid` and shows it: modally (Ctrl+F) or as a stay-on-top window.
    void Open(TCustomDBGridEh* grid, const std::string& text, bool modal);
    TCustomDBGridEh* Grid() const { return grid_; }

    // One search (the "&Find next" button or Enter); `reverse` is Ctrl held.
    bool bFindClick(bool reverse);
    void bCancelClick();
    void cbFindInChange();
    void cbTextChange();

    fw::TLabel* Label1;
    TFindComboBoxEh* cbText;
    fw::TLabel* Label2;
    TFindComboBoxEh* cbFindIn;
    fw::TLabel* cbMatchType;
    TFindComboBoxEh* cbMatchinType;
    fw::TLabel* Label3;
    TFindComboBoxEh* cbFindDirection;
    TFindCheckBoxEh* cbCharCase;
    TFindCheckBoxEh* cbUseFormat;
    fw::TButton* bFind;
    fw::TButton* bCancel;
    fw::TLabel* Label4;
    TFindComboBoxEh* dbcTreeFindRange;

    // The columns searched now, and where in them the search stands.
    const std::vector<TColumnEh*>& SearchColumns() const { return searchColumns_; }
    bool FirstTry() const { return firstTry_; }

    // The dialog of this run, made when `create` is set and there is none yet.
    static TDBGridEhFindDlg* Instance(bool create);

protected:
    void Notification(fw::TComponent* component, fw::TOperation operation) override;

private:
    void FillFindIn();
    void RebuildSearchColumns();
    void FormKeyDown(unsigned short& key, fw::TShiftState shift);

    TCustomDBGridEh* grid_ = nullptr;
    bool firstTry_ = true;
    std::vector<TColumnEh*> searchColumns_;
    int position_ = 0;
    int designHeight_ = 150;
};

}  // namespace grid

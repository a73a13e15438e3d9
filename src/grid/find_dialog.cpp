/*
 * The grid's text search dialog: a form built in code, with one instance per shared grid state,
 * opened against a particular grid. Open binds the dialog to a grid through a free notification,
 * lists that grid's visible column captions plus a final "<All>" entry in Find-in, and preselects
 * the grid's selected column. RebuildSearchColumns turns the Find-in choice into searchColumns_.
 * bFindClick reads the controls into a TFindRequestEh and runs FindTextEh on the bound grid. Any
 * change of text, direction, tree range or column resets firstTry_ and position_, so the next
 * search starts over.
 */
#include "grid/find_dialog.h"

#include "fw/data/data_set.h"
#include "fw/forms/application.h"
#include "fw/stdctrls/button.h"
#include "fw/stdctrls/label.h"
#include "grid/db_grid.h"
#include "grid/grid_state.h"
#include "plat/input.h"
#include "plat/virtual_keys.h"

namespace grid {

namespace {

// Always the last Find-in entry, carrying a null object. The code recognises it by position
// (Count() - 1), not by its text.
constexpr const char* kAllColumns = "<All>";

fw::TLabel* makeLabel(fw::TForm* form, const char* caption, int left, int top)
{
    auto* label = new fw::TLabel(form);
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetParent(form);
    return label;
}

// Combos are always 21 pixels high; rows only sets DropDownCount.
TFindComboBoxEh* makeCombo(fw::TForm* form, TFindComboStyleEh style, int left, int top, int width, int rows,
                           std::initializer_list<const char*> items, int tabOrder)
{
    auto* combo = new TFindComboBoxEh(form, style);
    combo->SetBounds(left, top, width, 21);
    combo->DropDownCount = rows;
    for (const char* item : items) combo->AddItem(item);
    combo->SetParent(form);
    combo->SetTabOrder(tabOrder);
    return combo;
}

TFindCheckBoxEh* makeCheck(fw::TForm* form, const char* caption, int left, int top, bool checked, int tabOrder)
{
    auto* box = new TFindCheckBoxEh(form);
    box->SetCaption(caption);
    box->SetBounds(left, top, 144, 14);
    box->SetChecked(checked);
    box->SetParent(form);
    box->SetTabOrder(tabOrder);
    return box;
}

}  // namespace

TDBGridEhFindDlg::TDBGridEhFindDlg(fw::TComponent* owner) : fw::TForm(owner)
{
    SetName("DBGridEhFindDlg");
    SetBorderStyle(fw::bsDialog);
    SetCaption("Find text");
    SetPosition(fw::poScreenCenter);
    SetKeyPreview(true);
    Font()->SetHeight(-10);
    SetClientWidth(505);
    SetClientHeight(150);

    Label1 = makeLabel(this, "Fi&nd What:", 10, 12);
    cbText = makeCombo(this, fcsDropDown, 88, 9, 316, 17, {}, 0);
    Label2 = makeLabel(this, "Find &in:", 10, 35);
    cbFindIn = makeCombo(this, fcsDropDownList, 88, 32, 192, 17, {}, 1);
    cbMatchType = makeLabel(this, "Matc&h:", 10, 58);
    // Item order matters: the selected index is cast straight to TFindMatchingEh.
    cbMatchinType = makeCombo(this, fcsDropDownList, 88, 55, 144, 8,
                              {"From any part of field", "Whole field", "From beging of field"}, 2);
    cbMatchinType->SetItemIndex(0);
    Label3 = makeLabel(this, "Sea&rch:", 10, 82);
    // Indices 0, 1 and 2 (Up, Down, All) are used as TFindDirectionEh values and compared by
    // number in cbTextChange and bFindClick.
    cbFindDirection = makeCombo(this, fcsDropDownList, 88, 79, 144, 8, {"Up", "Down", "All"}, 3);
    cbFindDirection->SetItemIndex(2);
    cbCharCase = makeCheck(this, "Match &Case", 88, 105, false, 4);
    cbUseFormat = makeCheck(this, "Match F&ormat", 260, 105, true, 5);

    bFind = new fw::TButton(this);
    bFind->SetCaption("&Find next");
    bFind->SetBounds(413, 9, 82, 23);
    bFind->SetParent(this);
    bFind->SetTabOrder(6);
    // Holding Ctrl while clicking reverses the direction, the same as Ctrl+Enter.
    bFind->OnClick = [this](fw::TObject*) { bFindClick(plat::GetKeyState(plat::VK_CONTROL) < 0); };
    bCancel = new fw::TButton(this);
    bCancel->SetCaption("Close");
    bCancel->SetBounds(413, 37, 82, 22);
    // Escape triggers this button, and it leaves mrCancel as the modal result.
    bCancel->SetCancel(true);
    bCancel->SetModalResult(fw::mrCancel);
    bCancel->SetParent(this);
    bCancel->SetTabOrder(7);
    bCancel->OnClick = [this](fw::TObject*) { bCancelClick(); };

    Label4 = makeLabel(this, "Find in Tree:", 10, 128);
    dbcTreeFindRange = makeCombo(this, fcsDropDownList, 88, 124, 145, 8,
                                 {"In all nodes", "In expanded nodes", "In current level", "In current node"}, 8);
    dbcTreeFindRange->SetItemIndex(0);

    // Each label's accelerator moves focus to the edit inside its combo.
    Label1->SetFocusControl(cbText->Edit());
    Label2->SetFocusControl(cbFindIn->Edit());
    cbMatchType->SetFocusControl(cbMatchinType->Edit());
    Label3->SetFocusControl(cbFindDirection->Edit());
    Label4->SetFocusControl(dbcTreeFindRange->Edit());

    cbText->OnChange = [this](fw::TObject*) { cbTextChange(); };
    cbFindDirection->OnChange = [this](fw::TObject*) { cbTextChange(); };
    dbcTreeFindRange->OnChange = [this](fw::TObject*) { cbTextChange(); };
    cbFindIn->OnChange = [this](fw::TObject*) { cbFindInChange(); };
    // The text box takes the keyboard whenever the window comes up (it can only once visible).
    OnShow = [this](fw::TObject*) {
        if (cbText->Edit()->CanFocus()) SetActiveControl(cbText->Edit());
    };
    OnKeyDown = [this](fw::TObject*, unsigned short& key, fw::TShiftState shift) { FormKeyDown(key, shift); };
    designHeight_ = 150;
}

TDBGridEhFindDlg::~TDBGridEhFindDlg()
{
    // Unregisters from the grid so that it never notifies a destroyed dialog.
    if (grid_) grid_->RemoveFreeNotification(this);
}

TDBGridEhFindDlg* TDBGridEhFindDlg::Instance(bool create)
{
    // The single dialog lives in the shared state from TGridEhState::Get(nullptr). It is null when
    // there is no such state, and also when create is false and no dialog exists yet.
    TGridEhState* state = TGridEhState::Get(nullptr);
    if (!state) return nullptr;
    if (!state->FindDialog() && create) {
        // The application owns the dialog when there is one; otherwise the shared state's owner
        // does.
        fw::TComponent* owner = fw::Application() ? static_cast<fw::TComponent*>(fw::Application()) : state->Owner();
        state->SetFindDialog(new TDBGridEhFindDlg(owner));
    }
    return state->FindDialog();
}

void TDBGridEhFindDlg::Notification(fw::TComponent* component, fw::TOperation operation)
{
    fw::TForm::Notification(component, operation);
    // searchColumns_ and the Find-in objects point into the removed grid, so both are dropped
    // along with it.
    if (operation == fw::opRemove && component == grid_) {
        grid_ = nullptr;
        searchColumns_.clear();
        cbFindIn->ClearItems();
    }
}

void TDBGridEhFindDlg::Open(TCustomDBGridEh* grid, const std::string& text, bool modal)
{
    // The tree row shows only for record sources that are trees, which ours never are.
    Label4->Hide();
    dbcTreeFindRange->Hide();
    SetClientHeight(124);
    position_ = 0;
    cbText->SetText(text);
    // The free notification is moved only when the grid changes, so reopening on the same grid
    // does not register twice.
    if (grid_ != grid) {
        if (grid_) grid_->RemoveFreeNotification(this);
        grid_ = grid;
        if (grid_) grid_->FreeNotification(this);
    }
    FillFindIn();
    int selected = -1;
    if (grid_)
        if (TColumnEh* c = grid_->SelectedColumn()) selected = cbFindIn->IndexOf(c->Title()->Caption());
    cbFindIn->SetItemIndex(selected);
    firstTry_ = true;
    if (Visible()) Hide();
    RebuildSearchColumns();
    if (modal) ShowModal();
    else Show();
}

void TDBGridEhFindDlg::FillFindIn()
{
    cbFindIn->ClearItems();
    if (grid_)
        for (TColumnEh* c : grid_->VisibleColumns()) cbFindIn->AddItem(c->Title()->Caption(), c);
    cbFindIn->AddItem(kAllColumns, nullptr);
}

void TDBGridEhFindDlg::RebuildSearchColumns()
{
    // No choice means "<All>".
    if (cbFindIn->ItemIndex() < 0) cbFindIn->SetItemIndex(cbFindIn->Count() - 1);
    searchColumns_.clear();
    const int index = cbFindIn->ItemIndex();
    if (index == cbFindIn->Count() - 1) {
        // "<All>" searches every column listed before it, in grid order.
        for (int i = 0; i < index; ++i) searchColumns_.push_back(static_cast<TColumnEh*>(cbFindIn->Objects(i)));
    } else if (auto* c = static_cast<TColumnEh*>(cbFindIn->Objects(index))) {
        searchColumns_.push_back(c);
    }
    // A new column set invalidates the search position.
    cbTextChange();
}

void TDBGridEhFindDlg::cbFindInChange() { RebuildSearchColumns(); }

void TDBGridEhFindDlg::cbTextChange()
{
    firstTry_ = true;
    // Searching up starts at the last search column and all other directions start at 0. For
    // example, 3 columns with Up give position 2; with no columns it stays 0.
    position_ = cbFindDirection->ItemIndex() == 0 ? std::max(0, int(searchColumns_.size()) - 1) : 0;
}

bool TDBGridEhFindDlg::bFindClick(bool reverse)
{
    // Ctrl turns the direction round; "All" then searches up.
    int direction = cbFindDirection->ItemIndex() < 0 ? 2 : cbFindDirection->ItemIndex();
    // With reverse, Down (1) becomes Up (0), while both Up and All become Down (1).
    if (reverse) direction = direction == 1 ? 0 : 1;
    const std::string text = cbText->Text();
    // Non-empty text joins the history once, even when the search below cannot run.
    if (!text.empty() && cbText->IndexOf(text) < 0) cbText->AddItem(text);
    if (!grid_ || !grid_->DataSet() || !grid_->DataSet()->Active()) return false;
    TFindRequestEh request;
    request.Text = text;
    request.IgnoreCase = !cbCharCase->Checked();
    request.UseDisplayText = cbUseFormat->Checked();
    request.AllColumns = cbFindIn->ItemIndex() == cbFindIn->Count() - 1;
    // "All" covers the whole data only on the first try. After a hit it continues downward until
    // cbTextChange resets firstTry_.
    if (direction == 2 && !firstTry_) direction = 1;
    request.Direction = TFindDirectionEh(direction);
    // No match choice is treated as the first item, matching from any part of the field.
    request.Matching = TFindMatchingEh(std::max(0, cbMatchinType->ItemIndex()));
    // A field name is set only when a single column is chosen.
    if (!request.AllColumns && !searchColumns_.empty() && searchColumns_.front())
        request.FieldName = searchColumns_.front()->FieldName();
    request.TreeRange = std::max(0, dbcTreeFindRange->ItemIndex());
    const bool found = FindTextEh(*grid_, request);
    if (found) firstTry_ = false;
    return found;
}

void TDBGridEhFindDlg::bCancelClick()
{
    // Close is skipped when a modal result is already set.
    if (ModalResult() == fw::mrNone) Close();
}

void TDBGridEhFindDlg::FormKeyDown(unsigned short& key, fw::TShiftState shift)
{
    if (key == plat::VK_RETURN) {
        // The key is zeroed so that, with key preview on, the focused control does not also act on
        // Enter or Escape.
        key = 0;
        bFindClick(shift.Contains(fw::ssCtrl));
    } else if (key == plat::VK_ESCAPE) {
        key = 0;
        SetModalResult(fw::mrCancel);
        Close();
    }
    // The text box's modified flag is cleared after every key the form sees.
    cbText->SetModified(false);
}

// ---- the grid's side ----

void TCustomDBGridEh::ShowFindDialog()
{
    // Opens modally with empty search text, creating the shared dialog on first use.
    if (TDBGridEhFindDlg* dialog = TDBGridEhFindDlg::Instance(true)) dialog->Open(this, std::string(), true);
}

}  // namespace grid

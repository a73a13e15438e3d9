// The menu of the indicator title: one menu for the whole run, emptied and rebuilt for the grid
// whose indicator title was pressed.
#include <string>

#include "fw/data/data_set.h"
#include "fw/menus/menu_item.h"
#include "grid/db_grid.h"
#include "grid/grid_state.h"

namespace grid {

using namespace fw;

namespace {

// Shows or hides one column of the grid.
class TColumnEhMenuItem : public TMenuItem {
public:
    TColumnEhMenuItem(TComponent* owner, TColumnEh* column) : TMenuItem(owner), column_(column)
    {
        SetCaption(column->Title()->Caption());
        SetChecked(column->Visible());
    }
    void Click() override
    {
        TMenuItem::Click();
        column_->SetVisible(!column_->Visible());
    }

private:
    TColumnEh* column_;
};

// One of the grid's edit actions.
class TDBGridEhMenuItem : public TMenuItem {
public:
    TDBGridEhMenuItem(TComponent* owner, std::string_view caption, bool enabled, std::function<void()> action)
        : TMenuItem(owner), action_(std::move(action))
    {
        SetCaption(caption);
        SetEnabled(enabled);
    }
    void Click() override
    {
        TMenuItem::Click();
        if (action_) action_();
    }

private:
    std::function<void()> action_;
};

// A copy of an item of the application's own menu, which runs the original's click.
class TCopiedMenuItem : public TMenuItem {
public:
    TCopiedMenuItem(TComponent* owner, TMenuItem* original) : TMenuItem(owner), original_(original)
    {
        SetCaption(original->Caption());
        SetEnabled(original->Enabled());
        SetChecked(original->Checked());
        SetShortCut(original->ShortCut());
        SetVisible(original->Visible());
        for (int i = 0; i < original->Count(); ++i) Add(new TCopiedMenuItem(owner, original->Items(i)));
    }
    void Click() override
    {
        if (original_ && original_->Count() == 0) original_->Click();
    }

private:
    TMenuItem* original_;
};

}  // namespace

void TCustomDBGridEh::ShowIndicatorTitleMenu()
{
    TGridEhState* state = TGridEhState::Get(this);
    if (!state || !HandleAllocated()) return;
    TPopupMenu* menu = state->IndicatorTitleMenu();
    TMenuItem* root = menu->Items();
    // Items of an earlier grid go; they may point at its columns.
    while (root->Count() > 0) {
        TMenuItem* item = root->Items(root->Count() - 1);
        root->Remove(item);
        delete item;
    }
    const TDBGridEhCenter& center = state->Center;
    if (center.BuildIndicatorTitleMenu) {
        center.BuildIndicatorTitleMenu(this, menu);
    } else if (IndicatorTitle.UseGlobalMenu) {
        if (center.VisibleColumnsItem) {
            auto* visible = new TMenuItem(menu);
            visible->SetCaption("Visible columns");
            for (int i = 0; i < columns_.Count(); ++i) {
                TColumnEh* column = columns_.Items(i);
                if (!column->Title()->Caption().empty()) visible->Add(new TColumnEhMenuItem(menu, column));
            }
            root->Add(visible);
        }
        TDataSet* d = link_.DataSet();
        const bool canDelete = link_.Active() && d && !d->IsEmpty() && d->CanModify() && !readOnly_ &&
                               AllowedOperations.Contains(alopDeleteEh);
        // Clipboard copy, cut and paste are not offered by this grid: their items stay disabled.
        struct Action {
            bool shown;
            const char* caption;
            bool enabled;
            std::function<void()> run;
        };
        const Action actions[] = {
            {center.CutItem, "Cut", false, nullptr},
            {center.CopyItem, "Copy", false, nullptr},
            {center.PasteItem, "Paste", false, nullptr},
            {center.DeleteItem, "Delete", canDelete && EditActions.Contains(geaDeleteEh),
             [this] { DeleteRecordsByUser(); }},
            {center.SelectAllItem, "Select All",
             link_.Active() && EditActions.Contains(geaSelectAllEh) && AllowedSelections.Contains(gstAll),
             [this] { selection_.SelectAll(); }},
        };
        for (const Action& a : actions)
            if (a.shown) root->Add(new TDBGridEhMenuItem(menu, a.caption, a.enabled, a.run));
    }
    if (TPopupMenu* own = IndicatorTitle.DropdownMenu) {
        if (root->Count() > 0) {
            auto* line = new TMenuItem(menu);
            line->SetCaption("-");
            root->Add(line);
        }
        for (int i = 0; i < own->Items()->Count(); ++i) root->Add(new TCopiedMenuItem(menu, own->Items()->Items(i)));
    }
    if (root->Count() == 0) return;
    // Below the indicator title cell, hanging from its outer edge.
    const TRect cell = CellBounds(0, 0);
    const bool mirrored = RightToLeftLayout();
    const plat::POINT at = ClientToScreen(plat::POINT{mirrored ? cell.right : cell.left, cell.bottom});
    menu->SetAlignment(mirrored ? paRight : paLeft);
    menu->SetPopupComponent(this);
    menu->Popup(at.x, at.y);
}

}  // namespace grid

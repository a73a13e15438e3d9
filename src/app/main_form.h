#pragma once

#include "fw/forms/form.h"

namespace fw {
class TADOConnection;
class TADOQuery;
class TDataSource;
}  // namespace fw
namespace grid {
class TDBGridEh;
}
namespace paint {
class TsButton;
class TsDBMemo;
class TsEdit;
class TsPanel;
class TsStatusBar;
}  // namespace paint
namespace skin {
class TsSkinManager;
}

namespace app {

class TForm2;

// The main window: a search box with four buttons over the list of entry names and the chosen
// entry's description, with a status bar below. Built in resource order; once loaded, the
// database is open and the list shows every entry by name.
class TForm1 : public fw::TForm {
    FW_CLASS(TForm1, fw::TForm)
public:
    explicit TForm1(fw::TComponent* owner);

    paint::TsPanel* sPanel1;
    paint::TsStatusBar* sStatusBar1;
    paint::TsPanel* sPanel2;
    paint::TsEdit* sEdit1;
    paint::TsButton* sButton1;
    paint::TsButton* sButton2;
    paint::TsButton* sButton3;
    paint::TsButton* sButton4;
    paint::TsPanel* sPanel3;
    grid::TDBGridEh* DBGridEh1;
    paint::TsPanel* sPanel4;
    paint::TsDBMemo* sDBMemo1;
    skin::TsSkinManager* sSkinManager1;
    fw::TADOConnection* ADOConnection1;
    fw::TADOQuery* ADOQuery1;
    fw::TDataSource* DataSource1;

    // The About window, made hidden at start (and on first need when a run did not make it).
    TForm2* Form2 = nullptr;

    void FormCreate(fw::TObject* sender);
    void FormClose(fw::TObject* sender, fw::TCloseAction& action);
    void sEdit1KeyDown(fw::TObject* sender, unsigned short& key, fw::TShiftState shift);
    void sButton1Click(fw::TObject* sender);  // "О программе"
    void sButton2Click(fw::TObject* sender);  // "Закрыть"
    void sButton3Click(fw::TObject* sender);  // "Найти"
    void sButton4Click(fw::TObject* sender);  // "Показать все"

    // Folds the names for searching a moment after the start, while the user reads or types, so
    // that the first search of a large book does not wait for it.
    void StartPreparingSearch();
    void PrepareSearch();

private:
    void ReopenQuery(const std::string& sql);
};

// The status bar's one line.
inline constexpr const char* kCreditLine = "Sentavia — справочник модулей. Сделано командой Sentavia, 2026.";

}  // namespace app

/*
 * Builds the main window in code and ties it to the database. A query over table dict feeds
 * DataSource1, which drives both the grid (column basicname) and the read-only memo (field descr),
 * so the memo shows the description of the grid's current row. Search, show-all and Enter in the
 * edit box all reopen that one query with new SQL. On create the caption, the edit's label and the
 * skin come from the settings file, and on close the skin name is written back. A one-shot timer,
 * started from outside after creation, folds the names for searching.
 */
#include "app/main_form.h"

#include "app/about_form.h"
#include "app/entry_queries.h"
#include "app/program_folder.h"
#include "app/settings.h"
#include "fw/data/ado_connection.h"
#include "fw/data/sqlite/database.h"
#include "fw/data/ado_query.h"
#include "fw/data/data_source.h"
#include "fw/dialogs/message_dialog.h"
#include "fw/forms/application.h"
#include "fw/forms/form_resource.h"
#include "grid/db_grid.h"
#include "paint/controls/button.h"
#include "paint/controls/db_memo.h"
#include "paint/controls/edit.h"
#include "paint/controls/memo.h"
#include "paint/controls/panel.h"
#include "paint/controls/status_bar.h"
#include "paint/controls/web_label.h"
#include "plat/timer.h"
#include "plat/virtual_keys.h"
#include "skin/internal/internal_skin.h"
#include "skin/manager/skin_manager.h"

namespace app {

using namespace fw;
using paint::TsButton;
using paint::TsPanel;

namespace {

// Each control is made with the form as owner, so the form frees it; the parent is set after the
// bounds.
template <class T>
T* Make(TComponent* owner, const char* name, TWinControl* parent, int left, int top, int width, int height)
{
    auto* c = new T(owner);
    c->SetName(name);
    c->SetBounds(left, top, width, height);
    c->SetParent(parent);
    return c;
}

TsPanel* Panel(TComponent* owner, const char* name, TWinControl* parent, TRect bounds, TAlign align)
{
    auto* p = Make<TsPanel>(owner, name, parent, bounds.left, bounds.top, bounds.width(), bounds.height());
    p->SetAlign(align);
    p->SetCaption("");
    p->SkinData()->SetSkinSection("PANEL");
    return p;
}

TsButton* Button(TComponent* owner, const char* name, TWinControl* parent, int left, int top, const char* caption,
                 TAnchors anchors)
{
    // All four buttons share the same 83x34 size.
    auto* b = Make<TsButton>(owner, name, parent, left, top, 83, 34);
    b->SetAnchors(anchors);
    b->SetCaption(caption);
    b->SkinData()->SetSkinSection("BUTTON");
    return b;
}

void SetFontOf(TFont& font, int height, TColor color)
{
    font.SetName("MS Sans Serif");
    font.SetHeight(height);
    font.SetColor(color);
}

}  // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner)
{
    TFormResource resource(*this);
    SetName("Form1");
    SetBounds(309, 221, 784, 533);
    SetPosition(poDesigned);
    SetBorderStyle(bsSizeable);
    SetCaption("Form1");
    SetColor(clBtnFace);
    SetFontOf(*Font(), -11, clWindowText);
    // Both handlers are lambdas over this that forward to the member functions below.
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };

    sPanel1 = Panel(this, "sPanel1", this, Rect(0, 0, 776, 506), alClient);

    sStatusBar1 = Make<paint::TsStatusBar>(this, "sStatusBar1", sPanel1, 1, 486, 774, 19);
    sStatusBar1->SetAlign(alBottom);
    sStatusBar1->SetSimplePanel(true);
    sStatusBar1->SetSimpleText(kCreditLine);
    sStatusBar1->SkinData()->SetSkinSection("STATUSBAR");

    sPanel2 = Panel(this, "sPanel2", sPanel1, Rect(1, 1, 775, 42), alTop);
    sEdit1 = Make<paint::TsEdit>(this, "sEdit1", sPanel2, 5, 16, 323, 21);
    sEdit1->SetColor(clWhite);
    SetFontOf(*sEdit1->Font(), -11, clBlack);
    // Enter in the search box runs the search; see sEdit1KeyDown.
    sEdit1->OnKeyDown = [this](TObject* sender, unsigned short& key, TShiftState shift) {
        sEdit1KeyDown(sender, key, shift);
    };
    sEdit1->SkinData()->SetSkinSection("EDIT");
    {
        // The label's caption is replaced by the S_TEXT setting in FormCreate.
        paint::TsBoundLabel* label = sEdit1->BoundLabel();
        TFont labelFont;
        SetFontOf(labelFont, -11, clBlack);
        label->SetLayout(paint::sclTopLeft);
        label->SetIndent(0);
        label->SetFont(labelFont);
        label->SetUseSkinColor(true);
        label->SetMaxWidth(0);
        label->SetCaption("sEdit1");
        label->SetActive(true);
    }
    // The right-bottom buttons keep their distance from the right edge when the window is resized.
    // The left-top ones stay next to the search box.
    const TAnchors rightBottom{akRight, akBottom}, leftTop{akLeft, akTop};
    sButton1 = Button(this, "sButton1", sPanel2, 597, 3, "О программе", rightBottom);
    sButton1->OnClick = [this](TObject* sender) { sButton1Click(sender); };
    sButton2 = Button(this, "sButton2", sPanel2, 685, 3, "Закрыть", rightBottom);
    sButton2->OnClick = [this](TObject* sender) { sButton2Click(sender); };
    sButton3 = Button(this, "sButton3", sPanel2, 331, 4, "Найти", leftTop);
    sButton3->OnClick = [this](TObject* sender) { sButton3Click(sender); };
    sButton4 = Button(this, "sButton4", sPanel2, 418, 4, "Показать все", leftTop);
    sButton4->OnClick = [this](TObject* sender) { sButton4Click(sender); };

    sPanel3 = Panel(this, "sPanel3", sPanel1, Rect(1, 42, 265, 486), alLeft);
    DBGridEh1 = Make<grid::TDBGridEh>(this, "DBGridEh1", sPanel3, 1, 1, 262, 442);
    DBGridEh1->SetAlign(alClient);
    DBGridEh1->SetFlat(true);
    DBGridEh1->SetOptions({grid::dgTitles, grid::dgIndicator, grid::dgColumnResize, grid::dgColLines,
                           grid::dgRowLines, grid::dgTabs, grid::dgRowSelect, grid::dgConfirmDelete,
                           grid::dgCancelOnExit});
    SetFontOf(*DBGridEh1->TitleFontToChange(), -11, clWindowText);
    SetFontOf(*DBGridEh1->FooterFont(), -11, clWindowText);
    DBGridEh1->SetFooterColor(clWindow);
    {
        // The grid has this single column, bound to basicname, so it lists only the entry names.
        grid::TDBGridColumnEh* column = DBGridEh1->Columns()->Add();
        column->SetFieldName("basicname");
        column->SetAlignment(taCenter);
        column->Title()->SetCaption("Название модуля");
        column->Title()->SetAlignment(taCenter);
        column->SetWidth(233);
    }

    sPanel4 = Panel(this, "sPanel4", sPanel1, Rect(265, 42, 775, 486), alClient);
    sDBMemo1 = Make<paint::TsDBMemo>(this, "sDBMemo1", sPanel4, 1, 1, 508, 442);
    sDBMemo1->SetAlign(alClient);
    sDBMemo1->SetReadOnly(true);
    sDBMemo1->SetScrollBars(ssVertical);
    sDBMemo1->SetColor(clWhite);
    SetFontOf(*sDBMemo1->Font(), -15, clBlack);
    sDBMemo1->SkinData()->SetSkinSection("EDIT");
    // The memo shows descr of the current record once its data source is set at the end of the
    // constructor.
    sDBMemo1->SetDataField("descr");

    sSkinManager1 = new skin::TsSkinManager(this);
    sSkinManager1->SetName("sSkinManager1");
    {
        // The built-in skin archive is registered and selected, so the window has a skin before
        // any setting is read. FormCreate may then switch to a skin from the program folder.
        const auto bytes = skin::internalSkinArchive();
        sSkinManager1->InternalSkins().push_back({skin::kInternalSkinName, {bytes.begin(), bytes.end()}});
    }
    sSkinManager1->SetSkinDirectory(skin::TsSkinManager::kDefaultSkinDirectory);
    sSkinManager1->SetSkinName(skin::kInternalSkinName);
    // The form's skin provider ("FORM", no title buttons) joins here with window skinning.

    ADOConnection1 = new TADOConnection(this);
    ADOConnection1->SetName("ADOConnection1");
    // The connection string names the data file, and SetConnected(true) opens it here, so the
    // database is already open once the form exists.
    ADOConnection1->SetConnectionString(
        "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=quillex.dat;Persist Security Info=False");
    ADOConnection1->SetLoginPrompt(false);
    ADOConnection1->SetMode(cmShareDenyNone);
    ADOConnection1->SetConnected(true);
    ADOQuery1 = new TADOQuery(this);
    ADOQuery1->SetName("ADOQuery1");
    ADOQuery1->SetConnection(ADOConnection1);
    ADOQuery1->SetCursorType(ctStatic);
    // Only this first list is sorted by name; later reopenings use the unsorted statements.
    ADOQuery1->SQL().SetText(kInitialListSql);
    ADOQuery1->SetActive(true);
    DataSource1 = new TDataSource(this);
    DataSource1->SetName("DataSource1");
    // DataSource1 is the single link through which both the grid and the memo follow ADOQuery1.
    DataSource1->SetDataSet(ADOQuery1);

    // References to components stored later in the resource are resolved at its end.
    DBGridEh1->SetDataSource(DataSource1);
    sDBMemo1->SetDataSource(DataSource1);
    resource.Finish();
}

void TForm1::FormCreate(TObject*)
{
    // An error here (a damaged skin, in practice) is shown; the rest is skipped and the window
    // starts as it is.
    try {
        // A missing file or key reads as "IniReadError", so the caption then shows that text.
        SetCaption(ReadSetting("MAIN", "CAPTION"));
        sEdit1->BoundLabel()->SetCaption(ReadSetting("MAIN", "S_TEXT"));

        // The manager is switched off while its directory and name change, then on again, so the
        // skin is applied with both new values in place.
        sSkinManager1->SetActive(false);
        sSkinManager1->SetSkinDirectory(ProgramFolder());
        // An empty SKIN keeps the built-in skin. A missing key reads as "IniReadError", which is
        // not empty, so that name is set. The file is read twice here.
        if (!ReadSetting("MAIN", "SKIN").empty()) sSkinManager1->SetSkinName(ReadSetting("MAIN", "SKIN"));
        sSkinManager1->SetActive(true);
    } catch (...) {
        Application()->HandleException(this);
    }
}

void TForm1::FormClose(TObject*, TCloseAction&)
{
    // A settings file that cannot be written is reported, and the window still closes.
    try {
        // Writes whichever skin is current: the built-in one or the name taken from the settings.
        WriteSetting("MAIN", "SKIN", sSkinManager1->SkinName());
    } catch (...) {
        Application()->HandleException(this);
    }
}

void TForm1::sEdit1KeyDown(TObject*, unsigned short& key, TShiftState)
{
    // The key is left unchanged, so Enter goes on to any further handling after the search.
    if (key == plat::VK_RETURN) sButton3->Click();
}

void TForm1::sButton1Click(TObject*)
{
    // Form2 is normally made at start by CreateSentaviaForms. It is made here only when that did
    // not happen, and the second check returns if CreateForm still left it null.
    if (!Form2) Application()->CreateForm(Form2);
    if (!Form2) return;
    // The read-me, caption and URL are read again on every showing, so edits to those files show
    // up without a restart.
    Form2->sMemo1->Lines()->LoadFromFile(ProgramFolder() + "readme.txt");
    Form2->sWebLabel1->SetCaption(ReadSetting("MAIN", "W_TEXT"));
    Form2->sWebLabel1->SetURL(ReadSetting("MAIN", "URL"));
    // ShowModal keeps the main window waiting until the About window closes.
    Form2->ShowModal();
}

void TForm1::sButton2Click(TObject*) { Close(); }

void TForm1::sButton3Click(TObject*)
{
    // Example: a search with no match runs this query, shows the message, then lists every entry
    // in the engine's order.
    ReopenQuery(FindEntriesSql(sEdit1->Text()));
    // A record count of 0 is the only case treated as "nothing found".
    if (ADOQuery1->RecordCount() != 0) return;
    ShowMessage(kNothingFoundText);
    ReopenQuery(kShowAllSql);
}

void TForm1::sButton4Click(TObject*) { ReopenQuery(kShowAllSql); }

namespace {

// The id that PrepareSearchTimer gets back and passes to KillTimer.
constexpr std::uintptr_t kPrepareSearchTimer = 0x5E4C;
constexpr unsigned kPrepareSearchDelayMs = 100;  // after the first frame, before anyone can type a query

void PrepareSearchTimer(plat::HWND hwnd, plat::UINT, std::uintptr_t id, plat::DWORD)
{
    // The timer is killed first, so the preparation runs once.
    plat::KillTimer(hwnd, id);
    // If the handle no longer maps to a TForm1, nothing is done.
    if (auto* form = fw::As<TForm1>(fw::TWinControl::FromHandle(hwnd))) form->PrepareSearch();
}

}  // namespace

// This needs the window handle, so it is called only after the form has been made.
void TForm1::StartPreparingSearch() { plat::SetTimer(Handle(), kPrepareSearchTimer, kPrepareSearchDelayMs, &PrepareSearchTimer); }

void TForm1::PrepareSearch()
{
    // Without an open connection there is nothing to fold, and the step is skipped.
    if (!ADOConnection1->Connected()) return;
    try {
        ADOConnection1->Database()->foldForSearch("dict", "basicname");
    } catch (const std::exception&) {
        // Only a head start: the search folds the names itself and reports what goes wrong.
    }
}

void TForm1::ReopenQuery(const std::string& sql)
{
    // The query is closed, given the new text and opened again; the grid and memo follow through
    // DataSource1.
    ADOQuery1->Close();
    ADOQuery1->SQL().SetText(sql);
    ADOQuery1->Open();
}

}  // namespace app

/*
 * Builds the shared test form and reads results back from it. Open makes the names "Entry 0001"
 * and on, and OpenEntries writes them with descriptions to a dictionary file in the scratch
 * folder. It then links an ADO query sorted by basicname to the grid through a data source, and
 * shows the form with the focus on the edit. Pixel and CellText read back what the grid shows.
 * SendScroll and Focus change state, then call Run so its messages are handled before the test
 * checks.
 */
#include "db_grid_fixture.h"

#include <cstdio>

#include "fw/data/fixture_database.h"
#include "fw/stdctrls/custom_edit.h"
#include "plat/messages.h"
#include "plat/message_codes.h"
#include "plat/message_queue.h"
#include "plat/gdi/shapes.h"
#include "plat/paint.h"
#include "plat/window_pos.h"

namespace grid::testing {

using namespace fw;

void BoundGrid::Open(int count)
{
    std::vector<std::string> names;
    char buffer[32];
    for (int i = 1; i <= count; ++i) {
        // The four-digit zero padding makes name order match number order, for example "Entry
        // 0002" before "Entry 0010". The query's sort depends on that.
        std::snprintf(buffer, sizeof buffer, "Entry %04d", i);
        names.push_back(buffer);
    }
    OpenEntries(names);
}

void BoundGrid::OpenEntries(const std::vector<std::string>& names)
{
    std::vector<Entry> entries;
    for (const std::string& n : names) entries.push_back({n, "about " + n});
    const std::string path = makeDictionary(dataScratchFolder(), entries);

    // The form owns every component made here, so they all go with it.
    app.CreateForm(form);
    form->SetBounds(20, 20, 400, 500);
    edit = new TEdit(form);
    edit->SetBounds(300, 10, 80, 21);
    edit->SetParent(form);
    auto* connection = new TADOConnection(form);
    connection->SetConnectionString("Data Source=" + path);
    query = new TADOQuery(form);
    query->SetConnection(connection);
    query->SQL().SetText("select * from dict order by basicname asc");
    source = new TDataSource(form);
    source->SetDataSet(query);

    grid = new TBoundTestGrid(form);
    grid->SetBounds(10, 10, 262, 442);
    grid->SetFlat(true);
    grid->SetOptions({dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgRowSelect,
                      dgConfirmDelete, dgCancelOnExit});
    TDBGridColumnEh* column = grid->Columns()->Add();
    column->SetFieldName("basicname");
    column->SetAlignment(taCenter);
    column->Title()->SetAlignment(taCenter);
    column->Title()->SetCaption("Название модуля");
    column->SetWidth(233);
    grid->SetParent(form);
    grid->SetDataSource(source);
    // The query opens only after the grid is bound, so the grid fills its rows from the first
    // fetch.
    query->Open();
    form->Show();
    // The focus starts on the edit, so the grid is unfocused until a test calls Focus(true).
    edit->SetFocus();
    Run();
}

TColor BoundGrid::Pixel(int x, int y)
{
    // A fresh device context is taken and released on every call.
    plat::HDC dc = plat::GetDC(grid->Handle());
    const TColor c = TColor(plat::GetPixel(dc, x, y));
    plat::ReleaseDC(grid->Handle(), dc);
    return c;
}

std::string BoundGrid::CellText(int row)
{
    TGridDataLinkEh* link = grid->DataLink();
    // The buffer slot is switched only to read one cell. Restoring it afterwards keeps the grid's
    // active record where the data set left it.
    const int saved = link->ActiveRecord();
    link->SetActiveRecord(row);
    std::string text = grid->Columns()->Items(0)->DisplayText();
    link->SetActiveRecord(saved);
    return text;
}

void BoundGrid::SendScroll(int code)
{
    // The high word of wParam is 0, so thumb codes carry no position. lParam 0 marks the message
    // as coming from the grid's own bar.
    plat::SendMessage(grid->Handle(), plat::WM_VSCROLL, plat::WPARAM(code), 0);
    Run();
}

void BoundGrid::Focus(bool onGrid)
{
    if (onGrid) grid->SetFocus();
    else edit->SetFocus();
    Run();
}

}  // namespace grid::testing

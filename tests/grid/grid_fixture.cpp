/*
 * Gives tests a grid that records each cell it draws and can paint into it, on a form run by a
 * headless desktop; SetUp shows the form, creates the grid's window and runs the desktop before
 * any test acts.
 */
#include "grid_fixture.h"

#include "plat/window.h"

namespace grid::testing {

using namespace fw;

void TTestGrid::DrawCell(int col, int row, const TRect& r, TGridDrawState state)
{
    drawn.push_back({col, row});
    if (paintCell) paintCell(r);
    TCustomGridEh::DrawCell(col, row, r, state);
}

TGridForm::TGridForm(TComponent* owner) : TForm(owner)
{
    SetBounds(50, 50, 600, 500);
    grid = new TTestGrid(this);
    grid->SetBounds(10, 10, 262, 442);
    grid->SetParent(this);
}

void GridDesktop::SetUp()
{
    app.CreateForm(form);
    form->Show();
    grid = form->grid;
    grid->HandleNeeded();
    Run();
}

void GridDesktop::SetClientSize(int w, int h)
{
    TRect client = grid->ClientRect();
    // Adds the gap between wanted and current client size to the outer size, so borders and bars
    // keep their room: outer 264 with client 260, asked for 250, becomes 254.
    grid->SetBounds(grid->Left(), grid->Top(), grid->Width() + w - client.width(), grid->Height() + h - client.height());
    Run();
}

}  // namespace grid::testing

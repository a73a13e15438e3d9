#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fw/data/ado_connection.h"
#include "fw/data/ado_query.h"
#include "fw/data/data_source.h"
#include "fw/forms/application.h"
#include "fw/forms/form.h"
#include "fw/stdctrls/custom_edit.h"
#include "grid/db_grid.h"
#include "plat/backend/headless/headless_desktop.h"

namespace grid::testing {

// The published grid with its editor hooks open to the tests.
class TBoundTestGrid : public TDBGridEh {
    FW_CLASS(TBoundTestGrid, TDBGridEh)
public:
    explicit TBoundTestGrid(fw::TComponent* owner) : TDBGridEh(owner) {}
    using TCustomDBGridEh::CalcSizingState;
    using TCustomDBGridEh::CanEditShow;
    using TCustomDBGridEh::GetEditText;
    using TCustomDBGridEh::SetEditText;
};

// The program's list: a flat grid of 262 x 442 with its nine options and one centred column
// "basicname" titled "Название модуля", 233 wide, over a query of a book made for the test.
class BoundGrid : public ::testing::Test {
protected:
    // `count` entries "Entry 0001" … in name order, with a few Cyrillic ones among them.
    void Open(int count);
    void OpenEntries(const std::vector<std::string>& names);
    void Run() { desk.run(); }
    // The grid's window pixels (client origin at (1, 1) inside the flat frame).
    gfx::Bitmap Shot() { return desk.windowShot(form->Handle()); }
    // The colour of a client pixel of the grid, as it shows on the form.
    fw::TColor Pixel(int x, int y);
    std::string CellText(int row);  // the text buffered for data row `row` (0-based)
    void SendScroll(int code);
    void Focus(bool grid);

    plat::HeadlessDesktop desk;
    fw::TApplication app;
    fw::TForm* form = nullptr;
    fw::TEdit* edit = nullptr;
    TBoundTestGrid* grid = nullptr;
    fw::TADOQuery* query = nullptr;
    fw::TDataSource* source = nullptr;
};

}  // namespace grid::testing

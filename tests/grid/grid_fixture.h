#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fw/forms/application.h"
#include "fw/forms/form.h"
#include "grid/custom_grid.h"
#include "plat/backend/headless/headless_desktop.h"

namespace grid::testing {

// A core grid that opens its hooks to the tests and writes down what they were told.
class TTestGrid : public TCustomGridEh {
    FW_CLASS(TTestGrid, TCustomGridEh)
public:
    explicit TTestGrid(fw::TComponent* owner) : TCustomGridEh(owner) {}
    using TCustomGridEh::KeyDown;

    std::vector<std::pair<int, int>> moves;
    int widthChanges = 0;
    int topLeftChanges = 0;
    std::vector<TGridCoord> drawn;
    bool refuseCells = false;
    // Paints a cell's contents, when set.
    std::function<void(const fw::TRect&)> paintCell;

protected:
    void ColumnMoved(int from, int to) override { moves.push_back({from, to}); }
    void ColWidthsChanged() override { ++widthChanges; }
    void TopLeftChanged() override { ++topLeftChanges; }
    bool SelectCell(int, int) override { return !refuseCells; }
    void DrawCell(int col, int row, const fw::TRect& r, TGridDrawState state) override;
};

// A form holding one grid at (10, 10).
class TGridForm : public fw::TForm {
    FW_CLASS(TGridForm, fw::TForm)
public:
    explicit TGridForm(fw::TComponent* owner);
    TTestGrid* grid;
};

class GridDesktop : public ::testing::Test {
protected:
    void SetUp() override;
    // The screen point of a client point of the grid.
    plat::POINT Screen(int x, int y) const { return grid->ClientToScreen({x, y}); }
    // Sizes the grid so that its client area is w x h.
    void SetClientSize(int w, int h);
    void Run() { desk.run(); }

    plat::HeadlessDesktop desk;
    fw::TApplication app;
    TGridForm* form = nullptr;
    TTestGrid* grid = nullptr;
};

}  // namespace grid::testing

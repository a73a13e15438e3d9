#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "db_grid_fixture.h"
#include "fw/data/data_set.h"
#include "fw/data/field.h"
#include "fw/menus/menu_item.h"
#include "gfx/image_file.h"
#include "grid/grid_cursors.h"
#include "grid/grid_state.h"
#include "grid/inplace_edit.h"
#include "plat/input.h"
#include "plat/services/bitmap_cursors.h"
#include "plat/window_pos.h"
#include "plat/virtual_keys.h"

namespace grid::testing {
namespace {

using namespace fw;

class Navigation : public BoundGrid {
protected:
    void SetUp() override
    {
        Open(100);
        Focus(true);
    }
    // A client point of the grid on the screen.
    plat::POINT OnScreen(int x, int y) const
    {
        plat::POINT p{x, y};
        plat::ClientToScreen(grid->Handle(), &p);
        return p;
    }
    // The middle of data row `row` (0-based), in the data column.
    plat::POINT RowPoint(int row) const
    {
        const TRect r = grid->CellBounds(1, grid->TitleRows() + row);
        return OnScreen((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    std::string Current() const { return query->FieldByName("basicname")->DisplayText(); }
    void ExpectRowOnRecord() const { EXPECT_EQ(grid->Row(), grid->TitleRows() + grid->DataLink()->ActiveRecord()); }
};

// The keys of a row-selection grid, each from a starting record; the rows follow the data set.
TEST_F(Navigation, RowSelectionKeysMoveTheRecordSource)
{
    TGridDataLinkEh* link = grid->DataLink();
    const int page = grid->PageRows();
    ASSERT_GT(page, 5);
    const auto firstShown = [link] { return link->FirstRecord() + 1; };
    const auto lastShown = [link] { return link->FirstRecord() + link->RecordCount(); };
    const auto is = [](int n) { return [n] { return n; }; };
    struct Case {
        const char* what;
        int from;
        bool ctrl;
        unsigned key;
        std::function<int()> expected;  // asked before the key
    };
    const Case cases[] = {
        {"Down", 1, false, plat::VK_DOWN, is(2)},
        {"Down on the last record appends nothing", 100, false, plat::VK_DOWN, is(100)},
        {"Up", 50, false, plat::VK_UP, is(49)},
        {"Up on the first record", 1, false, plat::VK_UP, is(1)},
        {"Page Down by the wholly visible rows", 1, false, plat::VK_NEXT, is(1 + page)},
        {"Page Down near the end stops at the last record", 98, false, plat::VK_NEXT, is(100)},
        {"Page Up", 60, false, plat::VK_PRIOR, is(60 - page)},
        {"Home", 50, false, plat::VK_HOME, is(1)},
        {"End", 50, false, plat::VK_END, is(100)},
        {"Ctrl+Home", 50, true, plat::VK_HOME, is(1)},
        {"Ctrl+End", 50, true, plat::VK_END, is(100)},
        {"Ctrl+Page Up: the first record shown", 50, true, plat::VK_PRIOR, firstShown},
        {"Ctrl+Up: the first record shown", 50, true, plat::VK_UP, firstShown},
        {"Ctrl+Page Down: the last record shown", 3, true, plat::VK_NEXT, lastShown},
        {"Ctrl+Down: the last record shown", 3, true, plat::VK_DOWN, lastShown},
        {"Right scrolls columns, not records", 50, false, plat::VK_RIGHT, is(50)},
        {"Left", 50, false, plat::VK_LEFT, is(50)},
        {"Escape", 50, false, plat::VK_ESCAPE, is(50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        query->SetRecNo(c.from);
        Run();
        const int expected = c.expected();
        if (c.ctrl) desk.script().chord(plat::VK_CONTROL, c.key);
        else desk.script().key(c.key);
        Run();
        EXPECT_EQ(query->RecNo(), expected);
        EXPECT_EQ(query->RecordCount(), 100);
        ExpectRowOnRecord();
        EXPECT_TRUE(grid->Focused());
    }
}

TEST_F(Navigation, TheWheelStepsOneRecordAndTabLeavesTheGrid)
{
    const plat::POINT p = RowPoint(2);
    desk.script().move(p.x, p.y).wheel(-120);
    Run();
    EXPECT_EQ(query->RecNo(), 2);
    desk.script().wheel(-120).wheel(-120).wheel(120);
    Run();
    EXPECT_EQ(query->RecNo(), 3);
    ExpectRowOnRecord();

    // Row selection claims only the arrows: the form's Tab takes the focus on (through the
    // application's loop, which offers keys to the form).
    bool tabbed = false;
    desk.script().key(plat::VK_TAB).call([&] {
        tabbed = edit->Focused();
        form->Close();
    });
    app.Run();
    EXPECT_TRUE(tabbed);
    EXPECT_EQ(query->RecNo(), 3);
}

TEST_F(Navigation, APressOnARowMovesTheDataSetThereInOneStep)
{
    Focus(false);
    int moves = 0;
    query->AfterScroll = [&](TDataSet*) { ++moves; };
    const plat::POINT p = RowPoint(3);
    desk.script().click(p.x, p.y);
    Run();
    EXPECT_EQ(query->RecNo(), 4);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(Current(), "Entry 0004");
    EXPECT_TRUE(grid->Focused());
    ExpectRowOnRecord();
    // A double click on a row is told once.
    int doubles = 0;
    grid->OnDblClick = [&](TObject*) { ++doubles; };
    desk.script().advance(1000).doubleClick(p.x, p.y);
    Run();
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(moves, 1);
    // The right button takes the same path, and lets the mouse go again.
    const plat::POINT q = RowPoint(1);
    desk.script().advance(1000).click(q.x, q.y, plat::MouseButton::Right);
    Run();
    EXPECT_EQ(Current(), "Entry 0002");
    EXPECT_EQ(moves, 2);
    EXPECT_FALSE(desk.captured());
}

// With multi-selection, Ctrl+click toggles a record, Shift+click and Shift+arrows take the records
// passed over, and a plain click drops the selection.
TEST_F(Navigation, RecordsAreSelectedWithCtrlAndShift)
{
    grid->SetOptions(grid->Options() + TDBGridOptions{dgMultiSelect});
    Run();
    TBookmarkListEh* rows = grid->SelectedRows();
    const auto selected = [&] {
        std::vector<int> out;
        const int saved = query->RecNo();
        for (int r = 1; r <= 12; ++r) {
            query->SetRecNo(r);
            if (rows->CurrentRowSelected()) out.push_back(r);
        }
        query->SetRecNo(saved);
        Run();
        return out;
    };
    const auto click = [&](int row, unsigned modifier) {
        const plat::POINT p = RowPoint(row);
        if (modifier) desk.script().keyDown(modifier);
        desk.script().click(p.x, p.y);
        if (modifier) desk.script().keyUp(modifier);
        desk.script().advance(1000);
        Run();
    };
    click(2, plat::VK_CONTROL);
    click(4, plat::VK_CONTROL);
    EXPECT_EQ(selected(), (std::vector<int>{3, 5}));
    click(4, plat::VK_CONTROL);
    EXPECT_EQ(selected(), (std::vector<int>{3}));
    click(6, plat::VK_SHIFT);  // from record 5 to 7
    EXPECT_EQ(selected(), (std::vector<int>{3, 5, 6, 7}));
    EXPECT_EQ(query->RecNo(), 7);
    desk.script().chord(plat::VK_SHIFT, plat::VK_DOWN);
    Run();
    EXPECT_EQ(selected(), (std::vector<int>{3, 5, 6, 7, 8}));
    EXPECT_EQ(query->RecNo(), 8);
    click(1, 0);
    EXPECT_EQ(rows->Count(), 0);
    EXPECT_EQ(query->RecNo(), 2);
}

// Held below the rows, the pointer pulls records in: min(8, d div 6) per tick, every
// max(0, 200 - 15 d) ms, where d is its distance beyond the data area.
TEST_F(Navigation, AHeldButtonBelowTheRowsScrollsFasterFurtherAway)
{
    const TGridLayoutEh l = grid->CalcLayout();
    const int bottom = l.Vert.FullVisibleEnd;  // first pixel below the data area
    struct Case {
        int d;
        int perTick;
        int interval;
        int ms;  // held that long
    };
    const Case cases[] = {{3, 0, 155, 400}, {12, 2, 20, 200}, {60, 8, 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        query->First();
        Run();
        const plat::POINT start = RowPoint(0);
        const plat::POINT below = OnScreen(start.x - 10, bottom + c.d - 1);
        int during = 0;
        desk.script().move(start.x, start.y).press().move(below.x, below.y).advance(c.ms).call([&] {
            during = query->RecNo();
        });
        desk.script().release().advance(1000);  // long enough for the next press not to be a double click
        Run();
        const int moved = during - 1;
        const int ticks = c.ms / c.interval;
        EXPECT_EQ(moved % std::max(1, c.perTick), 0);
        EXPECT_LE(moved, ticks * c.perTick);
        EXPECT_GE(moved, (ticks - 1) * c.perTick);
        EXPECT_EQ(query->RecNo(), during);  // the release stopped it
        ExpectRowOnRecord();
    }
}

TEST_F(Navigation, DraggingTheTitleBoundaryResizesTheColumn)
{
    TColumnEh* column = grid->Columns()->Items(0);
    int told = 0;
    grid->OnColWidthsChanged = [&](TCustomDBGridEh*) { ++told; };
    struct Case {
        const char* what;
        int by;     // pointer travel
        int width;  // afterwards
    };
    const Case cases[] = {
        {"narrower", -50, 183},
        {"to one pixel: unchanged", -182, 183},
        {"to nothing: unchanged", -183, 183},
        {"wider", 30, 213},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TRect title = grid->CellBounds(1, 0);
        const plat::POINT at = OnScreen(title.right - 1, (title.top + title.bottom) / 2);
        desk.script().drag(at.x, at.y, at.x + c.by, at.y);
        Run();
        EXPECT_EQ(column->Width(), c.width);
        EXPECT_EQ(grid->ColWidths(1), c.width);
    }
    EXPECT_TRUE(column->WidthAssigned());
    EXPECT_EQ(told, 2);
    EXPECT_EQ(grid->Columns()->Count(), 1);  // a single data column never moves

    // Under dghTraceColSizing the column follows the pointer while it is dragged.
    grid->SetOptionsEh(grid->OptionsEh() + TDBGridEhOptions{dghTraceColSizing});
    {
        const TRect r = grid->CellBounds(1, 0);
        const plat::POINT at = OnScreen(r.right, (r.top + r.bottom) / 2);
        int during = 0;
        desk.script().move(at.x, at.y).press().move(at.x - 40, at.y).call([&] { during = column->Width(); }).release();
        Run();
        EXPECT_EQ(during, 173);
        EXPECT_EQ(column->Width(), 173);
    }

    // A double click on the boundary fits the column to its title and the records shown.
    grid->SetOptionsEh(grid->OptionsEh() + TDBGridEhOptions{dghDblClickOptimizeColWidth});
    const TRect title = grid->CellBounds(1, 0);
    const plat::POINT at = OnScreen(title.right - 1, (title.top + title.bottom) / 2);
    desk.script().advance(1000).doubleClick(at.x, at.y);
    Run();
    const int fitted = column->Width();
    EXPECT_LT(fitted, 173);
    EXPECT_GE(fitted, grid->TextWidthOf(column->Title()->Font(), "Название модуля"));
    EXPECT_GE(fitted, grid->TextWidthOf(column->Font(), "Entry 0026"));
    EXPECT_EQ(grid->ColWidths(1), fitted);
}

// Where sizing starts: a column wider than the view is sized at the view's edge (the first
// scrollable column, not one after it), and rows only from the indicator.
TEST_F(Navigation, SizingZonesOfWideColumnsAndRows)
{
    grid->SetCoreOptions(grid->CoreOptions() + TGridCoreOptionsEh{gcoRowSizing});
    grid->Columns()->Items(0)->SetWidth(400);
    TDBGridColumnEh* second = grid->Columns()->Add();
    second->SetFieldName("descr");
    second->SetWidth(150);
    Run();
    const int w = grid->ClientWidth();
    const TRect row1 = grid->CellBounds(1, 1);
    const int title = row1.top / 2;
    struct Case {
        const char* what;
        int width1, width2, firstCol, x, y;
        TGridStateEh state;
        int index = -1, line = 0;
    } cases[] = {
        {"the view's edge stands for the wide column", 400, 150, 1, w - 2, title, grsColSizing, 1, w},
        {"the first scrollable column, not a later one", 150, 400, 2, w - 2, title, grsColSizing, 2, w},
        {"a column cut by the edge after one that fits", 150, 400, 1, w - 2, title, grsNormal},
        {"left of the edge's zone", 400, 150, 1, w - 5, title, grsNormal},
        {"the edge below the titles", 400, 150, 1, w - 2, row1.top + 5, grsNormal},
        {"a row boundary in the indicator", 400, 150, 1, 5, row1.bottom, grsRowSizing, 1, row1.bottom},
        {"a row boundary over the data", 400, 150, 1, 50, row1.bottom, grsNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid->Columns()->Items(0)->SetWidth(c.width1);
        second->SetWidth(c.width2);
        grid->SetFirstVisible(c.firstCol, grid->FirstVisibleRow());
        Run();
        ASSERT_EQ(grid->FirstVisibleCol(), c.firstCol);
        TGridStateEh state = grsNormal;
        int index = -1, line = 0, grab = 0;
        grid->CalcSizingState(c.x, c.y, state, index, line, grab);
        EXPECT_EQ(state, c.state);
        if (c.state == grsNormal) continue;
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(line - grab, c.state == grsColSizing ? c.x : c.y);
    }
    // Dragged from the view's edge, the wide column ends where the pointer lets go.
    grid->Columns()->Items(0)->SetWidth(400);
    second->SetWidth(150);
    grid->SetFirstVisible(1, grid->FirstVisibleRow());
    Run();
    const plat::POINT at = OnScreen(w - 2, title);
    desk.script().drag(at.x, at.y, at.x - 100, at.y);
    Run();
    EXPECT_EQ(grid->Columns()->Items(0)->Width(), w - 100 - grid->CellBounds(1, 0).left);
}

TEST_F(Navigation, WithRowSelectionLeftAndRightScrollTheColumns)
{
    grid->Columns()->Items(0)->SetWidth(150);
    for (const char* name : {"descr", "basicname"}) {
        TDBGridColumnEh* c = grid->Columns()->Add();
        c->SetFieldName(name);
        c->SetWidth(150);
    }
    Run();
    ASSERT_EQ(grid->FirstVisibleCol(), 1);
    const int last = grid->MaxFirstVisibleCol();
    ASSERT_GT(last, 1);
    const unsigned keys[] = {plat::VK_RIGHT, plat::VK_RIGHT, plat::VK_RIGHT, plat::VK_LEFT};
    const int firsts[] = {2, 3, 3, 2};
    for (int i = 0; i < 4; ++i) {
        desk.script().key(keys[i]);
        Run();
        EXPECT_EQ(grid->FirstVisibleCol(), std::min(firsts[i], last)) << i;
        EXPECT_EQ(grid->Col(), 1);  // row selection keeps the first column current
        EXPECT_EQ(query->RecNo(), 1);
    }
}

TEST_F(Navigation, TitleClicksAreToldAndTitleButtonsCycleTheSortMarker)
{
    TColumnEh* column = grid->Columns()->Items(0);
    std::vector<std::string> told;
    grid->OnTitleClick = [&](TCustomDBGridEh*, TColumnEh* c) { told.push_back("title " + c->FieldName()); };
    grid->OnCellClick = [&](TCustomDBGridEh*, TColumnEh* c) { told.push_back("cell " + c->FieldName()); };
    const TRect title = grid->CellBounds(1, 0);
    const plat::POINT t = OnScreen((title.left + title.right) / 2, (title.top + title.bottom) / 2);
    const plat::POINT cell = RowPoint(1);
    desk.script().click(t.x, t.y).click(cell.x, cell.y).advance(1000);
    Run();
    EXPECT_EQ(told, (std::vector<std::string>{"title basicname", "cell basicname"}));
    EXPECT_EQ(column->Title()->SortMarker(), smNoneEh);  // not a button by default

    column->Title()->SetTitleButton(true);
    grid->SetOptionsEh(grid->OptionsEh() + TDBGridEhOptions{dghAutoSortMarking});
    std::vector<TSortMarkerEh> seen;
    for (bool ctrl : {false, false, false, true}) {
        if (ctrl) desk.script().keyDown(plat::VK_CONTROL);
        desk.script().click(t.x, t.y);
        if (ctrl) desk.script().keyUp(plat::VK_CONTROL);
        desk.script().advance(1000);  // no double click
        Run();
        seen.push_back(column->Title()->SortMarker());
    }
    EXPECT_EQ(seen, (std::vector<TSortMarkerEh>{smDownEh, smUpEh, smDownEh, smUpEh}));
    desk.script().keyDown(plat::VK_CONTROL).click(t.x, t.y).keyUp(plat::VK_CONTROL);
    Run();
    EXPECT_EQ(column->Title()->SortMarker(), smNoneEh);  // Ctrl turns an upward marker off
}

TEST_F(Navigation, TheIndicatorTitleMenuTogglesColumnsAndOffersTheEditActions)
{
    grid->IndicatorTitle.TitleButton = true;
    grid->EditActions = {geaDeleteEh};
    TColumnEh* column = grid->Columns()->Items(0);
    std::vector<std::string> items;
    std::vector<bool> enabled;
    bool pressed = false;
    const TRect corner = grid->CellBounds(0, 0);
    const plat::POINT p = OnScreen((corner.left + corner.right) / 2, (corner.top + corner.bottom) / 2);
    desk.script()
        .move(p.x, p.y)
        .press()
        .call([&] {
            TMenuItem* root = TGridEhState::Get(grid)->IndicatorTitleMenu()->Items();
            for (int i = 0; i < root->Count(); ++i) {
                items.push_back(root->Items(i)->Caption());
                enabled.push_back(root->Items(i)->Enabled());
            }
            pressed = grid->IndicatorTitlePressed();
        })
        .key(plat::VK_DOWN)
        .key(plat::VK_RIGHT)
        .key(plat::VK_RETURN)  // "Название модуля" under "Visible columns"
        .release();
    Run();
    EXPECT_EQ(items, (std::vector<std::string>{"Visible columns", "Cut", "Copy", "Paste", "Delete", "Select All"}));
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, false, false, true, false}));
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(grid->IndicatorTitlePressed());
    EXPECT_FALSE(column->Visible());
}

// Ctrl+' copies the value of the record above into the current one, only where the cell can be
// edited: never under row selection, never in the first data row.
TEST_F(Navigation, CtrlQuoteCopiesFromTheRowAboveWhereEditingIsPossible)
{
    const auto ctrlQuote = [this] {
        desk.script().chord(plat::VK_CONTROL, 222);
        Run();
    };
    query->SetRecNo(5);
    Run();
    ctrlQuote();
    EXPECT_EQ(Current(), "Entry 0005");
    EXPECT_EQ(query->State(), dsBrowse);

    grid->SetOptions({dgEditing, dgTitles, dgIndicator, dgColLines, dgRowLines, dgTabs});
    Run();
    ASSERT_GT(grid->DataLink()->ActiveRecord(), 0);
    ctrlQuote();
    EXPECT_EQ(query->State(), dsEdit);
    EXPECT_EQ(Current(), "Entry 0004");
    ASSERT_NE(grid->EditorWindow(), nullptr);
    EXPECT_TRUE(grid->EditorWindow()->Visible());
    EXPECT_EQ(grid->EditorWindow()->Text(), "Entry 0004");
    desk.script().key(plat::VK_ESCAPE);  // not kept
    Run();
    EXPECT_EQ(query->State(), dsBrowse);
    EXPECT_EQ(Current(), "Entry 0005");

    query->First();
    Run();
    ctrlQuote();
    EXPECT_EQ(query->State(), dsBrowse);
    EXPECT_EQ(Current(), "Entry 0001");
}

TEST_F(Navigation, AnUntouchedInsertGoesWhenTheFocusLeaves)
{
    grid->SetOptions({dgEditing, dgTitles, dgIndicator, dgColLines, dgRowLines, dgTabs, dgCancelOnExit});
    Run();
    desk.script().key(plat::VK_INSERT);
    Run();
    EXPECT_EQ(query->State(), dsInsert);
    Focus(false);
    EXPECT_EQ(query->State(), dsBrowse);
    EXPECT_EQ(query->RecordCount(), 100);
    ExpectRowOnRecord();
}

TEST_F(Navigation, DraggingATitleMovesItsColumn)
{
    TDBGridColumnEh* second = grid->Columns()->Add();
    second->SetFieldName("descr");
    grid->Columns()->Items(0)->SetWidth(100);
    second->SetWidth(100);
    Run();
    std::vector<int> moved;
    grid->OnColumnMoved = [&](TCustomDBGridEh*, int from, int to) { moved = {from, to}; };
    const TRect a = grid->CellBounds(1, 0), b = grid->CellBounds(2, 0);
    const plat::POINT from = OnScreen((a.left + a.right) / 2, (a.top + a.bottom) / 2);
    const plat::POINT to = OnScreen((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    desk.script().drag(from.x, from.y, to.x, to.y);
    Run();
    EXPECT_EQ(grid->Columns()->Items(0)->FieldName(), "descr");
    EXPECT_EQ(grid->Columns()->Items(1)->FieldName(), "basicname");
    EXPECT_EQ(moved, (std::vector<int>{1, 2}));
    EXPECT_EQ(query->RecNo(), 1);
}

TEST_F(Navigation, IncrementalSearchFollowsTheTypedText)
{
    grid->SetOptionsEh(grid->OptionsEh() + TDBGridEhOptions{dghIncSearch});
    desk.script().type("Entry 005");
    Run();
    EXPECT_TRUE(grid->IncSearching());
    EXPECT_EQ(grid->IncSearchText(), "Entry 005");
    EXPECT_EQ(Current(), "Entry 0050");
    desk.script().type("x");  // leads nowhere: not taken
    Run();
    EXPECT_EQ(grid->IncSearchText(), "Entry 005");
    desk.script().chord(plat::VK_CONTROL, plat::VK_RETURN);
    Run();
    EXPECT_EQ(Current(), "Entry 0051");
    desk.script().keyDown(plat::VK_CONTROL).keyDown(plat::VK_SHIFT).key(plat::VK_RETURN).keyUp(plat::VK_SHIFT).keyUp(
        plat::VK_CONTROL);
    Run();
    EXPECT_EQ(Current(), "Entry 0050");
    desk.script().key(plat::VK_BACK).type("9");
    Run();
    EXPECT_EQ(grid->IncSearchText(), "Entry 009");
    EXPECT_EQ(Current(), "Entry 0090");
    desk.advance(1600);  // the pause ends it
    EXPECT_FALSE(grid->IncSearching());
    desk.script().type("Entry 002");
    Run();
    EXPECT_EQ(Current(), "Entry 0020");
    desk.script().key(plat::VK_DOWN);  // navigation ends it too
    Run();
    EXPECT_FALSE(grid->IncSearching());
    EXPECT_EQ(Current(), "Entry 0021");
}

// With dgMultiSelect the indicator of a data row shows the row cursor (mirrored right to left) and
// the upper part of a title the column cursor; without it, or elsewhere, the grid's usual ones.
TEST_F(Navigation, SelectionCursorsShowOnlyWithMultiSelect)
{
    grid->Columns()->Items(0)->SetWidth(120);
    TDBGridColumnEh* second = grid->Columns()->Add();
    second->SetFieldName("descr");
    second->SetWidth(100);
    Run();
    TGridEhState* state = TGridEhState::Get(grid);
    const plat::HCURSOR right = state->Cursor(gcRightEh), left = state->Cursor(gcLeftEh),
                        down = state->Cursor(gcDownEh);
    const TRect indicator = grid->CellBounds(0, 2), title = grid->CellBounds(2, 0);
    const int mid = (title.left + title.right) / 2;
    struct Case {
        const char* what;
        int x, y;
        plat::HCURSOR multi;  // with dgMultiSelect; without it never one of ours
    };
    const Case cases[] = {
        {"indicator of a data row", indicator.left + 3, indicator.top + 5, right},
        {"upper part of a title", mid, title.top + 2, down},
        {"lower part of a title", mid, title.bottom - 2, {}},
        {"title boundary (sizing)", title.left - 1, title.top + 2, plat::LoadCursor(plat::IDC_SIZEWE)},
        {"data cell", mid, indicator.top + 5, {}},
        {"indicator title", indicator.left + 3, title.top + 2, {}},
    };
    for (bool multi : {false, true}) {
        grid->SetOptions(multi ? grid->Options() + TDBGridOptions{dgMultiSelect}
                               : grid->Options() - TDBGridOptions{dgMultiSelect});
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (multi ? " multi" : ""));
            const plat::POINT p = OnScreen(c.x, c.y);
            desk.script().move(p.x, p.y);
            Run();
            const plat::HCURSOR shown = desk.cursor();
            if (multi && c.multi) EXPECT_EQ(shown, c.multi);
            else EXPECT_TRUE(shown != right && shown != down && shown != left);
        }
    }
    grid->SetBiDiMode(bdRightToLeft);
    const TRect mirrored = grid->CellBounds(0, 2);  // the indicator is on the right now
    const plat::POINT p = OnScreen(mirrored.right - 4, mirrored.top + 6);
    desk.script().move(p.x, p.y);
    Run();
    EXPECT_EQ(desk.cursor(), left);

    // The pictures: opaque black at each hot spot, the left arrow the mirror of the right one.
    const plat::CursorImage* r = plat::CursorImageOf(right);
    const plat::CursorImage* l = plat::CursorImageOf(left);
    const plat::CursorImage* d = plat::CursorImageOf(down);
    ASSERT_TRUE(r && l && d);
    for (const plat::CursorImage* image : {r, l, d})
        EXPECT_EQ(image->argb[std::size_t(image->hotSpot.y * image->width + image->hotSpot.x)], 0xFF000000u);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(r->argb[std::size_t(y * r->width + x)], l->argb[std::size_t(y * l->width + 15 - x)]);
    // The three side by side on a mid grey, to look at.
    gfx::Bitmap sheet(3 * 32, 32);
    sheet.fill(0x808080);
    int at = 0;
    for (const plat::CursorImage* image : {d, r, l}) {
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) {
                const std::uint32_t p = image->argb[std::size_t(y * image->width + x)];
                if (p >> 24) sheet.setPixel(at + x, y, gfx::Color(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF)));
            }
        at += 32;
    }
    gfx::savePng(sheet, SENTAVIA_TEST_OUT "/grid_selection_cursors.png");
}

// A cursor that cannot be made stops the grid's state with the fixed text and leaves no cursor.
TEST_F(Navigation, ACursorThatCannotBeMadeStopsTheState)
{
    std::vector<plat::HCURSOR> made;
    const auto failSecond = [&](const TGridCursorPictureEh& p) {
        if (made.size() == 1) return plat::HCURSOR{};
        made.push_back(plat::CreateCursorFromPixels(p.Width, p.Height, p.Argb.data(), p.HotSpot));
        return made.back();
    };
    try {
        TGridCursorsEh cursors(failSecond);
        FAIL() << "made";
    } catch (const EInvalidGridOperationEh& e) {
        EXPECT_STREQ(e.what(), "Cannot load cursor resource");
    }
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(plat::CursorImageOf(made[0]), nullptr);  // destroyed again
}

// Dragging over the indicator gives every record passed over the pressed record's new state,
// also the records pulled in while the pointer is held below the rows.
TEST_F(Navigation, DraggingOverTheIndicatorSelectsTheRecordsPassedOver)
{
    grid->SetOptions(grid->Options() + TDBGridOptions{dgMultiSelect});
    Run();
    TBookmarkListEh* rows = grid->SelectedRows();
    // Within the records shown, so that looking does not scroll the rows.
    const auto selected = [&](int upTo = 12) {
        std::vector<int> out;
        const int saved = query->RecNo();
        for (int r = 1; r <= upTo; ++r) {
            query->SetRecNo(r);
            if (rows->CurrentRowSelected()) out.push_back(r);
        }
        query->SetRecNo(saved);
        Run();
        return out;
    };
    const auto indicatorPoint = [&](int row) {
        const TRect r = grid->CellBounds(0, grid->TitleRows() + row);
        return OnScreen(r.left + 3, (r.top + r.bottom) / 2);
    };
    const auto drag = [&](int from, plat::POINT to, unsigned modifier) {
        const plat::POINT a = indicatorPoint(from);
        if (modifier) desk.script().keyDown(modifier);
        desk.script().move(a.x, a.y).press().move(to.x, to.y).advance(50).release();
        if (modifier) desk.script().keyUp(modifier);
        desk.script().advance(1000);
        Run();
    };
    // Over rows 1 to 4, wandering sideways into the data cells: records 2 to 5, no column scroll.
    plat::POINT to = indicatorPoint(4);
    to.x += 60;
    drag(1, to, 0);
    EXPECT_EQ(selected(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(query->RecNo(), 5);
    EXPECT_EQ(grid->Selection()->SelectionType(), gstRecordBookmarks);
    // Ctrl on a selected record takes it away, and the records passed over with it.
    drag(2, indicatorPoint(5), plat::VK_CONTROL);
    EXPECT_EQ(selected(), (std::vector<int>{2}));
    EXPECT_EQ(query->RecNo(), 6);
    // A plain drag starts afresh (dghClearSelection); far below the rows it keeps selecting.
    const TGridLayoutEh l = grid->CalcLayout();
    const plat::POINT below = OnScreen(indicatorPoint(0).x, l.Vert.FullVisibleEnd + 11);  // 2 records a tick
    query->First();
    Run();
    const plat::POINT start = indicatorPoint(0);
    desk.script().move(start.x, start.y).press().move(below.x, below.y).advance(400).release().advance(1000);
    Run();
    const int last = query->RecNo();
    EXPECT_GT(last, grid->PageRows());
    std::vector<int> all;
    for (int r = 1; r <= last; ++r) all.push_back(r);
    ExpectRowOnRecord();
    EXPECT_LT(last, 90);
    EXPECT_EQ(selected(last + 5), all);
}

// The upper part of a title selects its column; dragging across the titles selects the columns
// between; Ctrl adds or takes one away; the lower part stays a title click.
TEST_F(Navigation, TheUpperPartOfATitleSelectsColumns)
{
    grid->SetOptions(grid->Options() + TDBGridOptions{dgMultiSelect});
    grid->Columns()->Items(0)->SetWidth(80);
    for (const char* field : {"descr", "id"}) {
        TDBGridColumnEh* c = grid->Columns()->Add();
        c->SetFieldName(field);
        c->SetWidth(70);
    }
    int titleClicks = 0;
    grid->OnTitleClick = [&](TCustomDBGridEh*, TColumnEh*) { ++titleClicks; };
    Run();
    const auto titleTop = [&](int col) {
        const TRect r = grid->CellBounds(col, 0);
        return OnScreen((r.left + r.right) / 2, r.top + 2);
    };
    const auto names = [&] {
        std::vector<std::string> out;
        for (TColumnEh* c : grid->Selection()->Columns()) out.push_back(c->FieldName());
        return out;
    };
    const plat::POINT a = titleTop(1), c = titleTop(3);
    desk.script().drag(c.x, c.y, a.x, a.y).advance(1000);
    Run();
    EXPECT_EQ(grid->Selection()->SelectionType(), gstColumns);
    EXPECT_EQ(names(), (std::vector<std::string>{"basicname", "descr", "id"}));
    const plat::POINT b = titleTop(2);
    desk.script().keyDown(plat::VK_CONTROL).click(b.x, b.y).keyUp(plat::VK_CONTROL).advance(1000);
    Run();
    EXPECT_EQ(names(), (std::vector<std::string>{"basicname", "id"}));
    desk.script().click(b.x, b.y).advance(1000);
    Run();
    EXPECT_EQ(names(), (std::vector<std::string>{"descr"}));
    EXPECT_EQ(titleClicks, 0);  // the pressed title part selects, it does not click
    const TRect r = grid->CellBounds(2, 0);
    const plat::POINT low = OnScreen((r.left + r.right) / 2, r.bottom - 2);
    desk.script().click(low.x, low.y).advance(1000);
    Run();
    EXPECT_EQ(titleClicks, 1);
    desk.saveWindowShot(form->Handle(), SENTAVIA_TEST_OUT "/grid_column_selection.png");
}

// Shift+Ctrl+End and Shift+Ctrl+Home take every record from the current one to the end, merged
// with what was selected, in record order and without repeats; the current record goes there.
TEST_F(Navigation, ShiftCtrlHomeAndEndExtendTheSelectionToTheEnds)
{
    grid->SetOptions(grid->Options() + TDBGridOptions{dgMultiSelect});
    query->SetRecNo(95);
    Run();
    desk.script().keyDown(plat::VK_SHIFT).chord(plat::VK_CONTROL, plat::VK_END).keyUp(plat::VK_SHIFT);
    Run();
    TBookmarkListEh* rows = grid->SelectedRows();
    EXPECT_EQ(rows->Count(), 6);
    EXPECT_EQ(query->RecNo(), 100);
    query->SetRecNo(3);
    Run();
    rows->SetCurrentRowSelected(true);
    query->SetRecNo(5);
    Run();
    desk.script().keyDown(plat::VK_SHIFT).chord(plat::VK_CONTROL, plat::VK_HOME).keyUp(plat::VK_SHIFT);
    Run();
    EXPECT_EQ(query->RecNo(), 1);
    ExpectRowOnRecord();
    ASSERT_EQ(rows->Count(), 11);  // 1..5 and 95..100, record 3 once
    for (int i = 1; i < rows->Count(); ++i)
        EXPECT_LT(query->CompareBookmarks(rows->Items(i - 1), rows->Items(i)), 0);
    query->SetRecNo(50);
    Run();
    desk.script().chord(plat::VK_SHIFT, plat::VK_DOWN);
    Run();
    EXPECT_EQ(rows->Count(), 13);
    desk.saveWindowShot(form->Handle(), SENTAVIA_TEST_OUT "/grid_records_selected.png");
    // Without Shift it is a plain jump that drops the selection.
    desk.script().chord(plat::VK_CONTROL, plat::VK_HOME);
    Run();
    EXPECT_EQ(rows->Count(), 0);
}

}  // namespace
}  // namespace grid::testing

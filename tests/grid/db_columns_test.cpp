#include <gtest/gtest.h>

#include "db_grid_fixture.h"
#include "fw/data/data_set.h"
#include "fw/data/field.h"

namespace grid::testing {
namespace {

using namespace fw;

TEST_F(BoundGrid, ColumnLayoutOfTheProgramsList)
{
    Open(40);
    TColumnEh* column = grid->Columns()->Items(0);
    const int text = grid->TextHeightOf(*grid->Font());
    const int titleText = grid->TextHeightOf(grid->TitleFont());
    EXPECT_EQ(grid->StandardRowHeight(), text + 2);     // 1 for the flat look, 1 for the row line
    EXPECT_EQ(grid->RowHeights(0), titleText + 2);      // the flat title margin
    EXPECT_EQ(grid->ColWidths(0), 11);                  // the indicator
    EXPECT_EQ(grid->ColWidths(1), 233);
    EXPECT_EQ(grid->Columns()->State(), csCustomized);
    EXPECT_EQ(column->Field(), query->FieldByName("basicname"));
    EXPECT_EQ(column->Title()->Caption(), "Название модуля");
    EXPECT_EQ(grid->SelectedColumn(), column);

    // A second column, hidden: it takes no room and cannot become current.
    TDBGridColumnEh* descr = grid->Columns()->Add();
    descr->SetFieldName("DESCR");
    EXPECT_EQ(descr->FieldName(), "descr");  // the field's own spelling
    EXPECT_EQ(descr->Title()->Caption(), "descr");
    descr->SetVisible(false);
    Run();
    EXPECT_EQ(grid->CellColumns(), 3);
    EXPECT_EQ(grid->ColWidths(2) + grid->LineThickness(), 0);
    EXPECT_EQ(grid->VisibleColumns().size(), 1u);
    grid->SetSelectedIndex(1);
    EXPECT_EQ(grid->SelectedColumn(), column);

    // A name the data set lacks shows nothing and raises nothing.
    descr->SetFieldName("nosuch");
    descr->SetVisible(true);
    Run();
    EXPECT_EQ(descr->Field(), nullptr);
    EXPECT_EQ(descr->Title()->Caption(), "nosuch");
    EXPECT_EQ(descr->DisplayText(), "");
}

TEST_F(BoundGrid, DefaultColumnsFollowTheFields)
{
    Open(5);
    grid->Columns()->SetState(csDefault);
    Run();
    ASSERT_EQ(grid->Columns()->Count(), query->FieldCount());
    for (int i = 0; i < query->FieldCount(); ++i) {
        TColumnEh* c = grid->Columns()->Items(i);
        EXPECT_FALSE(c->Persistent());
        EXPECT_EQ(c->Field(), query->Fields(i));
        EXPECT_EQ(grid->ColWidths(1 + i), c->DefaultWidth());
    }
    // A width equal to the computed one leaves the column following its field.
    TColumnEh* name = grid->Columns()->Items(1);
    name->SetWidth(name->DefaultWidth());
    EXPECT_FALSE(name->WidthAssigned());
    // Reopening rebinds the columns by name.
    query->Close();
    Run();
    EXPECT_EQ(grid->CellRows(), grid->TitleRows() + 1);
    query->Open();
    Run();
    EXPECT_EQ(grid->Columns()->Items(1)->Field(), query->FieldByName("basicname"));
}

TEST_F(BoundGrid, SortMarkersKeepOneColumnUnlessMultiMarking)
{
    Open(5);
    TDBGridColumnEh* second = grid->Columns()->Add();
    second->SetFieldName("descr");
    TColumnEh* first = grid->Columns()->Items(0);
    first->Title()->SetSortMarker(smDownEh);
    second->Title()->SetSortMarker(smUpEh);
    EXPECT_EQ(first->Title()->SortMarker(), smNoneEh);
    EXPECT_EQ(second->Title()->SortIndex(), 1);
    ASSERT_EQ(grid->SortMarkedColumns().size(), 1u);

    grid->SetOptionsEh(grid->OptionsEh() + TDBGridEhOptions{dghMultiSortMarking});
    first->Title()->SetSortMarker(smDownEh);
    EXPECT_EQ(first->Title()->SortIndex(), 2);
    ASSERT_EQ(grid->SortMarkedColumns().size(), 2u);
    second->Title()->SetSortMarker(smNoneEh);
    EXPECT_EQ(first->Title()->SortIndex(), 1);
    second->Title()->SetSortMarker(smUpEh);
    grid->SetOptionsEh(grid->OptionsEh() - TDBGridEhOptions{dghMultiSortMarking});
    ASSERT_EQ(grid->SortMarkedColumns().size(), 1u);
    EXPECT_EQ(grid->SortMarkedColumns()[0], first);
    EXPECT_EQ(second->Title()->SortMarker(), smNoneEh);
    // A column that goes leaves no trace in the lists.
    grid->SetPressedTitle(first);
    delete first;
    EXPECT_TRUE(grid->SortMarkedColumns().empty());
    EXPECT_EQ(grid->PressedTitle(), nullptr);
    EXPECT_EQ(grid->VisibleColumns().size(), 1u);
    Run();
}

TEST(GridWithoutData, ShowsOneEmptyColumn)
{
    plat::HeadlessDesktop desk;
    TApplication app;
    TForm* form = nullptr;
    app.CreateForm(form);
    auto* grid = new TDBGridEh(form);
    grid->SetBounds(0, 0, 200, 100);
    grid->SetParent(form);
    form->Show();
    desk.run();
    EXPECT_EQ(grid->Columns()->Count(), 1);
    EXPECT_EQ(grid->CellColumns(), 2);
    EXPECT_EQ(grid->CellRows(), 2);
    EXPECT_EQ(grid->ColWidths(1), 64);
}

}  // namespace
}  // namespace grid::testing

namespace grid::testing {
namespace {

using namespace fw;

// The editor's text reaches the field of the current column (with editing on and no row selection).
TEST_F(BoundGrid, TheEditorTextGoesIntoTheField)
{
    Open(5);
    TBoundTestGrid* editable = grid;
    EXPECT_FALSE(editable->CanEditShow());  // row selection
    grid->SetOptions(kDefaultDBGridOptions);
    Run();
    grid->SetEditorShown(true);
    EXPECT_TRUE(editable->CanEditShow());
    EXPECT_EQ(editable->GetEditText(1, 1), "Entry 0001");
    editable->SetEditText(1, 1, "Renamed");
    EXPECT_EQ(query->State(), dsEdit);
    query->Post();
    EXPECT_EQ(query->FieldByName("basicname")->AsString(), "Renamed");
    grid->Columns()->Items(0)->SetReadOnly(true);
    EXPECT_FALSE(editable->CanEditShow());
}

}  // namespace
}  // namespace grid::testing

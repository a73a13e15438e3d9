// The entry list: the program's grid (flat, 262 x 442, one centred column "basicname") bound to
// synthetic books of 10,000, 100,000 and 1,000,000 entries. Each step includes the repaint it
// causes; the cost should not grow with the size of the book.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_books.h"
#include "fw/data/ado_connection.h"
#include "fw/data/ado_query.h"
#include "fw/data/data_source.h"
#include "fw/forms/application.h"
#include "fw/forms/form.h"
#include "grid/db_grid.h"
#include "plat/backend/headless/headless_desktop.h"
#include "plat/message_codes.h"
#include "plat/message_queue.h"
#include "plat/messages.h"
#include "plat/paint.h"
#include "plat/virtual_keys.h"

namespace {

using namespace fw;
using namespace grid;

// The grid with its scroll requests open, as the bar's messages reach them.
class BenchGrid : public TDBGridEh {
public:
    explicit BenchGrid(TComponent* owner) : TDBGridEh(owner) {}
    using TDBGridEh::KeyDown;
    using TDBGridEh::VertScrollRequest;
};

struct Scene {
    plat::HeadlessDesktop desk;
    TApplication app;
    TForm* form = nullptr;
    BenchGrid* grid = nullptr;
    TADOQuery* query = nullptr;

    explicit Scene(std::size_t count)
    {
        app.CreateForm(form);
        form->SetBounds(20, 20, 400, 500);
        auto* connection = new TADOConnection(form);
        connection->SetConnectionString("Data Source=" + benchDatabase(count));
        query = new TADOQuery(form);
        query->SetConnection(connection);
        query->SQL().SetText("select * from dict order by basicname asc");
        auto* source = new TDataSource(form);
        source->SetDataSet(query);
        grid = new BenchGrid(form);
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
        query->Open();
        form->Show();
        grid->SetFocus();
        desk.run();
    }
    void Paint() { plat::UpdateWindow(grid->Handle()); }
    void Key(unsigned vk)
    {
        plat::SendMessage(grid->Handle(), plat::WM_KEYDOWN, plat::WPARAM(vk), 0);
        Paint();
    }
};

void Counters(benchmark::State& state, Scene& s)
{
    state.counters["entries"] = double(s.query->RecordCount());
    state.counters["rows"] = double(s.grid->PageRows());
}

// One Page Down, from the top towards the end (back to the top, untimed, when it is reached).
void BM_GridPageDown(benchmark::State& state)
{
    Scene s(std::size_t(state.range(0)));
    for (auto _ : state) {
        if (s.query->Eof() || s.query->RecNo() + s.grid->PageRows() > s.query->RecordCount()) {
            state.PauseTiming();
            s.query->First();
            s.Paint();
            state.ResumeTiming();
        }
        s.Key(plat::VK_NEXT);
    }
    Counters(state, s);
}
BENCHMARK(BM_GridPageDown)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// One wheel notch down (the rows move by one and the uncovered row is painted).
void BM_GridWheelStep(benchmark::State& state)
{
    Scene s(std::size_t(state.range(0)));
    s.query->SetRecNo(s.query->RecordCount() / 2);
    s.Paint();
    const plat::LPARAM at = plat::MAKELPARAM(100, 100);
    int n = 0;
    for (auto _ : state) {
        // Down and up in turn, so that it never runs into an end.
        const int delta = (n++ / 1000) % 2 ? 120 : -120;
        plat::SendMessage(s.grid->Handle(), plat::WM_MOUSEWHEEL, plat::MAKEWPARAM(0, delta), at);
        s.Paint();
    }
    Counters(state, s);
}
BENCHMARK(BM_GridWheelStep)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// The thumb dropped in the middle of the bar: a jump to the middle record and a full repaint.
void BM_GridThumbToMiddle(benchmark::State& state)
{
    Scene s(std::size_t(state.range(0)));
    const int middle = s.query->RecordCount() / 2;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.query->First();
        s.Paint();
        state.ResumeTiming();
        s.grid->VertScrollRequest(plat::SB_THUMBPOSITION, middle + (n++ % 2));
        s.Paint();
    }
    Counters(state, s);
}
BENCHMARK(BM_GridThumbToMiddle)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// The whole grid painted again.
// Shift+Ctrl+End from the first record of a multi-selecting grid: every record becomes a selected
// bookmark, and the grid repaints at the last one.
void BM_GridSelectToEnd(benchmark::State& state)
{
    Scene s(std::size_t(state.range(0)));
    s.grid->SetOptions(s.grid->Options() + TDBGridOptions{dgMultiSelect});
    for (auto _ : state) {
        state.PauseTiming();
        s.grid->SelectedRows()->Clear();
        s.query->First();
        s.Paint();
        state.ResumeTiming();
        unsigned short key = plat::VK_END;
        s.grid->KeyDown(key, TShiftState{ssShift, ssCtrl});
        s.Paint();
    }
    state.counters["selected"] = double(s.grid->SelectedRows()->Count());
    Counters(state, s);
}
BENCHMARK(BM_GridSelectToEnd)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_GridFullRepaint(benchmark::State& state)
{
    Scene s(std::size_t(state.range(0)));
    s.query->SetRecNo(s.query->RecordCount() / 2);
    s.Paint();
    for (auto _ : state) {
        s.grid->InvalidateGrid();
        s.Paint();
    }
    Counters(state, s);
}
BENCHMARK(BM_GridFullRepaint)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace

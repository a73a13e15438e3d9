// The program on the headless desktop over synthetic books of 10,000, 100,000 and 1,000,000
// entries: a search typed into the box and entered with Enter, timed from the key to the grid's
// first rows painted (the desktop runs until no message is left, paints included).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/main_form.h"
#include "app/program.h"
#include "app/program_folder.h"
#include "bench_books.h"
#include "fw/data/ado_query.h"
#include "fw/forms/application.h"
#include "grid/db_grid.h"
#include "paint/controls/edit.h"
#include "plat/backend/headless/headless_desktop.h"
#include "plat/virtual_keys.h"
#include "synthetic_dict.h"

namespace {

namespace fs = std::filesystem;

// A program folder of its own (settings file, the book linked in as "quillex.dat"), made the
// current directory for as long as the scene lives, since the program opens its book from there.
class ProgramFolderFor {
public:
    explicit ProgramFolderFor(std::size_t count)
    {
        const std::string book = benchDatabase(count);
        path_ = fs::temp_directory_path() / ("sentavia-app-bench-" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
        std::ofstream(path_ / "quillex.ini") << "[MAIN]\nCAPTION=Bench\nS_TEXT=Search\nSKIN=\nW_TEXT=\nURL=\n";
        fs::create_symlink(book, path_ / "quillex.dat");
        saved_ = fs::current_path();
        fs::current_path(path_);
    }
    ~ProgramFolderFor()
    {
        fs::current_path(saved_);
        fs::remove_all(path_);
    }
    std::string folder() const { return path_.string() + "/"; }

private:
    fs::path path_, saved_;
};

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Scene {
    ProgramFolderFor files;
    plat::HeadlessDesktop desk;
    fw::TApplication application;
    app::TForm1* form = nullptr;

    explicit Scene(std::size_t count) : files(count)
    {
        new app::TProgramFolder(&application, files.folder());
        form = app::CreateSentaviaForms(application);
        form->Show();  // as the message loop shows the main window
        desk.run();
        form->sEdit1->SetFocus();
        desk.run();
    }
    // The search text in the box, then Enter, until everything is painted.
    void Search(const std::string& text)
    {
        form->sEdit1->SetText(text);
        desk.run();
        desk.script().key(plat::VK_RETURN);
        desk.run();
    }
};

void Counters(benchmark::State& state, Scene& s)
{
    state.counters["found"] = double(s.form->ADOQuery1->RecordCount());
}

// A search after the program has run one already (the names case-folded and kept).
void BM_EnterToFirstRows(benchmark::State& state, const char* text)
{
    Scene s(std::size_t(state.range(0)));
    s.Search(text);
    for (auto _ : state) {
        state.PauseTiming();
        s.form->sEdit1->SetText(text);
        s.desk.run();
        state.ResumeTiming();
        s.desk.script().key(plat::VK_RETURN);
        s.desk.run();
    }
    Counters(state, s);
}
BENCHMARK_CAPTURE(BM_EnterToFirstRows, rare, dictdb::kRareFragment)
    ->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EnterToFirstRows, common, "a")
    ->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The first search of a run: typed a second after the start (names folded meanwhile), and at once.
void BM_FirstEnterToFirstRows(benchmark::State& state, std::uint64_t typingMs)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            Scene s(std::size_t(state.range(0)));
            s.form->sEdit1->SetText(dictdb::kRareFragment);
            s.desk.advance(typingMs);
            s.desk.run();
            state.ResumeTiming();
            s.desk.script().key(plat::VK_RETURN);
            s.desk.run();
            state.PauseTiming();
            Counters(state, s);
        }
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_FirstEnterToFirstRows, after_typing, 1000)
    ->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_FirstEnterToFirstRows, at_once, 0)
    ->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

// From making the forms (which opens the book and lists it) to the main window painted, with the
// resident memory of the process then.
void BM_StartToFirstFrame(benchmark::State& state)
{
    double resident = 0;
    for (auto _ : state) {
        auto s = std::make_unique<Scene>(std::size_t(state.range(0)));
        state.PauseTiming();
        resident = ResidentMegabytes();
        s.reset();
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = resident;
}
BENCHMARK(BM_StartToFirstFrame)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

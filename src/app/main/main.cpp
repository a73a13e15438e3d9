// Sentavia, the reference book: on the real desktop, or scripted on the headless one.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "app/program.h"
#include "app/program_dump.h"
#include "fw/forms/application.h"
#include "plat/backend/headless/headless_desktop.h"
#include "plat/backend/headless/script_parser.h"
#include "plat/backend/headless/script_runner.h"
#include "plat/backend/sdl/start_desktop.h"
#include "plat/input.h"
#include "plat/message_codes.h"
#include "plat/message_queue.h"
#include "plat/messages.h"
#include "plat/window.h"

namespace {

struct Options {
    bool headless = false;
    gfx::Size desktop{1280, 1024};  // the main window, as placed, fits
    std::string script;
};

const char* const kUsage =
    "usage: sentavia                                        the reference book on your desktop\n"
    "       sentavia --headless [--desktop WxH] --script FILE  run a script of input on a virtual desktop\n";

bool ParseSize(const char* text, gfx::Size& size)
{
    int w = 0, h = 0;
    char end = 0;
    if (std::sscanf(text, "%dx%d%c", &w, &h, &end) != 2) return false;
    if (w < 320 || h < 240 || w > 8192 || h > 8192) return false;
    size = {w, h};
    return true;
}

// Nothing on a bad command line: the reason has been printed.
std::optional<Options> ParseCommandLine(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--desktop" && hasValue) {
            if (!ParseSize(argv[++i], o.desktop)) {
                std::fprintf(stderr, "sentavia: --desktop wants WIDTHxHEIGHT (320x240 to 8192x8192), not \"%s\"\n", argv[i]);
                return std::nullopt;
            }
        } else if (a == "--script" && hasValue) {
            o.script = argv[++i];
        } else if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else {
            std::fprintf(stderr, "sentavia: unknown or incomplete option \"%s\"\n%s", a.c_str(), kUsage);
            return std::nullopt;
        }
    }
    if (o.headless && o.script.empty()) {
        std::fprintf(stderr, "sentavia: --headless needs --script FILE (there is no one to give input)\n%s", kUsage);
        return std::nullopt;
    }
    if (!o.headless && !o.script.empty()) {
        std::fprintf(stderr, "sentavia: --script runs only with --headless\n%s", kUsage);
        return std::nullopt;
    }
    return o;
}

int RunOnDesktop()
{
    std::unique_ptr<plat::Backend> desktop;
    try {
        desktop = plat::StartDesktop(plat::DesktopOptions{});
    } catch (const std::exception& e) {
        std::fprintf(stderr,
                     "sentavia: %s\n"
                     "Without a display, Sentavia runs headless with a script of input:\n"
                     "  sentavia --headless [--desktop WxH] --script FILE\n",
                     e.what());
        return 2;
    }
    fw::TApplication application;
    return app::RunSentavia(application);
}

// After the script, the user closes what is still open: the active window while it is not the
// main one (a message, the About window), then the main window, so that its settings are
// written. A window that will not close ends the run with an error instead of a wait.
void QueueClosingSteps(plat::HeadlessDesktop& desktop, fw::TApplication& application, int attemptsLeft)
{
    desktop.script().call([&desktop, &application, attemptsLeft] {
        if (application.Terminated()) return;
        if (attemptsLeft == 0) throw std::runtime_error("the windows left open by the script do not close");
        fw::TCustomForm* main = application.MainForm();
        const plat::HWND active = plat::GetActiveWindow();
        if (main && (!active || active == main->WindowHandle())) {
            main->Close();
        } else if (active) {
            plat::PostMessage(active, plat::WM_SYSCOMMAND, plat::SC_CLOSE, 0);
        }
        QueueClosingSteps(desktop, application, attemptsLeft - 1);
    });
}

int RunHeadless(const Options& o)
{
    plat::HeadlessDesktop desktop(o.desktop);
    std::vector<plat::ScriptStep> steps;
    try {
        steps = plat::ReadInputScript(o.script, o.desktop);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sentavia: %s\n", e.what());
        return 2;
    }
    fw::TApplication application;
    // The script is queued before the main window is made: it also answers an error shown then.
    plat::QueueScript(desktop, steps, [&application](std::vector<plat::DumpRecord>& records) {
        if (auto* form = dynamic_cast<app::TForm1*>(application.MainForm()))
            for (std::vector<std::string>& r : app::ProgramDumpRecords(*form)) records.push_back(std::move(r));
    });
    QueueClosingSteps(desktop, application, 20);
    return app::RunSentavia(application);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = ParseCommandLine(argc, argv);
    if (!options) return 2;
    try {
        return options->headless ? RunHeadless(*options) : RunOnDesktop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sentavia: %s\n", e.what());
        return 1;
    }
}

/*
 * Times the framework's standard controls on a headless desktop: building, showing, painting and
 * destroying a form laid out as the main window, and delivering one message to a control's
 * handler. MakeMainWindow builds the form through Add and Area, each control created with the form
 * as owner and placed under a panel as parent. CountWindows is read before a benchmark and after
 * it, and the difference is reported as the windows the runs left behind. Each benchmark creates
 * the HeadlessDesktop first and the application next, and only then any form.
 */
#include <benchmark/benchmark.h>


#include "fw/forms/application.h"
#include "fw/forms/form.h"
#include "fw/stdctrls/button.h"
#include "fw/stdctrls/custom_edit.h"
#include "fw/stdctrls/label.h"
#include "fw/stdctrls/memo.h"
#include "fw/stdctrls/panel.h"
#include "fw/stdctrls/status_bar.h"
#include "plat/backend/headless/headless_desktop.h"
#include "plat/message_queue.h"
#include "plat/paint.h"
#include "plat/window.h"

namespace {

using namespace fw;

// A container for the message benchmark's target.
class Panel : public TWinControl {
    FW_CLASS(Panel, TWinControl)
public:
    explicit Panel(TComponent* owner) : TWinControl(owner)
    {
        // Adds csAcceptsControls to the style TWinControl gives it, and paints in the button face
        // colour.
        SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
        SetColor(clBtnFace);
    }
};

template <class T>
T* Add(TCustomForm* form, TWinControl* parent, int l, int t, int w, int h, const char* text = "")
{
    // The owner is always the form, while the parent may be a panel, so deleting the form is what
    // disposes of every control made here.
    auto* c = new T(form);
    c->SetBounds(l, t, w, h);
    // An empty text leaves the caption unset, as for the edit and the memo.
    if (*text) c->SetCaption(text);
    c->SetParent(parent);
    return c;
}

TPanel* Area(TCustomForm* form, TWinControl* parent, TAlign align, int size)
{
    // The square size only matters along the aligned side: an alTop area of 41 keeps its height of
    // 41 and takes its width from its parent, and an alLeft one of 264 keeps its width.
    auto* p = Add<TPanel>(form, parent, 0, 0, size, size);
    p->SetAlign(align);
    return p;
}

// The main window's layout with 20 of the framework's standard controls: the panels, the search
// box with its label, four buttons, the list and description areas, a status bar, and a row of
// labels and buttons.
TForm* MakeMainWindow(TApplication& app)
{
    auto* form = new TForm(&app);
    form->SetBounds(120, 80, 784, 533);
    form->SetCaption("Sentavia");
    auto* client = Area(form, form, alClient, 100);
    auto* status = Add<TStatusBar>(form, client, 0, 0, 100, 19);
    status->SetAlign(alBottom);
    status->SetSimplePanel(true);
    status->SetSimpleText("Sentavia reference");
    auto* top = Area(form, client, alTop, 41);
    Add<TLabel>(form, top, 5, 2, 120, 13, "Search");
    Add<TEdit>(form, top, 5, 16, 323, 21);
    // Anchored right and bottom, so these two buttons keep their place from the right edge when
    // the top area is resized.
    Add<TButton>(form, top, 597, 3, 83, 34, "About")->SetAnchors({akRight, akBottom});
    Add<TButton>(form, top, 685, 3, 83, 34, "Close")->SetAnchors({akRight, akBottom});
    Add<TButton>(form, top, 331, 4, 83, 34, "Find");
    Add<TButton>(form, top, 418, 4, 83, 34, "Show all");
    auto* left = Area(form, client, alLeft, 264);
    Area(form, left, alClient, 100)->SetCaption("(list)");
    auto* right = Area(form, client, alClient, 100);
    auto* tools = Area(form, right, alTop, 30);
    for (int i = 0; i < 4; ++i) Add<TLabel>(form, tools, 5 + 60 * i, 8, 55, 13, "Label");
    Add<TButton>(form, tools, 250, 2, 75, 25, "Copy");
    Add<TButton>(form, tools, 330, 2, 75, 25, "Print");
    auto* memo = Add<TMemo>(form, right, 0, 0, 100, 100);
    memo->SetAlign(alClient);
    memo->SetScrollBars(ssVertical);
    memo->SetText("The description of the chosen entry.");
    return form;
}

int CountWindows()
{
    int n = 0;
    // Counts each top-level window, then each window enumerated under it.
    plat::EnumWindows([&](plat::HWND w) {
        ++n;
        plat::EnumChildWindows(w, [&](plat::HWND) {
            ++n;
            return true;
        });
        return true;
    });
    return n;
}

void PaintOnce(TForm* form)
{
    // RDW_UPDATENOW makes the paint happen inside this call, so it falls within the timed part of
    // the loop.
    plat::RedrawWindow(form->Handle(), nullptr, {}, plat::RDW_INVALIDATE | plat::RDW_FRAME | plat::RDW_ERASE |
                                                        plat::RDW_ALLCHILDREN | plat::RDW_UPDATENOW);
}

// Creating, laying out and showing the main window, and painting it once.
void BM_FormCreateLayoutShowPaint(benchmark::State& state)
{
    plat::HeadlessDesktop desk;
    TApplication app;
    int before = CountWindows();
    for (auto _ : state) {
        TForm* form = MakeMainWindow(app);
        form->Show();
        PaintOnce(form);
        // Reading the counter and deleting the form are left out of the timing, so only the
        // making, showing and painting are measured.
        state.PauseTiming();
        state.counters["controls"] = double(form->ComponentCount());
        delete form;
        state.ResumeTiming();
    }
    state.counters["windows_left"] = double(CountWindows() - before);
}
BENCHMARK(BM_FormCreateLayoutShowPaint)->Unit(benchmark::kMicrosecond);

// Destroying it, with every window it made.
void BM_FormDestroy(benchmark::State& state)
{
    plat::HeadlessDesktop desk;
    TApplication app;
    int before = CountWindows();
    for (auto _ : state) {
        // Here the opposite holds: the form is built, shown and painted untimed, and only the
        // delete is measured.
        state.PauseTiming();
        TForm* form = MakeMainWindow(app);
        form->Show();
        PaintOnce(form);
        state.ResumeTiming();
        delete form;
    }
    state.counters["windows_left"] = double(CountWindows() - before);
    state.counters["components_left"] = double(app.ComponentCount() - 1);  // the screen stays
}
BENCHMARK(BM_FormDestroy)->Unit(benchmark::kMicrosecond);

// One message to a control's handler: through the window (procedure, WindowProc, Dispatch), with
// a hook in the WindowProc chain, and performed directly.
class Target : public Panel {
public:
    using Panel::Panel;
    int hits = 0;

protected:
    // Answers WM_USER + 1 itself, returning the running hit count as the result; every other
    // message goes on to Panel.
    void Dispatch(TMessage& m) override
    {
        if (m.Msg == plat::WM_USER + 1) {
            ++hits;
            m.Result = hits;
            return;
        }
        Panel::Dispatch(m);
    }
};

struct Hook {
    TWndMethod saved;
    // Only forwards to the handler it replaced, so the hooked case costs one extra call in the
    // chain.
    void Handle(TMessage& m) { saved(m); }
};

void BM_MessageToHandler(benchmark::State& state)
{
    plat::HeadlessDesktop desk;
    TApplication app;
    TForm form(nullptr);
    auto* target = new Target(&form);
    target->SetParent(&form);
    Hook hook;
    // Argument 0 sends through the window's procedure, 1 does the same with the hook installed,
    // and 2 calls Perform on the control directly.
    if (state.range(0) == 1) {
        hook.saved = target->WindowProc;
        target->WindowProc = BindWndMethod<&Hook::Handle>(&hook);
    }
    plat::HWND h = target->Handle();
    bool direct = state.range(0) == 2;
    for (auto _ : state) {
        plat::LRESULT r = direct ? target->Perform(plat::WM_USER + 1) : plat::SendMessage(h, plat::WM_USER + 1);
        // Keeps the result alive so the call is not optimised away.
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_MessageToHandler)->ArgName("0window_1hooked_2perform")->Arg(0)->Arg(1)->Arg(2);

}  // namespace

/*
 * Drives the form layer through a headless desktop. It covers a main form built in resource order,
 * error handling during load, create, close and the message loop, focus and key routing, modal
 * dialogs, and the window frame derived from border settings. Each test creates forms with the
 * application's CreateForm and queues input and callbacks on the desktop's script. It then calls
 * Run or ShowModal, which consume that script inside their message loops. The globals journal,
 * Form1 and the two fail flags are shared by the form classes and the tests, and the fixture's
 * SetUp resets them before every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/error.h"
#include "controls_fixture.h"
#include "forms_fixture.h"
#include "fw/forms/form_resource.h"
#include "plat/dialogs/message_box.h"
#include "plat/input.h"
#include "plat/paint.h"
#include "plat/system/sys_metrics.h"
#include "plat/virtual_keys.h"
#include "plat/window.h"
#include "plat/window_pos.h"

namespace fw::testing {
namespace {

using namespace plat;

// Ordered record written by Part, by TForm1's constructor and by its create handler. Tests compare
// it whole, so the order of the pushes is what they check.
std::vector<std::string> journal;

// Non-visual component that only records the arrival of its Loaded notification, so a test can see
// load order relative to the create handler.
class Part : public TComponent {
    FW_CLASS(Part, TComponent)
public:
    Part(TComponent* owner, const char* name) : TComponent(owner) { SetName(name); }
    // Writes "<name> loaded" after the base handling. Inside TForm1 these entries appear in the
    // order the parts were created.
    void Loaded() override
    {
        TComponent::Loaded();
        journal.push_back(Name() + " loaded");
    }
};

class TForm1;
// Assigned by app.CreateForm. The create handler reports whether it already points at the form
// while the handler runs, and the first test expects "set".
TForm1* Form1 = nullptr;
// Makes TForm1's constructor throw between its two parts, before Finish.
bool failLoading = false;
// Makes the create handler throw before it changes the caption.
bool failCreating = false;

// The main window's shape: built in resource order, the data parts loaded before the create
// handler runs.
class TForm1 : public TForm {
    FW_CLASS(TForm1, TForm)
public:
    // Everything built between the TFormResource and its Finish is loaded together at Finish. The
    // journal therefore shows the client size first, both parts loaded next, and the create
    // handler last.
    explicit TForm1(TComponent* owner) : TForm(owner)
    {
        TFormResource resource(*this);
        SetName("Form1");
        SetCaption("Form1");
        SetBounds(309, 221, 784, 533);
        // With bounds 784x533 the tests expect a client area of 776x506. That is 8 and 27 pixels
        // less for the non-client frame.
        journal.push_back("client " + std::to_string(ClientWidth()) + "x" + std::to_string(ClientHeight()));
        panel = new TestPanel(this);
        panel->SetAlign(alClient);
        panel->SetParent(this);
        edit = Place<TestEdit>(panel, 5, 16, 323, 21);
        about = Place<TestButton>(panel, 597, 3, 83, 34);
        // Anchored right, the buttons keep their distance from the panel's right edge. The edit
        // keeps the default anchors and stays at left 5.
        about->SetAnchors({akRight, akBottom});
        closeButton = Place<TestButton>(panel, 685, 3, 83, 34);
        closeButton->SetAnchors({akRight, akBottom});
        closeButton->OnClick = [this](TObject*) { Close(); };
        new Part(this, "ADOConnection1");
        // Thrown after ADOConnection1 exists but before Finish. No Loaded call has happened yet,
        // so the journal holds only the client line.
        if (failLoading) throw base::Error("The database file quillex.dat cannot be opened.");
        new Part(this, "ADOQuery1");
        // Reads Form1 and ADOQuery1's loading state to show the handler runs after CreateForm
        // assigned the variable and after loading ended. A throw here skips the caption change,
        // leaving "Form1".
        OnCreate = [this](TObject*) {
            journal.push_back(std::string("create, Form1 ") + (Form1 == this ? "set" : "unset") + ", " +
                              (FindComponent("ADOQuery1")->Loading() ? "loading" : "loaded"));
            if (failCreating) throw base::Error("The skin file is damaged.");
            SetCaption("Sentavia reference");
        };
        // Loading of the parts happens here, not when they are constructed.
        resource.Finish();
    }
    TestPanel* panel;
    TestEdit* edit;
    TestButton* about;
    TestButton* closeButton;
};

class Forms : public FormsDesktop {
protected:
    // The screen is large enough for the designed bounds. SmallScreen passes a smaller one.
    explicit Forms(gfx::Size screen = {1280, 1024}) : FormsDesktop(screen) {}  // as designed, the window fits
    // The globals outlive each test, so they are reset here. The application title set last is the
    // caption the tests use to find message boxes.
    void SetUp() override
    {
        journal.clear();
        Form1 = nullptr;
        failLoading = false;
        failCreating = false;
        app.SetTitle("Sentavia");
    }
    // Screen point at the control's current centre, the form scripted clicks need.
    POINT Centre(TControl* c) { return c->ClientToScreen({c->Width() / 2, c->Height() / 2}); }
    // Queues a click on the control where it is now (for the last step of a script).
    void ClickOn(TControl* c) { desk.script().click(Centre(c).x, Centre(c).y); }
};

TEST_F(Forms, MainFormLoadsInResourceOrderThenRunsItsCreateHandlerAndLaysOutOnResize)
{
    // CreateForm constructs the form, assigns Form1 and makes it the main form. The window is
    // shown only once Run starts.
    app.CreateForm(Form1);
    ASSERT_NE(Form1, nullptr);
    EXPECT_EQ(app.MainForm(), Form1);
    EXPECT_EQ(journal, (std::vector<std::string>{"client 776x506", "ADOConnection1 loaded", "ADOQuery1 loaded",
                                                 "create, Form1 set, loaded"}));
    EXPECT_EQ(Form1->Caption(), "Sentavia reference");
    EXPECT_FALSE(Form1->Visible());

    desk.script()
        .call([&] {
            EXPECT_EQ(GetClassName(Form1->WindowHandle()), "TForm1");
            EXPECT_EQ(GetWindowText(Form1->WindowHandle()), "Sentavia reference");
            EXPECT_EQ(WindowRect(Form1->WindowHandle()), RECT::fromSize(309, 221, 784, 533));
            EXPECT_TRUE(Form1->edit->Focused());  // the first control in tab order
            EXPECT_EQ(Screen()->ActiveForm(), Form1);
            desk.saveScreenshot(SENTAVIA_TEST_OUT "/fw_main_form.png");
            // Widening by 200 moves the right-anchored About from 597 to 797, while the edit stays
            // at 5.
            Form1->SetWidth(984);
            EXPECT_EQ(Form1->about->Left(), 797);
            EXPECT_EQ(Form1->edit->Left(), 5);
            // Closing the main form terminates the application and ends Run. The window handle
            // still exists afterwards.
            ClickOn(Form1->closeButton);
        });
    app.Run();
    EXPECT_TRUE(app.Terminated());
    EXPECT_TRUE(IsWindow(Form1->WindowHandle()));  // the form lives on until the application goes
}

TEST_F(Forms, FreeingTheMainFormEndsTheRun)
{
    app.CreateForm(Form1);
    // Deleting the main form from inside the loop ends Run, clears MainForm and removes it from
    // the screen's list.
    desk.script().call([&] { delete Form1; });
    app.Run();
    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(app.MainForm(), nullptr);
    EXPECT_EQ(Screen()->FormCount(), 0);
}

// On a screen smaller than the one the window was placed for, it is moved in, whole.
class SmallScreen : public Forms {
protected:
    // An 800x600 screen: the designed rectangle, 309+784 wide and 221+533 tall, runs past both
    // edges.
    SmallScreen() : Forms({800, 600}) {}
};

// The window keeps its full 784x533 size and is moved left and up until its right and bottom edges
// meet the work area.
TEST_F(SmallScreen, ADesignedWindowRunningOffTheScreenIsMovedInWhole)
{
    app.CreateForm(Form1);
    RECT shown;
    desk.script().call([&] {
        shown = WindowRect(Form1->WindowHandle());
        // Clicking directly ends the run without further scripted input.
        Form1->closeButton->Click();
    });
    app.Run();
    const RECT work = plat::GetWorkArea();
    EXPECT_EQ(shown, RECT::fromSize(work.right - 784, work.bottom - 533, 784, 533));
}

// The error box is shown modally inside CreateForm. Its script is therefore queued first: read the
// box, then dismiss it with Return.
TEST_F(Forms, AnErrorWhileTheMainFormLoadsIsShownAndEndsTheProgram)
{
    failLoading = true;
    std::string shown;
    bool withIcon = false;
    desk.script()
        .call([&] {
            shown = MessageBoxText("Sentavia");
            // The box is found by the standard dialog window class and the application title, and
            // the icon item must be present in it.
            withIcon = bool(GetDlgItem(FindWindow("#32770", "Sentavia"), kMessageBoxIconId));
        })
        .key(VK_RETURN);
    app.CreateForm(Form1);
    // A constructor that throws leaves Form1 null and no main form, so the later Run has nothing
    // to run.
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(shown, "The database file quillex.dat cannot be opened.");
    EXPECT_TRUE(withIcon);
    EXPECT_EQ(journal, (std::vector<std::string>{"client 776x506"}));  // nothing half-built was loaded
    app.Run();  // returns at once
    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(app.MainForm(), nullptr);
}

TEST_F(Forms, AnErrorReachingTheLoopIsShownAndTheProgramGoesOn)
{
    app.CreateForm(Form1);
    // An exception from an event handler reaches the loop. It is shown in a box, and Return
    // dismisses it.
    Form1->about->OnClick = [](TObject*) { throw base::Error("Nothing was found."); };
    std::string shown;
    desk.script()
        .click(Centre(Form1->about).x, Centre(Form1->about).y)
        .call([&] { shown = MessageBoxText("Sentavia"); })
        .key(VK_RETURN)
        .call([&] {
            EXPECT_FALSE(app.Terminated());
            // After dismissal no box with the title remains, and the application is still running.
            EXPECT_EQ(MessageBoxText("Sentavia"), "");
            Form1->closeButton->Click();
        });
    app.Run();
    EXPECT_EQ(shown, "Nothing was found.");
}

// Only an error while the components load ends the program: one from the create handler is
// shown and the start goes on; one from the close handler is shown and the window still closes.
TEST_F(Forms, ErrorsFromTheCreateAndCloseHandlersAreShownAndTheProgramGoesOnOrEnds)
{
    failCreating = true;
    std::vector<std::string> shown;
    // Queues one read-and-dismiss pair. It must be queued before each action that shows a box,
    // because the box runs its own modal loop.
    auto answerBox = [&] {
        desk.script()
            .call([&] { shown.push_back(MessageBoxText("Sentavia")); })
            .key(VK_RETURN);
    };
    answerBox();
    app.CreateForm(Form1);
    ASSERT_NE(Form1, nullptr);
    EXPECT_EQ(app.MainForm(), Form1);
    EXPECT_FALSE(app.Terminated());
    // The create handler's throw skipped its SetCaption call, yet the form stays the main form.
    EXPECT_EQ(Form1->Caption(), "Form1");  // the rest of the handler was skipped
    EXPECT_EQ(shown, (std::vector<std::string>{"The skin file is damaged."}));

    // Even with this throw the close goes ahead and the application terminates, and both messages
    // have been shown in order.
    Form1->OnClose = [](TObject*, TCloseAction&) { throw base::Error("Unable to write to /opt/quillex.ini"); };
    desk.script().click(Centre(Form1->closeButton).x, Centre(Form1->closeButton).y);
    answerBox();
    app.Run();
    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(shown, (std::vector<std::string>{"The skin file is damaged.", "Unable to write to /opt/quillex.ini"}));
}

TEST_F(Forms, TabAndShiftTabMoveTheFocusAndEnterAndExitFollow)
{
    app.CreateForm(Form1);
    // Given tab order 1, the new edit goes between the first edit (0) and About, which becomes 2.
    auto* second = Place<TestEdit>(Form1->panel, 5, 50, 100, 21);
    second->SetTabOrder(1);
    std::vector<std::string> moves;
    for (TWinControl* c : std::vector<TWinControl*>{Form1->edit, second, Form1->about}) {
        c->OnEnter = [&moves, c](TObject*) { moves.push_back("enter " + std::to_string(c->TabOrder())); };
        c->OnExit = [&moves, c](TObject*) { moves.push_back("exit " + std::to_string(c->TabOrder())); };
    }
    desk.script()
        .key(VK_TAB)
        .call([&] { EXPECT_TRUE(second->Focused()); })
        .key(VK_TAB)
        .call([&] { EXPECT_TRUE(Form1->about->Focused()); })
        .chord(VK_SHIFT, VK_TAB)
        .call([&] {
            EXPECT_TRUE(second->Focused());
            EXPECT_EQ(Form1->ActiveControl(), second);
            EXPECT_EQ(Screen()->ActiveControl(), second);
            delete second;  // the focused control goes: nothing keeps pointing at it
            EXPECT_EQ(Form1->ActiveControl(), nullptr);
        })
        .key(VK_TAB)
        .call([&] { EXPECT_TRUE(Form1->edit->Focused()); })
        .chord(VK_MENU, VK_F4);
    app.Run();
    EXPECT_TRUE(app.Terminated());
    // Trace of this list: focus on the first edit gives enter 0, then Tab gives exit 0 and enter
    // 1, and Tab again gives exit 1 and enter 2. Shift+Tab gives exit 2 and enter 1. Deleting the
    // focused edit logs no exit, and the next Tab logs enter 0.
    EXPECT_EQ(moves, (std::vector<std::string>{"enter 0", "exit 0", "enter 1", "exit 1", "enter 2", "exit 2",
                                               "enter 1", "enter 0"}));
}

// Writes down the notices a control gets before its window sees anything, and passes all on.
struct Notices {
    // Swaps the control's WindowProc for Handle and keeps the previous one, which the destructor
    // puts back. The control must therefore still exist when a Notices is destroyed.
    explicit Notices(TControl& c) : control(c), saved(c.WindowProc)
    {
        c.WindowProc = BindWndMethod<&Notices::Handle>(this);
    }
    ~Notices() { control.WindowProc = saved; }
    void Handle(TMessage& m)
    {
        if (m.Msg == CM_UIACTIVATE) log.push_back("active");
        if (m.Msg == CN_KEYDOWN) log.push_back("down " + std::to_string(m.CharCode()));
        if (m.Msg == CN_KEYUP) log.push_back("up " + std::to_string(m.CharCode()));
        // Each message is forwarded after logging, so the control behaves exactly as without the
        // observer.
        saved(m);
    }
    TControl& control;
    TWndMethod saved;
    std::vector<std::string> log;
};

TEST_F(Forms, TheControlGivenTheFocusIsToldAndSeesItsKeysFirst)
{
    app.CreateForm(Form1);
    // Both observers are installed before Run, so they see the form's first focus activation of
    // the edit.
    Notices edit(*Form1->edit), about(*Form1->about);
    desk.script()
        .call([&] { EXPECT_EQ(edit.log, (std::vector<std::string>{"active"})); })  // the form's first focus
        .key('K')
        .call([&] {
            EXPECT_EQ(edit.log, (std::vector<std::string>{"active", "down 75", "up 75"}));
            Form1->about->SetFocus();
            // SetFocus sends About its own activation notice before anything else reaches it.
            EXPECT_EQ(about.log, (std::vector<std::string>{"active"}));
        })
        .chord(VK_MENU, VK_F4);
    app.Run();
    EXPECT_TRUE(app.Terminated());
}

TEST_F(Forms, EnterReachesTheEditWithoutADefaultButtonAndKeyPreviewSeesKeysFirst)
{
    app.CreateForm(Form1);
    int searches = 0;
    Form1->edit->OnKeyDown = [&](TObject*, unsigned short& key, TShiftState) {
        // With no default button, Return reaches the edit with or without Shift or Ctrl, so all
        // three chords count and searches reaches 3.
        if (key == VK_RETURN) ++searches;
    };
    std::vector<unsigned short> previewed;
    desk.script()
        .key(VK_RETURN)
        .chord(VK_SHIFT, VK_RETURN)
        .chord(VK_CONTROL, VK_RETURN)
        .call([&] {
            EXPECT_EQ(searches, 3);
            // With KeyPreview the form's OnKeyDown runs before the edit's. Setting key to 0 there
            // keeps the count at 3.
            Form1->SetKeyPreview(true);
            Form1->OnKeyDown = [&](TObject*, unsigned short& key, TShiftState) {
                previewed.push_back(key);
                key = 0;  // swallowed before the edit sees it
            };
        })
        .key(VK_RETURN)
        .call([&] { app.Terminate(); });
    app.Run();
    EXPECT_EQ(searches, 3);
    EXPECT_EQ(previewed, (std::vector<unsigned short>{VK_RETURN}));
}

// A dialog with OK (default) and Cancel (cancel) buttons and an edit.
class TDialog : public TForm {
    FW_CLASS(TDialog, TForm)
public:
    // A button's modalResult ends ShowModal with that value. isDefault makes Return press OK, and
    // isCancel makes Escape press Cancel.
    explicit TDialog(TComponent* owner) : TForm(owner)
    {
        SetBorderStyle(bsDialog);
        SetPosition(poScreenCenter);
        SetBounds(0, 0, 300, 150);
        edit = Place<TestEdit>(this, 10, 10, 200, 21);
        ok = Place<TestButton>(this, 10, 80, 75, 25);
        ok->modalResult = mrOk;
        ok->isDefault = true;
        cancel = Place<TestButton>(this, 100, 80, 75, 25);
        cancel->modalResult = mrCancel;
        cancel->isCancel = true;
    }
    TestEdit* edit;
    TestButton* ok;
    TestButton* cancel;
};

TEST_F(Forms, ModalFormEndsByItsButtonsByEnterAndEscapeAndMayRefuse)
{
    app.CreateForm(Form1);
    TDialog* dialog = nullptr;
    app.CreateForm(dialog);
    Form1->Show();
    desk.script().call([&] { ClickOn(dialog->ok); });
    // ShowModal runs its own loop and consumes the script queued just before it. When it ends, the
    // form is hidden and the main form is enabled again.
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_TRUE(IsWindowEnabled(Form1->WindowHandle()));

    desk.script().call([&] {
        EXPECT_FALSE(IsWindowEnabled(Form1->WindowHandle()));  // the main form waits
        RECT r = dialog->BoundsRect();  // centred in the work area
        // Centred on the 1280-wide screen: (1280 - 300) / 2 = 490.
        EXPECT_EQ(r.left, (1280 - 300) / 2);
    }).key(VK_ESCAPE);
    EXPECT_EQ(dialog->ShowModal(), mrCancel);

    int asked = 0;
    // Refuses the first close and allows the second. The first Return leaves the dialog visible,
    // the second ends it with mrOk, and asked ends at 2.
    dialog->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++asked > 1; };
    // The click on OK gave it the focus; typing goes to the edit once it has it again.
    desk.script()
        .call([&] { dialog->edit->SetFocus(); })
        .type("x")
        .key(VK_RETURN)
        .call([&] { EXPECT_TRUE(dialog->Visible()); })
        .key(VK_RETURN);
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(dialog->edit->Text(), "x");
}

TEST_F(Forms, ModalRunEndsCleanlyWhenItsFormGoesOrTheInputRunsOut)
{
    app.CreateForm(Form1);
    Form1->Show();
    TDialog* dialog = nullptr;
    app.CreateForm(dialog);
    // Freed by its own handler in the middle of the run.
    desk.script().call([&] { delete dialog; });
    // Deleting the dialog during its modal run ends ShowModal with mrCancel and re-enables the
    // main form.
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_TRUE(IsWindowEnabled(Form1->WindowHandle()));
    EXPECT_EQ(Screen()->FormCount(), 1);

    // An error that ends the run (here: no more input) leaves the other windows enabled.
    TDialog* second = nullptr;
    app.CreateForm(second);
    // No script is queued, so the input runs out and base::Error leaves ShowModal. The modal state
    // and visibility are undone.
    EXPECT_THROW(second->ShowModal(), base::Error);
    EXPECT_TRUE(IsWindowEnabled(Form1->WindowHandle()));
    EXPECT_FALSE(second->Modal());
    EXPECT_FALSE(second->Visible());
    // Closed with "free": answered, then released.
    second->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    desk.script().call([&] { ClickOn(second->ok); });
    // With caFree the result still comes back as mrOk. The release is a queued message that
    // ProcessMessages handles.
    EXPECT_EQ(second->ShowModal(), mrOk);
    app.ProcessMessages();
    EXPECT_EQ(Screen()->FormCount(), 1);
}

TEST_F(Forms, ClosingASecondFormHidesOrFreesItAndTheScreenForgetsIt)
{
    app.CreateForm(Form1);
    TDialog* dialog = nullptr;
    app.CreateForm(dialog);
    EXPECT_EQ(Screen()->FormCount(), 2);
    dialog->Show();
    // Without an OnClose handler, closing a second form only hides it and does not end the
    // application.
    dialog->Close();
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(app.Terminated());
    dialog->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    dialog->Show();
    dialog->Close();
    // caFree frees the form only once the queued release is processed.
    app.ProcessMessages();  // the release is queued
    EXPECT_EQ(Screen()->FormCount(), 1);
    EXPECT_EQ(app.ComponentCount(), 2);  // the screen and the main form
}

TEST_F(Forms, BorderStyleAndIconsMakeTheWindowsFrame)
{
    // Each case lists normal and extended style bits that must be set and bits that must be clear.
    // One form is reused, and HandleNeeded makes sure a window exists after each change.
    struct Case {
        TFormBorderStyle style;
        TBorderIcons icons;
        DWORD present, absent, exPresent, exAbsent;
    };
    const TBorderIcons all{biSystemMenu, biMinimize, biMaximize};
    const DWORD boxes = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    // Without biSystemMenu the boxes go too, and in the last row Help is dropped from a window
    // that has a minimize box.
    const Case cases[] = {
        {bsNone, all, WS_POPUP, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | boxes, 0, 0},
        {bsSingle, all, WS_CAPTION | WS_SYSMENU | boxes, WS_THICKFRAME, 0, WS_EX_TOOLWINDOW},
        {bsSizeable, all, WS_CAPTION | WS_THICKFRAME | boxes, 0, 0, WS_EX_DLGMODALFRAME},
        {bsSizeable, {biMinimize, biMaximize}, WS_CAPTION, WS_SYSMENU | boxes, 0, 0},  // no menu, no boxes
        {bsDialog, all, WS_CAPTION | WS_SYSMENU, WS_THICKFRAME | boxes, WS_EX_DLGMODALFRAME, 0},
        {bsToolWindow, all, WS_CAPTION | WS_SYSMENU, WS_THICKFRAME | boxes, WS_EX_TOOLWINDOW, 0},
        {bsSizeToolWin, all, WS_CAPTION | WS_THICKFRAME, boxes, WS_EX_TOOLWINDOW, 0},
        {bsDialog, {biSystemMenu, biHelp}, WS_SYSMENU, boxes, WS_EX_CONTEXTHELP, 0},
        {bsSingle, {biSystemMenu, biMinimize, biHelp}, WS_MINIMIZEBOX, WS_MAXIMIZEBOX, 0, WS_EX_CONTEXTHELP},
    };
    TForm form(&app);
    for (const Case& c : cases) {
        form.SetBorderIcons(c.icons);
        form.SetBorderStyle(c.style);
        form.HandleNeeded();
        DWORD style = GetWindowStyle(form.WindowHandle()), ex = GetWindowExStyle(form.WindowHandle());
        // Tags any failure with the style's numeric value, so the failing row can be found.
        SCOPED_TRACE(int(c.style));
        EXPECT_EQ(style & c.present, c.present);
        EXPECT_EQ(style & c.absent, 0u);
        EXPECT_EQ(ex & c.exPresent, c.exPresent);
        EXPECT_EQ(ex & c.exAbsent, 0u);
    }
}

// The window system cannot blend windows yet: a blended form keeps its setting and otherwise
// shows and paints exactly as any other.
TEST_F(Forms, AnAlphaBlendedFormShowsAndPaintsAsAnyOther)
{
    // Builds a shown form with a red panel. The blended form asks for 300, which comes back as
    // 255.
    auto make = [&](bool blend) {
        auto* f = new TForm(&app);
        f->SetBounds(50, 50, 200, 120);
        f->SetCaption("Blend");
        f->SetAlphaBlend(blend);
        f->SetAlphaBlendValue(blend ? 300 : 128);
        Place<TestPanel>(f, 10, 10, 80, 24)->SetColor(clRed);
        f->Show();
        UpdateWindow(f->Handle());
        return f;
    };
    TForm* plain = make(false);
    TForm* blended = make(true);
    EXPECT_EQ(blended->AlphaBlendValue(), 255);
    // The window gets the layered extended style even though the desktop shows it unblended.
    EXPECT_TRUE(GetWindowExStyle(blended->WindowHandle()) & WS_EX_LAYERED);
    EXPECT_TRUE(IsWindowVisible(blended->WindowHandle()));
    // The client areas (the captions differ: only one form is active).
    gfx::Bitmap a = desk.windowShot(plain->WindowHandle());
    gfx::Bitmap b = desk.windowShot(blended->WindowHandle());
    POINT o = plain->ClientOrigin();
    RECT w = WindowRect(plain->WindowHandle());
    // The offset of the client origin inside the window bitmap, so the comparison skips the frame
    // and the caption, which differ between active and inactive forms.
    int dx = o.x - w.left, dy = o.y - w.top, differ = 0;
    for (int y = 0; y < plain->ClientHeight(); ++y)
        for (int x = 0; x < plain->ClientWidth(); ++x) differ += a.pixel(dx + x, dy + y) != b.pixel(dx + x, dy + y);
    EXPECT_EQ(differ, 0);
    // Client point (20,20) lies inside the red panel at (10,10) to (90,34). The mask keeps only
    // the colour bytes.
    EXPECT_EQ(b.pixel(dx + 20, dy + 20) & 0xFFFFFF, gfx::Color(clRed));
    blended->SetAlphaBlend(false);
    // Turning the blend off removes the layered style again.
    EXPECT_FALSE(GetWindowExStyle(blended->WindowHandle()) & WS_EX_LAYERED);
}

}  // namespace
}  // namespace fw::testing

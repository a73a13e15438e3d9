/*
 * Exercises windowed controls against the headless platform: hooking a control's window procedure,
 * owning and freeing platform windows, wrapping a platform window class, mouse delivery to a
 * windowless child, state notices, exceptions from handlers, and tab order. Small subclasses
 * override Dispatch or CreateParams to log the messages the framework sends them. Each test drives
 * the platform through SendMessage, through scripted input played by desk.run(), or through direct
 * calls, then compares the logs with the expected sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/error.h"
#include "controls_fixture.h"
#include "plat/controls/button_dialog_codes.h"
#include "plat/controls/button_styles.h"
#include "plat/input.h"
#include "plat/message_queue.h"
#include "plat/paint.h"
#include "plat/window.h"
#include "plat/window_pos.h"

namespace fw::testing {
namespace {

using namespace plat;

// A control over the platform button, as the standard controls wrap their classes.
class WrappedButton : public TWinControl {
    FW_CLASS(WrappedButton, TWinControl)
public:
    using TWinControl::TWinControl;
    std::vector<UINT> reflected;
    bool coloured = false;  // asked for its colours as CN_CTLCOLORBTN

protected:
    void CreateParams(TCreateParams& p) override
    {
        // The base parameters come first, and the platform class and push-button style are put on
        // top. The window is then built from the platform's button while being registered under
        // this control's own class name, as GetClassName shows.
        TWinControl::CreateParams(p);
        p.PlatformClass = "Button";
        p.Style |= BS_PUSHBUTTON;
    }
    void Dispatch(TMessage& m) override
    {
        // The button's notification to its parent comes back to it as CN_COMMAND. It is logged and
        // turned into Click here, without reaching the base class.
        if (m.Msg == CN_COMMAND) {
            reflected.push_back(UINT(m.NotifyCode()));
            Click();
            return;
        }
        if (m.Msg == CN_CTLCOLORBTN) coloured = true;
        TWinControl::Dispatch(m);
    }
};

// Counts what passes through it and hands everything on to the procedure it replaced.
struct Spy {
    // Saves the procedure in place and installs its own, so a second Spy chains onto the first.
    // Hooks are put back in the reverse order of installing, otherwise WindowProc would be left
    // pointing at a Spy that goes out of scope.
    explicit Spy(TControl& c) : control(c), saved(c.WindowProc) { c.WindowProc = BindWndMethod<&Spy::Handle>(this); }
    void Handle(TMessage& m)
    {
        seen.push_back(m.Msg);
        // The private message is answered here and not passed on, so no hook lower in the chain
        // sees it.
        if (m.Msg == WM_USER + 7) {
            m.Result = 42;
            return;
        }
        saved(m);
    }
    void Restore() { control.WindowProc = saved; }
    TControl& control;
    TWndMethod saved;
    std::vector<UINT> seen;
};

TEST_F(ControlsDesktop, WindowProcCanBeSavedReplacedChainedAndPutBack)
{
    HostWindow host(nullptr);
    host.SetBounds(10, 10, 200, 100);
    HWND h = host.Handle();
    TWndMethod original = host.WindowProc;
    {
        Spy outer(host);
        Spy inner2(host);  // a second hook on top of the first
        // Only the top hook, inner2, sees WM_USER + 7, and it answers 42.
        EXPECT_EQ(SendMessage(h, WM_USER + 7, 0, 0), 42);
        EXPECT_EQ(host.Perform(WM_SETTEXT, 0, LPARAM("Hooked")), TRUE);  // passed on to the platform
        EXPECT_EQ(GetWindowText(h), "Hooked");
        // The top hook answered 42 itself; everything else went down the chain.
        EXPECT_EQ(inner2.seen.front(), WM_USER + 7);
        EXPECT_EQ(outer.seen.front(), WM_SETTEXT);
        // The top hook saw exactly one message more than the one below it: the WM_USER + 7 it kept
        // for itself.
        EXPECT_EQ(inner2.seen.size(), outer.seen.size() + 1);
        inner2.Restore();
        outer.Restore();
    }
    // After both restores, WindowProc compares equal to the procedure saved before hooking, and
    // the window class is unchanged.
    EXPECT_EQ(host.WindowProc, original);
    EXPECT_EQ(GetClassName(h), "HostWindow");
}

TEST_F(ControlsDesktop, OneOwnerFreesTheWindowAndAWindowDestroyedOutsideIsLetGo)
{
    auto* host = new HostWindow(nullptr);
    host->SetBounds(0, 0, 200, 100);
    auto* child = new TestPanel(host);
    child->SetParent(host);
    child->SetBounds(5, 5, 50, 20);
    HWND hostWnd = host->Handle();
    HWND childWnd = child->WindowHandle();
    ASSERT_TRUE(IsWindow(childWnd));
    EXPECT_EQ(TWinControl::FromHandle(childWnd), child);
    EXPECT_EQ(GetParent(childWnd), hostWnd);

    // From outside: the control lets go and makes a fresh window when asked again.
    DestroyWindow(childWnd);
    // The control notices a window destroyed outside it and reports no handle. Handle() then
    // builds a new window at the bounds it still holds: 5,5 with a size of 50 by 20.
    EXPECT_FALSE(child->HandleAllocated());
    HWND again = child->Handle();
    EXPECT_NE(again, childWnd);
    EXPECT_EQ(WindowRect(again), RECT::fromSize(5, 5, 50, 20));

    // Text typed into a window survives a re-creation.
    SetWindowText(again, "typed");
    // Text set on the window directly, not through the control, is still there after the window is
    // remade, both in Text() and in the new window.
    child->RecreateWnd();
    EXPECT_EQ(child->Text(), "typed");
    EXPECT_EQ(GetWindowText(child->WindowHandle()), "typed");

    HWND last = child->WindowHandle();
    // The host owns the child through the constructor argument, so deleting the host deletes the
    // child and destroys both windows.
    delete host;  // frees the child too, and both windows
    EXPECT_FALSE(IsWindow(hostWnd));
    EXPECT_FALSE(IsWindow(last));
}

TEST_F(ControlsDesktop, WrappedPlatformClassAnswersAsItselfAndGetsItsNotificationsBack)
{
    HostWindow host(nullptr);
    host.SetBounds(0, 0, 200, 100);
    auto* button = new WrappedButton(&host);
    button->SetBounds(10, 10, 80, 24);
    button->SetCaption("OK");
    button->SetParent(&host);
    int clicks = 0;
    button->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, button);
        ++clicks;
    };
    HWND b = button->Handle();
    EXPECT_EQ(GetClassName(b), "WrappedButton");
    EXPECT_EQ(GetWindowText(b), "OK");
    // WM_GETDLGCODE is answered by the platform button's procedure, which reports a push button
    // that is not the default.
    EXPECT_TRUE(button->Perform(WM_GETDLGCODE) & DLGC_UNDEFPUSHBUTTON);
    // The platform button sends BN_CLICKED to its parent, which comes back to the button as
    // CN_COMMAND. Exactly one reflected code and one OnClick call are expected.
    SendMessage(b, BM_CLICK, 0, 0);
    EXPECT_EQ(button->reflected, (std::vector<UINT>{BN_CLICKED}));
    EXPECT_EQ(clicks, 1);
    // The colours it asks its parent for while painting come back to it too.
    RedrawWindow(b, nullptr, {}, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(button->coloured);
    // The same class again reuses the registration.
    auto* second = new WrappedButton(&host);
    second->SetParent(&host);
    EXPECT_TRUE(second->HandleAllocated());
}

// A graphic child: no window, clicks come through its parent.
class Spot : public TControl {
    FW_CLASS(Spot, TControl)
public:
    using TControl::TControl;
    std::vector<std::string> log;

protected:
    void Dispatch(TMessage& m) override
    {
        // Only notices whose LParam is 0 go into the log.
        if (m.Msg == CM_MOUSEENTER && m.LParam == 0) log.push_back("enter");
        if (m.Msg == CM_MOUSELEAVE && m.LParam == 0) log.push_back("leave");
        TControl::Dispatch(m);
    }
};

TEST_F(ControlsDesktop, GraphicChildGetsMouseInItsOwnCoordinatesAndHoverNotices)
{
    HostWindow host(nullptr);
    host.SetBounds(100, 100, 200, 100);
    auto* spot = new Spot(&host);
    spot->SetBounds(50, 20, 40, 30);
    spot->SetParent(&host);
    std::vector<std::string> events;
    spot->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    };
    spot->OnClick = [&](TObject*) { events.push_back("click"); };
    host.Handle();
    // The host's client area starts at screen 100,100 and the spot sits at 50,20 in it, so the
    // spot covers x 150 to 190 and y 120 to 150. Moving to 155,125 enters it, and clicking at
    // 160,130 arrives as local 10,10. Moving to 250,180 leaves it.
    desk.script().move(120, 120).move(155, 125).click(160, 130).move(250, 180);
    desk.run();
    EXPECT_EQ(events, (std::vector<std::string>{"down 10,10", "click"}));
    EXPECT_EQ(spot->log, (std::vector<std::string>{"enter", "leave"}));
    EXPECT_FALSE(spot->MouseCapture());

    // Pressed on it, released outside: no click.
    events.clear();
    // The press at 160,130 again arrives as local 10,10. The release at 290,190 lies outside the
    // spot, so no click follows.
    desk.script().move(160, 130).press().move(290, 190).release();
    desk.run();
    EXPECT_EQ(events, (std::vector<std::string>{"down 10,10"}));
}

// Writes down the notifications a skinned control reacts to.
class Listener : public TestPanel {
    FW_CLASS(Listener, TestPanel)
public:
    using TestPanel::TestPanel;
    std::vector<std::string> log;

protected:
    void Dispatch(TMessage& m) override
    {
        // Each notice is logged with the state it leaves the control in, read once the change has
        // been made.
        if (m.Msg == CM_SHOWINGCHANGED) log.push_back(Showing() ? "showing" : "hidden");
        if (m.Msg == CM_ENABLEDCHANGED) log.push_back(Enabled() ? "enabled" : "disabled");
        if (m.Msg == CM_TEXTCHANGED) log.push_back("text " + Text());
        TestPanel::Dispatch(m);
    }
};

TEST_F(ControlsDesktop, ShowingFollowsTheWindowAndItsParentsAndStateChangesAreNotified)
{
    HostWindow host(nullptr);
    host.SetVisible(false);
    host.SetBounds(0, 0, 200, 100);
    auto* panel = new TestPanel(&host);
    panel->SetParent(&host);
    auto* memo = new Listener(&host);
    memo->SetParent(panel);
    // The windows are made while the host stays hidden, so no showing notice is sent yet.
    host.HandleNeeded();
    EXPECT_TRUE(memo->log.empty());  // a window, but its form is hidden
    ShowWindow(host.WindowHandle(), SW_SHOW);
    // Hiding and showing the panel reach the child inside it, which logs hidden and then showing.
    panel->Hide();
    panel->Show();
    memo->SetEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(memo->WindowHandle()));
    memo->SetText("descr");
    memo->SetText("descr");  // no change, no notice
    // A window destroyed from outside counts as no longer showing, which produces the last entry.
    DestroyWindow(memo->WindowHandle());
    EXPECT_EQ(memo->log,
              (std::vector<std::string>{"showing", "hidden", "showing", "disabled", "text descr", "hidden"}));
}

TEST_F(ControlsDesktop, AnExceptionFromAHandlerGoesToTheApplication)
{
    HostWindow host(nullptr);
    host.SetBounds(0, 0, 100, 100);
    host.OnClick = [](TObject*) { throw base::Error("Entry not found"); };
    HWND h = host.Handle();
    // The exception thrown from OnClick is caught before SendMessage returns and is recorded by
    // the fixture's application, not propagated to the test.
    SendMessage(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessage(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(app.errors, (std::vector<std::string>{"Entry not found"}));
    EXPECT_TRUE(IsWindow(h));
}

TEST_F(ControlsDesktop, TabOrderRunsDepthFirstAndSkipsWhatCannotTakeTheFocus)
{
    HostWindow host(nullptr);
    host.SetBounds(0, 0, 300, 200);
    auto make = [&](TWinControl* parent, bool tabStop) {
        auto* c = new TestPanel(&host);
        c->SetParent(parent);
        c->SetTabStop(tabStop);
        return c;
    };
    auto* top = make(&host, false);
    auto* edit = make(top, true);
    auto* b1 = make(top, true);
    auto* b2 = make(top, true);
    auto* grid = make(&host, true);
    // Moving b2 to order 0 pushes the others in its panel along, so edit goes from 0 to 1.
    b2->SetTabOrder(0);  // now first in its panel
    EXPECT_EQ(b2->TabOrder(), 0);
    EXPECT_EQ(edit->TabOrder(), 1);
    // top has no tab stop but its children do, so the walk enters the panel. It leaves the panel
    // after its last child and wraps round at the end.
    EXPECT_EQ(host.FindNextControl(nullptr, true, true, false), b2);
    EXPECT_EQ(host.FindNextControl(b2, true, true, false), edit);
    EXPECT_EQ(host.FindNextControl(b1, true, true, false), grid);
    EXPECT_EQ(host.FindNextControl(grid, true, true, false), b2);  // round again
    EXPECT_EQ(host.FindNextControl(b2, false, true, false), grid);
    edit->SetEnabled(false);
    grid->Hide();
    // With edit disabled and grid hidden, both are skipped, and only b1 and b2 remain to
    // alternate.
    EXPECT_EQ(host.FindNextControl(b2, true, true, false), b1);
    EXPECT_EQ(host.FindNextControl(b1, true, true, false), b2);
    host.Handle();
    b1->SetFocus();
    EXPECT_TRUE(b1->Focused());
}

}  // namespace
}  // namespace fw::testing

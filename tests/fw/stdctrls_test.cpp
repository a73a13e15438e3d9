/*
 * Tests the standard controls on a form with a client-aligned panel that holds a label, an edit, a
 * memo, an OK button and a Cancel button. Most tests act on a control's properties and compare the
 * result with the platform window behind it, sending messages or reading its style and text.
 * Several tests change a setting that forces a new window and check that text and settings carry
 * over. Modal tests queue scripted input before ShowModal, and its message loop replays that
 * input. Further tests cover the panel's layout, the status bar's parts, timer ticks on a virtual
 * clock and the table of published properties.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/error.h"
#include "forms_fixture.h"
#include "fw/stdctrls/button.h"
#include "fw/stdctrls/label.h"
#include "fw/stdctrls/memo.h"
#include "fw/stdctrls/panel.h"
#include "fw/stdctrls/status_bar.h"
#include "fw/stdctrls/timer.h"
#include "plat/controls/status_bar_class.h"
#include "plat/controls/status_bar_messages.h"
#include "plat/controls/edit_styles.h"
#include "plat/message_queue.h"
#include "plat/virtual_keys.h"
#include "plat/window.h"

namespace fw::testing {
namespace {

using namespace plat;

// A form with a panel holding an edit, a memo, a label, and OK (default) and Cancel buttons.
class TStdForm : public TForm {
    FW_CLASS(TStdForm, TForm)
public:
    explicit TStdForm(TComponent* owner) : TForm(owner)
    {
        SetBounds(100, 100, 400, 300);
        panel = new TPanel(this);
        panel->SetAlign(alClient);
        panel->SetParent(this);
        label = Place<TLabel>(panel, 10, 4, 10, 10);
        edit = Place<TEdit>(panel, 10, 20, 200, 21);
        memo = Place<TMemo>(panel, 10, 50, 200, 100);
        ok = Place<TButton>(panel, 220, 20, 75, 25);
        ok->SetCaption("OK");
        // The default button answers Enter and the cancel button answers Escape, and each ends
        // ShowModal with its modal result.
        ok->SetDefault(true);
        ok->SetModalResult(mrOk);
        cancel = Place<TButton>(panel, 220, 50, 75, 25);
        cancel->SetCaption("Cancel");
        cancel->SetCancel(true);
        cancel->SetModalResult(mrCancel);
    }
    TPanel* panel;
    TLabel* label;
    TEdit* edit;
    TMemo* memo;
    TButton* ok;
    TButton* cancel;
};

class StdControls : public FormsDesktop {
protected:
    // Only creates the form; tests that need real windows call Show or ShowModal themselves.
    void SetUp() override { app.CreateForm(form); }
    POINT Centre(TControl* c) { return c->ClientToScreen({c->Width() / 2, c->Height() / 2}); }
    TStdForm* form = nullptr;
};

TEST_F(StdControls, LabelSizesItselfToItsText)
{
    TLabel* label = form->label;
    label->SetCaption("Search");
    // AutoSize is on, so setting a caption resizes the label: one line's height is recorded here
    // and reused as the unit below.
    int oneLine = label->Height();
    int shortWidth = label->Width();
    EXPECT_GT(oneLine, 8);
    label->SetCaption("Search the book");
    EXPECT_GT(label->Width(), shortWidth);
    EXPECT_EQ(label->Height(), oneLine);
    // The accelerator mark takes no room; an empty caption still holds one line.
    int plain = label->Width();
    label->SetCaption("Search the &book");
    // The ampersand marks an accelerator and is not drawn, so the width matches the caption
    // without it.
    EXPECT_EQ(label->Width(), plain);
    label->SetCaption("");
    EXPECT_EQ(label->Height(), oneLine);

    // Right-aligned, it keeps its right edge; wrapped, its width.
    label->SetCaption("Search");
    label->SetAlignment(taRightJustify);
    // With right justification, autosizing grows the label leftward, so Left plus Width stays the
    // same when the caption lengthens.
    int right = label->Left() + label->Width();
    label->SetCaption("Search the book");
    EXPECT_EQ(label->Left() + label->Width(), right);
    label->SetAlignment(taLeftJustify);
    label->SetWidth(60);
    label->SetWordWrap(true);
    label->SetCaption("one two three four five six");
    // With word wrap on, the width set to 60 is kept and the six words flow onto at least three
    // lines' height.
    EXPECT_EQ(label->Width(), 60);
    EXPECT_GE(label->Height(), 3 * oneLine);

    // With AutoSize off, the 30 by 5 bounds stay fixed whatever the caption.
    label->SetAutoSize(false);
    label->SetBounds(10, 4, 30, 5);
    label->SetCaption("a much longer caption than before");
    EXPECT_EQ(label->Width(), 30);
    EXPECT_EQ(label->Height(), 5);
}

TEST_F(StdControls, DefaultAndCancelButtonsAnswerEnterAndEscape)
{
    int okClicks = 0;
    form->ok->OnClick = [&](TObject*) { ++okClicks; };
    int cancelClicks = 0;
    form->cancel->OnClick = [&](TObject*) { ++cancelClicks; };
    // Enter in the edit clicks the default button and ends the run with its result.
    desk.script().type("abc").key(VK_RETURN);
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(form->edit->Text(), "abc");

    desk.script().key(VK_ESCAPE);
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(cancelClicks, 1);

    // A focused other button takes Enter for itself; the default one no longer answers it.
    desk.script()
        .call([&] {
            form->cancel->SetFocus();
            // Focusing another button moves the active-default role to it, so Enter clicks Cancel
            // and OK's count stays at 1.
            EXPECT_FALSE(form->ok->ActiveDefault());
            EXPECT_TRUE(form->cancel->ActiveDefault());
        })
        .key(VK_RETURN);
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(cancelClicks, 2);

    // A memo that wants Enter (and so Escape) keeps them; one that does not leaves them to the form.
    desk.script()
        .call([&] { form->memo->SetFocus(); })
        .type("a")
        .key(VK_RETURN)
        .type("b")
        .key(VK_ESCAPE)
        .call([&] {
            // "a", Enter, "b" leave two lines, and Escape neither closes the form nor reaches
            // Cancel while the memo wants returns.
            EXPECT_EQ(form->memo->Lines()->Count(), 2);
            EXPECT_TRUE(form->Visible());
            // With returns not wanted, the next Enter goes to the default OK button; the line
            // count stays 2 and ShowModal returns mrOk.
            form->memo->SetWantReturns(false);
            form->memo->SetFocus();
        })
        .key(VK_RETURN)
        .call([&] { EXPECT_EQ(form->memo->Lines()->Count(), 2); });
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(okClicks, 2);
}

TEST_F(StdControls, MemoLinesStayInStepWithItsWindow)
{
    TMemo* memo = form->memo;
    TStrings* lines = memo->Lines();
    lines->Add("first");
    lines->Add("second");
    // Lines are joined with CRLF and no trailing break, and this holds before any window exists.
    EXPECT_EQ(memo->Text(), "first\r\nsecond");  // before the window exists
    form->Show();
    HWND h = memo->WindowHandle();
    ASSERT_TRUE(h);
    EXPECT_EQ(GetWindowText(h), "first\r\nsecond");
    EXPECT_EQ(SendMessage(h, EM_GETLINECOUNT, 0, 0), 2);

    // Trace: first,second becomes first,middle,second after the insert, then top,middle,second
    // after the put, and the window text follows each change.
    lines->Insert(1, "middle");
    lines->Put(0, "top");
    EXPECT_EQ(GetWindowText(h), "top\r\nmiddle\r\nsecond");
    // Deleting index 2 removes "second", leaving top and middle.
    lines->Delete(2);
    EXPECT_EQ(lines->Count(), 2);

    // What the window holds is what the lines say, whatever its line breaks.
    SetWindowText(h, "a\nb\rc\r\n");
    // The window text holds an LF, a CR and a CRLF; each counts as one line break, and the
    // trailing break adds no empty fourth line. Index 3 is therefore out of range and throws.
    EXPECT_EQ(lines->Count(), 3);
    EXPECT_EQ(lines->Strings(2), "c");
    EXPECT_THROW(lines->Strings(3), base::Error);

    // The text survives a new window (a scroll bar change makes one).
    int changes = 0;
    memo->OnChange = [&](TObject*) { ++changes; };
    // Adding a vertical scroll bar needs a new window, which gets a different handle with
    // WS_VSCROLL set.
    memo->SetScrollBars(ssVertical);
    EXPECT_NE(memo->WindowHandle(), h);
    EXPECT_TRUE(GetWindowStyle(memo->WindowHandle()) & WS_VSCROLL);
    // Read through the lines, every line, the last included, ends in CRLF.
    EXPECT_EQ(lines->Text(), "a\r\nb\r\nc\r\n");
    // LF breaks given to SetText reach the window as CRLF and raise OnChange at least once.
    lines->SetText("x\ny");
    EXPECT_GE(changes, 1);
    EXPECT_EQ(GetWindowText(memo->WindowHandle()), "x\r\ny");
    lines->Clear();
    EXPECT_EQ(lines->Count(), 0);
}

TEST_F(StdControls, EditKeepsItsSettingsThroughANewWindow)
{
    TEdit* edit = form->edit;
    // Both settings are made before the window exists and are applied when Show creates it.
    edit->SetMaxLength(3);
    edit->SetReadOnly(true);
    form->Show();
    HWND h = edit->WindowHandle();
    EXPECT_TRUE(GetWindowStyle(h) & ES_READONLY);
    edit->SetReadOnly(false);
    edit->SetText("he");
    edit->SetFocus();
    edit->SetSelStart(2);
    // WM_CHAR goes straight to the window with the caret after "he", so only the first 'l' fits
    // under the limit of 3.
    for (char c : std::string("llo")) SendMessage(h, WM_CHAR, WPARAM(c), 0);
    EXPECT_EQ(edit->Text(), "hel");  // typing stops at the limit
    edit->SetText("aяb");
    edit->SetSelStart(1);
    edit->SetSelLength(1);
    // Start 1 and length 1 select the whole second character, which is not ASCII.
    EXPECT_EQ(edit->SelText(), "я");  // selections count characters

    // A flat edit uses WS_BORDER and so needs a new window, which gets the text and the limit of 3
    // back.
    edit->SetCtl3D(false);  // a new window with a flat border
    EXPECT_NE(edit->WindowHandle(), h);
    EXPECT_TRUE(GetWindowStyle(edit->WindowHandle()) & WS_BORDER);
    EXPECT_EQ(edit->Text(), "aяb");
    EXPECT_EQ(SendMessage(edit->WindowHandle(), EM_GETLIMITTEXT, 0, 0), 3);
}

TEST_F(StdControls, PanelLaysOutInsideItsBevelsAndBorder)
{
    TPanel* panel = form->panel;
    // The panel is client-aligned, so its client rect covers the form's whole client area.
    EXPECT_EQ(panel->ClientRect(), RECT::fromSize(0, 0, form->ClientWidth(), form->ClientHeight()));
    auto* inner = new TPanel(form);
    inner->SetAlign(alClient);
    inner->SetParent(panel);
    // By default only the outer bevel shows, one pixel wide, so a client-aligned child is inset by
    // 1 on every side.
    EXPECT_EQ(inner->BoundsRect(), RECT(1, 1, panel->Width() - 1, panel->Height() - 1));
    panel->SetBevelInner(bvLowered);
    panel->SetBevelWidth(2);
    panel->SetBorderWidth(3);
    // The inset becomes outer bevel 2, plus inner bevel 2, plus border 3, which makes 7.
    EXPECT_EQ(inner->BoundsRect(), RECT(7, 7, panel->Width() - 7, panel->Height() - 7));
}

TEST_F(StdControls, StatusBarHandsItsPanelsAndSimpleTextToTheWindow)
{
    auto* bar = new TStatusBar(form);
    bar->SetParent(form);
    TStatusPanel* name = bar->Panels()->Add();
    name->SetText("Entries");
    name->SetWidth(80);
    TStatusPanel* count = bar->Panels()->Add();
    count->SetText("12");
    count->SetAlignment(taRightJustify);
    form->Show();
    HWND h = bar->WindowHandle();
    ASSERT_TRUE(h);
    // Docked at the bottom under the panel, which takes the rest.
    EXPECT_EQ(bar->BoundsRect(), RECT(0, form->ClientHeight() - 19, form->ClientWidth(), form->ClientHeight()));
    EXPECT_EQ(form->panel->Height(), form->ClientHeight() - 19);
    int edges[2] = {};
    // SB_GETPARTS returns the part count and fills right edges. The first part ends at its width
    // of 80, and the last reads -1, meaning it reaches the window's right edge.
    EXPECT_EQ(SendMessage(h, SB_GETPARTS, 2, LPARAM(edges)), 2);
    EXPECT_EQ(edges[0], 80);
    EXPECT_EQ(edges[1], -1);
    EXPECT_EQ(StatusBarText(h, 0), "Entries");
    // Right alignment is passed to the window as two leading tabs in the part's text.
    EXPECT_EQ(StatusBarText(h, 1), "\t\t12");
    form->label->SetCaption("&Search:");
    // The label and memo are filled only so the screenshot saved next shows them.
    form->memo->Lines()->SetText("Первая строка\nSecond line");
    form->Update();
    app.ProcessMessages();
    desk.saveScreenshot(SENTAVIA_TEST_OUT "/fw_standard_controls.png");

    // Changes reach the window at once; a new window gets them all again.
    name->SetWidth(120);
    count->SetText("13");
    bar->SetSimpleText("Ready");
    bar->SetSimplePanel(true);
    EXPECT_TRUE(SendMessage(h, SB_ISSIMPLE, 0, 0));
    // Turning the size grip off needs a new window, so the handle is read again. Simple mode,
    // simple text, panel text and the width of 120 must all reach the new window.
    bar->SetSizeGrip(false);
    h = bar->WindowHandle();
    EXPECT_FALSE(GetWindowStyle(h) & SBARS_SIZEGRIP);
    EXPECT_TRUE(SendMessage(h, SB_ISSIMPLE, 0, 0));
    EXPECT_EQ(StatusBarText(h, int(SB_SIMPLEID)), "Ready");
    EXPECT_EQ(StatusBarText(h, 1), "\t\t13");
    SendMessage(h, SB_GETPARTS, 2, LPARAM(edges));
    EXPECT_EQ(edges[0], 120);
    bar->Panels()->Delete(0);
    // After one of the two panels is deleted, the window reports a single part.
    EXPECT_EQ(SendMessage(h, SB_GETPARTS, 0, 0), 1);
    // The form is hidden before the bar is deleted, while it is still shown.
    form->Hide();
    delete bar;
}

TEST_F(StdControls, TimerCallsItsHandlerWhileEnabled)
{
    TTimer timer(nullptr);
    int ticks = 0;
    timer.SetInterval(50);
    timer.SetOnTimer([&](TObject*) { ++ticks; });
    // The timer is enabled on construction, so once it has an interval and a handler it runs.
    EXPECT_TRUE(timer.Running());
    desk.advance(160);
    app.ProcessMessages();
    // The desktop's clock is advanced by hand: 160 ms at a 50 ms interval passes 50, 100 and 150,
    // which is three ticks.
    EXPECT_EQ(ticks, 3);
    timer.SetEnabled(false);
    desk.advance(200);
    app.ProcessMessages();
    EXPECT_EQ(ticks, 3);
    timer.SetEnabled(true);
    // An interval of 0 keeps the timer from running even while it is enabled.
    timer.SetInterval(0);  // no interval: it does not run
    EXPECT_FALSE(timer.Running());
}

TEST_F(StdControls, ControlsPublishTheirPropertiesByName)
{
    TEdit edit(nullptr);
    TMemo memo(nullptr);
    TTimer timer(nullptr);
    struct Case {
        const TObject* object;
        const char* property;
        bool published;
    };
    // Each case gives an object, a property name and whether it must be published. It mixes
    // properties each class shows with ones it must not, such as a memo's Text (it publishes
    // Lines) or a label's TabStop.
    const Case cases[] = {
        {&edit, "Text", true},       {&edit, "TabOrder", true},   {&edit, "PopupMenu", true},
        {&edit, "Name", true},       {&edit, "Caption", false},   {&memo, "Lines", true},
        {&memo, "ScrollBars", true}, {&memo, "Text", false},      {form->panel, "BevelOuter", true},
        {form->label, "FocusControl", true}, {form->label, "TabStop", false}, {form->ok, "ModalResult", true},
        {form, "Menu", true},        {form, "OnCreate", true},    {&timer, "Interval", true},
        {&timer, "Align", false},    {&edit, "OptionsEh", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.object->PublishesProperty(c.property), c.published) << c.object->ClassName() << "." << c.property;
}

}  // namespace
}  // namespace fw::testing

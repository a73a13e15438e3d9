/*
 * Tests for paint controls that are created on a headless desktop with no skin loaded. Each
 * control's skin data reports a default section chosen by its kind. A bound label is placed around
 * its edit and follows it. A web label switches to its hover font under the mouse and opens its
 * URL through the shell-open hook. The fixture makes a form with fixed bounds and font, and each
 * test creates its controls with that form as owner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fw/forms/application.h"
#include "fw/forms/form.h"
#include "paint/controls/bound_label.h"
#include "paint/controls/button.h"
#include "paint/controls/db_memo.h"
#include "paint/controls/edit.h"
#include "paint/controls/memo.h"
#include "paint/controls/panel.h"
#include "paint/controls/status_bar.h"
#include "paint/controls/web_label.h"
#include "plat/backend/headless/headless_desktop.h"
#include "plat/services/shell_open.h"

namespace paint {
namespace {

using fw::TForm;

class UnskinnedControls : public ::testing::Test {
protected:
    // Members are constructed in declaration order, so the headless desktop exists before the
    // application and form are created here, and it outlives them on teardown.
    void SetUp() override
    {
        application.CreateForm(form);
        form->SetBounds(20, 20, 500, 300);
        // The tests' text measurements start from this fixed font, such as the label height of 13
        // asserted below.
        form->Font()->SetName("MS Sans Serif");
        form->Font()->SetHeight(-11);
    }
    plat::HeadlessDesktop desk;
    fw::TApplication application;
    TForm* form = nullptr;
};

TEST_F(UnskinnedControls, EachTakesTheSectionOfItsKindAndNamesAreUpperCase)
{
    auto* panel = new TsPanel(form);
    auto* button = new TsButton(form);
    auto* status = new TsStatusBar(form);
    auto* edit = new TsEdit(form);
    auto* memo = new TsMemo(form);
    auto* dbMemo = new TsDBMemo(form);
    EXPECT_EQ(panel->SkinData()->SkinSection(), "PANEL");
    EXPECT_EQ(button->SkinData()->SkinSection(), "BUTTON");
    EXPECT_EQ(status->SkinData()->SkinSection(), "STATUSBAR");
    EXPECT_EQ(edit->SkinData()->SkinSection(), "EDIT");
    // A memo and a DB memo share the edit's section rather than having their own.
    EXPECT_EQ(memo->SkinData()->SkinSection(), "EDIT");
    EXPECT_EQ(dbMemo->SkinData()->SkinSection(), "EDIT");
    // Setting a section stores it upper-cased, and an empty name turns into UNKNOWN.
    panel->SkinData()->SetSkinSection("panel_low");
    EXPECT_EQ(panel->SkinData()->SkinSection(), "PANEL_LOW");
    panel->SkinData()->SetSkinSection("");
    EXPECT_EQ(panel->SkinData()->SkinSection(), "UNKNOWN");
    // Kind 97 maps to EDIT whatever the class name is, while an unmatched kind such as 999 falls
    // back to the class name upper-cased.
    EXPECT_EQ(DefaultSkinSection(97, "TsWhatever"), "EDIT");
    EXPECT_EQ(DefaultSkinSection(999, "TsWhatever"), "TSWHATEVER");
}

TEST_F(UnskinnedControls, ABoundLabelSitsBesideItsControlAndFollowsIt)
{
    auto* edit = new TsEdit(form);
    edit->SetName("sEdit1");
    edit->SetBounds(5, 16, 323, 21);
    edit->SetParent(form);
    TsBoundLabel& bound = *edit->BoundLabel();
    bound.SetActive(true);
    TsEditLabel* label = bound.Label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), "sEdit1");  // no caption: the control's name
    EXPECT_EQ(label->Parent(), form);
    EXPECT_EQ(label->FocusControl(), edit);
    // This is an ASSERT because every expected top in the table is derived from this height.
    ASSERT_EQ(label->Height(), 13);
    const int w = label->Width();
    // Worked example for top-left: 16 - 13 = 3, so the label's bottom touches the edit, and an
    // indent of 2 lifts it to 1; top-center gives 5 + (323 - w) / 2, centring the label over the
    // 323-pixel edit.
    const struct {
        TsCaptionLayout layout;
        int indent;
        int left, top;
    } cases[] = {
        {sclLeft, 0, 5 - w - 4, 19},  // 16 + (21 - 13) div 2 - 1
        {sclTopLeft, 0, 5, 3},
        {sclTopLeft, 2, 5, 1},
        {sclTopCenter, 0, 5 + (323 - w) / 2, 3},
        {sclTopRight, 0, 5 + 323 - w, 3},
    };
    for (const auto& c : cases) {
        bound.SetLayout(c.layout);
        bound.SetIndent(c.indent);
        // The layout is streamed as an int so a failure names the case.
        EXPECT_EQ(label->Left(), c.left) << int(c.layout);
        EXPECT_EQ(label->Top(), c.top) << int(c.layout);
    }
    // It moves, hides and changes its text with its control.
    bound.SetIndent(0);
    bound.SetLayout(sclTopLeft);
    // After the move, top-left puts the label at left 40 and top 60 - 13 = 47.
    edit->SetBounds(40, 60, 200, 21);
    EXPECT_EQ(label->Left(), 40);
    EXPECT_EQ(label->Top(), 47);
    // A longer, non-ASCII caption widens the label but leaves its top where the layout puts it.
    bound.SetCaption("Название содержит:");
    EXPECT_GT(label->Width(), w);
    EXPECT_EQ(label->Top(), 47);
    edit->SetVisible(false);
    EXPECT_FALSE(label->Visible());
    edit->SetVisible(true);
    EXPECT_TRUE(label->Visible());

    // A label freed by someone else leaves its bound label inactive; a new one can be made.
    delete label;
    // Freeing the label from outside must reset the bound label, or it would keep pointing at the
    // freed label.
    EXPECT_FALSE(bound.Active());
    bound.SetActive(true);
    // The recreated label takes the caption set earlier, not the control's name.
    EXPECT_EQ(bound.Label()->Caption(), "Название содержит:");
    delete edit;  // takes its label along
    // A count of 0 shows that neither the edit nor its label is left among the form's controls.
    EXPECT_EQ(form->ControlCount(), 0);
}

TEST_F(UnskinnedControls, ALinkShowsItsHoverFontUnderTheMouseAndOpensItsAddressWhenPressed)
{
    auto* link = new TsWebLabel(form);
    link->SetBounds(8, 8, 10, 10);
    link->SetParent(form);
    link->SetCaption("Сайт");
    link->Font()->SetHeight(-16);
    link->HoverFont()->SetHeight(-16);
    link->HoverFont()->SetColor(fw::clNavy);
    link->HoverFont()->SetStyle({fw::fsUnderline});
    EXPECT_EQ(link->Cursor(), fw::crHandPoint);
    EXPECT_TRUE(link->Transparent());
    std::vector<std::string> opened;
    // The hook records the target instead of opening it; returning true reports success.
    plat::SetShellOpenHook([&](const std::string& target) {
        opened.push_back(target);
        return true;
    });
    form->Show();
    // Screen coordinates of the label's centre are needed, so the scripted mouse lands on it.
    const plat::POINT p = link->ClientToScreen({link->Width() / 2, link->Height() / 2});
    // The steps are only queued here; they play in order during desk.run(), and each call() runs
    // at its point in the sequence.
    desk.script()
        .move(p.x, p.y)
        .call([&] {
            EXPECT_TRUE(link->MouseOver());
            EXPECT_EQ(link->Font()->Color(), fw::clNavy);
            // NormalFont keeps the original colour while Font shows the hover colour.
            EXPECT_EQ(link->NormalFont().Color(), fw::clWindowText);
        })
        .click(p.x, p.y)  // no address: nothing to open
        .call([&] { link->SetURL("https://example.org/"); })
        .advance(1000)  // not a double click
        .click(p.x, p.y)
        .move(400, 200)
        .call([&] {
            // Once the mouse leaves, both the colour and the underline revert.
            EXPECT_FALSE(link->MouseOver());
            EXPECT_EQ(link->Font()->Color(), fw::clWindowText);
            EXPECT_FALSE(link->Font()->Style().Contains(fw::fsUnderline));
        });
    desk.run();
    // An empty script shows that every queued step was played.
    EXPECT_TRUE(desk.script().empty());
    // Only the second click opens anything, because the first one came before the URL was set.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/"});
}

}  // namespace
}  // namespace paint

#include <gtest/gtest.h>

#include <iterator>

#include "demo_form.h"
#include "fw/forms/application.h"
#include "fw/menus/main_menu.h"
#include "fw/stdctrls/button.h"
#include "fw/stdctrls/custom_edit.h"
#include "fw/stdctrls/memo.h"
#include "fw/stdctrls/panel.h"
#include "fw/stdctrls/status_bar.h"
#include "plat/backend/headless/headless_desktop.h"
#include "plat/input.h"
#include "plat/virtual_keys.h"
#include "plat/window.h"
#include "plat/window_pos.h"

namespace {

using namespace fw;
using demo::TDemoForm;

// The main window's layout rules, for the form at its size now.
void ExpectMainWindowLayout(TDemoForm& f, int widthGrowth)
{
    int cw = f.client->ClientWidth(), ch = f.client->ClientHeight();
    EXPECT_EQ(f.client->Width(), f.ClientWidth());
    EXPECT_EQ(f.top->BoundsRect(), (TRect{0, 0, cw, 41}));          // keeps its height, spans the width
    EXPECT_EQ(f.status->BoundsRect(), (TRect{0, ch - 19, cw, ch}));  // at the bottom
    EXPECT_EQ(f.left->BoundsRect(), (TRect{0, 41, 264, ch - 19}));  // keeps its width between the two
    EXPECT_EQ(f.right->BoundsRect(), (TRect{264, 41, cw, ch - 19}));  // takes the rest
    EXPECT_EQ(f.memo->BoundsRect(), f.right->ClientRect());
    // The search box and its two buttons stay; the other two keep their distance to the right.
    EXPECT_EQ(f.search->Left(), 5);
    EXPECT_EQ(f.find->Left(), 331);
    EXPECT_EQ(f.showAll->Left(), 418);
    EXPECT_EQ(f.about->Left(), 597 + widthGrowth);
    EXPECT_EQ(f.closeButton->Left(), 685 + widthGrowth);
    EXPECT_EQ(f.about->Top(), 3);
}

plat::POINT Centre(TControl* c) { return c->ClientToScreen({c->Width() / 2, c->Height() / 2}); }

// From inside a step of the script: a click on the control comes next, before the rest.
void ClickNext(plat::HeadlessDesktop& desk, TControl* c)
{
    plat::POINT p = Centre(c);
    plat::InputScript more;
    more.click(p.x, p.y);
    auto& steps = desk.script().steps();
    steps.insert(steps.begin(), std::make_move_iterator(more.steps().begin()), std::make_move_iterator(more.steps().end()));
}

TEST(FrameworkDemo, KeepsTheMainWindowLayoutAtTwoSizesAndOpensItsDialog)
{
    plat::HeadlessDesktop desk({1280, 960});
    TApplication app;
    TDemoForm* form = nullptr;
    app.CreateForm(form);
    bool dialogShown = false;
    desk.script()
        .call([&] {
            EXPECT_TRUE(form->search->Focused());
            ExpectMainWindowLayout(*form, 0);
            desk.saveWindowShot(form->WindowHandle(), SENTAVIA_TEST_OUT "/fw_demo_784x533.png");
            form->SetBounds(200, 150, 984, 633);
        })
        .call([&] {  // painted by now
            ExpectMainWindowLayout(*form, 200);
            EXPECT_EQ(form->left->Height(), form->client->ClientHeight() - 60);
            desk.saveWindowShot(form->WindowHandle(), SENTAVIA_TEST_OUT "/fw_demo_984x633.png");
        })
        .type("кот")
        .key(plat::VK_RETURN)  // Enter in the search box runs the search
        .call([&] {
            EXPECT_EQ(form->memo->Text(), "Поиск: «кот».");
            ClickNext(desk, form->about);
        })
        .call([&] {
            plat::HWND dialog = plat::FindWindow("TMessageForm", {});
            dialogShown = bool(dialog);
            EXPECT_FALSE(plat::IsWindowEnabled(form->WindowHandle()));  // modal
            desk.saveScreenshot(SENTAVIA_TEST_OUT "/fw_demo_dialog.png");
        })
        .key(plat::VK_RETURN)
        .call([&] {
            EXPECT_FALSE(plat::FindWindow("TMessageForm", {}));
            EXPECT_TRUE(plat::IsWindowEnabled(form->WindowHandle()));
            // The status bar goes and comes back through the menu; the layout follows.
            form->statusItem->Click();
            EXPECT_FALSE(form->status->Visible());
            EXPECT_EQ(form->left->Height(), form->client->ClientHeight() - 41);
            form->statusItem->Click();
            EXPECT_TRUE(form->status->Visible());
            ClickNext(desk, form->closeButton);
        });
    app.Run();
    EXPECT_TRUE(dialogShown);
    EXPECT_TRUE(app.Terminated());
}

}  // namespace

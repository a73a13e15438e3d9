/*
 * Tests menus: shortcut text, the item tree mirrored into platform menus, the bar's layout and its
 * opening by mouse and keys, pop-up menus, owner drawing, and freeing menus while they are open.
 * The Menus fixture creates and shows a MenuForm as the main form in SetUp. Tests queue input on
 * the desktop script. Positions inside an open menu are only known while it is open, so steps
 * compute them then and splice the next input in with Next. Most runs end when the script is
 * spent, which RunScript expects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/error.h"
#include "forms_fixture.h"
#include "fw/graphics/bitmap.h"
#include "fw/graphics/image_list.h"
#include "fw/menus/main_menu.h"
#include "fw/menus/popup_menu.h"
#include "fw/stdctrls/custom_edit.h"
#include "fw/stdctrls/label.h"
#include "fw/stdctrls/panel.h"
#include "plat/menus/menu.h"
#include "plat/menus/menu_layout.h"
#include "plat/menus/menu_track.h"
#include "plat/message_codes.h"
#include "plat/message_queue.h"
#include "plat/system/sys_metrics.h"
#include "plat/virtual_keys.h"
#include "plat/window.h"
#include "plat/window_pos.h"
#include "plat/backend/headless/input_script.h"

namespace fw::testing {
namespace {

using namespace plat;

// Creates an item owned by owner. scNone means no shortcut, and the caption "-" makes a separator
// line.
TMenuItem* Item(TComponent* owner, const char* caption, TShortCut shortCut = scNone)
{
    auto* item = new TMenuItem(owner);
    item->SetCaption(caption);
    item->SetShortCut(shortCut);
    return item;
}

// A form with a menu bar ("&File": "&Open" Ctrl+O, "&Save" Ctrl+S disabled, a line, "E&xit";
// "&View": two radio items; "&Help" without sub-items) and an edit with a pop-up menu.
class MenuForm : public TForm {
public:
    // Every item is owned by the form, so freeing the form frees them. The clicked list records
    // plain captions, with the access-key marker removed: "&Open" becomes "Open".
    explicit MenuForm(TComponent* owner) : TForm(owner)
    {
        SetBounds(100, 100, 400, 300);
        SetCaption("Menus");
        menu = new TMainMenu(this);
        file = Item(this, "&File");
        open = Item(this, "&Open", ShortCut('O', {ssCtrl}));
        save = Item(this, "&Save", ShortCut('S', {ssCtrl}));
        save->SetEnabled(false);
        file->Add(open);
        file->Add(save);
        file->Add(Item(this, "-"));
        file->Add(Item(this, "E&xit"));
        view = Item(this, "&View");
        small = Item(this, "&Small");
        large = Item(this, "&Large");
        // One radio group with AutoCheck: clicking an item checks it and unchecks the other.
        for (TMenuItem* r : {small, large}) {
            r->SetRadioItem(true);
            r->SetGroupIndex(1);
            r->SetAutoCheck(true);
            view->Add(r);
        }
        small->SetChecked(true);
        help = Item(this, "&Help");
        menu->Items()->Add(file);
        menu->Items()->Add(view);
        menu->Items()->Add(help);
        SetMenu(menu);

        popup = new TPopupMenu(this);
        cut = Item(this, "Cu&t", ShortCut('X', {ssCtrl}));
        popup->Items()->Add(cut);
        popup->Items()->Add(Item(this, "&Copy"));
        edit = new TEdit(this);
        edit->SetBounds(10, 10, 200, 21);
        edit->SetParent(this);
        edit->SetPopupMenu(popup);
        for (TMenuItem* i : {open, save, help, cut}) i->OnClick = [this](TObject* s) { clicked.push_back(As<TMenuItem>(s)->PlainCaption()); };
    }
    TMainMenu* menu;
    TMenuItem *file, *open, *save, *view, *small, *large, *help, *cut;
    TPopupMenu* popup;
    TEdit* edit;
    std::vector<std::string> clicked;
};

class Menus : public FormsDesktop {
protected:
    void SetUp() override
    {
        app.CreateForm(form);
        form->Show();
    }
    // A top-level item of the bar, on the screen.
    RECT BarItemRect(int index)
    {
        RECT window = WindowRect(form->WindowHandle());
        RECT bar = form->menu->BarRect();
        // BarLayout gives rectangles relative to the bar for a given bar width. Adding the window
        // origin and the bar's offset in the window turns them into screen coordinates.
        return form->menu->BarLayout(bar.width())[std::size_t(index)].rect.offset(window.left + bar.left,
                                                                                  window.top + bar.top);
    }
    POINT BarItemCentre(int index)
    {
        RECT r = BarItemRect(index);
        return {r.left + r.width() / 2, r.top + r.height() / 2};
    }
    // From inside a step of the script: these steps come next, before the rest.
    void Next(const std::function<void(InputScript&)>& build)
    {
        InputScript more;
        build(more);
        auto& steps = desk.script().steps();
        steps.insert(steps.begin(), std::make_move_iterator(more.steps().begin()),
                     std::make_move_iterator(more.steps().end()));
    }
    // The centre of an item of an open menu, on the screen.
    static POINT OpenItemCentre(HMENU menu, int position)
    {
        RECT r;
        // With no window given, this yields the screen rectangle of an item in an open menu, and
        // it fails when the menu is not open.
        EXPECT_TRUE(GetMenuItemRect({}, menu, UINT(position), &r));
        return {r.left + r.width() / 2, r.top + r.height() / 2};
    }
    // Finds an open menu's window by its class, or null when no menu is open.
    static HWND MenuWindow() { return FindWindow(kMenuClassName, {}); }
    // Runs the program until the scripted input is spent, which the headless desktop reports.
    void RunScript() { EXPECT_THROW(app.Run(), base::Error); }
    MenuForm* form = nullptr;
};

TEST(ShortCuts, TextBothWays)
{
    struct Case {
        TShortCut shortCut;
        const char* text;
    };
    const Case cases[] = {
        {ShortCut('F', {ssCtrl}), "Ctrl+F"},
        {ShortCut(VK_DELETE, {ssShift}), "Shift+Del"},
        {ShortCut(VK_F4, {ssAlt}), "Alt+F4"},
        {ShortCut(VK_F3, {}), "F3"},
        {ShortCut('S', {ssCtrl, ssShift}), "Shift+Ctrl+S"},
        {ShortCut(VK_RETURN, {ssCtrl}), "Ctrl+Enter"},
        {ShortCut('7', {ssAlt}), "Alt+7"},
    };
    for (const Case& c : cases) {
        // Checked both ways. Modifiers are written Shift before Ctrl, and parsing ignores case and
        // modifier order.
        EXPECT_EQ(ShortCutToText(c.shortCut), c.text);
        EXPECT_EQ(TextToShortCut(c.text), c.shortCut) << c.text;
    }
    EXPECT_EQ(TextToShortCut("ctrl+shift+s"), ShortCut('S', {ssCtrl, ssShift}));
    // Empty, incomplete, unknown or malformed text gives scNone.
    for (const char* bad : {"", "Ctrl+", "Ctrl+Hyper", "F13", "Ctrl+FF"}) EXPECT_EQ(TextToShortCut(bad), scNone) << bad;
    EXPECT_EQ(ShortCutToText(scNone), "");
}

TEST_F(Menus, ItemsListAndPlatformMenuStayInStep)
{
    TMenuItem* file = form->file;
    HMENU sub = file->Handle();
    EXPECT_EQ(file->Count(), 4);
    EXPECT_EQ(file->IndexOf(form->save), 1);
    // Find ignores case and the access-key marker, so "exit" finds "E&xit".
    EXPECT_EQ(file->Find("exit"), file->Items(3));
    EXPECT_EQ(form->open->GetParentMenu(), form->menu);
    EXPECT_EQ(form->open->AccessKey(), U'O');
    std::string text;
    GetMenuString(sub, 0, &text, MF_BYPOSITION);
    // The platform text carries the shortcut's text after a tab.
    EXPECT_EQ(text, "&Open\tCtrl+O");
    EXPECT_TRUE(GetMenuState(sub, 1, MF_BYPOSITION) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(sub, 2, MF_BYPOSITION) & MF_SEPARATOR);

    // Changes reach the platform menu, whose handle stays the same.
    form->open->SetChecked(true);
    form->save->SetVisible(false);
    auto* recent = Item(form, "&Recent");
    // The hidden Save is left out of the platform menu, so four entries remain.
    file->Insert(1, recent);
    recent->Add(Item(form, "a.txt"));
    EXPECT_EQ(file->Handle(), sub);
    ASSERT_EQ(GetMenuItemCount(sub), 4);  // Open, Recent, line, Exit
    EXPECT_TRUE(GetMenuState(sub, 0, MF_BYPOSITION) & MF_CHECKED);
    EXPECT_EQ(GetSubMenu(sub, 1), recent->Handle());
    // The platform command id maps back to its item.
    EXPECT_EQ(form->menu->FindItem(form->open->Command()), form->open);

    // Freed by its owner or by Delete, an item leaves its parent's list.
    delete recent;
    EXPECT_EQ(file->IndexOf(recent), -1);
    EXPECT_EQ(GetMenuItemCount(sub), 3);
    file->Delete(file->IndexOf(form->save));
    // Cleared because Delete frees the item.
    form->save = nullptr;
    EXPECT_EQ(file->Count(), 3);
    // Indices past Count throw rather than returning null.
    EXPECT_THROW(file->Items(5), base::Error);
    EXPECT_THROW(form->open->Add(file), base::Error);  // not into its own sub-tree

    // Radio items of one group check one another off.
    form->large->SetChecked(true);
    EXPECT_FALSE(form->small->Checked());
    form->small->Click();  // AutoCheck
    EXPECT_TRUE(form->small->Checked());
    EXPECT_FALSE(form->large->Checked());
}

TEST_F(Menus, BarTakesItsRoomAndOpensMenusByMouse)
{
    MenuForm* plain = nullptr;
    app.CreateForm(plain);
    plain->SetMenu(nullptr);
    plain->Show();
    // Without a menu the client area is one bar row, SM_CYMENU - 1, taller.
    EXPECT_EQ(plain->ClientHeight() - form->ClientHeight(), GetSystemMetrics(SM_CYMENU) - 1);
    EXPECT_EQ(plain->edit->ClientOrigin().y - form->edit->ClientOrigin().y + form->Top() - plain->Top(),
              -(GetSystemMetrics(SM_CYMENU) - 1));
    delete plain;
    // Over the bar the frame answers HTMENU.
    POINT file = BarItemCentre(0);
    // A hit test over a bar item answers HTMENU.
    EXPECT_EQ(SendMessage(form->WindowHandle(), WM_NCHITTEST, 0, MAKELPARAM(file.x, file.y)), LRESULT(HTMENU));

    desk.script()
        .click(file.x, file.y)
        .call([&] {
            ASSERT_TRUE(MenuWindow());
            EXPECT_EQ(form->menu->Selected(), 0);
            RECT w = WindowRect(MenuWindow());
            EXPECT_EQ(w.left, BarItemRect(0).left);  // below its item
            EXPECT_EQ(w.top, BarItemRect(0).bottom);
            desk.saveScreenshot(SENTAVIA_TEST_OUT "/fw_menu_bar.png");
            POINT open = OpenItemCentre(form->file->Handle(), 0);
            POINT save = OpenItemCentre(form->file->Handle(), 1);
            // Clicking the disabled Save keeps the menu open, so the following click on Open still
            // lands and chooses it.
            Next([&](InputScript& s) { s.click(save.x, save.y).click(open.x, open.y); });  // disabled: stays open
        })
        .call([&] {
            // Choosing an item closes the menu, and Selected returns to -1.
            EXPECT_FALSE(MenuWindow());
            EXPECT_EQ(form->menu->Selected(), -1);
            POINT view = BarItemCentre(1);
            // Opens File again and moves the mouse onto View, which switches the open menu.
            Next([&](InputScript& s) { s.click(file.x, file.y).move(view.x, view.y); });
        })
        .call([&] {
            // With a menu open, the mouse on another item of the bar opens that one's.
            EXPECT_EQ(MenuOfWindow(MenuWindow()), form->view->Handle());
            EXPECT_EQ(form->menu->Selected(), 1);
            POINT large = OpenItemCentre(form->view->Handle(), 1);
            // Large takes the check from Small, as they share a group with AutoCheck.
            Next([&](InputScript& s) { s.click(large.x, large.y); });
        })
        .call([&] {
            POINT help = BarItemCentre(2);
            Next([&](InputScript& s) { s.click(help.x, help.y); });  // no sub-items: clicked at once
        });
    RunScript();
    EXPECT_EQ(form->clicked, (std::vector<std::string>{"Open", "Help"}));
    EXPECT_TRUE(form->large->Checked());
    EXPECT_FALSE(form->small->Checked());
    EXPECT_EQ(form->menu->Selected(), -1);

    // A narrow form's bar takes more rows, and the client area gives up the room.
    int row = GetSystemMetrics(SM_CYMENU) - 1;
    int client = form->ClientHeight();
    form->SetWidth(100);
    int rows = form->menu->BarRect().height() / row;
    EXPECT_GE(rows, 2);
    EXPECT_EQ(form->menu->BarRect().height(), rows * row);
    // One row was already taken, so two rows cost the client one more row.
    EXPECT_EQ(form->ClientHeight(), client - (rows - 1) * row);
}

TEST_F(Menus, KeysOpenMenusAndShortcutsClickThroughTheForm)
{
    desk.script()
        .call([&] { EXPECT_TRUE(form->edit->Focused()); })
        .chord(VK_MENU, 'F')  // Alt and the access key open the menu ...
        .call([&] { EXPECT_TRUE(MenuWindow()); })
        .type("o")            // ... and an item's access key chooses it
        .chord(VK_CONTROL, 'O')
        .chord(VK_CONTROL, 'S')  // disabled: nothing
        .chord(VK_CONTROL, 'X')  // the focused control's pop-up menu has it
        .key(VK_F10)     // opens the first menu with its first item selected
        .key(VK_RETURN)
        .chord(VK_MENU, 'F')
        .key(VK_RIGHT)   // Left and Right move along the bar ...
        .call([&] { EXPECT_EQ(MenuOfWindow(MenuWindow()), form->view->Handle()); })
        .key(VK_RIGHT)   // ... passing over Help, which opens nothing
        .call([&] { EXPECT_EQ(MenuOfWindow(MenuWindow()), form->file->Handle()); })
        .key(VK_LEFT)
        .key(VK_DOWN)
        .key(VK_RETURN)  // "Large"
        .chord(VK_MENU, 'H');
    RunScript();
    // Trace: Alt+F and "o" give Open, and Ctrl+O gives Open. Ctrl+S does nothing because Save is
    // disabled. Ctrl+X gives Cut through the edit's pop-up. F10 and Return give Open. Alt+H clicks
    // Help at once, as it has no sub-items.
    EXPECT_EQ(form->clicked, (std::vector<std::string>{"Open", "Open", "Cut", "Open", "Help"}));
    EXPECT_TRUE(form->large->Checked());
    EXPECT_EQ(form->edit->Text(), "");  // the keys went to the menus, not into the edit
}

TEST_F(Menus, PopupMenuOpensOnRightClickAndContextKeys)
{
    auto* panel = new TPanel(form);
    panel->SetBounds(10, 50, 200, 100);
    panel->SetParent(form);
    auto* label = new TLabel(form);
    label->SetBounds(10, 10, 80, 20);
    label->SetCaption("Label");
    label->SetParent(panel);
    auto* inner = new TEdit(form);
    inner->SetBounds(10, 40, 100, 21);
    inner->SetParent(panel);
    // The label and the inner edit fall back to the panel's menu, and PopupComponent reports the
    // panel for both.
    panel->SetPopupMenu(form->popup);  // the label and the inner edit have none of their own
    std::vector<TComponent*> openedFor;
    form->popup->OnPopup = [&](TObject*) { openedFor.push_back(form->popup->PopupComponent()); };

    POINT onEdit = form->edit->ClientToScreen({30, 5});
    POINT onLabel = label->ClientToScreen({5, 5});
    POINT onInner = inner->ClientToScreen({5, 5});
    desk.script()
        .click(onEdit.x, onEdit.y, MouseButton::Right)
        .call([&] {
            ASSERT_TRUE(MenuWindow());
            RECT w = WindowRect(MenuWindow());
            // A mouse-opened pop-up has its top-left corner at the click point.
            EXPECT_EQ((POINT{w.left, w.top}), onEdit);
            POINT cut = OpenItemCentre(form->popup->Handle(), 0);
            Next([&](InputScript& s) { s.click(cut.x, cut.y); });
        })
        .click(onLabel.x, onLabel.y, MouseButton::Right)
        .key(VK_ESCAPE)
        .click(onInner.x, onInner.y, MouseButton::Right)
        .key(VK_ESCAPE)
        .call([&] { form->edit->SetFocus(); })
        .chord(VK_SHIFT, VK_F10)
        .call([&] {
            ASSERT_TRUE(MenuWindow());
            RECT w = WindowRect(MenuWindow());
            // Opened from the keyboard, the pop-up sits at the focused control's client origin.
            EXPECT_EQ((POINT{w.left, w.top}), form->edit->ClientToScreen({0, 0}));
        })
        .key(VK_ESCAPE)
        .key(VK_APPS)
        .call([&] { EXPECT_TRUE(MenuWindow()); })
        .key(VK_ESCAPE);
    RunScript();
    EXPECT_EQ(form->clicked, (std::vector<std::string>{"Cut"}));
    // Trace: the edit by click, the panel for the label and for the inner edit, then the edit for
    // Shift+F10 and for the context key.
    EXPECT_EQ(openedFor, (std::vector<TComponent*>{form->edit, panel, panel, form->edit, form->edit}));
}

TEST_F(Menus, OwnerDrawnItemsAreMeasuredAndDrawnThroughTheirEvents)
{
    TPopupMenu* popup = form->popup;
    popup->SetOwnerDraw(true);
    std::vector<std::string> measured;
    std::vector<TOwnerDrawState> cutStates;
    // Each pop-up item gets a measure handler that sets the height to 30 and a draw handler that
    // fills red.
    for (int i = 0; i < popup->Items()->Count(); ++i) {
        TMenuItem* item = popup->Items()->Items(i);
        item->OnMeasureItem = [&](TObject* s, TCanvas*, int& w, int& h) {
            measured.push_back(As<TMenuItem>(s)->PlainCaption());
            EXPECT_GT(w, 0);  // the plain size comes first
            h = 30;
        };
        item->OnAdvancedDrawItem = [&, item](TObject*, TCanvas* canvas, const TRect& r, TOwnerDrawState state) {
            if (item == form->cut) cutStates.push_back(state);
            canvas->Brush()->SetColor(clRed);
            canvas->FillRect(r);
        };
    }
    // An item with a picture, in the main menu, is drawn by the framework's own painter.
    TBitmap glyph(16, 16);
    glyph.Canvas()->Brush()->SetColor(clBlue);
    glyph.Canvas()->FillRect({0, 0, 16, 16});
    glyph.SetTransparent(false);
    // A picture on a main-menu item, drawn without an owner-draw handler.
    form->open->SetBitmap(&glyph);
    // And one with a picture from the menu's image list.
    TImageList images(nullptr);
    TBitmap green(16, 16);
    green.Canvas()->Brush()->SetColor(clLime);
    green.Canvas()->FillRect({0, 0, 16, 16});
    images.Add(&green, nullptr);
    form->menu->SetImages(&images);
    TMenuItem* exit = form->file->Items(3);
    exit->SetImageIndex(0);

    POINT at = form->edit->ClientToScreen({30, 5});
    POINT cut;
    desk.script()
        .click(at.x, at.y, MouseButton::Right)
        .call([&] {
            HWND menu = MenuWindow();
            ASSERT_TRUE(menu);
            // Two items measured at 30 each give 60 plus the menu border on both sides.
            EXPECT_EQ(WindowRect(menu).height(), 2 * 30 + 2 * kMenuBorder);
            cut = OpenItemCentre(popup->Handle(), 0);
            // Cut's centre shows the red fill of its draw handler.
            EXPECT_EQ(desk.screen().pixel(cut.x, cut.y), gfx::rgb(255, 0, 0));
            Next([&](InputScript& s) { s.move(cut.x, cut.y).key(VK_ESCAPE); });
        })
        .click(BarItemCentre(0).x, BarItemCentre(0).y)
        .call([&] {
            RECT open;
            ASSERT_TRUE(GetMenuItemRect({}, form->file->Handle(), 0, &open));
            // Ten pixels from an item's left edge lies its picture: the blue glyph on Open and the
            // green image-list entry on Exit.
            EXPECT_EQ(desk.screen().pixel(open.left + 10, open.top + open.height() / 2), gfx::rgb(0, 0, 255));
            RECT exitRect;
            ASSERT_TRUE(GetMenuItemRect({}, form->file->Handle(), 3, &exitRect));
            EXPECT_EQ(desk.screen().pixel(exitRect.left + 10, exitRect.top + exitRect.height() / 2), gfx::rgb(0, 255, 0));
            desk.saveScreenshot(SENTAVIA_TEST_OUT "/fw_menu_owner_draw.png");
        })
        .key(VK_ESCAPE);
    RunScript();
    EXPECT_EQ(measured, (std::vector<std::string>{"Cut", "Copy"}));
    // Cut is drawn first unselected, then redrawn selected once the mouse moves onto it.
    ASSERT_GE(cutStates.size(), 2u);
    EXPECT_FALSE(cutStates.front().Contains(odSelected));
    EXPECT_TRUE(cutStates.back().Contains(odSelected));  // under the mouse
}

TEST_F(Menus, MenusFreedWhileOpenEndCleanly)
{
    POINT at = form->edit->ClientToScreen({30, 5});
    POINT file = BarItemCentre(0);
    desk.script()
        .click(at.x, at.y, MouseButton::Right)
        .call([&] {
            ASSERT_TRUE(MenuWindow());
            // Deleting the open pop-up from a handler closes its window and clears the edit's
            // reference to it.
            delete form->popup;  // from a handler, while it is open
        })
        .call([&] {
            EXPECT_FALSE(MenuWindow());
            EXPECT_EQ(form->edit->PopupMenu(), nullptr);
            Next([&](InputScript& s) { s.click(file.x, file.y); });
        })
        .call([&] {
            ASSERT_TRUE(MenuWindow());
            // Deleting the main form ends the run normally, so Run is called directly instead of
            // RunScript.
            delete form;  // the form with its bar and its menu; the run ends with the main form
            form = nullptr;
        });
    app.Run();
    EXPECT_FALSE(MenuWindow());
    EXPECT_EQ(Screen()->FormCount(), 0);
}

}  // namespace
}  // namespace fw::testing

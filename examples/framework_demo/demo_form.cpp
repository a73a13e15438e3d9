/*
 * Builds the demo form entirely in code. The constructor creates every panel, control and menu
 * item through small helpers, each owned by the form and placed inside a parent, then wires their
 * events to lambdas that capture the form. The panels nest by alignment: client fills the form,
 * the status bar docks at its bottom, top docks above the rest, left takes a 264-pixel strip and
 * right fills what remains with the memo. The Find button, Enter in the search box and the Show
 * all button all end in Find, which only writes a message into the memo.
 */
#include "demo_form.h"

#include <string>

#include "fw/dialogs/message_dialog.h"
#include "fw/menus/main_menu.h"
#include "fw/menus/popup_menu.h"
#include "fw/stdctrls/button.h"
#include "fw/stdctrls/custom_edit.h"
#include "fw/stdctrls/label.h"
#include "fw/stdctrls/memo.h"
#include "fw/stdctrls/panel.h"
#include "fw/stdctrls/status_bar.h"
#include "plat/virtual_keys.h"

namespace demo {

using namespace fw;

namespace {

// Owner and parent are kept apart: the form owns every control, while a panel is the window that
// holds it.
template <class T>
T* Make(TWinControl* parent, TComponent* owner, int left, int top, int width, int height)
{
    auto* c = new T(owner);
    c->SetBounds(left, top, width, height);
    c->SetParent(parent);
    return c;
}

// The size is passed as both width and height, and the alignment then decides which of the two is
// kept. Area(client, this, alTop, 41) gives the 41-pixel-high top strip, and alClient panels get
// 100 only as a starting size.
TPanel* Area(TWinControl* parent, TComponent* owner, TAlign align, int size)
{
    auto* p = Make<TPanel>(parent, owner, 0, 0, size, size);
    p->SetAlign(align);
    return p;
}

// With the defaults the item has no shortcut and no handler, which suits submenu headers and the
// "-" separator. An & in a caption marks the letter used as the accelerator.
TMenuItem* MenuItem(TComponent* owner, TMenuItem* parent, const char* caption, TShortCut shortCut = scNone,
                    TNotifyEvent onClick = {})
{
    auto* item = new TMenuItem(owner);
    item->SetCaption(caption);
    item->SetShortCut(shortCut);
    item->OnClick = std::move(onClick);
    parent->Add(item);
    return item;
}

// Every button is 83 by 34. The right-bottom anchors keep About and Close at the right edge when
// the form is resized, and the left-top anchors keep Find and Show all beside the search box.
TButton* Button(TWinControl* parent, TComponent* owner, int left, int top, const char* caption, TAnchors anchors,
                TNotifyEvent onClick)
{
    auto* b = Make<TButton>(parent, owner, left, top, 83, 34);
    b->SetCaption(caption);
    b->SetAnchors(anchors);
    b->OnClick = std::move(onClick);
    return b;
}

}  // namespace

TDemoForm::TDemoForm(TComponent* owner) : TForm(owner)
{
    SetBounds(309, 221, 784, 533);
    SetCaption("Sentavia: framework demo");
    Font()->SetName("MS Sans Serif");
    Font()->SetHeight(-11);

    // The outer panels only hold others: they draw no bevel, so that what they hold meets edge
    // to edge; the top panel and the list area keep theirs.
    client = Area(this, this, alClient, 100);
    client->SetBevelOuter(bvNone);
    status = Make<TStatusBar>(client, this, 0, 0, 100, 19);
    status->SetAlign(alBottom);
    status->SetSimplePanel(true);
    status->SetSimpleText("Sentavia: the framework's own panels, edit, buttons, memo, menus and status bar");

    top = Area(client, this, alTop, 41);
    searchLabel = Make<TLabel>(top, this, 5, 2, 100, 13);
    searchLabel->SetCaption("&Название содержит:");
    search = Make<TEdit>(top, this, 5, 16, 323, 21);
    // Pressing the label's & letter moves focus to the search box.
    searchLabel->SetFocusControl(search);
    // The lambda reads find only when a key arrives. At that point the constructor has finished
    // and find, which is assigned below, is set.
    search->OnKeyDown = [this](TObject*, unsigned short& key, TShiftState) {
        if (key == plat::VK_RETURN) find->Click();
    };
    const TAnchors rightBottom{akRight, akBottom}, leftTop{akLeft, akTop};
    about = Button(top, this, 597, 3, "О программе", rightBottom, [this](TObject*) { ShowAbout(); });
    closeButton = Button(top, this, 685, 3, "Закрыть", rightBottom, [this](TObject*) { Close(); });
    find = Button(top, this, 331, 4, "Найти", leftTop, [this](TObject*) { Find(); });
    showAll = Button(top, this, 418, 4, "Показать все", leftTop, [this](TObject*) {
        // Clearing the text first sends Find down its empty-text branch, which shows the
        // all-records message.
        search->SetText("");
        Find();
    });

    left = Area(client, this, alLeft, 264);
    left->SetBevelOuter(bvNone);
    list = Area(left, this, alClient, 100);
    list->SetBevelOuter(bvLowered);
    list->SetColor(clWindow);
    list->SetCaption("(список записей)");
    right = Area(client, this, alClient, 100);
    right->SetBevelOuter(bvNone);
    memo = Make<TMemo>(right, this, 0, 0, 100, 100);
    memo->SetAlign(alClient);
    memo->SetReadOnly(true);
    memo->SetScrollBars(ssVertical);
    memo->SetColor(clWhite);
    memo->Font()->SetHeight(-15);
    memo->SetText("Описание выбранной записи появится здесь.");

    mainMenu = new TMainMenu(this);
    TMenuItem* file = MenuItem(this, mainMenu->Items(), "&Файл");
    MenuItem(this, file, "&Найти", ShortCut('F', {ssCtrl}), [this](TObject*) { search->SetFocus(); });
    MenuItem(this, file, "-");
    MenuItem(this, file, "В&ыход", ShortCut('Q', {ssCtrl}), [this](TObject*) { Close(); });
    TMenuItem* view = MenuItem(this, mainMenu->Items(), "&Вид");
    // The handler reads Checked instead of toggling the item itself, because AutoCheck below lets
    // the item flip its own state. The item starts checked to match the status bar, which is
    // visible.
    statusItem = MenuItem(this, view, "&Строка состояния", scNone, [this](TObject*) {
        status->SetVisible(statusItem->Checked());
    });
    statusItem->SetAutoCheck(true);
    statusItem->SetChecked(true);
    TMenuItem* help = MenuItem(this, mainMenu->Items(), "&Справка");
    MenuItem(this, help, "&О программе...", ShortCut(plat::VK_F1, {}), [this](TObject*) { ShowAbout(); })->SetDefault(true);
    SetMenu(mainMenu);

    memoMenu = new TPopupMenu(this);
    MenuItem(this, memoMenu->Items(), "&Очистить", scNone, [this](TObject*) { memo->SetText(""); });
    MenuItem(this, memoMenu->Items(), "&О программе...", scNone, [this](TObject*) { ShowAbout(); });
    // Right-clicking the memo offers Clear and About.
    memo->SetPopupMenu(memoMenu);
}

void TDemoForm::Find()
{
    std::string text = search->Text();
    // An empty search box gives the show-all message. A text such as abc is quoted inside «» after
    // the search prefix.
    memo->SetText(text.empty() ? "Показаны все записи." : "Поиск: «" + text + "».");
}

void TDemoForm::ShowAbout()
{
    MessageDlg("Sentavia: a form built with the application framework.", mtInformation, {mbOK});
}

}  // namespace demo

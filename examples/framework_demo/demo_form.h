#pragma once

#include "fw/forms/form.h"

namespace fw {
class TButton;
class TEdit;
class TLabel;
class TMainMenu;
class TMemo;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TStatusBar;
}  // namespace fw

namespace demo {

// A form built with the framework the way the reference book's main window is laid out: a top
// panel with a labelled search box and four buttons, a list area on the left, a memo filling the
// rest and a status bar, plus a menu bar, a pop-up menu on the memo and a modal message dialog.
class TDemoForm : public fw::TForm {
    FW_CLASS(TDemoForm, fw::TForm)
public:
    explicit TDemoForm(fw::TComponent* owner);

    fw::TPanel* client;
    fw::TStatusBar* status;
    fw::TPanel* top;
    fw::TLabel* searchLabel;
    fw::TEdit* search;
    fw::TButton* about;
    fw::TButton* closeButton;
    fw::TButton* find;
    fw::TButton* showAll;
    fw::TPanel* left;
    fw::TPanel* list;
    fw::TPanel* right;
    fw::TMemo* memo;
    fw::TMainMenu* mainMenu;
    fw::TMenuItem* statusItem;
    fw::TPopupMenu* memoMenu;

private:
    void Find();
    void ShowAbout();
};

}  // namespace demo

#pragma once

#include "fw/forms/form.h"

namespace paint {
class TsButton;
class TsMemo;
class TsPanel;
class TsWebLabel;
}  // namespace paint

namespace app {

// The About window: the read-me text, a web link and "Закрыть". Made hidden at start and shown
// modally by the main window, which fills it afresh each time.
class TForm2 : public fw::TForm {
    FW_CLASS(TForm2, fw::TForm)
public:
    explicit TForm2(fw::TComponent* owner);

    paint::TsPanel* sPanel1;
    paint::TsMemo* sMemo1;
    paint::TsWebLabel* sWebLabel1;
    paint::TsButton* sButton1;

    void sButton1Click(fw::TObject* sender);  // "Закрыть"
};

}  // namespace app

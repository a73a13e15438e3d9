/*
 * Builds the About dialog in code: a fixed-border window whose client-filling panel holds a
 * read-only centred memo, a link label and a close button. The memo, the label's caption and the
 * label's URL start empty or unset here. The main window fills them each time before it shows this
 * form modally. The button's click handler only closes the form.
 */
#include "app/about_form.h"

#include "fw/forms/form_resource.h"
#include "paint/controls/button.h"
#include "paint/controls/memo.h"
#include "paint/controls/panel.h"
#include "paint/controls/web_label.h"

namespace app {

using namespace fw;

TForm2::TForm2(TComponent* owner) : TForm(owner)
{
    // Every property below is set while this resource object is open, and Finish is called only
    // after the last control is set up.
    TFormResource resource(*this);
    SetName("Form2");
    SetBorderStyle(bsDialog);
    SetPosition(poDesigned);
    SetLeft(471);
    SetTop(351);
    SetClientWidth(458);
    SetClientHeight(318);
    SetCaption("О программе");
    SetColor(clBtnFace);
    Font()->SetName("MS Sans Serif");
    Font()->SetHeight(-11);

    sPanel1 = new paint::TsPanel(this);
    sPanel1->SetName("sPanel1");
    sPanel1->SetBounds(0, 0, 458, 318);
    sPanel1->SetParent(this);
    // With alClient the panel follows the form's client area, so the bounds above only match the
    // 458x318 client size until alignment takes over.
    sPanel1->SetAlign(alClient);
    sPanel1->SetCaption("");
    sPanel1->SkinData()->SetSkinSection("PANEL");

    sMemo1 = new paint::TsMemo(this);
    sMemo1->SetName("sMemo1");
    sMemo1->SetBounds(6, 8, 447, 253);
    // The memo, label and button are parented to the panel, not the form, so they sit on its
    // skinned surface.
    sMemo1->SetParent(sPanel1);
    sMemo1->SetAlignment(taCenter);
    sMemo1->SetReadOnly(true);
    sMemo1->SetScrollBars(ssVertical);
    sMemo1->SetColor(clWhite);
    sMemo1->Font()->SetName("MS Sans Serif");
    sMemo1->Font()->SetHeight(-11);
    sMemo1->Font()->SetColor(clBlack);
    sMemo1->SkinData()->SetSkinSection("EDIT");
    // The memo starts empty, and the main window loads readme.txt into it afresh on each showing.
    sMemo1->Lines()->Clear();

    sWebLabel1 = new paint::TsWebLabel(this);
    sWebLabel1->SetName("sWebLabel1");
    sWebLabel1->SetLeft(8);
    sWebLabel1->SetTop(268);
    sWebLabel1->SetParent(sPanel1);
    // The main window replaces this caption with the W_TEXT setting and sets the URL from the URL
    // setting before each showing.
    sWebLabel1->SetCaption("sWebLabel1");
    sWebLabel1->Font()->SetName("MS Sans Serif");
    sWebLabel1->Font()->SetHeight(-16);
    sWebLabel1->Font()->SetColor(clWindowText);
    sWebLabel1->HoverFont()->SetName("MS Sans Serif");
    sWebLabel1->HoverFont()->SetHeight(-16);
    sWebLabel1->HoverFont()->SetColor(clNavy);
    // The hover font keeps the normal font's face and size, so only the colour and the underline
    // change under the pointer.
    sWebLabel1->HoverFont()->SetStyle({fsUnderline});

    sButton1 = new paint::TsButton(this);
    sButton1->SetName("sButton1");
    sButton1->SetBounds(376, 284, 75, 25);
    sButton1->SetParent(sPanel1);
    sButton1->SetCaption("Закрыть");
    sButton1->SetTabOrder(0);
    // The lambda captures this, and that holds because the button is owned by the form and goes
    // away with it.
    sButton1->OnClick = [this](TObject* sender) { sButton1Click(sender); };
    sButton1->SkinData()->SetSkinSection("BUTTON");
    resource.Finish();
}

// Close ends the modal showing started by the main window's sButton1Click.
void TForm2::sButton1Click(TObject*) { Close(); }

}  // namespace app

/*
 * Runs the program's start in a fixed order. It makes the main form first, then the About form
 * stored in the main form's Form2, and starts the search preparation only when the main form
 * exists. Only then does it enter the message loop.
 */
#include "app/program.h"

#include "app/about_form.h"
#include "app/main_form.h"
#include "fw/forms/application.h"

namespace app {

TForm1* CreateSentaviaForms(fw::TApplication& application)
{
    application.SetTitle("Sentavia");
    TForm1* form1 = nullptr;
    application.CreateForm(form1);
    // Storing the About form in form1->Form2 is what lets sButton1Click show it without making it
    // again.
    if (form1) application.CreateForm(form1->Form2);
    if (form1) form1->StartPreparingSearch();
    return form1;
}

int RunSentavia(fw::TApplication& application)
{
    if (!CreateSentaviaForms(application)) {
        application.Run();  // returns at once: the program ends
        return 1;
    }
    application.Run();
    return 0;
}

}  // namespace app

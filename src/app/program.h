#pragma once

namespace fw {
class TApplication;
}

namespace app {

class TForm1;

// The program's entry steps on a running window system: the application's title, the main
// window (loading it opens the database), the hidden About window, then the message loop until
// the main window closes. Answers the exit status: 0, or 1 when the main window could not be
// made (the error has been shown).
int RunSentavia(fw::TApplication& application);
// The same steps up to the loop; null when the main window could not be made.
TForm1* CreateSentaviaForms(fw::TApplication& application);

}  // namespace app

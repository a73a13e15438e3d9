// The framework demo form on the real desktop (or the headless one with --headless).
#include <cstdio>
#include <memory>

#include "base/error.h"
#include "demo_form.h"
#include "fw/forms/application.h"
#include "plat/backend/sdl/start_desktop.h"

int main(int argc, char** argv)
{
    try {
        std::unique_ptr<plat::Backend> desktop = plat::StartDesktop(plat::DesktopOptionsFromCommandLine(argc, argv));
        fw::TApplication app;
        app.SetTitle("Sentavia");
        demo::TDemoForm* form = nullptr;
        app.CreateForm(form);
        app.Run();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "framework_demo: %s\n", e.what());
        return 1;
    }
}

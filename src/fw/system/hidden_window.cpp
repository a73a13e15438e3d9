/*
 * Registers the class with the default window procedure on first use, then creates a zero-sized,
 * unowned pop-up tool window without WS_VISIBLE.
 */
#include "fw/system/hidden_window.h"

#include "plat/window.h"
#include "plat/window_styles.h"

namespace fw {

using namespace plat;

HWND CreateHiddenWindow(const char* className)
{
    WNDCLASSEX wc;
    if (!GetClassInfoEx(className, &wc)) {
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = className;
        RegisterClassEx(wc);
    }
    return CreateWindowEx(WS_EX_TOOLWINDOW, className, "", WS_POPUP, 0, 0, 0, 0, {});
}

}  // namespace fw

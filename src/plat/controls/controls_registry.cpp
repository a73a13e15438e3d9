/*
 * Registers each standard control class in a fixed order: edit, button, static, status bar, then
 * scroll bar.
 */
#include "plat/controls/controls_registry.h"

#include "plat/controls/button_class.h"
#include "plat/controls/edit_class.h"
#include "plat/controls/scroll_bar_class.h"
#include "plat/controls/static_class.h"
#include "plat/controls/status_bar_class.h"

namespace plat {

void RegisterStandardControls()
{
    RegisterEditClass();
    RegisterButtonClass();
    RegisterStaticClass();
    RegisterStatusBarClass();
    RegisterScrollBarClass();
}

}  // namespace plat

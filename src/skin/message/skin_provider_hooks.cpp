/*
 * Asks the window for its provider with SKC_GETPROVIDER and reads the answer as a pointer, so a
 * null window gives null.
 */
#include "skin/message/skin_provider_hooks.h"

#include "skin/message/skin_delivery.h"

namespace skin {

SkinProviderHooks* GetSkinProvider(plat::HWND form)
{
    return reinterpret_cast<SkinProviderHooks*>(SendSkinCommand(form, SKC_GETPROVIDER));
}

}  // namespace skin

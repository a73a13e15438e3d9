#pragma once

#include <optional>

#include "gfx/region.h"
#include "plat/handle.h"

namespace skin {

class TsSkinManager;

// What the skin manager asks of a form's skin provider. A form with a provider answers
// SKC_GETPROVIDER with a pointer to this part of it; the provider itself lives above this layer.
class SkinProviderHooks {
public:
    // The manager whose skin the provider paints (its own, or the default one).
    virtual TsSkinManager* ProviderManager() const = 0;
    // Works out the form's outline for the current skin: the window region (window
    // coordinates) it gives, or none for a plain rectangle.
    virtual std::optional<gfx::Region> SkinRegion() = 0;
    // Composes the frame anew after a skin change.
    virtual void RebuildFrame() = 0;

protected:
    ~SkinProviderHooks() = default;
};

// The provider of the form that owns this window (SKC_GETPROVIDER), or null.
SkinProviderHooks* GetSkinProvider(plat::HWND form);

}  // namespace skin

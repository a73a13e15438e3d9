#pragma once

#include "gfx/bitmap.h"
#include "plat/handle.h"

namespace skin {

// The caption of the window a fade is shown in.
inline constexpr const char* kOutputWindowCaption = "acOutputWindow";
// Milliseconds between two mixes of a fade.
inline constexpr unsigned kFadeStepMs = 8;

// Shows a form changing from what the screen holds under it now to what it paints now, over an
// output window laid just above it (a sibling when the form has a parent), shaped like the
// form's skin when it has a provider. With more than 7 ms the old image gives way to the new
// one in time / 8 mixes, one every 8 ms on a window timer, so the program goes on meanwhile;
// then the output window goes. With less it goes at once. The form's own redrawing is left to
// the caller. A fade already running over the form ends first. Answers the output window while
// the fade runs, else null.
plat::HWND PlayFormFade(plat::HWND form, unsigned timeMs);

// The output window of the fade running over a form, or null.
plat::HWND FindFormFade(plat::HWND form);

// One mix of two 24-bit images of one size: each channel becomes
// (t * (old - new) + 256 * new) / 256, so t = 255 shows nearly only the old image, 0 the new.
void MixFadeFrame(const gfx::Bitmap& oldImage, const gfx::Bitmap& newImage, int t, gfx::Bitmap& out);

}  // namespace skin

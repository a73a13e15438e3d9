#pragma once

#include <utility>

#include "gfx/bitmap.h"
#include "plat/gdi/gdi.h"

namespace paint {

// Lends a bitmap's pixels to a memory context for the drawing interface's calls and takes them
// back, whatever happens. The bitmap is moved, not copied, so lending costs no pixel work.
class LentPixels {
public:
    explicit LentPixels(gfx::Bitmap& bitmap) : owner_(bitmap)
    {
        handle_ = plat::CreateBitmapFromPixels(std::move(bitmap));
        dc_ = plat::CreateCompatibleDC({});
        old_ = plat::SelectObject(dc_, handle_);
    }
    ~LentPixels()
    {
        plat::SelectObject(dc_, old_);
        plat::DeleteDC(dc_);
        owner_ = std::move(*plat::BitmapPixels(handle_));
        plat::DeleteObject(handle_);
    }
    LentPixels(const LentPixels&) = delete;
    LentPixels& operator=(const LentPixels&) = delete;
    plat::HDC dc() const { return dc_; }

private:
    gfx::Bitmap& owner_;
    plat::HBITMAP handle_;
    plat::HBITMAP old_;
    plat::HDC dc_;
};

}  // namespace paint

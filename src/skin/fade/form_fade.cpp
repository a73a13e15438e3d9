#include "skin/fade/form_fade.h"

#include <algorithm>
#include <optional>

#include "plat/gdi/blit.h"
#include "plat/gdi/dc.h"
#include "plat/gdi/gdi_constants.h"
#include "plat/gdi/objects.h"
#include "plat/windowing.h"
#include "skin/message/skin_delivery.h"
#include "skin/message/skin_provider_hooks.h"

namespace skin {

namespace {

using namespace plat;

constexpr const char* kOutputWindowClass = "TacOutputWindow";
constexpr std::uintptr_t kFadeTimer = 1;

// Copies the part of `dc` at (x, y) of the bitmap's size into a new 24-bit bitmap.
gfx::Bitmap grab(HDC dc, int x, int y, int width, int height)
{
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP target = CreateBitmapFromPixels(gfx::Bitmap(width, height, 24));
    HBITMAP old = SelectObject(mem, target);
    BitBlt(mem, 0, 0, width, height, dc, x, y, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
    gfx::Bitmap pixels = *BitmapPixels(target);
    DeleteObject(HGDIOBJ(target));
    return pixels;
}

// The fade over one form: its two images and its place in the mixing. It lives on its output
// window's procedure and goes with the window.
class FormFade {
public:
    FormFade(HWND form, gfx::Bitmap oldImage, gfx::Bitmap newImage, unsigned timeMs)
        : form_(form), old_(std::move(oldImage)), new_(std::move(newImage)),
          steps_(int(timeMs / kFadeStepMs)),
          // Past 255 steps the fall per step would be 0 and the old image would stay to the end.
          fall_(steps_ > 0 ? std::max(1, 255 / steps_) : 255)
    {
        frame_ = CreateBitmapFromPixels(gfx::Bitmap(new_.width(), new_.height(), 24));
    }
    ~FormFade() { DeleteObject(HGDIOBJ(frame_)); }

    HWND form() const { return form_; }

    // Shows the first mix, or the new image when there are no steps; false when the fade is over.
    bool start(HWND out)
    {
        out_ = out;
        if (steps_ == 0) return false;
        show(255);
        SetTimer(out_, kFadeTimer, kFadeStepMs);
        return true;
    }

    LRESULT proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        switch (msg) {
        case WM_TIMER:
            if (wParam != kFadeTimer) break;
            show(std::max(0, 255 - ++step_ * fall_));
            if (step_ >= steps_) finish();
            return 0;
        case SM_SKINCMD:
            if (SkinCommandCode(wParam) == SKC_STOPFADE) finish();
            return 0;
        case WM_NCHITTEST: return HTTRANSPARENT;  // clicks go through to the form
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            blit(dc);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_NCDESTROY: {
            LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
            delete this;
            return r;
        }
        default: break;
        }
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }

    // The new image, unmixed; then the output window goes.
    void finish()
    {
        if (finished_) return;
        finished_ = true;
        KillTimer(out_, kFadeTimer);
        show(0);
        if (!(GetWindowExStyle(form_) & WS_EX_LAYERED)) ShowWindow(out_, SW_HIDE);
        DestroyWindow(out_);
    }

private:
    void show(int t)
    {
        MixFadeFrame(old_, new_, t, *BitmapPixels(frame_));
        HDC dc = GetDC(out_);
        blit(dc);
        ReleaseDC(out_, dc);
    }

    void blit(HDC dc)
    {
        HDC mem = CreateCompatibleDC(dc);
        HBITMAP old = SelectObject(mem, frame_);
        BitBlt(dc, 0, 0, new_.width(), new_.height(), mem, 0, 0, SRCCOPY);
        SelectObject(mem, old);
        DeleteDC(mem);
    }

    HWND form_;
    HWND out_;
    gfx::Bitmap old_;
    gfx::Bitmap new_;
    HBITMAP frame_;
    int steps_;
    int fall_;
    int step_ = 0;
    bool finished_ = false;
};

void registerOutputClass()
{
    WNDCLASSEX wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = kOutputWindowClass;
    RegisterClassEx(wc);  // 0 once it is there
}

// Output windows lie at the form's own level: top-level ones are owned by the form, others are
// its siblings.
std::optional<HWND> findAmongSiblings(HWND form)
{
    HWND parent = (GetWindowStyle(form) & WS_CHILD) ? GetParent(form) : HWND{};
    HWND w = parent ? GetWindow(parent, GW_CHILD) : GetTopWindow(HWND{});
    for (; w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (GetClassName(w) != kOutputWindowClass) continue;
        if (parent || GetWindow(w, GW_OWNER) == form) {
            auto* fade = reinterpret_cast<FormFade*>(GetWindowProc(w).self);
            if (fade && fade->form() == form) return w;
        }
    }
    return std::nullopt;
}

}  // namespace

void MixFadeFrame(const gfx::Bitmap& oldImage, const gfx::Bitmap& newImage, int t, gfx::Bitmap& out)
{
    const int width = std::min({oldImage.width(), newImage.width(), out.width()});
    const int height = std::min({oldImage.height(), newImage.height(), out.height()});
    const int k = std::clamp(t, 0, 255);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* o = oldImage.row(y);
        const std::uint8_t* n = newImage.row(y);
        std::uint8_t* d = out.row(y);
        // k * old + (256 - k) * new never leaves 0 .. 255 * 256, so the shift is the division.
        for (int i = 0; i < 3 * width; ++i) d[i] = std::uint8_t((k * o[i] + (256 - k) * n[i]) >> 8);
    }
}

HWND FindFormFade(HWND form)
{
    if (!IsWindow(form)) return {};
    return findAmongSiblings(form).value_or(HWND{});
}

HWND PlayFormFade(HWND form, unsigned timeMs)
{
    if (!IsWindow(form)) return {};
    if (HWND running = FindFormFade(form)) SendSkinCommand(running, SKC_STOPFADE);

    const RECT bounds = WindowRect(form);
    const int width = bounds.width(), height = bounds.height();
    if (width <= 0 || height <= 0) return {};

    // The screen still shows the old look; the form already paints the new one.
    HDC screen = GetDC(HWND{});
    gfx::Bitmap oldImage = grab(screen, bounds.left, bounds.top, width, height);
    ReleaseDC(HWND{}, screen);
    HDC formDc = GetWindowDC(form);
    HDC mem = CreateCompatibleDC(formDc);
    HBITMAP target = CreateBitmapFromPixels(gfx::Bitmap(width, height, 24));
    HBITMAP previous = SelectObject(mem, target);
    PrintWindow(form, mem, 0);
    SelectObject(mem, previous);
    DeleteDC(mem);
    ReleaseDC(form, formDc);
    gfx::Bitmap newImage = *BitmapPixels(target);
    DeleteObject(HGDIOBJ(target));

    registerOutputClass();
    const bool child = GetWindowStyle(form) & WS_CHILD;
    HWND above = GetWindow(form, GW_HWNDPREV);
    HWND out;
    if (child) {
        HWND parent = GetParent(form);
        RECT r = bounds;
        MapWindowRect(HWND{}, parent, &r);
        out = CreateWindowEx(0, kOutputWindowClass, kOutputWindowCaption, WS_CHILD | WS_CLIPSIBLINGS, r.left, r.top,
                             width, height, parent);
    } else {
        const DWORD topmost = GetWindowExStyle(form) & WS_EX_TOPMOST;
        out = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | topmost, kOutputWindowClass,
                             kOutputWindowCaption, WS_POPUP, bounds.left, bounds.top, width, height, form);
    }
    if (!out) return {};
    auto* fade = new FormFade(form, std::move(oldImage), std::move(newImage), timeMs);
    SetWindowProc(out, BindWndProc<&FormFade::proc>(fade));
    SetWindowPos(out, above ? above : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (SkinProviderHooks* provider = GetSkinProvider(form))
        if (std::optional<gfx::Region> region = provider->SkinRegion()) SetWindowRegion(out, &*region, FALSE);
    ShowWindow(out, SW_SHOWNOACTIVATE);
    if (fade->start(out)) return out;
    fade->finish();
    return {};
}

}  // namespace skin

/*
 * Renders three pictures from a Look's colours. The title sheen and the huge button are 8-bit
 * palette bitmaps: their first block of rows holds the picture and the second block holds a grey
 * mask of the same height. The glow is built as RGBA rows and encoded into PNG bytes through
 * libpng's write callbacks. The local helpers turn colours into palette indices: luma gives a grey
 * level, and nearest searches one slice of a palette.
 */
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>

#include "art.h"
#include "base/error.h"
#include "canvas.h"

namespace skinart {

namespace {

std::uint8_t luma(gfx::Color c)
{
    // These are the Rec. 601 weights, which sum to 1, so the result stays in 0..255. For example,
    // pure red 255 gives 76.245, which rounds to 76.
    return std::uint8_t(std::lround(0.299 * gfx::red(c) + 0.587 * gfx::green(c) + 0.114 * gfx::blue(c)));
}

// Nearest palette entry among [from, to).
std::uint8_t nearest(const std::vector<gfx::Color>& palette, std::size_t from, std::size_t to, gfx::Color c)
{
    std::size_t best = from;
    // -1 means there is no candidate yet. If from equals to, the loop never runs and from is
    // returned. The strict < keeps the earliest index on ties.
    long bestDistance = -1;
    for (std::size_t i = from; i < to; ++i) {
        const long dr = long(gfx::red(palette[i])) - gfx::red(c);
        const long dg = long(gfx::green(palette[i])) - gfx::green(c);
        const long db = long(gfx::blue(palette[i])) - gfx::blue(c);
        const long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return std::uint8_t(best);
}

}  // namespace

gfx::Bitmap drawTitleSheen(const Look& L)
{
    // A soft light across the top of the title, fading towards the right and downwards.
    constexpr int kW = 429, kH = 300;
    gfx::Bitmap b(kW, 2 * kH, 8, gfx::RowOrder::BottomUp);
    // A new 8-bit bitmap comes with 256 black entries: set them, do not add more.
    for (int i = 0; i < 256; ++i) b.palette()[std::size_t(i)] = gfx::rgb(std::uint8_t(i), std::uint8_t(i), std::uint8_t(i));
    const std::uint8_t light = luma(L("HIGHLIGHT"));
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The falloff is an ellipse centred on the first pixel, with a radius of 360 pixels
            // across and 12 rows down. For example, at x=179 near the top row, d≈0.25, alpha≈0.214
            // and the mask is ≈200.
            const double u = (x + 0.5) / 360.0, v = (y + 0.5) / 12.0;
            const double d = u * u + v * v;
            const double alpha = d < 1 ? 0.38 * (1 - d) * (1 - d) : 0;
            b.setPixel(x, y, light);
            // A mask value of 255 is fully clear. The strongest pixel, alpha≈0.38, gives ≈158.
            b.setPixel(x, kH + y, std::uint8_t(std::lround(255 * (1 - alpha))));
        }
    return b;
}

gfx::Bitmap drawHugeButton(const Look& L)
{
    constexpr int kF = 96;
    static const char* kLine[] = {"LINE_DARK", "HOT_LINE", "PRESSED_LINE"};
    static const char* kTop[] = {"BUTTON_TOP", "HOT_TOP", "PRESSED_TOP"};
    // 128 greys for the masks, then for each state a ramp of its fill and its line colour.
    std::vector<gfx::Color> palette;
    for (int i = 0; i < 128; ++i) {
        const auto g = std::uint8_t(std::lround(i * 255.0 / 127));
        palette.push_back(gfx::rgb(g, g, g));
    }
    std::vector<std::size_t> rampStart;
    for (int s = 0; s < 3; ++s) {
        rampStart.push_back(palette.size());
        const Rgba top = rgba(L(kTop[s])), bottom = rgba(L("FACE")), line = rgba(L(kLine[s]));
        // Each state gets 36 fill shades plus 6 line shades, 42 entries. That makes 128+126=254 in
        // total, so resize pads two more entries with 0.
        for (int i = 0; i < 36; ++i) palette.push_back(over(mix(top, bottom, i / 35.0f), 0));
        for (int i = 0; i < 6; ++i) palette.push_back(over(mix(line, mix(top, bottom, 0.5f), i / 6.0f), 0));
    }
    // This end marker lets rampStart[s+1] bound the last state's ramp.
    rampStart.push_back(palette.size());
    gfx::Bitmap b(3 * kF, 2 * kF, 8, gfx::RowOrder::BottomUp);
    b.palette() = palette;
    b.palette().resize(256, 0);
    for (int s = 0; s < 3; ++s) {
        Canvas c(kF, kF);
        c.fill(roundRect(0, 0, kF, kF, 12), rgba(L(kLine[s])));
        c.fill(roundRect(1, 1, kF - 1, kF - 1, 11), rgba(L("HIGHLIGHT"), 0.7f));
        c.fill(roundRect(2, 2, kF - 2, kF - 2, 10), vertical(rgba(L(kTop[s])), rgba(L("FACE")), 2, kF - 2));
        for (int y = 0; y < kF; ++y)
            for (int x = 0; x < kF; ++x) {
                const Rgba p = c.at(x, y);
                // Only the current state's ramp is searched, with alpha dropped, so each frame
                // uses just its own colours.
                b.setPixel(s * kF + x, y, nearest(palette, rampStart[std::size_t(s)], rampStart[std::size_t(s) + 1], over({p.r, p.g, p.b, 1}, 0)));
                // The mask uses indices 0..127, the grey entries: 0 shows the picture and 127 is
                // fully clear.
                b.setPixel(s * kF + x, kF + y, std::uint8_t(std::lround(127 * (1 - std::clamp(p.a, 0.0f, 1.0f)))));
            }
    }
    return b;
}

std::vector<std::uint8_t> drawGlowPng(const Look& L)
{
    constexpr int kS = 32;
    const gfx::Color c = L("HOT_LINE");
    std::vector<std::uint8_t> rgbaRows(std::size_t(kS * kS * 4));
    for (int y = 0; y < kS; ++y)
        for (int x = 0; x < kS; ++x) {
            // dx and dy run from -1 to 1 across the square. d is capped at 1 so the corners get
            // alpha 0. A centre pixel has d≈0.044, giving alpha 155.
            const double dx = (x + 0.5 - kS / 2.0) / (kS / 2.0), dy = (y + 0.5 - kS / 2.0) / (kS / 2.0);
            const double d = std::min(1.0, std::sqrt(dx * dx + dy * dy));
            std::uint8_t* p = &rgbaRows[std::size_t((y * kS + x) * 4)];
            p[0] = gfx::red(c);
            p[1] = gfx::green(c);
            p[2] = gfx::blue(c);
            p[3] = std::uint8_t(std::lround(170 * (1 - d) * (1 - d)));
        }
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng jumps back here on any later error, so this branch frees the structs and throws.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw base::Error("Cannot encode the glow picture");
    }
    // The callback appends each encoded chunk to out through the io pointer. No flush function is
    // given.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* o = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
            o->insert(o->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, kS, kS, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Rows are written top to bottom, 4 bytes per pixel.
    for (int y = 0; y < kS; ++y) png_write_row(png, &rgbaRows[std::size_t(y * kS * 4)]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace skinart

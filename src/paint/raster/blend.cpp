/*
 * Mixes 24-bit pixels in three ways: bitmap into bitmap, through TacFastSum24 after clipping; a
 * flat colour into a rectangle, through the vectorised colorShareRect when its integer rounding
 * matches the double formula for every byte value, and through lookup tables otherwise; and a
 * source into a destination, skipping a key colour. Inclusive rectangles become half-open through
 * clipInclusive before any pixel is touched.
 */
#include "paint/raster/blend.h"

#include <algorithm>
#include <array>

#include "paint/raster/color_share.h"
#include "paint/raster/fast24.h"
#include "paint/raster/rounding.h"

namespace paint {

void SumBitmaps(gfx::Bitmap& destination, const gfx::Bitmap& source, std::uint8_t weight)
{
    // Only equal sizes are summed, and Attach further needs 24 bits and at least 2 x 2 pixels.
    if (destination.size() != source.size()) return;
    TacFastSum24 sum;
    if (!sum.Attach(source, destination)) return;
    sum.Weight = weight;
    sum.DstRect = sum.SrcRect = destination.rect();
    sum.BlendRect();
}

void SumBitmapRect(gfx::Bitmap& destination, const gfx::Bitmap& source, std::uint8_t weight,
                   gfx::Point point, gfx::Rect sourceRect)
{
    TacFastSum24 sum;
    if (!sum.Attach(source, destination)) return;
    gfx::Rect s = sourceRect;
    // A negative target point moves the source start instead: point.x = -3 with sourceRect.left =
    // 0 reads from column 3 and writes at column 0.
    if (point.x < 0) { s.left -= point.x; point.x = 0; }
    if (point.y < 0) { s.top -= point.y; point.y = 0; }
    s.left = std::max(s.left, 0);
    s.top = std::max(s.top, 0);
    s.right = std::min(s.right, source.width());
    s.bottom = std::min(s.bottom, source.height());
    const int w = std::min(s.width(), destination.width() - point.x);
    const int h = std::min(s.height(), destination.height() - point.y);
    if (w <= 0 || h <= 0) return;
    sum.Weight = weight;
    sum.SrcRect = gfx::Rect::fromSize(s.left, s.top, w, h);
    sum.DstRect = gfx::Rect::fromSize(point.x, point.y, w, h);
    sum.BlendRect();
}

namespace {

// The inclusive rectangle cut to the bitmap, as a half-open one (empty when nothing is left).
gfx::Rect clipInclusive(gfx::Rect r, const gfx::Bitmap& b)
{
    // Example: inclusive {2, 2, 5, 5} becomes {2, 2, 6, 6}, four pixels a side, before it is
    // clipped to the bitmap.
    return gfx::Rect{r.left, r.top, r.right + 1, r.bottom + 1}.intersected(b.rect());
}

}  // namespace

void BlendColorRect(gfx::Bitmap& bitmap, gfx::Rect inclusive, int percent, gfx::Color color)
{
    if (bitmap.bitsPerPixel() != 24) return;
    const gfx::Rect r = clipInclusive(inclusive, bitmap);
    if (r.empty()) return;
    // Three channels of 256 old values each: the double formula is worked once per value.
    const double e = double(percent) / 100.0;
    const double channel[3] = {double(gfx::blue(color)), double(gfx::green(color)), double(gfx::red(color))};
    std::array<std::array<std::uint8_t, 256>, 3> table{};
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v)
            table[c][v] = std::uint8_t(clampByte(int(roundEven(e * v + (1.0 - e) * channel[c]))));
    // The same values in integers, (p * old + (100 - p) * colour + 50) / 100 with exact halves to
    // even, vectorise; the double formula can differ from it only on halves, so it is used only
    // when it agrees with the table everywhere.
    bool integerAgrees = percent >= 0 && percent <= 100;
    std::uint16_t add[3] = {};
    for (int c = 0; c < 3 && integerAgrees; ++c) {
        // add folds the colour's share and the +50 rounding term into one constant per channel:
        // percent 50 with channel 200 gives 50 * 200 + 50 = 10050.
        add[c] = std::uint16_t((100 - percent) * int(channel[c]) + 50);
        for (int v = 0; v < 256; ++v)
            if (colorShareRounded(std::uint16_t(percent), add[c], std::uint8_t(v), 100) != table[c][v]) integerAgrees = false;
    }
    // Only if every channel value matches the table is the vector path taken; one mismatch falls
    // through to the table loop below.
    if (integerAgrees) return colorShareRect(machineRowIsa(), bitmap, r, percent, color);
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint8_t* p = bitmap.row(y) + 3 * r.left;
        for (int x = r.left; x < r.right; ++x, p += 3) {
            p[0] = table[0][p[0]];
            p[1] = table[1][p[1]];
            p[2] = table[2][p[2]];
        }
    }
}

gfx::Color MixColors(gfx::Color a, gfx::Color b, double k)
{
    // k weights a against b: 0.5 over 100 and 200 gives 150. The top byte of a is kept as it is.
    auto mix = [k](int ca, int cb) { return std::uint8_t(clampByte(int(roundEven(k * (ca - cb) + cb)))); };
    return (a & 0xFF000000u) | gfx::rgb(mix(gfx::red(a), gfx::red(b)), mix(gfx::green(a), gfx::green(b)),
                                        mix(gfx::blue(a), gfx::blue(b)));
}

void BlendTransRect(gfx::Bitmap& destination, int x, int y, gfx::Color key, double k,
                    gfx::Rect inclusive, const gfx::Bitmap& source)
{
    if (destination.bitsPerPixel() != 24 || source.bitsPerPixel() != 24) return;
    // A negative inclusive start moves the destination point by the same amount, so source and
    // destination pixels stay aligned.
    if (inclusive.left < 0) { x -= inclusive.left; inclusive.left = 0; }
    if (inclusive.top < 0) { y -= inclusive.top; inclusive.top = 0; }
    gfx::Rect s = clipInclusive(inclusive, source);
    if (s.empty()) return;
    // Keep only the part whose destination lies inside the destination bitmap.
    const gfx::Rect d = gfx::Rect::fromSize(x, y, s.width(), s.height()).intersected(destination.rect());
    if (d.empty()) return;
    s = gfx::Rect::fromSize(s.left + d.left - x, s.top + d.top - y, d.width(), d.height());
    // Keys above 0xFEFFFFFF, such as the 0xFFFFFFFF that ApplyDisabledKind passes, turn the
    // transparent-key test off.
    const bool keyed = key <= 0xFEFFFFFFu;
    for (int j = 0; j < d.height(); ++j) {
        const std::uint8_t* sp = source.row(s.top + j) + 3 * s.left;
        std::uint8_t* dp = destination.row(d.top + j) + 3 * d.left;
        for (int i = 0; i < d.width(); ++i, sp += 3, dp += 3) {
            if (keyed && gfx::rgb(sp[2], sp[1], sp[0]) == key) continue;
            for (int c = 0; c < 3; ++c)
                dp[c] = std::uint8_t(clampByte(int(roundEven(sp[c] - k * (sp[c] - dp[c])))));
        }
    }
}

void GrayscaleBitmap(gfx::Bitmap& bitmap)
{
    if (bitmap.bitsPerPixel() != 24) return;
    for (int y = 0; y < bitmap.height(); ++y) {
        std::uint8_t* p = bitmap.row(y);
        // Each channel becomes the truncated mean of the three, so 10, 20, 31 gives 20.
        for (int x = 0; x < bitmap.width(); ++x, p += 3)
            p[0] = p[1] = p[2] = std::uint8_t((p[0] + p[1] + p[2]) / 3);
    }
}

}  // namespace paint

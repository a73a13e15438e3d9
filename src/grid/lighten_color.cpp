#include "grid/lighten_color.h"

#include <algorithm>
#include <cmath>

namespace grid {

namespace {

int lightenChannel(int a, int g, bool ungreyed)
{
    double m = a + (g - a) * 0.5;
    m = m + (225 - m) * 0.6;
    if (ungreyed) m = m - (122 - m) * 0.25;
    // The ungreyed step can pass 255 for light colours; a channel never leaves its byte.
    return std::clamp(int(std::nearbyint(m)), 0, 255);
}

}  // namespace

fw::TColor LightenColorEh(fw::TColor cell, fw::TColor mix, bool ungreyed)
{
    const auto a = std::uint32_t(fw::ColorToRGB(cell));
    const auto g = std::uint32_t(fw::ColorToRGB(mix));
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int c = lightenChannel(int((a >> shift) & 0xFF), int((g >> shift) & 0xFF), ungreyed);
        out |= std::uint32_t(c) << shift;
    }
    return fw::TColor(out);
}

}  // namespace grid

/*
 * Recolours a loaded skin in place by running one colour function over its colours and its
 * pictures. ApplyHueAndSaturation builds a hue turn and then a saturation move, and hands each to
 * shiftSkin. shiftSkin changes the section and skin-wide colours first, then the master bitmap,
 * then each mask entry's own picture. Pictures are made 24-bit before their pixels are read as
 * blue, green and red bytes, and a per-picture cache works each distinct colour out once.
 */
#include "skin/color/skin_recolor.h"

#include <map>
#include <memory>
#include <unordered_map>

#include "skin/color/color_shift.h"

namespace skin {

namespace {

template <class Shift>
void shiftSections(LoadedSkin& skin, const Shift& shift)
{
    // -1 marks a font colour that is not set, and it is kept as is.
    auto fonts = [&](TsFontColors& colors) {
        for (std::int32_t& c : colors)
            if (c != -1) c = std::int32_t(shift(std::uint32_t(c)));
    };
    auto gradient = [&](TsGradArray& steps) {
        for (TsGradientStep& s : steps) {
            s.Color1 = shift(s.Color1);
            s.Color2 = shift(s.Color2);
        }
    };
    for (TsGeneralData& g : skin.gd) {
        g.Color = shift(g.Color);
        g.HotColor = shift(g.HotColor);
        fonts(g.FontColor);
        fonts(g.HotFontColor);
        gradient(g.GradientArray);
        gradient(g.HotGradientArray);
    }
    skin.SkinData.Shadow1Color = shift(skin.SkinData.Shadow1Color);
    skin.SkinData.BorderColor = shift(skin.SkinData.BorderColor);
}

// Pictures hold few colours and many pixels of each: every colour is worked out once.
template <class Shift>
void shiftPixels(gfx::Bitmap& b, const Shift& shift)
{
    std::unordered_map<gfx::Color, gfx::Color> done;
    for (int y = 0; y < b.height(); ++y) {
        std::uint8_t* p = b.row(y);
        for (int x = 0; x < b.width(); ++x, p += 3) {
            const gfx::Color c = gfx::rgb(p[2], p[1], p[0]);
            // Key-colour pixels stay transparent, and grey pixels (all channels equal) are
            // skipped, so neither pass touches them.
            if (c == gfx::kKeyColor || (p[0] == p[1] && p[1] == p[2])) continue;
            // try_emplace finds or reserves the entry in one lookup; shift runs only for a colour
            // not seen before.
            auto [it, added] = done.try_emplace(c, 0);
            if (added) it->second = shift(c);
            p[0] = gfx::blue(it->second);
            p[1] = gfx::green(it->second);
            p[2] = gfx::red(it->second);
        }
    }
}

template <class Shift>
void shiftSkin(LoadedSkin& skin, const Shift& shift)
{
    shiftSections(skin, shift);
    // shiftPixels steps three bytes per pixel, so the master bitmap must be 24-bit first.
    if (skin.MasterBitmap.bitsPerPixel() != 24) skin.MasterBitmap = skin.MasterBitmap.to24();
    shiftPixels(skin.MasterBitmap, shift);
    // Entries naming one file share its picture; each picture is changed once and shared again.
    std::map<const gfx::Bitmap*, std::shared_ptr<const gfx::Bitmap>> changed;
    for (TsMaskData& m : skin.ma) {
        if (!m.hasOwnImage()) continue;
        // Keyed by the original picture's address, so entries sharing one picture all get the same
        // changed copy.
        auto [it, added] = changed.try_emplace(m.Image.get());
        if (added) {
            // A copy is changed because the shared picture is held const.
            auto copy = std::make_shared<gfx::Bitmap>(m.Image->to24());
            shiftPixels(*copy, shift);
            it->second = std::move(copy);
        }
        m.Image = it->second;
    }
}

}  // namespace

void ApplyHueAndSaturation(LoadedSkin& skin, int hueOffset, int saturation)
{
    if (hueOffset != 0) shiftSkin(skin, [hueOffset](std::uint32_t c) { return ChangeHue(hueOffset, c); });
    // The remainder takes the sign of the dividend, so +10 gives -10: away from grey.
    const int amount = -saturation % 101;
    // Runs on the colours the hue pass already turned. For example, saturation 30 gives amount
    // -30, which moves each channel 30 percent of its distance from the grey further away.
    if (saturation != 0) shiftSkin(skin, [amount](std::uint32_t c) { return ChangeSaturation(c, amount); });
}

}  // namespace skin

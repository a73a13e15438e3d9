// The drawing routines with rectangles, sizes, states and image entries taken from the input:
// nothing may read or write outside a bitmap, whatever they are given.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "paint/raster/blend.h"
#include "paint/raster/fast24.h"
#include "paint/raster/gradient.h"
#include "paint/raster/key_copy.h"
#include "paint/raster/masked_copy.h"
#include "paint/raster/stretch_copy.h"
#include "paint/raster/texture_fill.h"
#include "paint/raster/tile_copy.h"
#include "paint/skin_image/border_mask.h"
#include "paint/skin_image/corners.h"
#include "paint/skin_image/section_background.h"
#include "paint/skin_image/section_skin.h"
#include "paint/skin_image/skin_image.h"
#include "skin/internal/internal_skin.h"
#include "skin/manager/skin_manager.h"

namespace {

// Reads small numbers from the input, zeros once it is used up.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    // Past the end every read gives 0, so even an empty input drives a full call with zero-based
    // values.
    int byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Mostly small values around the bitmaps' sizes, sometimes far outside them.
    int coord()
    {
        const int b = byte();
        // Bytes 0 through 223 map to -32 through 191. A larger byte takes two more bytes as a
        // 16-bit magnitude times 64, negative when that byte is odd: 225 followed by 1, 0 gives
        // -16384.
        if (b < 224) return b - 32;
        return (b & 1 ? -1 : 1) * (byte() << 8 | byte()) * 64;
    }
    gfx::Rect rect() { return {coord(), coord(), coord(), coord()}; }
    bool flag() { return byte() & 1; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

gfx::Bitmap picture(Input& in, int w, int h)
{
    gfx::Bitmap b = paint::CreateBmp24(w, h);
    const int key = in.byte();
    // One pixel diagonal in five takes the key colour, and the rest get a colour mixed from x and
    // y. With a key byte of 7, the pixels where (x + y) % 5 is 2 are keyed.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel24(x, y, (x + y) % 5 == key % 5 ? gfx::kKeyColor : gfx::Color(x * 40503u + y * 9973u));
    return b;
}

// The internal skin, loaded once: its entries need an owner with a master bitmap.
skin::TsSkinManager& manager()
{
    // The static initialiser runs once per process. The manager is configured while inactive,
    // activated once and never deleted, so every input shares the same loaded skin.
    static skin::TsSkinManager* m = [] {
        auto* made = new skin::TsSkinManager(nullptr);
        made->SetActive(false);
        made->SetWarning(nullptr);
        made->SetSkinDirectory("/nonexistent/skins");
        const auto bytes = skin::internalSkinArchive();
        made->InternalSkins().push_back({skin::kInternalSkinName, {bytes.begin(), bytes.end()}});
        made->SetSkinName(skin::kInternalSkinName);
        made->SetActive(true);
        return made;
    }();
    return *m;
}

skin::TsMaskData entry(Input& in, skin::TsSkinManager& m)
{
    skin::TsMaskData e;
    // The flag decides between an entry with no image and one with a 1 to 40 pixel picture.
    if (in.flag()) e.Image = std::make_shared<const gfx::Bitmap>(picture(in, 1 + in.byte() % 40, 1 + in.byte() % 40));
    e.SourceRect = in.rect();
    // ImageCount runs from -1 to 4, MaskType and BorderWidth from 0 to 2, and StretchMode from 0
    // to 11. The four margins take coord values cut to 16 bits, so large ones wrap.
    e.ImageCount = std::int16_t(in.byte() % 6 - 1);
    e.MaskType = std::int16_t(in.byte() % 3);
    e.BorderWidth = std::int16_t(in.byte() % 3);
    e.StretchMode = std::int16_t(in.byte() % 12);
    e.WL = std::int16_t(in.coord());
    e.WT = std::int16_t(in.coord());
    e.WR = std::int16_t(in.coord());
    e.WB = std::int16_t(in.coord());
    // A 0 byte, which is also what an exhausted input yields, leaves the entry without an owner.
    e.Owner = in.byte() == 0 ? nullptr : &m;
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    skin::TsSkinManager& m = manager();
    Input in(data, size);
    // Each bitmap is 1 to 64 pixels on a side, and the sizes are drawn independently.
    gfx::Bitmap target = picture(in, 1 + in.byte() % 64, 1 + in.byte() % 64);
    const gfx::Bitmap source = picture(in, 1 + in.byte() % 64, 1 + in.byte() % 64);
    const gfx::Bitmap parentImage = picture(in, 1 + in.byte() % 64, 1 + in.byte() % 64);
    const paint::TsParentCache parent{in.flag() ? &parentImage : nullptr, in.coord(), in.coord(), in.flag()};
    const skin::TsMaskData e = entry(in, m);
    // Drawn as a coordinate, the state can be negative or far outside any real range.
    const int state = in.coord();
    // Cases 0 through 14 pick one routine, and 15 falls to default. In each call the arguments
    // that read input are evaluated in an order the language leaves open, so which byte feeds
    // which argument can differ between compilers. The value ranges stay the same.
    switch (in.byte() % 16) {
    case 0: paint::SumBitmapRect(target, source, std::uint8_t(in.byte()), {in.coord(), in.coord()}, in.rect()); break;
    case 1: paint::BlendColorRect(target, in.rect(), in.coord(), gfx::Color(in.byte() * 65793u)); break;
    case 2: paint::BlendTransRect(target, in.coord(), in.coord(), gfx::kKeyColor, in.byte() / 255.0, in.rect(), source); break;
    case 3: paint::CopyTransRectParent(target, source, in.coord(), in.coord(), in.flag(), parent, gfx::kKeyColor, in.rect()); break;
    case 4: paint::CopyMaskedRect(in.rect(), in.rect(), target, e, in.flag(), parent, gfx::kKeyColor, source); break;
    case 5: paint::PaintGradient(target, in.rect(), {{0, 0xFFFFFF, in.byte(), in.byte() % 4, 0}, {0xFF, 0, in.byte(), 0, 0}}, in.coord()); break;
    case 6: paint::StretchTransRect(target, in.rect(), source, in.rect(), gfx::kKeyColor, &parent, in.rect()); break;
    case 7: paint::TileTransRect(target, in.rect(), source, in.rect(), gfx::kKeyColor, &parent, in.rect()); break;
    case 8: paint::TileMaskedRect(target, in.rect(), source, in.rect(), in.coord(), parent); break;
    case 9: {
        gfx::Rect r = in.rect();
        paint::FillTexture(target, r, source, in.byte() % 12, e);
        break;
    }
    case 10: {
        gfx::Rect r = in.rect();
        paint::FillMaskedTexture(target, r, parent, in.byte() % 12, e, source, gfx::Color(in.byte()));
        break;
    }
    case 11: paint::PaintBorderMask(target, in.rect(), in.flag(), in.flag(), state, e, parent); break;
    case 12: paint::DrawSkinImage(target, {in.coord(), in.coord()}, state, e, in.flag()); break;
    case 13: paint::RefreshCorners(target, e, state, in.byte(), parent, {in.coord(), in.coord()}, gfx::Color(in.byte())); break;
    case 14: {
        // The index runs from -2 to 67, so negative indexes reach the section routines too.
        const int sectionIndex = in.byte() % 70 - 2;
        paint::PaintSectionSkin(sectionIndex, "PANEL", parent, in.coord(), in.coord(), &m, target, {in.coord(), in.coord()},
                                in.rect(), state, in.flag());
        break;
    }
    default: {
        const int sectionIndex = in.byte() % 70 - 2;
        paint::PaintSectionBGIndexed(sectionIndex, parent, in.coord(), in.coord(), &m, target, {in.coord(), in.coord()},
                                     in.rect(), state);
        // The corner images reuse the same section index and state on the same target.
        paint::PaintCornerImages(target, in.rect(), &m, sectionIndex, "FORMTITLE", state);
        break;
    }
    }
    return 0;
}

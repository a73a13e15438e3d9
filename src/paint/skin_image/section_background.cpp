/*
 * Paints a section's background. The colour, a texture and a gradient are mixed by the section's
 * percentages, then shown over the parent cache by the section's transparency. The public entry
 * points resolve the manager, the state's values and a texture into a Request. paint() then
 * decides how much of the parent shows, and fill() lays the layers. The plain entry point looks
 * textures up by key and lays a masked overlay in state 0. The indexed one takes indexes as given
 * and follows the scroll bars' percentage rules. No state survives between calls; the parent's
 * colours travel inside the Request.
 */
#include "paint/skin_image/section_background.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "paint/raster/blend.h"
#include "paint/raster/fast24.h"
#include "paint/raster/gradient.h"
#include "paint/raster/texture_fill.h"
#include "plat/system/sys_colors.h"
#include "skin/manager/skin_engine_state.h"
#include "skin/manager/skin_manager.h"

namespace paint {

namespace {

// The values of one state of a section, as the fill uses them.
struct Values {
    gfx::Color color = 0;
    int transparency = 0;
    int image = 0;     // percent of texture
    int gradient = 0;  // percent of gradient
    const std::string* gradientText = nullptr;
    const skin::TsGradArray* steps = nullptr;
};

// A texture ready to lay: an entry of the skin's images, or a standalone picture.
struct Texture {
    const skin::TsMaskData* entry = nullptr;
    const gfx::Bitmap* standalone = nullptr;
    bool valid() const { return entry || standalone; }
};

// Everything fill() and paint() need for one call. The manager and the skin are borrowed and must
// outlive the call.
struct Request {
    const skin::TsSkinManager& manager;
    const skin::LoadedSkin& skin;
    Values values;
    Texture texture;
    TsParentColors colors;
    bool indexed = false;  // the scroll bars' rules
};

// State 0 reads the normal fields and every other state reads the hot ones. The pointers refer
// into `g`, so the section data must stay alive while the Values are used.
Values valuesOf(const skin::TsGeneralData& g, int state)
{
    Values v;
    if (state == 0) {
        v = {g.Color, g.Transparency, g.ImagePercent, g.GradientPercent, &g.GradientData, &g.GradientArray};
    } else {
        v = {g.HotColor, g.HotTransparency, g.HotImagePercent, g.HotGradientPercent, &g.HotGradientData,
             &g.HotGradientArray};
    }
    // Transparency is kept to 0..100 because paint() treats 0 and 100 as special cases and scales
    // the rest to 0..255.
    v.transparency = std::clamp(v.transparency, 0, 100);
    return v;
}

// Converts through the platform's colour lookup and keeps only the low three bytes, so the fill
// calls get a plain RGB value.
gfx::Color rgbOf(gfx::Color c) { return plat::ColorToRGB(c) & 0xFFFFFFu; }

// The parent's pixels behind the rectangle; what lies outside the cache stays as it was.
void copyParent(gfx::Bitmap& bitmap, const gfx::Rect& rect, const TsParentCache& at)
{
    const gfx::Bitmap& cache = *at.Bitmap;
    if (cache.bitsPerPixel() != 24) return;
    // Moves the cache rectangle into the bitmap's coordinates and intersects it, so both row reads
    // stay inside their bitmaps.
    const gfx::Rect r = rect.intersected(cache.rect().offset(-at.X, -at.Y));
    for (int y = r.top; y < r.bottom; ++y)
        std::memmove(bitmap.row(y) + 3 * r.left, cache.row(at.Y + y) + 3 * (at.X + r.left),
                     std::size_t(3) * std::size_t(r.width()));
}

// Colour, texture and gradient mixed into the rectangle. `at` is the parent behind b's pixels.
void fill(const Request& q, gfx::Bitmap& b, const gfx::Rect& r, const TsParentCache& at)
{
    const Values& v = q.values;
    // Negative percentages count as 0.
    const int i = std::max(v.image, 0);
    const int g = std::max(v.gradient, 0);
    const gfx::Bitmap& master = q.skin.MasterBitmap;
    bool laid = false;
    if (i > 0) {
        gfx::Rect rest = r;
        if (q.texture.standalone) {
            // A standalone picture is tiled over the whole rectangle, so nothing is left for the
            // colour.
            TileBitmap(b, r, q.texture.standalone);
            rest = kNothingLeft;
            laid = true;
        } else if (q.texture.entry) {
            const skin::TsMaskData& e = *q.texture.entry;
            if (e.MaskType == 0) {
                // `rest` is passed on to the texture calls. Whatever is still in it afterwards is
                // filled with the plain colour.
                FillTexture(b, rest, master, e.StretchMode, e);
            } else {
                // A masked texture mixes over what is beneath: the colour, never stale pixels.
                b.fillRect(r, v.color);
                // A masked texture also gets the parent position `at` and the key colour, so key
                // pixels can show the parent or Key.
                FillMaskedTexture(b, rest, at, e.StretchMode, e, master, q.colors.Key);
            }
            laid = true;
        }
        if (rest != kNothingLeft) b.fillRect(rest, v.color);
    }
    if (g > 0) {
        // An empty gradient text means the gradient share is plain colour.
        const bool useColor = v.gradientText->empty();
        // With a texture already laid, the gradient is built in its own bitmap and mixed over the
        // texture instead of replacing it.
        if (laid) {
            gfx::Bitmap over = CreateBmp24(r.width(), r.height());
            if (useColor)
                over.fill(v.color);
            else
                PaintGradient(over, over.rect(), *v.steps, 0);
            // The weight comes from the texture percentage. With i 50, the indexed rule gives 128
            // and the other gives 127. With i 100, both give 255 because the indexed value is
            // capped.
            const int weight = q.indexed ? std::min(i * 256 / 100, 255) : std::clamp(i * 255 / 100, 0, 255);
            SumBitmapRect(b, over, std::uint8_t(weight), r.topLeft(), over.rect());
        } else if (useColor) {
            b.fillRect(r, v.color);
        } else {
            PaintGradient(b, r, *v.steps, 0);
        }
    }
    const int sum = i + g;
    // BlendColorRect takes right and bottom as the last pixel inside the rectangle, not one past
    // it.
    const gfx::Rect inclusive{r.left, r.top, r.right - 1, r.bottom - 1};
    // Indexed rule: no percentages, or more than 100, overwrite everything with the colour. A sum
    // below 100 blends the colour in, for example image 30 and gradient 50 give 80. Exactly 100
    // leaves the layers as laid.
    if (q.indexed) {
        if (sum == 0 || sum > 100)
            b.fillRect(r, v.color);
        else if (sum < 100)
            BlendColorRect(b, inclusive, sum, v.color);
        return;
    }
    // Same as the indexed rule, except that a sum over 100 keeps the layers as they are.
    if (sum == 0) {
        // A section with no texture or gradient that is see-through takes the parent's background
        // colour when one is known.
        const bool parentColor = q.colors.Background != gfx::kKeyColor && v.transparency != 0;
        b.fillRect(r, parentColor ? q.colors.Background : v.color);
    } else if (sum < 100) {
        BlendColorRect(b, inclusive, sum, v.color);
    }
}

// The background with its transparency over the parent.
void paint(const Request& q, gfx::Bitmap& bitmap, const TsParentCache& parent, gfx::Point offset, const gfx::Rect& rect)
{
    // The parent position is moved by the caller's offset, with saturating adds so that large
    // offsets cannot overflow.
    const TsParentCache at{parent.Bitmap, gfx::addSaturated(parent.X, offset.x), gfx::addSaturated(parent.Y, offset.y),
                           parent.Ready};
    const int t = q.values.transparency;
    // Without a usable cache, or when the section is opaque, the fill goes straight into the
    // target.
    if (!at.usable() || t == 0) {
        fill(q, bitmap, rect, at);
        return;
    }
    // The indexed path never uses a parent colour; it always copies the cache pixels.
    const bool parentColor = !q.indexed && q.colors.Background != gfx::kKeyColor;
    auto putParent = [&] {
        if (parentColor)
            bitmap.fillRect(rect, q.colors.Background);
        else
            copyParent(bitmap, rect, at);
    };
    // Fully transparent: only the parent shows. When the target is the cache itself, its pixels
    // already are the parent.
    if (t == 100) {
        if (&bitmap != parent.Bitmap) putParent();
        return;
    }
    // Partly transparent: the background is composed in its own bitmap first, so the mix below
    // weighs the whole background at once.
    gfx::Bitmap own = CreateBmp24(rect.width(), rect.height());
    // Pixel (0, 0) of `own` lies over the parent at `at` plus the rectangle's top-left, so masked
    // textures in `own` find the right parent pixels.
    fill(q, own, own.rect(), {at.Bitmap, gfx::addSaturated(at.X, rect.left), gfx::addSaturated(at.Y, rect.top), at.Ready});
    if (&bitmap != parent.Bitmap) putParent();
    // The background is mixed over the parent with weight t scaled to 0..255, for example t 40
    // gives 102.
    SumBitmapRect(bitmap, own, std::uint8_t(std::clamp(t * 255 / 100, 0, 255)), rect.topLeft(), own.rect());
}

// Falls back to the default manager, which may itself be null; callers check.
const skin::TsSkinManager* managerOr(const skin::TsSkinManager* m) { return m ? m : skin::DefaultManager(); }

bool usableTarget(const gfx::Bitmap& bitmap, const gfx::Rect& rect)
{
    // Only 24-bit targets are drawn, and only when the rectangle is non-empty and lies wholly
    // inside the bitmap.
    return bitmap.bitsPerPixel() == 24 && !rect.empty() && bitmap.rect().contains(rect);
}

}  // namespace

void PaintSectionBG(int sectionIndex, std::string_view sectionName, const TsParentCache& parent, gfx::Color color,
                    int hotTextureIndex, int textureIndex, const skin::TsSkinManager* manager, gfx::Bitmap& bitmap,
                    gfx::Point offset, const gfx::Rect& rect, int state, const TsParentColors& colors)
{
    manager = managerOr(manager);
    if (!manager || !manager->Skin() || !manager->IsValidSkinIndex(sectionIndex)) return;
    if (!usableTarget(bitmap, rect)) return;
    const skin::LoadedSkin& skin = *manager->Skin();
    Request q{*manager, skin, valuesOf(skin.gd[std::size_t(sectionIndex)], state), {}, colors, false};
    // The caller's colour overrides only the normal state's colour; the hot colour always comes
    // from the section.
    if (state == 0 && color != gfx::kKeyColor) q.values.color = color;
    q.values.color = rgbOf(q.values.color);

    const char* key = state == 0 ? "PATTERN" : "HOTPATTERN";
    if (q.values.image > 0) {
        int index = state == 0 ? textureIndex : hotTextureIndex;
        // An index of -1 is looked up by key. A given index must be valid and unmasked, otherwise
        // it counts as -1 and the pattern fallback below is tried.
        if (index == -1)
            index = manager->GetMaskIndex(sectionIndex, sectionName, key);
        else if (!skin.IsValidImgIndex(index) || skin.ma[std::size_t(index)].MaskType != 0)
            index = -1;
        if (skin.IsValidImgIndex(index)) {
            q.texture.entry = &skin.ma[std::size_t(index)];
        } else {
            // No usable entry: a standalone pattern picture is used when its index is within `pa`.
            const int pattern = manager->GetPatternIndex(sectionIndex, sectionName, key);
            if (pattern >= 0 && std::size_t(pattern) < skin.pa.size()) q.texture.standalone = &skin.pa[std::size_t(pattern)].Image;
        }
    }
    paint(q, bitmap, parent, offset, rect);

    // The overlay below is laid only for state 0.
    if (state != 0) return;
    // A masked texture with mode 10 goes over the finished background once more in state 0.
    auto entryAt = [&](int given, const char* lookup) -> const skin::TsMaskData* {
        // An index of -1 is looked up by key; any other index is taken as given and must be a
        // valid image index.
        const int index = given == -1 ? manager->GetMaskIndex(sectionIndex, sectionName, lookup) : given;
        return skin.IsValidImgIndex(index) ? &skin.ma[std::size_t(index)] : nullptr;
    };
    const skin::TsMaskData* overlay = entryAt(textureIndex, "PATTERN");
    // When the normal entry is missing or unmasked, the hot entry may supply the overlay.
    if (!overlay || overlay->MaskType == 0) overlay = entryAt(hotTextureIndex, "HOTPATTERN");
    // Only a masked entry with stretch mode 10 is laid a second time, over the finished
    // background.
    if (overlay && overlay->MaskType > 0 && overlay->StretchMode == 10) {
        gfx::Rect r = rect;
        FillMaskedTexture(bitmap, r,
                          {parent.Bitmap, gfx::addSaturated(parent.X, offset.x), gfx::addSaturated(parent.Y, offset.y),
                           parent.Ready},
                          10,
                          *overlay, skin.MasterBitmap, colors.Key);
    }
}

// No lookups and no parent colours: the Request carries default colours and indexed rules.
void PaintSectionBGIndexed(int sectionIndex, const TsParentCache& parent, int hotTextureIndex, int textureIndex,
                           const skin::TsSkinManager* manager, gfx::Bitmap& bitmap, gfx::Point offset,
                           const gfx::Rect& rect, int state)
{
    manager = managerOr(manager);
    if (!manager || !manager->Skin() || !manager->IsValidSkinIndex(sectionIndex)) return;
    if (!usableTarget(bitmap, rect)) return;
    const skin::LoadedSkin& skin = *manager->Skin();
    Request q{*manager, skin, valuesOf(skin.gd[std::size_t(sectionIndex)], state), {}, {}, true};
    q.values.color = rgbOf(q.values.color);
    const int index = state == 0 ? textureIndex : hotTextureIndex;
    // The texture index is used as given whenever it is valid, masked or not.
    if (q.values.image > 0 && skin.IsValidImgIndex(index)) q.texture.entry = &skin.ma[std::size_t(index)];
    paint(q, bitmap, parent, offset, rect);
}

}  // namespace paint

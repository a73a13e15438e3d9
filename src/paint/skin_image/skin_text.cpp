/*
 * Writes a control's caption in the colours of its skin section. WriteSkinText selects the font,
 * clips to the rectangle and puts the context's clip region back afterwards. WriteSectionText
 * draws directly with the canvas as it is. Both go through drawSectionColors, which draws up to
 * four one-pixel contours and then the text, or one faded pass when disabled.
 */
#include "paint/skin_image/skin_text.h"

#include "paint/raster/blend.h"
#include "plat/gdi/gdi.h"
#include "skin/manager/skin_engine_state.h"
#include "skin/manager/skin_manager.h"

namespace paint {

namespace {

void drawIn(fw::TCanvas& canvas, std::string_view text, std::int32_t color, const fw::TRect& rect, unsigned format,
            int dx = 0, int dy = 0)
{
    canvas.Font()->SetColor(fw::TColor(color));
    fw::TRect r = rect.offset(dx, dy);
    canvas.TextRect(r, text, format);
}

// Contours then the text in the section's colours, or the disabled mix once.
void drawSectionColors(fw::TCanvas& canvas, std::string_view text, bool enabled, bool hot,
                       const skin::TsGeneralData& section, unsigned format, unsigned enabledFormat,
                       const fw::TRect& rect, bool colors)
{
    const skin::TsFontColors& c = hot ? section.HotFontColor : section.FontColor;
    if (!enabled) {
        // Disabled text always mixes the normal text colour with the section colour, even when
        // hot.
        const gfx::Color mixed = MixColors(gfx::Color(section.FontColor[0]), section.Color, 0.4);
        drawIn(canvas, text, std::int32_t(mixed & 0xFFFFFF), rect, format);
        return;
    }
    if (colors) {
        // Entries 1 to 4 of the colour set are the contours, drawn at left, up, right and down in
        // that order. An entry of -1 skips that side.
        static constexpr int kOffsets[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
        for (int k = 0; k < 4; ++k)
            if (c[std::size_t(k + 1)] != -1)
                drawIn(canvas, text, c[std::size_t(k + 1)], rect, enabledFormat, kOffsets[k][0], kOffsets[k][1]);
        // The final pass uses entry 0. Without `colors` the font keeps whatever colour it had.
        canvas.Font()->SetColor(fw::TColor(c[0]));
    }
    fw::TRect r = rect;
    canvas.TextRect(r, text, enabledFormat);
}

}  // namespace

void WriteSkinText(fw::TCanvas& canvas, std::string_view text, bool enabled, bool hot, const TsTextLook& look,
                   unsigned format, const fw::TRect& rect)
{
    if (look.Font) canvas.SetFont(look.Font);
    if (hot && look.SkinSection == "WEBBUTTON") canvas.Font()->SetStyle(canvas.Font()->Style() + fw::TFontStyles{fw::fsUnderline});
    // Clipped to the rectangle, the context's own clip put back afterwards.
    const plat::HDC dc = canvas.Handle();
    // The existing clip region is saved into `kept` when GetClipRgn reports one. If there is none,
    // a null region is selected later, which removes the clip again.
    const plat::HRGN kept = plat::CreateRectRgn(0, 0, 0, 0);
    const bool hadClip = plat::GetClipRgn(dc, kept) == 1;
    plat::IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    // A clear brush keeps the text from painting a background box over the skin.
    if (!text.empty()) canvas.Brush()->SetStyle(fw::TBrushStyle::bsClear);
    const bool skinned = look.Manager && look.Manager->IsValidSkinIndex(look.SkinIndex);
    if (skinned) {
        const skin::TsGeneralData& section = look.Manager->Skin()->gd[std::size_t(look.SkinIndex)];
        // Contours are drawn only when the control has no custom font. Enabled passes add
        // DT_NOCLIP, while the disabled pass keeps the given format.
        drawSectionColors(canvas, text, enabled, hot, section, format, format | plat::DT_NOCLIP, rect, !look.CustomFont);
    } else {
        fw::TRect r = rect;
        canvas.TextRect(r, text, enabled ? format | plat::DT_NOCLIP : format);
    }
    // `kept` was only copied into the context, so it is deleted after it has been selected.
    plat::SelectClipRgn(dc, hadClip ? kept : plat::HRGN());
    plat::DeleteObject(kept);
}

void WriteSectionText(fw::TCanvas& canvas, std::string_view text, bool enabled, const skin::TsSkinManager* manager,
                      bool hot, int sectionIndex, unsigned format, const fw::TRect& rect)
{
    if (!manager) manager = skin::DefaultManager();
    if (!manager || !manager->IsValidSkinIndex(sectionIndex)) return;
    // The brush is set to clear even when there is no text.
    canvas.Brush()->SetStyle(fw::TBrushStyle::bsClear);
    if (text.empty()) return;
    drawSectionColors(canvas, text, enabled, hot, manager->Skin()->gd[std::size_t(sectionIndex)], format, format, rect,
                      true);
}

}  // namespace paint

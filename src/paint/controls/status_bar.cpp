/*
 * A skinned status bar. The bar's section, panel masks or dividers, panel texts and size grip are
 * composed into the skin data's cache. Each paint copies that cache to the context, paints the
 * non-windowed children over it and tells the windowed children. ComposeCache recomposes only when
 * the background changed or the bar or its parent is half visible. paintPanelText, paintDivider
 * and paintGrip draw into the prepared cache and read the skin manager. Skin commands go to the
 * children around the bar's own handling, and status-bar messages that change texts or parts
 * invalidate the skin data.
 */
#include "paint/controls/status_bar.h"

#include <algorithm>

#include "fw/controls/control_messages.h"
#include "fw/graphics/bitmap.h"
#include "paint/controls/graphic_children.h"
#include "paint/controls/skinned_paint.h"
#include "paint/raster/cut_text.h"
#include "paint/raster/fast24.h"
#include "paint/skin_image/border_mask.h"
#include "paint/skin_image/image_frame.h"
#include "paint/skin_image/section_skin.h"
#include "paint/skin_image/skin_image.h"
#include "paint/skin_image/skin_text.h"
#include "plat/controls/status_bar_messages.h"
#include "plat/gdi/gdi_constants.h"
#include "plat/messages.h"
#include "plat/paint.h"
#include "skin/manager/skin_manager.h"
#include "skin/message/skin_broadcast.h"
#include "skin/message/skin_command.h"
#include "skin/message/skin_delivery.h"
#include "skin/model/loaded_skin.h"

namespace paint {

TsStatusBar::TsStatusBar(fw::TComponent* owner) : fw::TStatusBar(owner)
{
    // csAcceptsControls lets controls be placed on the bar; they are painted over its image.
    SetControlStyle(ControlStyle().Include(fw::csAcceptsControls).Include(fw::csOpaque));
    if (!Loading()) skinData_.Loaded();
}

void TsStatusBar::Loaded()
{
    fw::TStatusBar::Loaded();
    skinData_.Loaded();
}

bool TsStatusBar::canPaint() const
{
    return CanPaintSkinned(*this);
}

void TsStatusBar::ComposeCache()
{
    // The parent answering SKC_ISHALFVISIBLE also forces a recomposition.
    bool changed = skinData_.BGChanged || skinData_.HalfVisible ||
                   skin::AskSkinQuestion(Parent(), skin::SKC_ISHALFVISIBLE);
    // A bar flush with the parent's right or bottom edge still lies inside it.
    const gfx::Rect client = Parent() ? Parent()->ClientRect() : gfx::Rect{};
    const gfx::Rect r = BoundsRect();
    // Computed for the next call after changed has taken the old value. Example: with a client
    // width of 300 and a bar right edge of 310, the bar is half visible.
    skinData_.HalfVisible =
        r.left < client.left || r.top < client.top || r.right > client.right || r.bottom > client.bottom;
    // A frozen cache is not recomposed.
    if (!changed || skinData_.CacheFrozen) return;
    const TsParentCache parent = skinData_.GetParentCache();
    fw::TBitmap& cache = skinData_.PrepareCache();
    if (!cache.Image()) return;
    ++skinData_.CompositionCount;
    PaintSectionSkin(skinData_.SkinIndex, skinData_.SkinSection(), parent, skinData_.HotTexture, skinData_.Texture,
                     skinData_.GetSkinManager(), *cache.Image(), {Left(), Top()}, cache.Image()->rect(), 0, false);
    const int w = Width(), h = Height();
    if (SimplePanel()) {
        // The simple panel covers the whole bar as one text. last is true, so no divider is drawn.
        paintPanelText(nullptr, SimpleText(), {0, 1, w - 1, h - 1}, true);
    } else {
        int x = 0;
        const int count = Panels()->Count();
        for (int i = 0; i < count; ++i) {
            fw::TStatusPanel* panel = Panels()->Items(i);
            const bool last = i == count - 1;
            // Each panel takes its Width plus a one-pixel gap, and the last one stretches to the
            // bar's right edge. Example: widths 50 and 80 on a 300-wide bar give rects 1..50 and
            // 52..299.
            const int right = last ? w : x + panel->Width() + 1;
            paintPanelText(panel, panel->Text(), {x + 1, 1, right - 1, h - 1}, last);
            x += panel->Width() + 1;
        }
    }
    if (SizeGrip()) paintGrip();
    skinData_.BGChanged = false;
}

void TsStatusBar::paintPanelText(fw::TStatusPanel* panel, std::string_view text, gfx::Rect rect, bool last)
{
    fw::TBitmap& cache = *skinData_.Cache();
    const skin::TsSkinManager* m = skinData_.GetSkinManager();
    const int panelMask = m->GetMaskIndex(skinData_.SkinIndex, skinData_.SkinSection(), "STATUSPANELMASK");
    // A panel mask, when the section has one, frames each panel (the whole bar when simple).
    // Otherwise a divider follows every panel but the last.
    if (m->IsValidImgIndex(panelMask)) {
        const gfx::Rect area = SimplePanel() ? cache.Image()->rect() : rect;
        PaintBorderMask(*cache.Image(), area, true, true, 0, m->Skin()->ma[std::size_t(panelMask)], TsParentCache{});
    } else if (!last && !SimplePanel()) {
        paintDivider(rect);
    }
    // The text is inset 3 px left, 1 px top, 5 px right and 2 px bottom. The rect 1..50 becomes
    // 4..45.
    rect = {rect.left + 1 + 2, rect.top + 1, rect.right - 1 - 4, rect.bottom - 1 - 1};
    fw::TCanvas& canvas = *cache.Canvas();
    canvas.Font()->Assign(*Font());
    canvas.Brush()->SetStyle(fw::TBrushStyle::bsClear);
    // The text is cut to fit the inset width before drawing.
    const std::string shown = CutText(canvas, text, rect.width());
    unsigned format = plat::DT_EXPANDTABS | plat::DT_SINGLELINE | plat::DT_VCENTER;
    format |= AlignmentFlags(panel ? panel->Alignment() : fw::taLeftJustify, UseRightToLeftAlignment());
    const TsTextLook look{Font(), skinData_.CustomFont(), m, skinData_.SkinIndex, skinData_.SkinSection()};
    WriteSkinText(canvas, shown, true, skinData_.IsActive(), look, format, rect);
}

void TsStatusBar::paintDivider(const gfx::Rect& panel)
{
    const skin::TsSkinManager* m = skinData_.GetSkinManager();
    const int divider = m->GetSkinIndex("DIVIDER");
    const int border = m->GetMaskIndex(divider, "DIVIDER", "BORDERSMASK");
    // Without a DIVIDER section or its border mask, no divider is drawn.
    if (divider < 0 || !m->IsValidImgIndex(border)) return;
    ImageFrame frame;
    if (!FrameOf(m->Skin()->ma[std::size_t(border)], 0, frame)) return;
    gfx::Bitmap& cache = *skinData_.Cache()->Image();
    const int width = frame.Width - 1, height = Height() - 2;
    // The divider ends at the panel's right edge. A panel right of 50 with a frame 6 wide gives
    // width 5 and x 46, covering 46..50.
    const int x = panel.right + 1 - width;
    // Drawn only when the piece fits inside the cache.
    if (width <= 0 || height <= 0 || x < 0 || x + width > cache.width()) return;
    // The divider's transparent parts show the bar as composed so far.
    gfx::Bitmap piece = CreateBmp24(width, height);
    // The cache itself serves as the parent at offset 0, so the piece painted at {x, 1} reads the
    // bar pixels it covers.
    TsParentCache behind{&cache, 0, 0, true};
    PaintSectionSkin(divider, "DIVIDER", behind, -1, -1, m, piece, {x, 1}, piece.rect(), 0, true);
    for (int y = 0; y < height; ++y)
        std::copy_n(piece.row(y), 3 * width, cache.row(1 + y) + 3 * x);
}

void TsStatusBar::paintGrip()
{
    const skin::TsSkinManager* m = skinData_.GetSkinManager();
    int entry = m->GetMaskIndex(m->GetSkinIndex("GLOBALINFO"), "GLOBALINFO", "GRIPIMAGE");
    // The FORM section's grip is used when GLOBALINFO has none.
    if (!m->IsValidImgIndex(entry)) entry = m->GetMaskIndex(m->GetSkinIndex("FORM"), "FORM", "GRIPIMAGE");
    if (!m->IsValidImgIndex(entry)) return;
    const skin::TsMaskData& grip = m->Skin()->ma[std::size_t(entry)];
    ImageFrame frame;
    if (!FrameOf(grip, 0, frame)) return;
    int fw = frame.Width, fh = frame.Height;
    if (grip.hasOwnImage()) {
        // When the grip has its own image, one frame's size is a third of its width and half of
        // its height.
        fw = grip.Image->width() / 3;
        fh = grip.Image->height() / 2;
    }
    // Placed so its frame ends at the bar's bottom-right corner.
    DrawSkinImage(*skinData_.Cache()->Image(), {Width() - fw, Height() - fh}, 0, grip, true);
}

void TsStatusBar::paintSkinned(plat::HDC dc)
{
    skinData_.Updating = skinData_.IsUpdating();
    // While updating, nothing is drawn; SKC_PARENTPAINTED later clears the flag and invalidates.
    if (skinData_.Updating) return;
    // ComposeCache itself decides whether anything needs redoing.
    ComposeCache();
    skinData_.CopyCacheToDC(dc, {0, 0}, gfx::Rect::fromSize(0, 0, Width(), Height()), true);
    PaintGraphicChildren(dc, *this, {0, 0});
    NotifyParentPainted(*this);
    skinData_.BGChanged = false;
}

void TsStatusBar::handleSkinCommand(fw::TMessage& m)
{
    const auto code = skin::SkinCommandCode(m.WParam);
    const bool mine = skinData_.ForMyManager(m);
    switch (code) {
    case skin::SKC_NEWSKIN:
    case skin::SKC_REFRESH:
        if (!mine) return;
        // Only commands for the bar's own manager are handled, and the children are told before
        // the bar's own data.
        skin::BroadcastToChildren(this, skin::SkinCommand(code), m.LParam, skin::SkinCommandArgument(m.WParam));
        skinData_.HandleSkinCommand(m);
        if (code == skin::SKC_REFRESH && HandleAllocated()) Invalidate();
        return;
    case skin::SKC_REMOVESKIN:
        if (!mine) return;
        skinData_.HandleSkinCommand(m);
        // The framework bar's own look comes back with a fresh window.
        if (HandleAllocated()) RecreateWnd();
        skin::BroadcastToChildren(this, skin::SKC_REMOVESKIN, m.LParam, skin::SkinCommandArgument(m.WParam));
        return;
    case skin::SKC_PARENTPAINTED:
        // Only a bar whose paint was held repaints.
        if (skinData_.Updating && skinData_.Skinned() && HandleAllocated()) {
            skinData_.Updating = false;
            Invalidate();
        }
        return;
    default:
        skinData_.HandleSkinCommand(m);
        return;
    }
}

void TsStatusBar::Dispatch(fw::TMessage& m)
{
    if (m.Msg == skin::SM_SKINCMD) {
        handleSkinCommand(m);
        return;
    }
    if (canPaint() && skinData_.Skinned()) {
        switch (m.Msg) {
        case plat::WM_PAINT:
            PaintMessage(m, *this, [this](plat::HDC dc) { paintSkinned(dc); });
            return;
        case plat::WM_ERASEBKGND:
            m.Result = 1;
            return;
        case plat::WM_PRINT:
            // WM_PRINT draws even while updating.
            skinData_.Updating = false;
            paintSkinned(m.DC());
            return;
        case plat::WM_MOVE:
            // Moving a bar whose section has any transparency changes what shows through, so the
            // background is marked changed. break still lets the framework handle the move.
            if (const skin::TsGeneralData* gd = skinData_.Section(); gd && (gd->Transparency > 0 || gd->HotTransparency > 0))
                skinData_.BGChanged = true;
            break;
        default:
            break;
        }
    }
    if (skinData_.HandleMessage(m)) return;
    fw::TStatusBar::Dispatch(m);
    // After the framework applies new texts, simple mode or parts, the cached image is out of
    // date.
    if (m.Msg == plat::SB_SETTEXTA || m.Msg == plat::SB_SIMPLE || m.Msg == plat::SB_SETPARTS)
        skinData_.Invalidate();
}

}  // namespace paint

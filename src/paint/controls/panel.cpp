/*
 * A skinned panel. Its section background, border, caption and OnPaint drawing are composed into
 * the skin data's cache, which each paint copies to the context before painting the non-windowed
 * children over it and telling windowed children. PaintSkinned recomposes only when the background
 * changed or the panel was half visible last time. Paints are held while the skin is updating and
 * released by SKC_PARENTPAINTED. Skin commands are forwarded to children before or after the
 * panel's own handling, depending on the command. Without a skin, messages go to the framework
 * panel.
 */
#include "paint/controls/panel.h"

#include "fw/controls/control_messages.h"
#include "fw/graphics/bitmap.h"
#include "paint/controls/graphic_children.h"
#include "paint/controls/skinned_paint.h"
#include "paint/skin_image/section_skin.h"
#include "paint/skin_image/skin_text.h"
#include "plat/gdi/dc.h"
#include "plat/gdi/gdi_constants.h"
#include "plat/messages.h"
#include "plat/paint.h"
#include "skin/manager/skin_manager.h"
#include "skin/message/skin_broadcast.h"
#include "skin/message/skin_command.h"

namespace paint {

TsPanel::TsPanel(fw::TComponent* owner) : fw::TPanel(owner)
{
    // csOpaque tells the framework that the panel covers its whole area itself.
    SetControlStyle(ControlStyle().Include(fw::csOpaque));
    // A panel built outside streaming sets up its skin data now; a streamed one does it in Loaded,
    // after its properties are read.
    if (!Loading()) skinData_.Loaded();
}

void TsPanel::Loaded()
{
    fw::TPanel::Loaded();
    skinData_.Loaded();
}

bool TsPanel::canPaint() const
{
    return CanPaintSkinned(*this);
}

void TsPanel::ComposeCache()
{
    fw::TBitmap& cache = skinData_.PrepareCache();
    // With no image in the cache, nothing is composed.
    if (!cache.Image()) return;
    ++skinData_.CompositionCount;
    // The parent's image lets transparent parts of the section show what lies behind the panel, at
    // offset {Left(), Top()}.
    const TsParentCache parent = skinData_.GetParentCache();
    PaintSectionSkin(skinData_.SkinIndex, skinData_.SkinSection(), parent, skinData_.HotTexture, skinData_.Texture,
                     skinData_.GetSkinManager(), *cache.Image(), {Left(), Top()}, cache.Image()->rect(), 0, false);
    const std::string caption = Caption();
    if (!caption.empty()) {
        fw::TCanvas& canvas = *cache.Canvas();
        canvas.Font()->Assign(*Font());
        canvas.Brush()->SetStyle(fw::TBrushStyle::bsClear);
        const int h = canvas.TextHeight("W");
        fw::TRect r = ClientRect();
        // Example: a client rect from 0 to 41 with a text height of 13 gives top (0+41−13)/2 = 14
        // and bottom 27, a one-line box centred vertically.
        r.top = (r.top + r.bottom - h) / 2;
        r.bottom = r.top + h;
        unsigned format = plat::DT_EXPANDTABS | plat::DT_VCENTER | plat::DT_NOPREFIX | plat::DT_SINGLELINE;
        format |= AlignmentFlags(Alignment(), UseRightToLeftAlignment());
        const TsTextLook look{Font(), skinData_.CustomFont(), skinData_.GetSkinManager(), skinData_.SkinIndex,
                              skinData_.SkinSection()};
        WriteSkinText(canvas, caption, Enabled(), false, look, format, r);
    }
    // OnPaint draws onto the cache after the caption, so its drawing becomes part of the composed
    // image.
    if (OnPaint) OnPaint(this, cache.Canvas());
    // Cleared so that later paints reuse the cache until something marks the background changed
    // again.
    skinData_.BGChanged = false;
}

void TsPanel::Paint()
{
    // Under a skin, Dispatch handles WM_PAINT itself, so this runs on the framework's paint path.
    if (!OnPaint) {
        fw::TPanel::Paint();
        return;
    }
    // A visible panel still loading skips its handler.
    if (!(Loading() && Visible())) OnPaint(this, Canvas());
}

void TsPanel::PaintSkinned(plat::HDC dc, bool notifyChildren)
{
    if (IsDestroying() || !skinData_.Skinned()) return;
    // While updating, nothing is drawn. SKC_PARENTPAINTED later clears the flag and redraws.
    skinData_.Updating = skinData_.IsUpdating();
    if (skinData_.Updating) return;
    // Read before HalfVisible is recomputed, so a panel that was half visible last time recomposes
    // once more.
    const bool changed = skinData_.HalfVisible || skinData_.BGChanged;
    if (skinData_.IsSeeThrough()) {
        plat::RECT clip;
        plat::GetClipBox(dc, &clip);
        // Example: a 200×100 panel with a clip box of 200×60 becomes half visible, which makes the
        // next paint recompose.
        skinData_.HalfVisible = clip.width() != Width() || clip.height() != Height();
    } else {
        skinData_.HalfVisible = false;
    }
    // A frozen cache is copied as it stands.
    if (changed && !skinData_.CacheFrozen) ComposeCache();
    skinData_.CopyCacheToDC(dc, {0, 0}, gfx::Rect::fromSize(0, 0, Width(), Height()), true);
    PaintGraphicChildren(dc, *this, {0, 0});
    // WM_PRINT passes false, so printing does not make children repaint.
    if (notifyChildren) NotifyParentPainted(*this);
}

void TsPanel::handleSkinCommand(fw::TMessage& m)
{
    const auto code = skin::SkinCommandCode(m.WParam);
    const bool mine = skinData_.ForMyManager(m);
    switch (code) {
    case skin::SKC_NEWSKIN:
        // SKC_NEWSKIN reaches the children whichever manager sent it, before the panel's own data
        // takes it.
        skin::BroadcastToChildren(this, skin::SKC_NEWSKIN, m.LParam, skin::SkinCommandArgument(m.WParam));
        if (mine) skinData_.HandleSkinCommand(m);
        return;
    case skin::SKC_REMOVESKIN:
        if (mine) {
            // On SKC_REMOVESKIN the panel's own data is handled before the children are told.
            skinData_.HandleSkinCommand(m);
            if (HandleAllocated()) plat::InvalidateRect(WindowHandle(), nullptr, plat::TRUE);
        }
        skin::BroadcastToChildren(this, skin::SKC_REMOVESKIN, m.LParam, skin::SkinCommandArgument(m.WParam));
        return;
    case skin::SKC_REFRESH:
        if (mine) skinData_.HandleSkinCommand(m);
        skin::BroadcastToChildren(this, skin::SKC_REFRESH, m.LParam, skin::SkinCommandArgument(m.WParam));
        if (mine && HandleAllocated()) Invalidate();
        return;
    case skin::SKC_PARENTPAINTED:
        if (canPaint() && skinData_.Skinned()) {
            skinData_.Updating = false;
            // RDW_UPDATENOW with RDW_ALLCHILDREN repaints the panel and its children at once.
            // RDW_NOERASE matches the empty WM_ERASEBKGND handling below.
            plat::RedrawWindow(WindowHandle(), nullptr, {},
                               plat::RDW_INVALIDATE | plat::RDW_NOERASE | plat::RDW_FRAME | plat::RDW_ALLCHILDREN |
                                   plat::RDW_UPDATENOW);
        }
        return;
    case skin::SKC_SETFROZEN:
        skinData_.HandleSkinCommand(m);
        // Composed once on freezing, so the frozen image is current.
        if (skinData_.CacheFrozen && skinData_.Skinned()) ComposeCache();
        return;
    default:
        skinData_.HandleSkinCommand(m);
        return;
    }
}

void TsPanel::Dispatch(fw::TMessage& m)
{
    if (m.Msg == skin::SM_SKINCMD) {
        handleSkinCommand(m);
        return;
    }
    if (canPaint() && skinData_.Skinned()) {
        switch (m.Msg) {
        case plat::WM_PAINT:
            // A hidden panel falls through to the default handling.
            if (!Visible()) break;
            PaintMessage(m, *this, [this](plat::HDC dc) { PaintSkinned(dc, true); });
            return;
        case plat::WM_ERASEBKGND:
            // Reporting the background as erased keeps anything from painting under the skin
            // before the cache is copied.
            m.Result = 1;
            return;
        case plat::WM_PRINT:
            // WM_PRINT draws even while updating and recomposes first if the background changed.
            skinData_.Updating = false;
            if (skinData_.BGChanged) ComposeCache();
            PaintSkinned(m.DC(), false);
            return;
        case fw::CM_VISIBLECHANGED:
            // The background must be recomposed and any held paint released; break still lets the
            // framework handle the change.
            skinData_.BGChanged = true;
            skinData_.Updating = false;
            break;
        case fw::CM_TEXTCHANGED:
            // A caption change only marks the skin data invalid and does not reach the framework
            // panel.
            skinData_.Invalidate();
            return;
        default:
            break;
        }
    }
    if (skinData_.HandleMessage(m)) return;
    fw::TPanel::Dispatch(m);
    // Font and enablement changes redraw the caption. WM_SETFONT counts only when there is a
    // caption to show.
    if (m.Msg == fw::CM_ENABLEDCHANGED || (m.Msg == plat::WM_SETFONT && !Caption().empty()) ||
        m.Msg == fw::CM_FONTCHANGED)
        skinData_.Invalidate();
}

}  // namespace paint

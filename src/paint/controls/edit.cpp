/*
 * Skins a single-line edit. Its whole look (skin border and background over the parent's image,
 * then the text) is composed in the skin data's cache, and the non-client paint copies only the
 * border strips of that cache onto the window. Dispatch sends skin commands to handleSkinCommand
 * and none of them reach the framework. Without a paintable skinned state, each message goes to
 * the shared handler and then the framework. With one, paint, erase, frame paint and print are
 * handled here first, and after the framework, changes of focus, hover, text, font or enablement
 * mark the cache stale and redraw the frame. BGChanged is what makes paintBorder compose again.
 */
#include "paint/controls/edit.h"

#include <string>

#include "base/utf8.h"
#include "fw/controls/control_messages.h"
#include "fw/graphics/bitmap.h"
#include "paint/raster/frame_strips.h"
#include "paint/skin_image/control_skin.h"
#include "paint/skin_image/skin_text.h"
#include "plat/gdi/blit.h"
#include "plat/gdi/dc.h"
#include "plat/gdi/gdi_constants.h"
#include "plat/messages.h"
#include "plat/paint.h"
#include "skin/message/skin_command.h"
#include "skin/message/skin_delivery.h"
#include "skin/model/general_data.h"

namespace paint {

TsEdit::TsEdit(fw::TComponent* owner) : fw::TEdit(owner)
{
    skinData_.SetSkinSection("EDIT");
}

void TsEdit::SetBounds(int left, int top, int width, int height)
{
    fw::TEdit::SetBounds(left, top, width, height);
    boundLabel_.ControlChanged();
}

void TsEdit::SetParent(fw::TWinControl* parent)
{
    fw::TEdit::SetParent(parent);
    boundLabel_.ControlChanged();
}

void TsEdit::Loaded()
{
    fw::TEdit::Loaded();
    skinData_.Loaded();
    boundLabel_.ControlChanged();
}

void TsEdit::SetDisabledKind(TsDisabledKinds kind)
{
    if (kind == disabledKind_) return;
    disabledKind_ = kind;
    // Invalidate marks the cache as changed, so the new disabled look is composed on the next
    // frame paint.
    skinData_.Invalidate();
}

int TsEdit::BorderWidth() const
{
    // A single border is 2 pixels when 3-D and 1 otherwise; without one, each bevel that is not
    // bvNone adds a pixel, giving 0 to 2.
    if (BorderStyle() == fw::bsSingle) return Ctl3D() ? 2 : 1;
    return (BevelInner() != fw::bvNone ? 1 : 0) + (BevelOuter() != fw::bvNone ? 1 : 0);
}

bool TsEdit::canPaint() const
{
    return CanPaintSkinned(*this);
}

void TsEdit::paintText(fw::TCanvas& canvas)
{
    canvas.Font()->Assign(*Font());
    canvas.Brush()->SetStyle(fw::TBrushStyle::bsClear);
    std::string text = Text();
    // A password character replaces the text with as many copies of its UTF-8 encoding as
    // utf8Length counts in the text.
    if (PasswordChar() != 0) {
        const std::string one = base::encodeUtf8(PasswordChar());
        std::string masked;
        for (std::size_t i = 0, n = base::utf8Length(text); i < n; ++i) masked += one;
        text = std::move(masked);
    }
    // Only a single border insets the text (bevels do not), and the text starts one pixel further
    // in; a 3-D single border on an 80x20 edit gives a = 2 and r = (3,3)-(78,18).
    const int a = BorderStyle() == fw::bsSingle ? (Ctl3D() ? 2 : 1) : 0;
    const fw::TRect r{a + 1, a + 1, Width() - a, Height() - a};
    const TsTextLook look{Font(), skinData_.CustomFont(), skinData_.GetSkinManager(), skinData_.SkinIndex,
                          skinData_.SkinSection()};
    WriteSkinText(canvas, text, true, skinData_.IsActive(), look,
                  plat::DT_NOPREFIX | plat::DT_SINGLELINE | plat::DT_WORDBREAK, r);
}

void TsEdit::ComposeCache()
{
    fw::TBitmap& cache = skinData_.PrepareCache();
    // With no image nothing is composed and BGChanged stays set, so the next frame paint tries
    // again.
    if (!cache.Image()) return;
    ++skinData_.CompositionCount;
    // State 1 is the hot state (focused or hovered), which selects the section's hot look.
    const int state = skinData_.IsActive() ? 1 : 0;
    const TsParentCache parent = skinData_.GetParentCache();
    // The control's position in its parent is passed with the parent's image so the background
    // lines up with what lies behind the control.
    PaintControlSkin(skinData_.ControlSkin(), parent, true, false, *cache.Image(), {Left(), Top()},
                     cache.Image()->rect(), state);
    paintText(*cache.Canvas());
    // The disabled look is laid over the finished cache, mixed with the parent's image according
    // to disabledKind_.
    if (!Enabled()) ApplyDisabledKind(*cache.Image(), disabledKind_, this, {Left(), Top()}, skinData_.GetParentCache());
    // Cleared only after a full composition; while set, paintBorder composes again.
    skinData_.BGChanged = false;
}

void TsEdit::paintBorder()
{
    // Updating is stored for the skin commands to see: a frame paint skipped here is made again by
    // SKC_PARENTPAINTED.
    skinData_.Updating = skinData_.IsUpdating();
    if (skinData_.Updating) return;
    const int b = BorderWidth();
    // With no border the non-client area has nothing to paint.
    if (b <= 0) return;
    if (skinData_.BGChanged || !skinData_.Cache() || !skinData_.Cache()->Image()) ComposeCache();
    fw::TBitmap* cache = skinData_.Cache();
    if (!cache || !cache->Image()) return;
    // The corner pixels are taken from the parent's image again before they are copied, as that
    // image may have changed since the cache was composed.
    skinData_.RefreshCorners(0);
    plat::HDC dc = plat::GetWindowDC(WindowHandle());
    if (!dc) return;
    // The window DC's state is saved and put back around the copy, and the DC from GetWindowDC is
    // released to the same window.
    const int saved = plat::SaveDC(dc);
    // Only strips b pixels wide along the cache's edges go to the window; the client area is left
    // to the edit's own paint.
    CopyFrameStrips(dc, 0, 0, b, cache->Canvas()->Handle(), 0, 0, cache->Width(), cache->Height());
    plat::RestoreDC(dc, saved);
    plat::ReleaseDC(WindowHandle(), dc);
}

void TsEdit::redrawWhole()
{
    // RDW_FRAME brings a WM_NCPAINT, so the border is painted again, and RDW_NOERASE skips the
    // background erase.
    if (HandleAllocated())
        plat::RedrawWindow(WindowHandle(), nullptr, {}, plat::RDW_INVALIDATE | plat::RDW_FRAME | plat::RDW_NOERASE);
}

void TsEdit::takeStateColors()
{
    const skin::TsGeneralData* gd = skinData_.Section();
    if (!gd) return;
    const bool active = skinData_.IsActive();
    const gfx::Color color = active ? gd->HotColor : gd->Color;
    std::int32_t font = active ? gd->HotFontColor[0] : gd->FontColor[0];
    // A negative hot font colour falls back to the section's plain font colour.
    if (font < 0) font = gd->FontColor[0];
    // SetControlColors applies these only where the custom colour and font flags leave it to the
    // skin.
    SetControlColors(*this, color, gfx::Color(font), skinData_.CustomColor(), skinData_.CustomFont());
}

bool TsEdit::handleSkinCommand(fw::TMessage& m)
{
    switch (skin::SkinCommandCode(m.WParam)) {
    case skin::SKC_NEWSKIN:
    case skin::SKC_REMOVESKIN:
        if (skinData_.ForMyManager(m)) skinData_.HandleSkinCommand(m);
        // The frame is redrawn for any manager's new or removed skin, while only a command for
        // this control's manager changes the skin data.
        redrawWhole();
        return true;
    case skin::SKC_REFRESH:
        if (skinData_.ForMyManager(m)) {
            skinData_.HandleSkinCommand(m);
            redrawWhole();
        }
        return true;
    case skin::SKC_ISMULTICOLOUR:
        return true;  // one colour behind the text
    case skin::SKC_PARENTPAINTED:
        // Only a control whose painting waited on its parent's image is redrawn, so one parent
        // paint does not repaint every child.
        if (canPaint() && skinData_.Skinned() && skinData_.IsUpdating()) {
            skinData_.Updating = false;
            redrawWhole();
        }
        return true;
    case skin::SKC_SETFROZEN:
        skinData_.HandleSkinCommand(m);
        // When the command leaves the cache frozen, it is composed once now so the frozen image
        // shows the current look.
        if (skinData_.CacheFrozen && skinData_.Skinned()) ComposeCache();
        return true;
    default:
        skinData_.HandleSkinCommand(m);
        return true;
    }
}

void TsEdit::Dispatch(fw::TMessage& m)
{
    if (m.Msg == skin::SM_SKINCMD) {
        // Every skin command ends here; none reach the framework's handling.
        handleSkinCommand(m);
        return;
    }
    // Not paintable or not skinned: the edit acts as the framework edit, with only the shared
    // handler's reactions added.
    if (!canPaint() || !skinData_.Skinned()) {
        skinData_.HandleMessage(m);
        fw::TEdit::Dispatch(m);
        if (BoundLabelFollows(m.Msg)) boundLabel_.ControlChanged();
        return;
    }
    switch (m.Msg) {
    case plat::WM_PAINT:
        skinData_.Updating = skinData_.IsUpdating();
        if (skinData_.Updating) {
            // Validating ends the paint request while the parent's image is stale;
            // SKC_PARENTPAINTED brings the redraw later.
            plat::ValidateRect(WindowHandle(), nullptr);
            return;
        }
        // The section's colours for the current state are set before the framework paints the
        // client area.
        takeStateColors();
        break;
    case plat::WM_ERASEBKGND:
        // The erase is reported done without erasing; the client is painted whole by the paint.
        m.Result = 1;
        return;
    case plat::WM_NCPAINT:
        paintBorder();
        return;
    case plat::WM_PRINT: {
        skinData_.Updating = false;
        // A print gets a freshly composed cache copied whole to the given context, and the
        // framework does not see it.
        ComposeCache();
        skinData_.RefreshCorners(0);
        plat::BitBlt(m.DC(), 0, 0, Width(), Height(), skinData_.Cache()->Canvas()->Handle(), 0, 0, plat::SRCCOPY);
        return;
    }
    case fw::CM_COLORCHANGED:
        // A custom colour is part of the composed background, so its change needs a new
        // composition.
        if (skinData_.CustomColor()) skinData_.BGChanged = true;
        break;
    default:
        break;
    }
    // Taken before the handlers run, since they can change the focus and hover state.
    const bool wasActive = skinData_.IsActive();
    skinData_.HandleMessage(m);
    fw::TEdit::Dispatch(m);
    switch (m.Msg) {
    case plat::WM_SIZE:
        redrawWhole();
        break;
    case plat::WM_KILLFOCUS:
    case fw::CM_EXIT:
        // Focus and hover are cleared so the next composition draws the normal, not the hot,
        // border.
        skinData_.Focused = false;
        skinData_.MouseAbove = false;
        skinData_.BGChanged = true;
        if (Visible()) redrawWhole();
        break;
    case plat::WM_SETTEXT:
    case plat::WM_SETFONT:
    case fw::CM_VISIBLECHANGED:
    case fw::CM_ENABLEDCHANGED:
    case fw::CM_TEXTCHANGED:
        skinData_.Invalidate();
        redrawWhole();
        break;
    default:
        // Hover and focus change the border's state and the client's colours.
        if (skinData_.IsActive() != wasActive) {
            skinData_.BGChanged = true;
            redrawWhole();
        }
        break;
    }
    if (BoundLabelFollows(m.Msg)) boundLabel_.ControlChanged();
}

}  // namespace paint

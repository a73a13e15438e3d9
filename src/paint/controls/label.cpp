/*
 * Skinned labels. Under the default manager's active skin they take the skin's text colour, can
 * paint a named skin section behind the text, and mix disabled text toward the parent's
 * background. An edit-caption label keeps its bound label placed. Paint first copies the skin
 * colour into the font when the label follows the skin, then paints the section over the parent's
 * cache, then lets the framework label draw its text through DoDrawText. Dispatch drops the
 * font-change notice that Paint's own colour change raises, and puts clWindowText back when the
 * default manager removes its skin.
 */
#include "paint/controls/label.h"

#include "fw/controls/control_messages.h"
#include "fw/graphics/color.h"
#include "paint/controls/common_data.h"
#include "paint/raster/blend.h"
#include "paint/raster/parent_cache.h"
#include "paint/skin_image/section_skin.h"
#include "plat/gdi/gdi_constants.h"
#include "skin/manager/skin_engine_state.h"
#include "skin/manager/skin_manager.h"
#include "skin/message/skin_command.h"
#include "skin/message/skin_delivery.h"
#include "skin/model/loaded_skin.h"

#include <utility>

#include "base/letter_case.h"
#include "paint/controls/bound_label.h"

namespace paint {

// Transparent from the start, so the parent's image or the painted section shows around the text.
TsCustomLabel::TsCustomLabel(fw::TComponent* owner) : fw::TCustomLabel(owner) { SetTransparent(true); }

void TsCustomLabel::SetSkinSection(std::string_view section)
{
    // Kept uppercased, so setting "edit" after "EDIT" is seen as no change and repaints nothing.
    std::string upper = base::toUpper(section);
    if (upper == skinSection_) return;
    skinSection_ = std::move(upper);
    Invalidate();
}

namespace {

// The skin's label text colour under the default manager's active skin; 0xFF00FF for none.
gfx::Color skinLabelColor()
{
    const skin::TsSkinManager* m = skin::DefaultManager();
    // Each link of the chain is checked because the lines below dereference the manager and its
    // skin.
    if (!m || !m->Active() || !m->Skin() || !m->Skin()->SkinData.Active) return gfx::kKeyColor;
    const int i = m->GetSkinIndex("GLOBALINFO");
    if (i < 0) return gfx::kKeyColor;
    const std::int32_t c = m->Skin()->gd[std::size_t(i)].FontColor[0];
    // A negative stored colour means the skin sets none, and it maps to the same key colour as the
    // no-skin cases.
    return c < 0 ? gfx::kKeyColor : gfx::Color(c);
}

bool skinActive()
{
    const skin::TsSkinManager* m = skin::DefaultManager();
    return m && m->Active() && m->Skin() && m->Skin()->SkinData.Active;
}

}  // namespace

void TsCustomLabel::Paint()
{
    const gfx::Color c = skinLabelColor();
    // ColorToRGB resolves system colours first, so a font already in the skin colour is not set
    // again and raises no font-change notice.
    if (FollowsSkinColor() && c != gfx::kKeyColor && fw::ColorToRGB(Font()->Color()) != fw::TColor(c)) {
        takingSkinColor_ = true;
        // The guard clears the flag when the block ends, even if SetColor throws. Dispatch
        // therefore ignores CM_FONTCHANGED only while this one colour change is made.
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{takingSkinColor_};
        Font()->SetColor(fw::TColor(c));
    }
    const skin::TsSkinManager* m = skin::DefaultManager();
    if (!skinSection_.empty() && skinActive()) {
        const int index = m->GetSkinIndex(skinSection_);
        // The skin's first section holds its global values and is never painted behind a label.
        if (index > 0) {
            TsParentCache parent;
            // Without a parent the cache stays default-constructed.
            if (Parent()) skin::DispatchSkinCommand(Parent(), skin::SKC_GETCACHE, plat::LPARAM(&parent));
            // {Left(), Top()} is the label's place in the parent, which lines the section up with
            // the parent's image; the rectangle is the label's own area.
            PaintSectionToDC(index, skinSection_, parent, m, Canvas()->Handle(), {Left(), Top()},
                             gfx::Rect{0, 0, Width(), Height()}, 0, true);
        }
    }
    fw::TCustomLabel::Paint();
}

void TsCustomLabel::DoDrawText(fw::TRect& rect, plat::UINT flags)
{
    // Only a disabled label under an active skin skips this branch and falls through to the mixed
    // colour below.
    if (Enabled() || !skinActive()) {
        const gfx::Color skinColor = skinLabelColor();
        // A DT_CALCRECT call only measures, so it keeps the normal path. Only text in plain
        // clWindowText is recoloured, and only on the canvas, so the label's font keeps its
        // colour.
        if (Enabled() && ReadableOnSkin() && skinColor != gfx::kKeyColor && Font()->Color() == fw::clWindowText &&
            !(flags & plat::DT_CALCRECT)) {
            fw::TCanvas& canvas = *Canvas();
            canvas.Font()->Assign(*Font());
            canvas.Font()->SetColor(fw::TColor(skinColor));
            std::string text = Caption();
            if (!ShowAccelChar()) flags |= plat::DT_NOPREFIX;
            canvas.TextRect(rect, text, flags);
            return;
        }
        fw::TCustomLabel::DoDrawText(rect, flags);
        return;
    }
    std::string text = Caption();
    // While measuring, an empty caption or a lone "&" (which draws nothing when accelerator
    // prefixes are on) gets a space, so there is a character to measure.
    if ((flags & plat::DT_CALCRECT) && (text.empty() || (ShowAccelChar() && text == "&"))) text += " ";
    if (!ShowAccelChar()) flags |= plat::DT_NOPREFIX;
    if (UseRightToLeftReading()) flags |= plat::DT_RTLREADING;
    fw::TCanvas& canvas = *Canvas();
    canvas.Font()->Assign(*Font());
    const gfx::Color background = GetBGColour(Parent());
    // With 0.4 toward the text, black text on a white background gives about 0.4·0 + 0.6·255 = 153
    // per channel.
    canvas.Font()->SetColor(fw::TColor(MixColors(gfx::Color(fw::ColorToRGB(Font()->Color())), background, 0.4)));
    canvas.TextRect(rect, text, flags);
}

void TsCustomLabel::Dispatch(fw::TMessage& m)
{
    // The font-change notice that Paint itself causes is swallowed, so the framework label does
    // not react to it.
    if (m.Msg == fw::CM_FONTCHANGED && takingSkinColor_) return;
    fw::TCustomLabel::Dispatch(m);
    // Handled after the framework. Only SKC_REMOVESKIN from the default manager (its pointer is
    // compared with LParam) resets the font, and only for labels that follow the skin colour.
    if (m.Msg == skin::SM_SKINCMD && skin::SkinCommandCode(m.WParam) == skin::SKC_REMOVESKIN &&
        m.LParam == plat::LPARAM(skin::DefaultManager()) && FollowsSkinColor())
        Font()->SetColor(fw::clWindowText);
}

TsEditLabel::TsEditLabel(fw::TComponent* owner, TsBoundLabel* boundLabel) : TsLabel(owner), boundLabel_(boundLabel) {}

void TsEditLabel::AdjustBounds()
{
    TsLabel::AdjustBounds();
    // Called after the framework resizes the label, so the bound label is placed using the new
    // size.
    if (boundLabel_) boundLabel_->Place();
}

TsEditLabel::~TsEditLabel()
{
    // boundLabel_ may be null, and then nothing is told.
    if (boundLabel_) boundLabel_->LabelGone();
}

}  // namespace paint

// The plain look of owner-drawn items, as the platform draws its own items, plus pictures.
#include <algorithm>
#include <string>

#include "fw/graphics/bitmap.h"
#include "fw/graphics/canvas.h"
#include "fw/graphics/image_list.h"
#include "fw/menus/menu.h"
#include "fw/menus/menu_item.h"
#include "plat/gdi/gdi_constants.h"
#include "plat/system/sys_metrics.h"

namespace fw {

using namespace plat;

namespace {

// The platform gives every owner-drawn pop-up item a check column of this width on top of the
// width it asks for; the sub-menu arrow takes the same at the right.
constexpr int kCheckColumn = 20;
constexpr int kArrowColumn = 20;
// Space between the caption and the shortcut text, added to the measured width.
constexpr int kShortcutGap = 24;
// Height of a pop-up separator; its two lines are drawn at the middle.
constexpr int kSeparatorHeight = 9;
// Space on each side of a menu-bar caption.
constexpr int kBarItemPadding = 6;

TSize GlyphSize(const TMenuItem& item)
{
    if (item.HasBitmap()) {
        // Bitmap() creates nothing here because HasBitmap already found a picture; the cast only
        // reaches its non-const accessor.
        TBitmap* b = const_cast<TMenuItem&>(item).Bitmap();
        return {b->Width(), b->Height()};
    }
    TMenu* menu = item.GetParentMenu();
    // The image list counts only for an index inside it; an index past its end gives no glyph
    // space.
    if (item.ImageIndex() >= 0 && menu && menu->Images() && item.ImageIndex() < menu->Images()->Count())
        return {menu->Images()->Width(), menu->Images()->Height()};
    return {0, 0};
}

// Example: a 16-wide picture needs 22; anything up to 14 wide fits the 20-pixel check column.
int GlyphColumn(const TMenuItem& item) { return std::max(kCheckColumn, GlyphSize(item).width + 6); }

void DrawGlyph(TMenuItem& item, TCanvas* canvas, int x, int y, bool enabled)
{
    if (item.HasBitmap()) {
        canvas->Draw(x, y, item.Bitmap());
        return;
    }
    TMenu* menu = item.GetParentMenu();
    // Callers draw only after GlyphSize found a picture, so the index is inside the list here.
    if (menu && menu->Images()) menu->Images()->Draw(canvas, x, y, item.ImageIndex(), enabled);
}

// A tick, or a dot for radio items, centred at (cx, cy) in the pen's colour.
void DrawCheck(TCanvas* canvas, int cx, int cy, bool radio)
{
    if (radio) {
        // The dot is five rows of widths 3, 5, 5, 5 and 3, because LineTo stops short of its end
        // point.
        for (int dy = -2; dy <= 2; ++dy) {
            int half = (dy == -2 || dy == 2) ? 1 : 2;
            canvas->MoveTo(cx - half, cy + dy);
            canvas->LineTo(cx + half + 1, cy + dy);
        }
        return;
    }
    int x = cx - 3, y = cy - 1;
    // The tick is seven 3-pixel columns whose tops run y, y+1, y+2, y+1, y, y-1, y-2: a short fall
    // and a longer rise.
    for (int i = 0; i < 7; ++i) {
        int top = i < 3 ? y + i : y + 2 - (i - 2);
        canvas->MoveTo(x + i, top);
        canvas->LineTo(x + i, top + 3);
    }
}

void DrawArrow(TCanvas* canvas, const TRect& r)
{
    int x = r.right - kArrowColumn / 2 - 2, cy = r.top + r.height() / 2;
    // Columns of 7, 5, 3 and 1 pixels form a right-pointing triangle centred on cy, starting 12
    // pixels left of the right edge.
    for (int i = 0; i < 4; ++i) {
        canvas->MoveTo(x + i, cy - 3 + i);
        canvas->LineTo(x + i, cy + 4 - i);
    }
}

void WriteText(TCanvas* canvas, TRect r, const std::string& text, UINT format, TColor color)
{
    canvas->Font()->SetColor(color);
    canvas->TextRect(r, text, format);
}

}  // namespace

void TMenuItem::DefaultMeasureItem(TCanvas* canvas, int& width, int& height)
{
    // Only direct children of a menu bar's root count as bar items; every other item is measured
    // for a pop-up.
    bool topLevel = parent_ && parent_->menu_ && parent_->menu_->IsMenuBar();
    // A pop-up separator asks for no width; a bar separator is measured like text.
    if (IsLine() && !topLevel) {
        width = 0;
        height = kSeparatorHeight;
        return;
    }
    // Bold is set before measuring so the default item's width matches its bold drawing.
    if (default_) canvas->Font()->SetStyle(canvas->Font()->Style() + TFontStyles{fsBold});
    TRect text{0, 0, 0, 0};
    // An empty caption is measured as a space so the item still gets a text height.
    canvas->TextRect(text, caption_.empty() ? std::string(" ") : caption_, DT_CALCRECT | DT_SINGLELINE);
    if (topLevel) {
        width = text.width() + 2 * kBarItemPadding;
        height = GetSystemMetrics(SM_CYMENU) - 1;
        return;
    }
    int shortcut = shortCut_ != scNone ? canvas->TextWidth(ShortCutToText(shortCut_)) + kShortcutGap : 0;
    TSize glyph = GlyphSize(*this);
    // The platform adds the check column itself, so only a glyph's extra width is asked for: a
    // 16-wide picture (column 22), text 60 and shortcut 30 wide give 2 + 60 + 54 + 20 = 136.
    width = (GlyphColumn(*this) - kCheckColumn) + text.width() + shortcut + kArrowColumn;
    // Text 13 high and a glyph 16 high give max(17, 18, 20) = 20.
    height = std::max({17, text.height() + 5, glyph.height + 4});
}

void TMenuItem::DefaultDrawItem(TCanvas* canvas, const TRect& rect, TOwnerDrawState state, bool topLevel)
{
    // Hot-light counts as selected, so a hot-tracked bar item is highlighted as well.
    bool selected = state.Contains(odSelected) || state.Contains(odHotLight);
    bool disabled = state.Contains(odDisabled) || state.Contains(odGrayed) || !enabled_;
    canvas->Brush()->SetStyle(bsSolid);
    // A disabled bar item is never highlighted; otherwise bars use the button face and pop-ups the
    // menu colour.
    canvas->Brush()->SetColor(selected && !(topLevel && disabled) ? clHighlight : topLevel ? clBtnFace : clMenu);
    canvas->FillRect(rect);
    // A clear brush keeps the filled background under the text.
    canvas->Brush()->SetStyle(bsClear);
    if (default_ || state.Contains(odDefault)) canvas->Font()->SetStyle(canvas->Font()->Style() + TFontStyles{fsBold});
    TColor textColor = disabled ? clGrayText : selected ? clHighlightText : clMenuText;
    UINT noPrefix = state.Contains(odNoAccel) ? DT_NOPREFIX : 0;

    if (topLevel) {
        // A disabled, unselected caption first gets a light copy one pixel down and right, so the
        // gray text on top looks etched.
        if (disabled && !selected) WriteText(canvas, rect.offset(1, 1), caption_, DT_CENTER | DT_VCENTER | DT_SINGLELINE | noPrefix, clBtnHighlight);
        WriteText(canvas, rect, caption_, DT_CENTER | DT_VCENTER | DT_SINGLELINE | noPrefix, textColor);
        return;
    }
    if (IsLine()) {
        // A dark line over a light one: in a 9-pixel rectangle they fall at top+3 and top+4.
        int y = rect.top + rect.height() / 2 - 1;
        canvas->Pen()->SetColor(clBtnShadow);
        canvas->MoveTo(rect.left + 1, y);
        canvas->LineTo(rect.right - 1, y);
        canvas->Pen()->SetColor(clBtnHighlight);
        canvas->MoveTo(rect.left + 1, y + 1);
        canvas->LineTo(rect.right - 1, y + 1);
        return;
    }
    int column = GlyphColumn(*this);
    TSize glyph = GlyphSize(*this);
    int cy = rect.top + rect.height() / 2;
    canvas->Pen()->SetColor(textColor);
    if (glyph.width > 0) {
        int gx = rect.left + (column - glyph.width) / 2, gy = rect.top + (rect.height() - glyph.height) / 2;
        // FrameRect paints with the brush, hence the solid shadow brush for a frame 2 pixels
        // outside the picture.
        if (checked_) {
            // A checked item with a picture shows it sunken in a frame.
            canvas->Brush()->SetStyle(bsSolid);
            canvas->Brush()->SetColor(clBtnShadow);
            canvas->FrameRect({gx - 2, gy - 2, gx + glyph.width + 2, gy + glyph.height + 2});
            canvas->Brush()->SetStyle(bsClear);
        }
        DrawGlyph(*this, canvas, gx, gy, !disabled);
    } else if (checked_) {
        DrawCheck(canvas, rect.left + column / 2, cy, radioItem_);
    }
    // Caption and shortcut share one rectangle between the glyph column and the arrow column, one
    // aligned left and the other right.
    TRect text{rect.left + column, rect.top, rect.right - kArrowColumn, rect.bottom};
    UINT format = DT_SINGLELINE | DT_VCENTER | noPrefix;
    // Empty for scNone, so no shortcut text is drawn.
    std::string shortcut = ShortCutToText(shortCut_);
    if (disabled && !selected) {
        WriteText(canvas, text.offset(1, 1), caption_, format | DT_LEFT, clBtnHighlight);
        if (!shortcut.empty()) WriteText(canvas, text.offset(1, 1), shortcut, format | DT_RIGHT | DT_NOPREFIX, clBtnHighlight);
    }
    WriteText(canvas, text, caption_, format | DT_LEFT, textColor);
    if (!shortcut.empty()) WriteText(canvas, text, shortcut, format | DT_RIGHT | DT_NOPREFIX, textColor);
    // Only items with sub-items show the arrow.
    if (Count() > 0) DrawArrow(canvas, rect);
}

}  // namespace fw

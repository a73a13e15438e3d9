/*
 * Draws a push button from its skin section while a skin is active; otherwise messages go to the
 * skin data and then the framework button. Dispatch routes skin commands to handleSkinCommand, and
 * input and state messages update pressed_, down_, tracking_ and outlineChanged_ and mark
 * skinData_.BGChanged. paintButton recomposes the cache through ComposeCache only when BGChanged
 * is set and no fade runs. It reshapes the window from Outline when the outline changed, then
 * copies the cache, or the fade's frame, to the DC. changeState either starts a TsFadeTimer toward
 * the new look or drops the fade and repaints.
 */
#include "paint/controls/button.h"

#include <algorithm>
#include <vector>

#include "fw/controls/control_messages.h"
#include "fw/graphics/bitmap.h"
#include "paint/controls/fade_timer.h"
#include "paint/controls/skinned_paint.h"
#include "paint/raster/focus_dots.h"
#include "paint/skin_image/control_skin.h"
#include "paint/skin_image/image_frame.h"
#include "paint/skin_image/skin_text.h"
#include "plat/gdi/blit.h"
#include "plat/gdi/dc.h"
#include "plat/gdi/gdi_constants.h"
#include "plat/input.h"
#include "plat/messages.h"
#include "plat/paint.h"
#include "plat/virtual_keys.h"
#include "skin/manager/skin_engine_state.h"
#include "skin/manager/skin_manager.h"
#include "skin/message/skin_command.h"
#include "skin/message/skin_delivery.h"
#include "skin/model/loaded_skin.h"

namespace paint {

// Word wrap is on by default. The opaque style is removed so that a skinned parent's CopyCacheToDC
// does not clip the button's area out and draws its cache under the cut corners. When the button
// is not streamed in, the skin data resolves its section now; otherwise Loaded does it once the
// properties are read.
TsButton::TsButton(fw::TComponent* owner) : fw::TButton(owner)
{
    SetWordWrap(true);
    SetControlStyle(ControlStyle().Exclude(fw::csOpaque));
    if (!Loading()) skinData_.Loaded();
}

// stopFade deletes a running timer; it leaves alone a timer that is already being destroyed.
TsButton::~TsButton() { stopFade(); }

void TsButton::Loaded()
{
    fw::TButton::Loaded();
    skinData_.Loaded();
}

void TsButton::SetDisabledKind(TsDisabledKinds kind)
{
    if (kind == disabledKind_) return;
    disabledKind_ = kind;
    skinData_.Invalidate();
}

// Down also sets pressed_, so the pressed look shows at once, whatever the pointer does. The
// outline is marked stale because the pressed frame of the border can cut different corners.
void TsButton::SetDown(bool on)
{
    if (on == down_) return;
    down_ = on;
    pressed_ = on;
    outlineChanged_ = true;
    skinData_.BGChanged = true;
    repaint();
}

bool TsButton::canPaint() const
{
    return CanPaintSkinned(*this);
}

bool TsButton::skinnedNow() const { return skinData_.Skinned(); }

// Without a window handle nothing is invalidated; BGChanged stays set, so the first paint composes
// the new look.
void TsButton::repaint()
{
    if (HandleAllocated()) Invalidate();
}

// The pressed state shows during a mouse drag only while the pointer is over the button. With
// tracking_ false (space held or Down set), it shows regardless of the pointer. Example: mouse
// down, then dragged off: tracking_ is true and MouseAbove is false, so the state falls to 1 if
// focused or the default, else 0.
int TsButton::CurrentState() const
{
    if ((pressed_ || down_) && (skinData_.MouseAbove || !tracking_)) return 2;
    if (skinData_.IsActive() || activeDefault_) return 1;
    return 0;
}

// Measures with DT_CALCRECT on the cache's canvas, starting from Width()-2 so wrapping breaks
// there, then centres the measured size. Example: a 100x30 button whose text measures 40x14 gives
// {29, 8, 72, 22}. Without a cache, a non-empty caption keeps width Width()-2 and height 0.
fw::TRect TsButton::CaptionRect()
{
    const std::string caption = Caption();
    fw::TRect r{0, 0, caption.empty() ? 0 : Width() - 2, 0};
    if (!caption.empty() && skinData_.Cache()) {
        fw::TCanvas& canvas = *skinData_.Cache()->Canvas();
        canvas.Font()->Assign(*Font());
        const unsigned format = plat::DT_CALCRECT | plat::DT_EXPANDTABS | plat::DT_CENTER |
                                (WordWrap() ? plat::DT_WORDBREAK : plat::DT_SINGLELINE);
        canvas.TextRect(r, caption, format);
    }
    const int tw = r.width(), th = r.height();
    const int w = Width(), h = Height();
    fw::TRect result{(w - tw) / 2 - 1, (h - th) / 2, w - (w - tw) / 2 + 2, h - (h - th) / 2};
    // Same test as CurrentState's pressed case, so the text shifts by one pixel exactly when the
    // pressed frame is drawn.
    if ((pressed_ || down_) && (skinData_.MouseAbove || !tracking_)) result = result.offset(1, 1);
    return result;
}

// Returns the whole rectangle unless the border mask yields a frame for the current state in a
// 24-bit image. In that case every key-coloured pixel of the four corner pieces is removed from
// the region.
gfx::Region TsButton::Outline() const
{
    const gfx::Rect whole{0, 0, Width(), Height()};
    const skin::TsMaskData* border = skinData_.Border();
    ImageFrame frame;
    if (!border || !FrameOf(*border, CurrentState(), frame) || frame.Source->bitsPerPixel() != 24) return gfx::Region(whole);
    int l = border->WL, t = border->WT, r = border->WR, b = border->WB;
    // Corner sizes come from the mask's WL, WT, WR and WB; only when all four are zero does
    // BorderWidth serve for every side.
    if (l == 0 && t == 0 && r == 0 && b == 0) l = t = r = b = border->BorderWidth;
    // Corners never reach past the middle of the frame or of the button.
    const int maxW = std::min(frame.Width, Width()) / 2, maxH = std::min(frame.Height, Height()) / 2;
    l = std::clamp(l, 0, maxW);
    r = std::clamp(r, 0, maxW);
    t = std::clamp(t, 0, maxH);
    b = std::clamp(b, 0, maxH);
    std::vector<gfx::Rect> holes;
    // A corner piece of the frame at (fx, fy) sized cw x ch lands at (bx, by) of the button.
    auto cut = [&](int fx, int fy, int cw, int ch, int bx, int by) {
        // Each row of a corner piece is scanned for runs of key-coloured pixels, each saved as a
        // one-pixel-high rectangle. The extra step at x == cw closes a run that reaches the
        // piece's right edge.
        for (int y = 0; y < ch; ++y) {
            int run = -1;
            for (int x = 0; x <= cw; ++x) {
                const bool key = x < cw && frame.Source->pixel24(frame.Origin.x + fx + x, frame.Origin.y + fy + y) ==
                                               gfx::kKeyColor;
                if (key && run < 0) run = x;
                if (!key && run >= 0) {
                    holes.push_back({bx + run, by + y, bx + x, by + y + 1});
                    run = -1;
                }
            }
        }
    };
    cut(0, 0, l, t, 0, 0);
    // Right and bottom pieces are taken from the frame's far edges and anchored to the button's
    // right and bottom, so corners stay in place at any button size.
    cut(frame.Width - r, 0, r, t, Width() - r, 0);
    cut(0, frame.Height - b, l, b, 0, Height() - b);
    cut(frame.Width - r, frame.Height - b, r, b, Width() - r, Height() - b);
    return gfx::Region(whole).subtracted(gfx::Region::fromRects(holes));
}

void TsButton::ComposeCache()
{
    const TsParentCache parent = skinData_.GetParentCache();
    fw::TBitmap& cache = skinData_.PrepareCache();
    if (!cache.Image()) return;
    ++skinData_.CompositionCount;
    TsParentColors colors;
    // Without a usable parent cache, the parent's colour is both key and background. With one, a
    // background colour is given only when the button is not see-through.
    if (!parent.usable() && Parent()) colors.Key = colors.Background = gfx::Color(fw::ColorToRGB(Parent()->Color()));
    else if (parent.usable() && !skinData_.IsSeeThrough()) colors.Background = GetBGColour(Parent());
    const int state = CurrentState();
    PaintControlSkin(skinData_.ControlSkin(), parent, true, true, *cache.Image(), {Left(), Top()},
                     cache.Image()->rect(), state, colors);
    const std::string caption = Caption();
    if (!caption.empty()) {
        fw::TCanvas& canvas = *cache.Canvas();
        canvas.Font()->Assign(*Font());
        canvas.Brush()->SetStyle(fw::TBrushStyle::bsClear);
        const fw::TRect r = CaptionRect();
        unsigned format = plat::DT_EXPANDTABS | plat::DT_CENTER | (WordWrap() ? plat::DT_WORDBREAK : 0u);
        if (UseRightToLeftReading()) format |= plat::DT_RTLREADING;
        const bool hot = skinData_.IsActive() || activeDefault_ || down_;
        const TsTextLook look{Font(), skinData_.CustomFont(), skinData_.GetSkinManager(), skinData_.SkinIndex,
                              skinData_.SkinSection()};
        WriteSkinText(canvas, caption, true, hot, look, format, r);
        const skin::TsGeneralData* gd = skinData_.Section();
        // The focus dots frame the caption rectangle grown by focusMargin_ on every side. They
        // appear only when the button is enabled and focused and the section's ShowFocus is set. A
        // button with an empty caption gets no focus frame.
        if (Enabled() && Focused() && gd && gd->ShowFocus) {
            fw::TRect f = r;
            f.left -= focusMargin_;
            f.top -= focusMargin_;
            f.right += focusMargin_;
            f.bottom += focusMargin_;
            DrawFocusDots(canvas, f);
        }
    }
    // The disabled look goes over everything already drawn, the caption included.
    if (!Enabled()) ApplyDisabledKind(*cache.Image(), disabledKind_, this, {Left(), Top()}, skinData_.GetParentCache());
    // Cleared last, so the next paint reuses this composition until something marks it stale.
    skinData_.BGChanged = false;
}

void TsButton::paintButton(plat::HDC dc)
{
    // Refreshed on every paint; while updating, nothing is drawn and the window keeps its old
    // pixels.
    skinData_.Updating = skinData_.IsUpdating();
    if (skinData_.Updating) return;
    // While a fade runs, the cache is left alone because the fade shows its own frames.
    if (!fade_ || !fade_->Enabled()) {
        // HalfVisible from the previous paint is read before it is recomputed. A button that was
        // partly outside its parent's client area, or whose parent answers yes to
        // SKC_ISHALFVISIBLE, recomposes on this paint.
        skinData_.BGChanged = skinData_.BGChanged || skinData_.HalfVisible ||
                              skin::AskSkinQuestion(Parent(), skin::SKC_ISHALFVISIBLE);
        const gfx::Rect client = Parent()->ClientRect();
        const gfx::Rect r = BoundsRect();
        skinData_.HalfVisible =
            r.left < client.left || r.top < client.top || r.right > client.right || r.bottom > client.bottom;
        // A frozen cache is never recomposed here, even when stale.
        if (skinData_.BGChanged && !skinData_.CacheFrozen) ComposeCache();
    }
    const fw::TBitmap* cache = skinData_.Cache();
    if (fade_ && fade_->Enabled() && fade_->Shown() && fade_->Shown()->Image()) cache = fade_->Shown();
    if (!cache || !cache->Image()) return;
    if (outlineChanged_) {
        // The cache's corners are refreshed for the current state before the window region is set
        // from Outline.
        skinData_.RefreshCorners(CurrentState());
        const gfx::Region outline = Outline();
        plat::SetWindowRegion(WindowHandle(), &outline, plat::FALSE);
        outlineChanged_ = false;
        // The parent shows again where the corners were cut away.
        if (Parent()->HandleAllocated()) {
            const gfx::Rect r = BoundsRect();
            plat::InvalidateRect(Parent()->WindowHandle(), &r, plat::FALSE);
        }
    }
    const int saved = plat::SaveDC(dc);
    plat::BitBlt(dc, 0, 0, cache->Width(), cache->Height(), const_cast<fw::TBitmap*>(cache)->Canvas()->Handle(), 0, 0,
                 plat::SRCCOPY);
    plat::RestoreDC(dc, saved);
}

// An event listed in AnimatEvents always fades. Otherwise, aeGlobalDef makes the skin manager's
// button events decide, matched by integer value, so the two enums must keep the same order.
bool TsButton::AnimAllowed(TacAnimEvent event) const
{
    if (animatEvents_.Contains(event)) return true;
    if (!animatEvents_.Contains(aeGlobalDef)) return false;
    const skin::TsSkinManager* m = skinData_.GetSkinManager();
    return m && m->AnimEffects().Buttons.Events.Contains(skin::TacBtnEvent(int(event)));
}

void TsButton::changeState(bool halve, int direction, bool allowed)
{
    if (!skinnedNow()) return;
    const skin::TsGeneralData* gd = skinData_.Section();
    // A fade needs permission, no skin change under way, fading enabled in the section, and a
    // composed cache that is not already stale. Any other case drops the fade and repaints from a
    // fresh composition.
    if (allowed && !skin::SkinChanging() && gd && gd->FadingEnabled && skinData_.Cache() &&
        skinData_.Cache()->Image() && !skinData_.BGChanged) {
        skinData_.BGChanged = true;
        // startFade has the new state composed through SKC_PREPARECACHE, and ComposeCache clears
        // the flag set just above.
        startFade(halve, direction);
        return;
    }
    skinData_.BGChanged = true;
    stopFade();
    repaint();
}

void TsButton::startFade(bool halve, int direction)
{
    const skin::TsGeneralData* gd = skinData_.Section();
    if (!gd || !gd->FadingEnabled) return;
    // The timer is made once and then reused; Setup reloads its settings from the skin data on
    // every start.
    if (!fade_) {
        fade_ = new TsFadeTimer(this);
        fade_->Step = 1;
    }
    fade_->Setup(skinData_);
    // Callers pass halve for mouse down and up, so press feedback takes half as many steps as
    // hover changes.
    if (halve) fade_->StepCount /= 2;
    // A step left from an earlier fade restarts at 1 once it is out of range. Example: StepCount 6
    // is halved to 3 while Step is 4, so Step becomes 1.
    if (fade_->Step >= fade_->StepCount || fade_->Step <= 0) fade_->Step = 1;
    skin::DispatchSkinCommand(this, skin::SKC_PREPARECACHE);
    fade_->SetDirection(direction);
}

void TsButton::stopFade()
{
    if (!fade_ || fade_->IsDestroying()) return;
    // fade_ is cleared before the timer is stopped and deleted, so code reached during its
    // shutdown sees no fade.
    TsFadeTimer* fade = fade_;
    fade_ = nullptr;
    fade->SetDirection(0);
    delete fade;
}

void TsButton::handleSkinCommand(fw::TMessage& m)
{
    const auto code = skin::SkinCommandCode(m.WParam);
    const bool mine = skinData_.ForMyManager(m);
    switch (code) {
    case skin::SKC_NEWSKIN:
        if (!mine) return;
        stopFade();
        // A new skin may give the border other corners, so the window region is rebuilt on the
        // next paint.
        outlineChanged_ = true;
        skinData_.HandleSkinCommand(m);
        return;
    case skin::SKC_REMOVESKIN:
        if (!mine) return;
        stopFade();
        skinData_.HandleSkinCommand(m);
        // Once the skin is gone, the window region is cleared and the button is rectangular again.
        if (HandleAllocated()) plat::SetWindowRegion(WindowHandle(), nullptr, plat::FALSE);
        repaint();
        return;
    case skin::SKC_REFRESH:
        if (!mine) return;
        stopFade();
        skinData_.HandleSkinCommand(m);
        outlineChanged_ = true;
        repaint();
        return;
    case skin::SKC_STOPFADE:
        stopFade();
        return;
    case skin::SKC_PREPARECACHE:
        if (skinnedNow()) ComposeCache();
        return;
    case skin::SKC_FADEFRAME:
        return;  // not answered: the fade puts its frame on the window itself
    case skin::SKC_PARENTPAINTED:
        // A button held back while its parent was stale is released and redrawn once the parent
        // has painted.
        if (canPaint() && skinnedNow() && skinData_.IsUpdating()) {
            skinData_.Updating = false;
            repaint();
        }
        return;
    case skin::SKC_SETFROZEN:
        skinData_.HandleSkinCommand(m);
        // When the cache becomes frozen, the current state is composed once, since paintButton no
        // longer recomposes it.
        if (skinData_.CacheFrozen && skinnedNow()) ComposeCache();
        return;
    default:
        skinData_.HandleSkinCommand(m);
        return;
    }
}

void TsButton::Dispatch(fw::TMessage& m)
{
    // Skin commands are always handled here, even when the button cannot paint skinned.
    if (m.Msg == skin::SM_SKINCMD) {
        handleSkinCommand(m);
        return;
    }
    if (!canPaint() || !skinnedNow()) {
        skinData_.HandleMessage(m);
        fw::TButton::Dispatch(m);
        return;
    }
    const bool designing = ComponentState().Contains(fw::csDesigning);
    switch (m.Msg) {
    case plat::WM_PAINT:
        PaintMessage(m, *this, [this](plat::HDC dc) { paintButton(dc); });
        return;
    case plat::WM_PRINT:
        paintButton(m.DC());
        return;
    case plat::WM_ERASEBKGND:
    case plat::WM_UPDATEUISTATE:
        // Answered with 0 and not passed on, so neither the framework nor the skin data acts on
        // them.
        m.Result = 0;
        return;
    case plat::WM_MOVE:
        // A move changes the look only when the section is transparent, or hot-transparent while
        // active, since the parent then shows through.
        if (const skin::TsGeneralData* gd = skinData_.Section();
            gd && (gd->Transparency > 0 || (gd->HotTransparency > 0 && skinData_.IsActive()))) {
            skinData_.BGChanged = true;
            repaint();
        }
        break;
    case plat::WM_SIZE:
    case plat::WM_WINDOWPOSCHANGED:
        outlineChanged_ = true;
        skinData_.BGChanged = true;
        break;
    case plat::WM_SETFOCUS:
        skinData_.HandleMessage(m);
        fw::TButton::Dispatch(m);
        // When focus arrives during a fade, the fade is advanced one tick instead of invalidating
        // the cache.
        if (fade_ && fade_->Enabled()) fade_->Tick();
        else skinData_.Invalidate();
        return;
    case plat::WM_KILLFOCUS:
        if (IsDestroying()) return;
        pressed_ = false;
        stopFade();
        skinData_.HandleMessage(m);
        fw::TButton::Dispatch(m);
        // Forced off after the handlers have run, so the focused look cannot outlive the focus.
        skinData_.Focused = false;
        outlineChanged_ = true;
        skinData_.Invalidate();
        return;
    case fw::CM_FOCUSCHANGED: {
        if (Visible() && Default()) {
            auto* focused = reinterpret_cast<fw::TWinControl*>(m.LParam);
            // Default() is true here. A visible default button is hot while focus is on it, not
            // hot while focus is on another TsButton, and hot while focus is on any other control.
            const bool active = fw::As<TsButton>(focused) ? focused == this : Default();
            if (active != activeDefault_) {
                activeDefault_ = active;
                skinData_.Invalidate();
            }
        }
        break;
    }
    case fw::CM_TEXTCHANGED:
        fw::TButton::Dispatch(m);
        skinData_.BGChanged = true;
        repaint();
        return;
    case fw::CM_MOUSEENTER:
        // LParam 0 marks the button's own enter or leave rather than a child's.
        if (m.LParam == 0 && Enabled() && !designing) {
            skinData_.HandleMessage(m);
            fw::TButton::Dispatch(m);
            changeState(false, 1, AnimAllowed(aeMouseEnter));
            return;
        }
        break;
    case fw::CM_MOUSELEAVE:
        if (m.LParam == 0 && Enabled() && !designing) {
            skinData_.HandleMessage(m);
            fw::TButton::Dispatch(m);
            changeState(false, 1, AnimAllowed(aeMouseLeave));
            return;
        }
        break;
    case plat::WM_LBUTTONDOWN:
    case plat::WM_LBUTTONDBLCLK:
        if (Enabled() && !designing) {
            tracking_ = true;
            // A button held Down already looks pressed, so only tracking_ changes for it.
            if (!down_) {
                pressed_ = true;
                outlineChanged_ = true;
                skinData_.Updating = skinData_.IsUpdating();
                changeState(true, 1, AnimAllowed(aeMouseDown));
            }
        }
        break;
    case plat::WM_MOUSEMOVE:
        // While the button holds the mouse no leave or enter arrives: the look follows the
        // pointer on and off the button here.
        if (tracking_ && Enabled() && !designing) {
            const plat::POINT p = m.Pos();
            const bool inside = p.x >= 0 && p.y >= 0 && p.x < Width() && p.y < Height();
            if (inside != skinData_.MouseAbove) {
                skinData_.MouseAbove = inside;
                skinData_.BGChanged = true;
                repaint();
            }
        }
        break;
    case plat::WM_LBUTTONUP:
        if (Enabled() && !designing && tracking_) {
            tracking_ = false;
            const plat::POINT p = m.Pos();
            skinData_.MouseAbove = p.x >= 0 && p.y >= 0 && p.x < Width() && p.y < Height();
            // A fade still running when the mouse is released is cut short, and the button
            // repaints before the release fade starts.
            if (fade_ && fade_->Step < fade_->StepCount) {
                stopFade();
                skinData_.BGChanged = true;
                repaint();
            }
            pressed_ = false;
            outlineChanged_ = true;
            changeState(true, 1, AnimAllowed(aeMouseUp));
        }
        break;
    case plat::WM_KEYDOWN:
        // Space presses without fading. The !pressed_ test ignores auto-repeated key-downs while
        // the key is held.
        if (m.CharCode() == plat::VK_SPACE && Enabled() && Focused() && !pressed_) {
            stopFade();
            pressed_ = true;
            outlineChanged_ = true;
            skinData_.BGChanged = true;
            repaint();
        }
        break;
    case plat::WM_KEYUP:
        if (m.CharCode() == plat::VK_SPACE && pressed_) {
            pressed_ = false;
            outlineChanged_ = true;
            skinData_.BGChanged = true;
            repaint();
        }
        break;
    case fw::CM_UIACTIVATE:
        skinData_.Updating = false;
        break;
    default:
        break;
    }
    // Cases that break out reach the skin data first. True means it answered the message, and the
    // framework button does not see it.
    if (skinData_.HandleMessage(m)) return;
    fw::TButton::Dispatch(m);
    if (m.Msg == plat::WM_SETFONT || (m.Msg == fw::CM_ENABLEDCHANGED && Visible())) {
        skinData_.Updating = false;
        skinData_.Invalidate();
    } else if (m.Msg == fw::CM_VISIBLECHANGED) {
        skinData_.BGChanged = true;
        repaint();
    }
}

}  // namespace paint

/*
 * Paints the plain frame into a window DC from a FrameLayout: border, gradient caption with icon,
 * title and buttons, client edge, scroll bars and size box. DrawPlainFrame paints everything in
 * one pass. RedrawCaptionNow and RedrawScrollBarNow repaint one part at once, each taking its own
 * window DC and releasing it afterwards. The caption's pressed button comes from a hit-test code
 * passed in, while scroll bars take their pressed part from the window's NonClientState. Glyphs,
 * arrows, track and grip are built from small filled rectangles and single pixels in system
 * colors.
 */
#include "plat/nonclient/frame_painter.h"
#include "plat/nonclient/plain_frame.h"

#include <string>

#include "plat/gdi/dc.h"
#include "plat/gdi/edges.h"
#include "plat/gdi/gradient.h"
#include "plat/gdi/icons.h"
#include "plat/gdi/objects.h"
#include "plat/gdi/shapes.h"
#include "plat/gdi/text.h"
#include "plat/message_codes.h"
#include "plat/message_queue.h"
#include "plat/nonclient/scroll_state.h"
#include "plat/paint.h"
#include "plat/system/sys_colors.h"
#include "plat/system/sys_metrics.h"
#include "plat/window.h"
#include "plat/window_pos.h"

namespace plat {

namespace {

void Fill(HDC dc, const RECT& r, int colorIndex) { FillRect(dc, &r, GetSysColorBrush(colorIndex)); }
// Dot fills a w by h rectangle at x, y; every glyph and arrow is made of these.
void Dot(HDC dc, int x, int y, int w, int h, int colorIndex) { Fill(dc, RECT::fromSize(x, y, w, h), colorIndex); }

// A raised (or, pressed, sunken) button face; returns the glyph offset.
int DrawButtonFace(HDC dc, RECT r, bool pressed)
{
    Fill(dc, r, COLOR_BTNFACE);
    DrawEdge(dc, &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    // A pressed face shifts its glyph one pixel down and to the right.
    return pressed ? 1 : 0;
}

enum class Glyph { Close, Maximize, Restore, Minimize, Help };

void DrawGlyphShape(HDC dc, Glyph g, int x, int y, int color)
{
    switch (g) {
    case Glyph::Close:  // an 8x7 cross of two-pixel strokes
        for (int i = 0; i < 7; ++i) {
            // Row i paints two pixels at x+i and two at x+6-i; both strokes start at x+3 on row 3,
            // where they cross.
            Dot(dc, x + i, y + i, 2, 1, color);
            Dot(dc, x + 6 - i, y + i, 2, 1, color);
        }
        break;
    case Glyph::Maximize:
        // A 9 by 9 outline with a two-pixel-thick top bar.
        Fill(dc, RECT::fromSize(x, y, 9, 2), color);
        Dot(dc, x, y, 1, 9, color);
        Dot(dc, x + 8, y, 1, 9, color);
        Dot(dc, x, y + 8, 9, 1, color);
        break;
    case Glyph::Restore:
        // Two overlapping window shapes: the back one starts a row above y, and the front one is 6
        // by 6 at (x, y+2).
        Dot(dc, x + 2, y - 1, 6, 2, color);
        Dot(dc, x + 7, y - 1, 1, 6, color);
        Dot(dc, x + 6, y + 4, 2, 1, color);
        Dot(dc, x + 2, y - 1, 1, 2, color);
        Dot(dc, x, y + 2, 6, 2, color);
        Dot(dc, x, y + 2, 1, 6, color);
        Dot(dc, x + 5, y + 2, 1, 6, color);
        Dot(dc, x, y + 7, 6, 1, color);
        break;
    // A 6 by 2 bar on rows 6 and 7.
    case Glyph::Minimize: Dot(dc, x + 1, y + 6, 6, 2, color); break;
    case Glyph::Help: {
        Dot(dc, x + 2, y, 4, 1, color);
        Dot(dc, x + 1, y + 1, 2, 2, color);
        Dot(dc, x + 5, y + 1, 2, 2, color);
        Dot(dc, x + 4, y + 3, 2, 1, color);
        Dot(dc, x + 3, y + 4, 2, 2, color);
        Dot(dc, x + 3, y + 7, 2, 2, color);
        break;
    }
    }
}

void DrawCaptionButton(HDC dc, const RECT& r, Glyph g, bool pressed, bool enabled)
{
    if (r.empty()) return;
    int off = DrawButtonFace(dc, r, pressed);
    int x = r.left + (r.width() - 8) / 2 + off - (g == Glyph::Maximize || g == Glyph::Restore ? 0 : 0);
    // Centers an 8 by 7 glyph; at height 14, y is top+3. The 9-row maximize glyph is raised one
    // row so it fits.
    int y = r.top + (r.height() - 7) / 2 + off;
    if (g == Glyph::Maximize) y -= 1;
    if (g == Glyph::Restore) y += 0;
    if (enabled) {
        DrawGlyphShape(dc, g, x, y, COLOR_BTNTEXT);
    } else {
        // A highlight copy offset by (1, 1) under a shadow copy gives the embossed look of a
        // disabled glyph.
        DrawGlyphShape(dc, g, x + 1, y + 1, COLOR_BTNHIGHLIGHT);
        DrawGlyphShape(dc, g, x, y, COLOR_BTNSHADOW);
    }
}

// A small default window picture for windows without an icon.
void DrawDefaultIcon(HDC dc, const RECT& r)
{
    // Shrinks by one pixel across and two down, then paints a three-row caption-colored strip
    // inside the top of the frame.
    RECT frame = r.inflated(-1, -2);
    Fill(dc, frame, COLOR_WINDOW);
    FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWTEXT));
    Fill(dc, RECT{frame.left + 1, frame.top + 1, frame.right - 1, frame.top + 4}, COLOR_ACTIVECAPTION);
}

HICON SmallIconOf(HWND hwnd)
{
    constexpr WPARAM kIconSmall = 0;
    // Tries the window's small icon, then the class's small icon, then the class's large icon; a
    // null result makes DrawCaption draw the default picture.
    auto icon = SendMessage(hwnd, WM_GETICON, kIconSmall, 0);
    if (icon) return HICON(HGDIOBJ(std::uint64_t(icon)));
    auto cls = GetClassLongPtr(hwnd, GCLP_HICONSM);
    if (!cls) cls = GetClassLongPtr(hwnd, GCLP_HICON);
    return HICON(HGDIOBJ(std::uint64_t(cls)));
}

enum class Arrow { Up, Down, Left, Right };

void DrawArrow(HDC dc, const RECT& r, Arrow direction, bool pressed, bool enabled)
{
    if (pressed) {
        Fill(dc, r, COLOR_BTNFACE);
        FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
    } else {
        DrawButtonFace(dc, r, false);
    }
    int off = pressed ? 1 : 0;
    // When pressed, the center moves by one pixel as the face does.
    int cx = r.left + r.width() / 2 + off, cy = r.top + r.height() / 2 + off;
    auto paint = [&](int dx, int dy, int color) {
        // Four rows of widths 7, 5, 3 and 1. For Up, row 0 spans cx-4 to cx+2 at cy+1, and row 3
        // is the single pixel at (cx-1, cy-2).
        for (int i = 0; i < 4; ++i) {
            int half = 3 - i;
            switch (direction) {
            case Arrow::Up: Dot(dc, cx - half - 1 + dx, cy + 1 - i + dy, 2 * half + 1, 1, color); break;
            case Arrow::Down: Dot(dc, cx - half - 1 + dx, cy - 2 + i + dy, 2 * half + 1, 1, color); break;
            case Arrow::Left: Dot(dc, cx + 1 - i + dx, cy - half - 1 + dy, 1, 2 * half + 1, color); break;
            case Arrow::Right: Dot(dc, cx - 2 + i + dx, cy - half - 1 + dy, 1, 2 * half + 1, color); break;
            }
        }
    };
    if (enabled) {
        paint(0, 0, COLOR_BTNTEXT);
    } else {
        paint(1, 1, COLOR_BTNHIGHLIGHT);
        paint(0, 0, COLOR_BTNSHADOW);
    }
}

// The classic track: a checkerboard of highlight and face.
void DrawTrack(HDC dc, const RECT& r, bool pressed)
{
    if (r.empty()) return;
    // A pressed track is solid dark shadow. Otherwise every other pixel is repainted in
    // COLOR_SCROLLBAR.
    Fill(dc, r, pressed ? COLOR_3DDKSHADOW : COLOR_BTNHIGHLIGHT);
    if (pressed) return;
    COLORREF other = GetSysColor(COLOR_SCROLLBAR);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left + ((y + r.left) & 1); x < r.right; x += 2) SetPixelV(dc, x, y, other);
}

void DrawSizeGrip(HDC dc, const RECT& r)
{
    // Three diagonal ridges: a highlight line and two shadow lines each.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            // d is the diagonal distance from the bottom-right pixel. With d from 1 to 12, d%4
            // gives shadow at 1 and 2, highlight at 3 and a gap at 0, making three ridges.
            int d = (r.right - 1 - x) + (r.bottom - 1 - y);
            if (d < 1 || d > 12) continue;
            int k = d % 4;
            if (k == 0) continue;
            SetPixelV(dc, x, y, GetSysColor(k == 3 ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW));
        }
}


}  // namespace

void DrawCaption(HWND hwnd, HDC dc, const FrameLayout& f, LRESULT pressed)
{
    if (f.caption.empty()) return;
    // The active flag from NonClientState chooses both gradient ends and the title color.
    bool active = NonClientStateOf(hwnd).active;
    COLORREF a = GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    COLORREF b = GetSysColor(active ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION);
    TRIVERTEX v[2];
    // Channels are widened from 8 to 16 bits by shifting; the gradient blends from the left
    // vertex's caption color to the right vertex's gradient color.
    v[0] = {f.caption.left, f.caption.top, COLOR16(GetRValue(a) << 8), COLOR16(GetGValue(a) << 8),
            COLOR16(GetBValue(a) << 8), 0};
    v[1] = {f.caption.right, f.caption.bottom, COLOR16(GetRValue(b) << 8), COLOR16(GetGValue(b) << 8),
            COLOR16(GetBValue(b) << 8), 0};
    GRADIENT_RECT mesh{0, 1};
    GradientFill(dc, v, 2, &mesh, 1, GRADIENT_FILL_RECT_H);
    // The separator row that LayoutFrame took off the caption is painted in button face.
    Fill(dc, RECT{f.caption.left, f.caption.bottom, f.caption.right, f.caption.bottom + 1}, COLOR_BTNFACE);

    int textLeft = f.caption.left + 3;
    if (!f.icon.empty()) {
        HICON icon = SmallIconOf(hwnd);
        if (icon && IconSize(icon).width > 0)
            DrawIconEx(dc, f.icon.left, f.icon.top, icon, 16, 16, 0, {}, DI_NORMAL);
        else
            DrawDefaultIcon(dc, f.icon);
        textLeft = f.icon.right + 2;
    }
    int textRight = f.caption.right - 2;
    // Checked left to right: minimize sits left of maximize, help only takes maximize's slot, and
    // close is rightmost, so the first non-empty button bounds the title.
    for (const RECT* r : {&f.minimize, &f.help, &f.maximize, &f.close})
        if (!r->empty()) {
            textRight = r->left - 2;
            break;
        }

    LOGFONT lf;
    lf.lfHeight = f.smallCaption ? -10 : -11;
    lf.lfWeight = FW_BOLD;
    lf.lfFaceName = "MS Sans Serif";
    // The font is made for each call. The old font is selected back before DeleteObject, because
    // the new one must not be deleted while still selected.
    HFONT font = CreateFontIndirect(&lf);
    HFONT old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    RECT text{textLeft, f.caption.top, textRight, f.caption.bottom};
    // DT_NOPREFIX shows an ampersand in the title as it is, and a title too long for the space
    // ends in an ellipsis.
    DrawText(dc, GetWindowText(hwnd), &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | DT_LEFT);
    SelectObject(dc, old);
    DeleteObject(HGDIOBJ(font));

    DWORD style = GetWindowStyle(hwnd);
    // The button whose hit code equals `pressed` draws sunken; 0 presses none.
    DrawCaptionButton(dc, f.close, Glyph::Close, pressed == HTCLOSE, CanCloseWindow(hwnd));
    DrawCaptionButton(dc, f.maximize, (style & WS_MAXIMIZE) ? Glyph::Restore : Glyph::Maximize,
                      pressed == HTMAXBUTTON, (style & WS_MAXIMIZEBOX) != 0);
    // A minimized window shows the restore glyph in the minimize slot.
    DrawCaptionButton(dc, f.minimize, (style & WS_MINIMIZE) ? Glyph::Restore : Glyph::Minimize,
                      pressed == HTMINBUTTON, (style & WS_MINIMIZEBOX) != 0);
    DrawCaptionButton(dc, f.help, Glyph::Help, pressed == HTHELP, true);
}

void DrawScrollBarParts(HDC dc, const RECT& r, ScrollBarState s, bool vertical)
{
    if (r.empty()) return;
    // s is a copy, so putting the drag position in its place leaves the stored state untouched.
    if (s.pressedPart == ScrollPart::Thumb) s.pos = s.trackPos;  // the thumb follows the drag
    int length = vertical ? r.height() : r.width();
    // The geometry is given the length along the bar and the thickness across it.
    ScrollGeometry g = GeometryFor(s, length, vertical ? r.width() : r.height());
    auto span = [&](int from, int to) {
        return vertical ? RECT{r.left, r.top + from, r.right, r.top + to} : RECT{r.left + from, r.top, r.left + to, r.bottom};
    };
    // Both arrows grey out when the bar is all off or cannot scroll; otherwise each follows its
    // own off flag.
    bool allOff = s.allOff() || !Scrollable(s);
    DrawArrow(dc, span(0, g.arrow), vertical ? Arrow::Up : Arrow::Left, s.pressedPart == ScrollPart::FirstArrow,
              !allOff && !s.arrowOff(ScrollPart::FirstArrow));
    DrawArrow(dc, span(length - g.arrow, length), vertical ? Arrow::Down : Arrow::Right,
              s.pressedPart == ScrollPart::SecondArrow, !allOff && !s.arrowOff(ScrollPart::SecondArrow));
    // With no thumb, a single track span fills the space between the arrows.
    if (g.thumbLength == 0) {
        DrawTrack(dc, span(g.arrow, length - g.arrow), false);
    } else {
        DrawTrack(dc, span(g.arrow, g.thumbStart), s.pressedPart == ScrollPart::TrackBefore);
        DrawTrack(dc, span(g.thumbStart + g.thumbLength, length - g.arrow), s.pressedPart == ScrollPart::TrackAfter);
        DrawButtonFace(dc, span(g.thumbStart, g.thumbStart + g.thumbLength), false);
    }
}

void DrawScrollBar(HWND hwnd, HDC dc, const FrameLayout& f, int bar)
{
    bool vertical = bar == SB_VERT;
    const NonClientState& nc = NonClientStateOf(hwnd);
    DrawScrollBarParts(dc, vertical ? f.vscroll : f.hscroll, vertical ? nc.vert : nc.horz, vertical);
}

void DrawPlainFrame(HWND hwnd, HDC dc)
{
    FrameLayout f = LayoutFrameOf(hwnd);
    DWORD style = GetWindowStyle(hwnd);
    DWORD ex = GetWindowExStyle(hwnd);
    RECT r = f.box;
    // A one-pixel border is a single line. A wider one is a raised edge of two pixels, which
    // BF_ADJUST removes from r, plus one ring in the border color for each pixel after that, so
    // border 4 gives two rings.
    if (f.border == 1) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    } else if (f.border > 1) {
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
        int face = NonClientStateOf(hwnd).active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER;
        for (int i = 2; i < f.border; ++i) {
            FrameRect(dc, &r, GetSysColorBrush(face));
            r = r.inflated(-1, -1);
        }
    }
    // Code 0 draws every caption button unpressed.
    DrawCaption(hwnd, dc, f, 0);
    RECT inner = f.box.inflated(-f.border, -f.border);
    // The client edge starts below the caption's separator row.
    if (!f.caption.empty()) inner.top = f.caption.bottom + 1;
    if (ex & WS_EX_CLIENTEDGE) DrawEdge(dc, &inner, EDGE_SUNKEN, BF_RECT);
    else if (ex & WS_EX_STATICEDGE) DrawEdge(dc, &inner, BDR_SUNKENOUTER, BF_RECT);
    DrawScrollBar(hwnd, dc, f, SB_HORZ);
    DrawScrollBar(hwnd, dc, f, SB_VERT);
    if (!f.sizeBox.empty()) {
        Fill(dc, f.sizeBox, COLOR_BTNFACE);
        // The grip appears only on a sizeable top-level window that is not maximized; otherwise
        // the box is plain face.
        if (f.sizeable && !(style & WS_MAXIMIZE) && !(style & WS_CHILD)) DrawSizeGrip(dc, f.sizeBox);
    }
}

void RedrawCaptionNow(HWND hwnd, LRESULT pressed)
{
    // Hidden windows are skipped, and without a DC nothing is drawn.
    if (!IsWindowVisible(hwnd)) return;
    HDC dc = GetWindowDC(hwnd);
    if (!dc) return;
    DrawCaption(hwnd, dc, LayoutFrameOf(hwnd), pressed);
    ReleaseDC(hwnd, dc);
}

void RedrawScrollBarNow(HWND hwnd, int bar)
{
    if (!IsWindowVisible(hwnd)) return;
    HDC dc = GetWindowDC(hwnd);
    if (!dc) return;
    DrawScrollBar(hwnd, dc, LayoutFrameOf(hwnd), bar);
    ReleaseDC(hwnd, dc);
}

}  // namespace plat
